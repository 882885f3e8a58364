# Libraries the game opens while it runs instead of linking them, so that the start pays only for SDL2.
# For each: the soname it is opened by (read from the library found here, else the usual one), and the
# Debian package that holds it (asked of dpkg when it can be, else the usual one) for the package's
# dependencies, since dpkg-shlibdeps cannot see a library that is not linked.
set(SCOUR_RUNTIME_PACKAGES "")

function(scour_runtime_library var library_file default_soname default_package version)
    set(soname ${default_soname})
    set(real "")
    if(library_file AND EXISTS "${library_file}" AND CMAKE_OBJDUMP)
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library_file} OUTPUT_VARIABLE dump ERROR_QUIET
                        RESULT_VARIABLE rc)
        if(rc EQUAL 0 AND dump MATCHES "SONAME +([^ \n]+)")
            set(soname ${CMAKE_MATCH_1})
        endif()
        get_filename_component(folder ${library_file} DIRECTORY)
        set(real ${folder}/${soname})
    endif()
    set(package ${default_package})
    find_program(DPKG_QUERY dpkg-query)
    if(DPKG_QUERY AND real AND EXISTS "${real}")
        execute_process(COMMAND ${DPKG_QUERY} -S ${real} OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE rc)
        if(rc EQUAL 0 AND owner MATCHES "^([^:, ]+)")
            set(package ${CMAKE_MATCH_1})
        endif()
    endif()
    set(${var} ${soname} CACHE STRING "soname the game opens for ${default_package}")
    if(version)
        set(package "${package} (>= ${version})")
    endif()
    set(SCOUR_RUNTIME_PACKAGES ${SCOUR_RUNTIME_PACKAGES} "${package}" PARENT_SCOPE)
    message(STATUS "Opened while running: ${${var}} (${package})")
endfunction()

function(scour_pkg_library_file var module)
    pkg_check_modules(_lib QUIET ${module})
    set(file "")
    foreach(l IN LISTS _lib_LINK_LIBRARIES)
        if(l MATCHES "${module}[^/]*\\.so$")
            set(file ${l})
        endif()
    endforeach()
    set(${var} "${file}" PARENT_SCOPE)
    set(${var}_VERSION "${_lib_VERSION}" PARENT_SCOPE)
endfunction()

scour_pkg_library_file(mixer_file SDL2_mixer)
scour_runtime_library(SCOUR_MIXER_SONAME "${mixer_file}" libSDL2_mixer-2.0.so.0 libsdl2-mixer-2.0-0
                      "${mixer_file_VERSION}")
scour_pkg_library_file(image_file SDL2_image)
scour_runtime_library(SCOUR_IMAGE_SONAME "${image_file}" libSDL2_image-2.0.so.0 libsdl2-image-2.0-0
                      "${image_file_VERSION}")
scour_pkg_library_file(ttf_file SDL2_ttf)
scour_runtime_library(SCOUR_TTF_SONAME "${ttf_file}" libSDL2_ttf-2.0.so.0 libsdl2-ttf-2.0-0
                      "${ttf_file_VERSION}")
set(curl_file "")
foreach(l IN LISTS CURL_LIBRARIES)
    if(l MATCHES "\\.so$")
        set(curl_file ${l})
    endif()
endforeach()
scour_runtime_library(SCOUR_CURL_SONAME "${curl_file}" libcurl.so.4 libcurl4 "${CURL_VERSION_STRING}")
list(JOIN SCOUR_RUNTIME_PACKAGES ", " SCOUR_RUNTIME_PACKAGES)

# Their headers, for types and constants, without their link.
add_library(scour_runtime_library_headers INTERFACE)
target_include_directories(scour_runtime_library_headers INTERFACE ${SDL2_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS})
pkg_check_modules(SDL2_ALONE REQUIRED IMPORTED_TARGET sdl2)

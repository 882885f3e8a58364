# One static library per source folder; a folder's .cpp files are picked up on their own so that adding a
# file needs no edit here. Sub-folders that are libraries of their own are left out with EXCLUDE; libraries
# only the module's own code may see (SDL for the backends) are PRIVATE_DEPS.
function(vantry_module name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(FILTER srcs EXCLUDE REGEX "${ex}")
        list(FILTER headers EXCLUDE REGEX "${ex}")
    endforeach()
    if(NOT srcs)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    else()
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    endif()
    vantry_header_check(${name} "${headers}" ${ARG_PRIVATE_DEPS})
endfunction()

# Every header compiles on its own, with no more than its module may see: one generated source per header
# that includes it (twice, for the include guard), in an object library of the module.
function(vantry_header_check name headers)
    if(NOT SCOUR_CHECK_HEADERS OR NOT headers)
        return()
    endif()
    set(check_srcs)
    foreach(h IN LISTS headers)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${h})
        set(out ${PROJECT_BINARY_DIR}/header_check/${rel}.cpp)
        file(CONFIGURE OUTPUT ${out} CONTENT "#include \"${rel}\"\n#include \"${rel}\"\n" @ONLY)
        list(APPEND check_srcs ${out})
    endforeach()
    add_library(${name}_headers OBJECT ${check_srcs})
    target_link_libraries(${name}_headers PRIVATE ${name} ${ARGN})
    add_dependencies(headers_compile_alone ${name}_headers)
endfunction()

# One test program per test folder, every test registered with CTest.
function(vantry_test_suite name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} scour_testkit GTest::gtest GTest::gtest_main GTest::gmock)
    # Scenario tests play the real sounds and scenes.
    foreach(dep sounds check_scenes)
        if(TARGET ${dep})
            add_dependencies(${name} ${dep})
        endif()
    endforeach()
    # Listing the tests of a sanitised binary can take seconds on a loaded machine (seen past the 5 s default).
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()

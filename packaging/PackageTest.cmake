# Makes the .deb, checks its control file and file list, unpacks it into a scratch root (no root needed)
# and starts the unpacked game there without a display, taking a picture of the title.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN}: exit ${rc}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in text what)
    foreach(piece IN LISTS ARGN)
        string(FIND "${text}" "${piece}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${what} lacks '${piece}'")
        endif()
    endforeach()
endfunction()

run(${CPACK} --config ${CONFIG} -G DEB -B ${WORK}/out)
file(GLOB debs ${WORK}/out/scour_*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
    message(FATAL_ERROR "expected one scour_*.deb in ${WORK}/out, found: ${debs}")
endif()
list(GET debs 0 deb)

run(dpkg-deb --field ${deb})
set(control "${out}")
message(STATUS "control file:\n${control}")
expect_in("${control}" "control file" "Package: scour\n" "Version: ${VERSION}\n" "Section: games\n"
    "fonts-dejavu-core" "libsdl2-2.0-0" "libsdl2-image-2.0-0" "libsdl2-mixer-2.0-0" "libsdl2-ttf-2.0-0"
    "libcurl" "libstdc++6")

run(dpkg-deb --contents ${deb})
set(listing "${out}")
set(wanted ./usr/bin/scour ./usr/share/scour/scenes/build.json ./usr/share/scour/scenes/Menu.json
    ./usr/share/scour/prefabs/Engine.json ./usr/share/scour/sprites/quit/door.svg
    ./usr/share/applications/${APP_ID}.desktop ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg ./usr/share/man/man6/scour.6.gz)
foreach(size 48 64 128 256 512)
    list(APPEND wanted ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
expect_in("${listing}" "file list" ${wanted})
if(NOT listing MATCHES "\\./usr/share/scour/sounds/[^ \n]+\\.wav")
    message(SEND_ERROR "file list has no sounds")
endif()
# Nothing but the game: no tools, tests or sources, and nothing outside /usr.
string(REGEX MATCHALL " \\./[^\n]*" paths "${listing}")
foreach(p IN LISTS paths)
    string(STRIP "${p}" p)
    if(NOT p MATCHES "^\\./(usr/?)?$" AND NOT p MATCHES "^\\./usr/(bin/scour|bin/|share/.*)$")
        message(SEND_ERROR "unexpected file in the package: ${p}")
    endif()
    if(p MATCHES "\\.(cpp|h|cmake)$" OR p MATCHES "sounds\\.json$")
        message(SEND_ERROR "build file in the package: ${p}")
    endif()
endforeach()

set(root ${WORK}/root)
run(dpkg-deb -x ${deb} ${root})

# The menu entry's command is the program the package put on the path.
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" command "${exec}")
if(NOT EXISTS ${root}/usr/bin/${command})
    message(SEND_ERROR "the menu entry runs '${command}', which the package does not put in /usr/bin")
endif()

# Its icon is one the package installs, in every size.
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop icon REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
file(GLOB icons ${root}/usr/share/icons/hicolor/*/apps/${icon}.*)
list(LENGTH icons n)
if(NOT n EQUAL 6)
    message(SEND_ERROR "the menu entry's icon '${icon}' is installed ${n} times, wanted 6 (SVG and 5 PNG): ${icons}")
endif()

# Each PNG is drawn at its own size (the header's width and height, big-endian).
foreach(size 48 64 128 256 512)
    file(READ ${root}/usr/share/icons/hicolor/${size}x${size}/apps/${icon}.png head LIMIT 24 HEX)
    math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${side}" 2 -1 side)
    string(LENGTH "${side}" digits)
    while(digits LESS 8)
        string(PREPEND side "0")
        math(EXPR digits "${digits} + 1")
    endwhile()
    string(TOLOWER "${side}" side)
    if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${side}${side}")
        message(SEND_ERROR "the ${size}x${size} icon is not a PNG of that size: ${head}")
    endif()
endforeach()

run(${root}/usr/bin/scour --version)
expect_in("${out}" "--version" "scour ${VERSION}")

# The unpacked game finds its data beside itself, not in the build tree.
run(${root}/usr/bin/scour --screenshot ${WORK}/title.png --size 640x400 --frames 30 --data-dir ${WORK}/data)
expect_in("${out}${err}" "the game's output" "game data in ${root}/usr/share/scour")
file(READ ${WORK}/title.png head LIMIT 24 HEX)
# PNG signature, then the header chunk with width 640 and height 400.
if(NOT head STREQUAL "89504e470d0a1a0a0000000d494844520000028000000190")
    message(SEND_ERROR "title.png is not a 640x400 PNG: ${head}")
endif()

# Where placeof says things are, in window pixels with y down, and what it says when it cannot tell.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ProgramAnswers.cmake)
set(ENV{ASAN_OPTIONS} "detect_leaks=1")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/data/keep.txt "the child's own")
set(cases
    "the house button, top left|--scene,Lobby,Canvas/Room/Home|0|Canvas/Room/Home\t85 85\t85 85\t120 120\ton|out"
    "twice the size|--scene,Lobby,--size,2560x1600,Canvas/Room/Home|0|#screen 2560 1600 scale 2.0000\nCanvas/Room/Home\t170 170\t170 170\t240 240\ton|out"
    "a 4:3 tablet|--scene,Lobby,--size,1024x768,Canvas/Room/Home|0|Canvas/Room/Home\t68 68\t68 68\t96 96|out"
    "a piano key hangs from its top|--scene,Piano,--settle,10,Canvas/Room/Keys/Key0|0|Canvas/Room/Keys/Key0\t232 480\t232 330\t128 300|out"
    "on a data folder|--scene,Lobby,--data-dir,${WORK}/data,Canvas/Room/Home|0|Canvas/Room/Home|out"
    "no such node|--scene,Lobby,Canvas/Room/Nowhere|1|no node \"Canvas/Room/Nowhere\" in Lobby|err"
    "no such scene|--scene,Nowhere|1|scene \"Nowhere\" does not load|err"
    "no scene|Canvas/Room/Home|2|--scene is needed\nusage: placeof|err"
    "bad size|--scene,Lobby,--size,12|2|--size needs WIDTHxHEIGHT|err"
    "bad drag|--scene,Lobby,--drag,1,2,3|2|--drag needs X1,Y1,X2,Y2|err"
    "settle too long|--scene,Lobby,--settle,600|2|--settle needs seconds from 0 to 60|err")
check_program_answers(${cases})
# A picture of what the game shows, to tell the real window's pixels by.
execute_process(COMMAND ${PROGRAM} --scene Piano --settle 1 --picture ${WORK}/piano.png Canvas/Room/Keys/Key0
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
file(SIZE ${WORK}/piano.png bytes)
if(NOT rc EQUAL 0 OR bytes LESS 1000)
    message(SEND_ERROR "no picture of the piano: exit ${rc}, ${bytes} bytes\n${err}")
endif()
# The game ran on a copy: the folder holds what it held, and nothing the game writes.
file(GLOB left RELATIVE ${WORK}/data ${WORK}/data/*)
if(NOT left STREQUAL "keep.txt")
    message(SEND_ERROR "the data folder was changed: ${left}")
endif()
file(REMOVE_RECURSE ${WORK})

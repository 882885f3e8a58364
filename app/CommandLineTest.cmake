# The program's answers to its command line: exit code, and a piece of what it prints (out or err).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/ProgramAnswers.cmake)
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty)
set(cases
    "help|--help|0|Escape shows a button that a grown-up holds|out"
    "version|--version|0|scour ${VERSION}|out"
    "unknown option|--bogus|2|unknown option --bogus\nusage: scour|err"
    "missing value|--data-dir|2|--data-dir needs a value\nusage: scour|err"
    "bad size|--size,12|2|--size needs WIDTHxHEIGHT|err"
    "assets without the game|--assets,${WORK}/empty,--screenshot,${WORK}/x.png|1|looked in ${WORK}/empty|err")
check_program_answers(${cases})

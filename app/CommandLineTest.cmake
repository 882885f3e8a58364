# The program's answers to its command line: exit code, and a piece of what it prints (out or err).
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty)
# name | arguments (,-separated) | exit code | text expected | stream
set(cases
    "help|--help|0|Escape shows a button that a grown-up holds|out"
    "version|--version|0|scour ${VERSION}|out"
    "unknown option|--bogus|2|unknown option --bogus\nusage: scour|err"
    "missing value|--data-dir|2|--data-dir needs a value\nusage: scour|err"
    "bad size|--size,12|2|--size needs WIDTHxHEIGHT|err"
    "assets without the game|--assets,${WORK}/empty,--screenshot,${WORK}/x.png|1|looked in ${WORK}/empty|err")
foreach(c IN LISTS cases)
    string(REPLACE "|" ";" parts "${c}")
    list(GET parts 0 name)
    list(GET parts 1 args)
    list(GET parts 2 want_rc)
    list(GET parts 3 want_text)
    list(GET parts 4 stream)
    string(REPLACE "," ";" args "${args}")
    execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL want_rc)
        message(SEND_ERROR "${name}: exit ${rc}, wanted ${want_rc}\nout: ${out}\nerr: ${err}")
    endif()
    string(FIND "${${stream}}" "${want_text}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${name}: std${stream} lacks '${want_text}'\nout: ${out}\nerr: ${err}")
    endif()
endforeach()

# The real program under a virtual X server: the window comes back as it was left, and the command line
# overrides that for one run. Each run reports how it left the window in window.txt.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
set(ENV{SDL_AUDIODRIVER} "dummy")
file(REMOVE_RECURSE ${WORK})
# arguments (,-separated; - for none) | width | height | full screen, as written when that run ends
set(runs
    "--windowed,--size,900x600|900|600|false"
    "-|900|600|false"
    "--fullscreen|900|600|true"
    "-|900|600|true"
    "--windowed|900|600|false"
    "--size,700x500|700|500|false")
foreach(r IN LISTS runs)
    string(REPLACE "|" ";" parts "${r}")
    list(GET parts 0 args)
    list(GET parts 1 w)
    list(GET parts 2 h)
    list(GET parts 3 full)
    string(REPLACE "," ";" args "${args}")
    if(args STREQUAL "-")
        set(args "")
    endif()
    execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24" ${PROGRAM} ${args} --frames 5
                            --data-dir ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "scour ${args}: exit ${rc}\n${out}\n${err}")
    endif()
    file(READ ${WORK}/window.txt saved)
    string(JSON got_w GET "${saved}" width)
    string(JSON got_h GET "${saved}" height)
    string(JSON got_full GET "${saved}" fullscreen)
    # CMake reads JSON booleans as ON and OFF.
    if(got_full)
        set(got_full true)
    else()
        set(got_full false)
    endif()
    if(NOT got_w EQUAL w OR NOT got_h EQUAL h OR NOT got_full STREQUAL full)
        message(SEND_ERROR "after 'scour ${args}' the window was left as ${saved}; wanted ${w}x${h}, full screen ${full}")
    endif()
endforeach()

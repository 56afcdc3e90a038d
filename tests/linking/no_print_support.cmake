# Fails when the program links Qt Print Support or the CUPS client, directly
# or through another library: they load at every start, and only printing
# needs them, through the print module loaded on first use. Checks the module
# too, so that a readelf whose output is not understood cannot pass.
#
#   cmake -D PROGRAM=<quorimo> -D MODULE=<libquorimo_print.so> -P no_print_support.cmake
cmake_minimum_required(VERSION 3.25)

find_program(READELF readelf REQUIRED)
find_program(LDD ldd REQUIRED)

function(needed file out)
    execute_process(COMMAND ${READELF} -d ${file} OUTPUT_VARIABLE dynamic
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[([^]\n]+)\\]" entries "${dynamic}")
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

needed(${MODULE} module_needs)
if(NOT module_needs MATCHES "libQt6PrintSupport")
    message(FATAL_ERROR "readelf finds no NEEDED entry for Qt Print Support in the print "
                        "module ${MODULE}:\n${module_needs}")
endif()

needed(${PROGRAM} program_needs)
if(NOT program_needs MATCHES "libQt6Widgets")
    message(FATAL_ERROR "readelf finds no NEEDED entries in ${PROGRAM}:\n${program_needs}")
endif()
if(program_needs MATCHES "libQt6PrintSupport|libcups")
    message(FATAL_ERROR "${PROGRAM} links Qt Print Support or CUPS:\n${program_needs}")
endif()

# And nothing the program needs brings them in.
execute_process(COMMAND ${LDD} ${PROGRAM} OUTPUT_VARIABLE loaded COMMAND_ERROR_IS_FATAL ANY)
if(loaded MATCHES "libQt6PrintSupport|libcups")
    message(FATAL_ERROR "${PROGRAM} loads Qt Print Support or CUPS at start:\n${loaded}")
endif()
message(STATUS "${PROGRAM}: no Qt Print Support, no CUPS; the print module links them")

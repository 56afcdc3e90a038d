# Writes one add_test() per Qt Test function of TEST_EXECUTABLE into CTEST_FILE.
# The program lists "Class function" lines when started with --list.
execute_process(COMMAND "${TEST_EXECUTABLE}" --list
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} --list failed: ${result}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
set(count 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_]+) ([A-Za-z0-9_]+)$")
        string(APPEND content
               "add_test(\"${CMAKE_MATCH_1}.${CMAKE_MATCH_2}\" \"${TEST_EXECUTABLE}\" "
               "\"${CMAKE_MATCH_1}\" \"${CMAKE_MATCH_2}\")\n")
        math(EXPR count "${count} + 1")
    endif()
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test functions")
endif()
file(WRITE "${CTEST_FILE}" "${content}")

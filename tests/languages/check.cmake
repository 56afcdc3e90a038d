# Every translation in languages/ is complete and current: no unfinished,
# obsolete or vanished entry, no empty form of a text with a count (lupdate
# adds the forms a language has, empty, to an entry marked finished), and
# lupdate, run over the sources as the build runs it, finds nothing to add or
# take away.
#
#   cmake -D LUPDATE=... -D SOURCE_DIR=... -D WORK_DIR=... -D "FOLDERS=a;b"
#         -D "FILES=..." -D "OPTIONS=..." -P check.cmake
#
# FILES: sources written by the build (the pictures' words), read as well.
file(GLOB translations ${SOURCE_DIR}/languages/quorimo_*.ts)
if(NOT translations)
    message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures)
foreach(ts IN LISTS translations)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} content)
    foreach(kind unfinished obsolete vanished)
        string(REGEX MATCHALL "type=\"${kind}\"" found "${content}")
        list(LENGTH found count)
        if(count GREATER 0)
            list(APPEND failures "${name}: ${count} ${kind} entries (open it in Qt Linguist)")
        endif()
    endforeach()
    string(REGEX MATCHALL "<numerusform( variants=\"[a-z]+\")?(/>|></numerusform>)" empty
           "${content}")
    list(LENGTH empty count)
    if(count GREATER 0)
        list(APPEND failures "${name}: ${count} empty plural forms (Qt Linguist shows each form \
of an entry with %n for the language)")
    endif()

    set(copy ${WORK_DIR}/${name})
    configure_file(${ts} ${copy} COPYONLY)
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} -I ${SOURCE_DIR} ${FOLDERS} ${FILES} -ts ${copy}
                    WORKING_DIRECTORY ${SOURCE_DIR}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        list(APPEND failures "${name}: lupdate failed: ${output}")
        continue()
    endif()
    file(SHA256 ${ts} before)
    file(SHA256 ${copy} after)
    if(NOT before STREQUAL after)
        string(REGEX MATCH "Found [^\n]*" found "${output}")
        list(APPEND failures "${name}: the sources' texts have changed (${found}); run \
`cmake --build build --target update_translations` and translate what is new")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Translations:\n  ${text}")
endif()
list(LENGTH translations count)
message(STATUS "${count} translation(s) complete and current")

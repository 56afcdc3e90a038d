# The layers check, run on small made-up trees: each row is one include in one
# file, and whether the check must reject it. Files named after the row exist
# beside it, for includes that the compiler finds there.
#
#   cmake -D WORK_DIR=<scratch folder> -D CHECK=<check.cmake> -P check_test.cmake
cmake_minimum_required(VERSION 3.25)

set(wrong "")
function(row verdict file line)
    if(NOT verdict MATCHES "^(rejected|allowed)$")
        message(FATAL_ERROR "row: rejected or allowed, not ${verdict}")
    endif()
    set(tree "${WORK_DIR}/tree")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/${file}" "${line}\nint Wert();\n")
    foreach(existing IN LISTS ARGN)
        file(WRITE "${tree}/${existing}" "#pragma once\n")
    endforeach()
    execute_process(COMMAND "${CMAKE_COMMAND}" -D "SOURCE_DIR=${tree}" -P "${CHECK}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # A rejection must name the file: a check that fails for another reason
    # (a typo in it, no files found) does not count as one.
    string(FIND "${output}" "${file}: " named)
    if(verdict STREQUAL "rejected" AND (status EQUAL 0 OR named EQUAL -1))
        string(APPEND wrong "  not rejected: ${file}: ${line}\n${output}\n")
    elseif(verdict STREQUAL "allowed" AND NOT status EQUAL 0)
        string(APPEND wrong "  not allowed: ${file}: ${line}\n${output}\n")
    endif()
    set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

# The check's verdict on the tree as `tree` holds it now; `what` names the case.
function(judge verdict what named)
    execute_process(COMMAND "${CMAKE_COMMAND}" -D "SOURCE_DIR=${WORK_DIR}/tree" -P "${CHECK}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(FIND "${output}" "${named}" found)
    if(verdict STREQUAL "rejected" AND (status EQUAL 0 OR found EQUAL -1))
        string(APPEND wrong "  not rejected: ${what}\n${output}\n")
    elseif(verdict STREQUAL "allowed" AND NOT status EQUAL 0)
        string(APPEND wrong "  not allowed: ${what}\n${output}\n")
    endif()
    set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

# A layer's CMakeLists.txt with `line` in it: links come from the table alone.
function(links verdict layer line)
    file(REMOVE_RECURSE "${WORK_DIR}/tree")
    file(WRITE "${WORK_DIR}/tree/engine/a.cpp" "int Wert();\n")
    file(WRITE "${WORK_DIR}/tree/${layer}/CMakeLists.txt" "${line}\n")
    judge(${verdict} "${layer}/CMakeLists.txt: ${line}" "${layer}/CMakeLists.txt: ")
    set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

# A README whose layout table has a row for every layer with the table's links,
# except that `layer`'s row names `named` in its links column.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/layers.cmake")
function(readme verdict layer named)
    file(REMOVE_RECURSE "${WORK_DIR}/tree")
    file(WRITE "${WORK_DIR}/tree/engine/a.cpp" "int Wert();\n")
    set(text "| folder | target | what it holds | links | Qt? |\n|---|---|---|---|---|\n")
    foreach(each IN LISTS QUORIMO_LAYERS)
        set(column "${QUORIMO_LINKS_${each}}")
        list(TRANSFORM column REPLACE "(.+)" "`\\1/`")
        list(JOIN column ", " column)
        if(each STREQUAL layer)
            set(column "${named}")
        endif()
        string(APPEND text "| `${each}/` | `quorimo_${each}` | things; more things | ${column} | yes |\n")
    endforeach()
    file(WRITE "${WORK_DIR}/tree/README.md" "${text}")
    judge(${verdict} "README.md row ${layer}/: ${named}" "README.md: ")
    set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

# Up or sideways.
row(rejected platform/a.cpp [[#include "exercises/kuerzen.h"]])
row(rejected platform/a.cpp [[#include "dialogs/uebung_dialog.h"]])
row(rejected platform/a.cpp [[#include "screens/info_dialog.h"]])
row(rejected platform/a.h [[#include "app/hauptmenue_dialog.h"]])
row(rejected dialogs/a.cpp [[#include "screens/auswertung_dialog.h"]])
row(rejected screens/a.cpp [[#include "dialogs/uebung_dialog.h"]])
row(rejected dialogs/a.h [[#include "app/menuevorlagen.h"]])
row(rejected screens/a.cpp [[#include "app/hauptmenue_dialog.h"]])
row(rejected exercises/a.cpp [[#include "platform/dialog.h"]])
row(rejected exercises/a.h [[#include "dialogs/uebung_dialog.h"]])
row(rejected exercises/a.cpp [[#include "app/anwendung.h"]])
row(rejected engine/a.cpp [[#include "screens/info_dialog.h"]])
row(rejected engine/a.h [[#include "exercises/kuerzen.h"]])
row(rejected app/a.cpp [[#include "tests/support/modal.h"]])
row(rejected platform/a.cpp [[#include "tools/offscreen.h"]])
row(rejected engine/a.cpp [[#include "bench/x.h"]])
# Qt in the plain-C++ layers, however it is spelt.
row(rejected engine/a.cpp [[#include <QString>]])
row(rejected exercises/a.h [[#include <QtCore/QString>]])
row(rejected exercises/a.cpp [[#include <qglobal.h>]])
row(rejected engine/a.h [[#include "QList"]])
# Other spellings of a wrong include.
row(rejected platform/a.cpp [[#include <app/hauptmenue.h>]])
row(rejected platform/a.cpp [[  #  include "app/hauptmenue_dialog.h" // indented]])
row(rejected platform/a.cpp [[#include "../app/hauptmenue.h"]])
row(rejected dialogs/teil/a.cpp [[#include "../../screens/info.h"]] screens/info.h)
row(rejected screens/adressen.h.in [[#include "app/menuevorlagen.h"]])
row(rejected engine/teil/a.cpp [[#include "exercises/kuerzen.h"]])

# Down, or within the layer.
row(allowed app/a.cpp [[#include "dialogs/kuerzen_dialog.h"]])
row(allowed app/a.cpp [[#include "screens/info_dialog.h"]])
row(allowed app/a.cpp [[#include "platform/dialog.h"]])
row(allowed app/a.cpp [[#include "engine/sitzung.h"]])
row(allowed app/a.cpp [[#include "app/menuevorlagen.h"]])
row(allowed dialogs/a.cpp [[#include "platform/template.h"]])
row(allowed dialogs/a.cpp [[#include "exercises/kuerzen.h"]])
row(allowed screens/a.cpp [[#include "engine/zahlen.h"]])
row(allowed screens/a.cpp [[#include "screens/adressen.h"]])
row(allowed platform/a.cpp [[#include "engine/zufall.h"]])
row(allowed platform/a.cpp [[#include <QWidget>]])
row(allowed exercises/a.cpp [[#include "engine/bruch.h"]])
row(allowed exercises/a.h [[#include <queue>]])
row(allowed engine/a.cpp [[#include <vector>]])
row(allowed engine/a.cpp [[#include "version.h"]])
# Found beside the file: its own layer, whatever the name.
row(allowed dialogs/a.cpp [[#include "vorlagen.h"]] dialogs/vorlagen.h)
row(allowed engine/teil/a.cpp [[#include "../zahlen.h"]] engine/zahlen.h)
# Not a directive.
row(allowed engine/a.cpp [[// #include "app/hauptmenue_dialog.h"]])
row(allowed platform/a.cpp [[const char* text = "#include \"app/x.h\"";]])

# Links past the table, and a README that names other links than it.
links(rejected screens [[target_link_libraries(quorimo_screens PUBLIC quorimo_dialogs)]])
links(rejected platform [[target_link_libraries(quorimo_platform PUBLIC quorimo_exercises)]])
links(allowed platform [[target_link_libraries(quorimo_platform PUBLIC Qt6::Widgets)]])
links(allowed platform [[quorimo_link_layers(platform) # not quorimo_exercises]])
readme(allowed app "`dialogs/`, `screens/`")
readme(rejected app "`dialogs/`")
readme(rejected platform "`engine/`, `exercises/`")
readme(rejected engine "`platform/`")

if(wrong)
    message(FATAL_ERROR "The layers check judged these rows wrongly:\n${wrong}")
endif()

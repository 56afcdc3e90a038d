# Fails on any include in a layer folder that points up or sideways, on a
# layer's CMakeLists.txt that links another layer past the table, and on a
# README layout row that names other links than the table.
#
#   cmake -D SOURCE_DIR=<project root> -P check.cmake
#
# The layers and what each links come from cmake/layers.cmake, the table the
# build links by: a file may include its own layer and every layer its layer
# reaches through the links; the plain-C++ layers include no Qt header
# either, the window-system layer no plain-C++ one but a generic one (unicode/;
# it links the engine only through translation/), only document/printing/ a
# header of Qt Print Support, and only translation/ Qt's own way to translate
# (a QTranslator, tr, translate).
# tests/, bench/ and tools/ sit above every layer. Includes are read as the
# compiler finds them: beside the file first, then from the project root.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/layers.cmake")
set(layers ${QUORIMO_LAYERS})
set(above_every_layer ${QUORIMO_ABOVE_LAYERS})
set(without_qt ${QUORIMO_LAYERS_WITHOUT_QT})
foreach(layer IN LISTS layers)
    quorimo_layer_reach(${layer} may_include_${layer})
endforeach()

# Qt's ways to look a text up, outside translation/: a call of tr (a member or
# QObject's), of an application's translate, or installing a translator.
set(qt_lookup "(^|[^A-Za-z0-9_.>])(tr|trUtf8)[ \t]*\\(|Q(Core|Gui)?Application::translate[ \t]*\\(|installTranslator[ \t]*\\(")

# Only what the preprocessor reads as a directive; "# include" counts too.
set(directive "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")

set(files 0)
set(violations "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${layer}/*")
    list(FILTER sources INCLUDE REGEX "\\.(h|hh|hpp|c|cc|cpp|cxx|inl)(\\.in)?$")
    foreach(source IN LISTS sources)
        math(EXPR files "${files} + 1")
        get_filename_component(folder "${source}" DIRECTORY)
        if(NOT source MATCHES "^${QUORIMO_TRANSLATION_ONLY}/")
            file(STRINGS "${SOURCE_DIR}/${source}" lookups REGEX "${qt_lookup}")
            foreach(line IN LISTS lookups)
                string(STRIP "${line}" shown)
                string(APPEND violations "  ${source}: ${shown}: only "
                       "${QUORIMO_TRANSLATION_ONLY}/ looks texts up; translate with Translated\n")
            endforeach()
        endif()
        # Semicolons would split a line into list items; a directive has none.
        file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "${directive}")
                continue()
            endif()
            set(name "${CMAKE_MATCH_2}")
            # A path with ".." only makes sense from the including file.
            cmake_path(SET beside NORMALIZE "${folder}/${name}")
            if(EXISTS "${SOURCE_DIR}/${beside}" OR name MATCHES "(^|/)\\.\\./")
                set(target "${beside}")
            else()
                cmake_path(SET target NORMALIZE "${name}")
            endif()
            string(REGEX REPLACE "/.*" "" target_folder "${target}")

            set(why "")
            if(target_folder IN_LIST above_every_layer)
                set(why "${layer}/ may not include ${target_folder}/, which is above every layer")
            elseif(target_folder IN_LIST layers AND NOT target_folder STREQUAL layer
                   AND NOT target_folder IN_LIST may_include_${layer})
                set(why "${layer}/ may not include ${target_folder}/")
            elseif(layer IN_LIST QUORIMO_LAYERS_WITHOUT_DOMAIN AND target_folder IN_LIST without_qt
                   AND NOT target_folder STREQUAL layer
                   AND NOT target_folder IN_LIST QUORIMO_GENERIC_LAYERS)
                set(why "${layer}/ knows no fractions and may not include ${target_folder}/")
            elseif((name MATCHES "^QtPrintSupport/" OR name MATCHES "^Q(Abstract)?Print"
                    OR name MATCHES "^qprint")
                   AND NOT source MATCHES "^${QUORIMO_PRINT_SUPPORT_ONLY}/")
                set(why "only ${QUORIMO_PRINT_SUPPORT_ONLY}/ may include Qt Print Support")
            elseif((name MATCHES "^(QtCore/)?QTranslator$" OR name MATCHES "^qtranslator\\.h$")
                   AND NOT source MATCHES "^${QUORIMO_TRANSLATION_ONLY}/")
                set(why "only ${QUORIMO_TRANSLATION_ONLY}/ may include Qt's translator")
            elseif(layer IN_LIST without_qt
                   AND (name MATCHES "^Q[A-Za-z]" OR name MATCHES "^q[a-z0-9_]*\\.h$"))
                set(why "${layer}/ is plain C++ and may not include Qt")
            endif()
            if(why)
                string(STRIP "${line}" shown)
                string(APPEND violations "  ${source}: ${shown}: ${why}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

# The links are the table's alone: a layer's CMakeLists.txt names no other
# layer's target (quorimo_link_layers links them).
foreach(layer IN LISTS layers)
    set(lists "${SOURCE_DIR}/${layer}/CMakeLists.txt")
    if(NOT EXISTS "${lists}")
        continue()
    endif()
    file(STRINGS "${lists}" lines)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" code "${line}")
        foreach(other IN LISTS layers)
            if(NOT other STREQUAL layer AND code MATCHES "quorimo_${other}([^A-Za-z0-9_]|$)")
                string(STRIP "${line}" shown)
                string(APPEND violations "  ${layer}/CMakeLists.txt: ${shown}: "
                       "links ${other}/ past cmake/layers.cmake\n")
            endif()
        endforeach()
    endforeach()
endforeach()

# The README's layout table: each layer's row names in its links column
# (the fourth) the layers the table links it to, no more and no fewer.
if(EXISTS "${SOURCE_DIR}/README.md")
    # Read whole: a semicolon or a bracket in the text would split or join list items.
    file(READ "${SOURCE_DIR}/README.md" readme)
    string(REGEX REPLACE "[][;\\]" " " readme "${readme}")
    string(REPLACE "\n" ";" readme "${readme}")
    list(FILTER readme INCLUDE REGEX "^\\| `[a-z]+/` \\|")
    foreach(layer IN LISTS layers)
        set(row "")
        foreach(line IN LISTS readme)
            if(line MATCHES "^\\| `${layer}/` \\|")
                set(row "${line}")
            endif()
        endforeach()
        if(NOT row)
            string(APPEND violations "  README.md: no row for ${layer}/ in the layout table\n")
            continue()
        endif()
        string(REPLACE "|" ";" columns "${row}")
        list(GET columns 4 named_column)
        string(REGEX MATCHALL "`[a-z]+/`" named "${named_column}")
        list(TRANSFORM named REPLACE "`([a-z]+)/`" "\\1")
        set(linked ${QUORIMO_LINKS_${layer}})
        list(SORT named)
        list(SORT linked)
        if(NOT "${named}" STREQUAL "${linked}")
            string(APPEND violations "  README.md: the row of ${layer}/ names (${named}) "
                   "where cmake/layers.cmake links (${linked})\n")
        endif()
    endforeach()
endif()

if(files EQUAL 0)
    message(FATAL_ERROR "no sources found in the layer folders under ${SOURCE_DIR}")
endif()
if(violations)
    message(FATAL_ERROR "Includes or links that point up or sideways:\n${violations}"
            "The layers and their links: cmake/layers.cmake.")
endif()
message(STATUS "layers: ${files} files, every include points down")

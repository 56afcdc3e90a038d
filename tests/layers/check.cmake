# Fails on any include in a layer folder that points up or sideways.
#
#   cmake -D SOURCE_DIR=<project root> -P check.cmake
#
# The layers, bottom up: engine, exercises (plain C++), platform, then dialogs
# and screens beside each other, then app. A file may include its own layer and
# the ones its row below names; engine and exercises include no Qt header
# either. tests/, bench/ and tools/ sit above every layer. Includes are read as
# the compiler finds them: beside the file first, then from the project root.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
    message(FATAL_ERROR "SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

set(layers engine exercises platform dialogs screens app)
set(above_every_layer tests bench tools)
set(may_include_engine)
set(may_include_exercises engine)
set(may_include_platform engine exercises)
set(may_include_dialogs engine exercises platform)
set(may_include_screens engine exercises platform)
set(may_include_app engine exercises platform dialogs screens)
set(without_qt engine exercises)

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

if(files EQUAL 0)
    message(FATAL_ERROR "no sources found in the layer folders under ${SOURCE_DIR}")
endif()
if(violations)
    message(FATAL_ERROR "Includes that point up or sideways:\n${violations}"
            "The layers, bottom up: engine, exercises, platform, dialogs | screens, app.")
endif()
message(STATUS "layers: ${files} files, every include points down")

# Build speed, in one place: included by the top-level CMakeLists.txt once every
# folder has defined its targets, so it reaches all of them.
#
# Precompiled headers. In a Qt file most of the compile time went into parsing
# the same Qt headers again; each group below parses its headers once, in its
# first target, and the others reuse that (REUSE_FROM). GCC takes a reused
# header only where the flags, and the macros its headers test, are the same
# as where it was made (a macro defined there must be defined here too), and
# otherwise parses the text again; CMake compiles with -Winvalid-pch, so that
# is a warning, an error in a strict build, and a group that does not fit
# shows. The plain-C++ layers' header holds the standard
# library alone: they have no Qt include path. Builds the same with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, which also shows a missing include
# that a precompiled header hides.
#
# ccache, where it is installed (QUORIMO_CCACHE off leaves it out). It helps a
# build folder made anew; a fresh clone on a new machine has nothing cached,
# and there the precompiled headers are what counts.

set(quorimo_pch_std <algorithm> <array> <functional> <map> <memory> <optional> <string>
    <string_view> <utility> <vector>)
# What most files of the Qt layers include, directly or through the layers'
# headers. Widgets, Gui and Core only.
set(quorimo_pch_qt ${quorimo_pch_std} <QApplication> <QDialog> <QFont> <QFontMetrics>
    <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPointer> <QPushButton> <QString>
    <QStyle> <QTimer> <QWidget>)
# Qt Test costs as much again as the rest; only the test programs have it.
set(quorimo_pch_qt_test ${quorimo_pch_qt} <QAction> <QMenu> <QMessageBox> <QTest>)
set(quorimo_pch_gtest ${quorimo_pch_std} <gtest/gtest.h>)

# The programs, besides the layers, that compile with the Qt layers' flags
# and definitions, and the test programs: each group's first existing target
# makes its header. One that is not built (no tests) is left out. Not in a
# group: programs of one small file (the program's main.cpp, the benchmarks),
# where loading a header of some 200 MB took longer than what it saved, and
# those with other definitions (bench/'s bare_dialog and text_dialog have no
# Qt Svg, and GCC refuses the layers' header without QT_SVG_LIB).
set(quorimo_pch_qt_programs screenshots application_probe)
set(quorimo_pch_qt_test_programs quorimo_qt_test_main dialog_tests zoom_tests)
set(quorimo_pch_gtest_programs core_tests)

# The layer targets by the table in cmake/layers.cmake, bottom up: the
# plain-C++ ones, and the Qt ones that reach Qt Widgets (translation, on Qt
# Core alone, has other flags and one file).
set(quorimo_pch_plain_targets)
set(quorimo_pch_qt_targets)
foreach(layer IN LISTS QUORIMO_LAYERS)
    if(layer IN_LIST QUORIMO_LAYERS_WITHOUT_QT)
        list(APPEND quorimo_pch_plain_targets quorimo_${layer})
        continue()
    endif()
    quorimo_layer_reach(${layer} reached)
    foreach(part IN ITEMS ${layer} ${reached})
        get_target_property(links quorimo_${part} LINK_LIBRARIES)
        if(Qt6::Widgets IN_LIST links)
            list(APPEND quorimo_pch_qt_targets quorimo_${layer})
            break()
        endif()
    endforeach()
endforeach()

# AUTOMOC compiles one more file per target, mocs_compilation.cpp, which is
# empty unless a header beside the target's sources declares a Q_OBJECT (a
# .cpp's own classes are in the .moc it includes). An empty one compiles in
# no time without the precompiled header and in a second or two with it.
function(quorimo_skip_empty_mocs target)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        cmake_path(REPLACE_EXTENSION source .h OUTPUT_VARIABLE header)
        if(EXISTS ${header})
            file(STRINGS ${header} declared REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
            if(declared)
                return()
            endif()
        endif()
    endforeach()
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Gives the existing targets of `targets` the headers after HEADERS: the first
# makes them, the others reuse them.
function(quorimo_share_precompiled_headers targets)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" HEADERS)
    set(first)
    foreach(target IN LISTS targets)
        if(NOT TARGET ${target})
            continue()
        endif()
        if(first)
            target_precompile_headers(${target} REUSE_FROM ${first})
        else()
            target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
            set(first ${target})
        endif()
        quorimo_skip_empty_mocs(${target})
    endforeach()
endfunction()

quorimo_share_precompiled_headers("${quorimo_pch_plain_targets}" HEADERS ${quorimo_pch_std})
quorimo_share_precompiled_headers("${quorimo_pch_qt_targets};${quorimo_pch_qt_programs}"
                                  HEADERS ${quorimo_pch_qt})
quorimo_share_precompiled_headers("${quorimo_pch_qt_test_programs}" HEADERS ${quorimo_pch_qt_test})
quorimo_share_precompiled_headers("${quorimo_pch_gtest_programs}" HEADERS ${quorimo_pch_gtest})

# The test programs' own code at -Og in the default RelWithDebInfo build: it
# drives the layers, which keep -O2 as the program has them, and at -O2 its
# test functions took up to half as long again to compile, for nothing the
# tests check. Debug information stays complete. Not the benchmarks, which
# measure.
foreach(target IN ITEMS core_tests quorimo_qt_test_main dialog_tests zoom_tests application_probe)
    if(TARGET ${target})
        target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og>)
    endif()
endforeach()

option(QUORIMO_CCACHE "Compile through ccache when it is installed" ON)
if(QUORIMO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(QUORIMO_CCACHE_PROGRAM ccache)
    mark_as_advanced(QUORIMO_CCACHE_PROGRAM)
endif()
if(QUORIMO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND QUORIMO_CCACHE_PROGRAM)
    # Every target made so far, in every folder: the targets already exist, so
    # CMAKE_CXX_COMPILER_LAUNCHER would come too late for them.
    function(quorimo_targets_in folder result)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        foreach(subfolder IN LISTS subfolders)
            quorimo_targets_in(${subfolder} more)
            list(APPEND targets ${more})
        endforeach()
        set(${result} ${targets} PARENT_SCOPE)
    endfunction()
    quorimo_targets_in(${PROJECT_SOURCE_DIR} targets)
    # ccache takes a file compiled with a precompiled header only with this
    # sloppiness; the header's own compile is cached too.
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
        ${QUORIMO_CCACHE_PROGRAM})
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${launcher})
        endif()
    endforeach()
    message(STATUS "Compiling through ${QUORIMO_CCACHE_PROGRAM}")
endif()

# The layers, bottom up, and the layers each one links: the one table the
# build links by (quorimo_link_layers, in each layer's CMakeLists.txt) and the
# layers check judges includes by (tests/layers/check.cmake). A layer may
# include its own folder, what it links, and what those link in turn; the
# README's layout table names the same links, which the check compares.
# Included by the build and, with no project, by the check's script.
set(QUORIMO_LAYERS unicode engine exercises illustration screenreader worksheet report translation platform
    document dialogs screens startup app)
set(QUORIMO_LINKS_unicode)
set(QUORIMO_LINKS_engine)
set(QUORIMO_LINKS_exercises engine)
set(QUORIMO_LINKS_illustration exercises)
set(QUORIMO_LINKS_screenreader exercises)
set(QUORIMO_LINKS_worksheet exercises)
set(QUORIMO_LINKS_report engine unicode)
set(QUORIMO_LINKS_translation engine)
set(QUORIMO_LINKS_platform translation unicode)
set(QUORIMO_LINKS_document platform)
set(QUORIMO_LINKS_dialogs platform illustration screenreader)
set(QUORIMO_LINKS_screens document report worksheet)
set(QUORIMO_LINKS_startup platform worksheet)
set(QUORIMO_LINKS_app dialogs screens startup)
# Plain C++: no Qt header, and their targets have no Qt include path.
set(QUORIMO_LAYERS_WITHOUT_QT unicode engine exercises illustration screenreader worksheet report)
# The window-system layer knows no domain: it includes no header of a
# plain-C++ layer, though it reaches the engine through translation/.
set(QUORIMO_LAYERS_WITHOUT_DOMAIN platform)
# Plain C++ that knows no domain either (what a character is), so that the
# window-system layer and the report's content share one rule: the one
# exception to the line above.
set(QUORIMO_GENERIC_LAYERS unicode)
# Qt Print Support (and the CUPS client behind it) is the print module's
# alone: the program links none of it.
set(QUORIMO_PRINT_SUPPORT_ONLY document/printing)
# Looking up a text in a translation, Qt's way (tr, QCoreApplication::translate,
# a QTranslator), is translation/'s alone: every other layer asks it
# (Translated, or the core's Uebersetzt), so that there is one look-up.
set(QUORIMO_TRANSLATION_ONLY translation)
# Above every layer: no layer includes them.
set(QUORIMO_ABOVE_LAYERS tests bench tools)

# The layers `layer` reaches through its links, and theirs: what it may include.
function(quorimo_layer_reach layer result)
    set(reached)
    set(open ${QUORIMO_LINKS_${layer}})
    while(open)
        list(POP_FRONT open next)
        if(NOT next IN_LIST reached)
            list(APPEND reached ${next})
            list(APPEND open ${QUORIMO_LINKS_${next}})
        endif()
    endwhile()
    set(${result} ${reached} PARENT_SCOPE)
endfunction()

# Links the layer's target (quorimo_<layer>) to the targets of the layers its
# row names, publicly: their headers are part of its own.
function(quorimo_link_layers layer)
    foreach(below IN LISTS QUORIMO_LINKS_${layer})
        target_link_libraries(quorimo_${layer} PUBLIC quorimo_${below})
    endforeach()
endfunction()

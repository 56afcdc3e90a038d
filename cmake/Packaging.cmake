# Installation: the program, its desktop entry, the AppStream data, the icon
# in the hicolor theme, the man pages, the copyright file and the changelog.
# The Debian package (debian/, `./build.sh package`) installs through these rules.
include(GNUInstallDirs)

# One id for the desktop entry, the AppStream component and the icon, so that
# menus and software centres tie them together. The resources' file names carry it.
set(QUORIMO_APP_ID org.example.quorimo)
set(QUORIMO_ICON_EDGES 16 24 32 48 64 128 256)

# The release date in the AppStream data and the man pages: the date of this
# version's release entry in the AppStream data, where each release keeps its
# own, so that a rebuild of the same release (a binNMU) does not change it.
file(READ resources/${QUORIMO_APP_ID}.metainfo.xml.in metainfo)
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
if(NOT metainfo MATCHES "<release version=\"${version_pattern}\" date=\"([0-9]+-[0-9]+-[0-9]+)\"")
    message(FATAL_ERROR "resources/${QUORIMO_APP_ID}.metainfo.xml.in has no release entry "
                        "with a date for version ${PROJECT_VERSION}")
endif()
set(QUORIMO_RELEASE_DATE ${CMAKE_MATCH_1})

set(packaging ${CMAKE_CURRENT_BINARY_DIR}/packaging)
# QUORIMO_HOMEPAGE is set with the About box's links in screens/.
configure_file(resources/${QUORIMO_APP_ID}.metainfo.xml.in
               ${packaging}/${QUORIMO_APP_ID}.metainfo.xml @ONLY)

# Man pages, English and German, gzipped as Debian wants them (-n: no name or
# time stamp, so the same page gives the same bytes).
find_program(GZIP gzip REQUIRED)
set(man_pages)
foreach(language en de)
    if(language STREQUAL en)
        set(page_in resources/quorimo.1.in)
        set(man_dir man1)
    else()
        set(page_in resources/quorimo.${language}.1.in)
        set(man_dir ${language}/man1)
    endif()
    set(page ${packaging}/man/${man_dir}/quorimo.1)
    configure_file(${page_in} ${page} @ONLY)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${GZIP} -9 -n -f -k ${page}
        DEPENDS ${page}
        COMMENT "Compressing the man page ${man_dir}/quorimo.1"
        VERBATIM)
    list(APPEND man_pages ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${man_dir})
endforeach()

# The licence and the changelog, where Debian looks for them: the package's
# own (debian/), which the package installs with debhelper instead; gzip -n,
# like the man pages, for the same bytes.
set(changelog ${packaging}/doc/changelog)
configure_file(debian/changelog ${changelog} COPYONLY)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${GZIP} -9 -n -f -k ${changelog}
    DEPENDS ${changelog}
    COMMENT "Compressing the changelog"
    VERBATIM)
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorimo) # DOCDIR would take the project's capital Q
install(FILES debian/copyright ${changelog}.gz DESTINATION ${doc_dir})

# The icon's PNG sizes, rendered from its SVG by a tool of ours (tools/) at build time.
set(icon_svg ${generated}/pictures/128.svg) # outlined, as the program shows it
set(icon_pngs)
foreach(edge IN LISTS QUORIMO_ICON_EDGES)
    list(APPEND icon_pngs ${packaging}/icons/${edge}x${edge}/apps/${QUORIMO_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
    COMMAND icon_png ${icon_svg} ${packaging}/icons ${QUORIMO_APP_ID} ${QUORIMO_ICON_EDGES}
    DEPENDS $<TARGET_FILE:icon_png> ${icon_svg}
    COMMENT "Rendering the program icon at ${QUORIMO_ICON_EDGES}"
    VERBATIM)
add_custom_target(quorimo_packaging ALL DEPENDS ${icon_pngs} ${man_pages} ${changelog}.gz)
add_dependencies(quorimo_packaging quorimo_pictures) # the outlined SVG is made in platform/

install(TARGETS quorimo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The print module, where the program looks for it (document/CMakeLists.txt):
# <libdir>/quorimo, on Debian with the architecture's folder
# (lib/x86_64-linux-gnu/quorimo).
install(TARGETS quorimo_print LIBRARY DESTINATION ${QUORIMO_PRINT_MODULE_DIR})
# A stripped install (`cmake --install --strip`) also drops the compiler's
# version note, as dh_strip does for the package; strip alone keeps it.
foreach(installed IN ITEMS ${CMAKE_INSTALL_BINDIR}/quorimo
                           ${QUORIMO_PRINT_MODULE_DIR}/$<TARGET_FILE_NAME:quorimo_print>)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()
# The desktop entry offers the program in each language, each by its own name.
set(QUORIMO_LANGUAGE_ACTION_IDS "")
set(QUORIMO_LANGUAGE_ACTIONS "")
foreach(code name IN ZIP_LISTS QUORIMO_LANGUAGE_CODES QUORIMO_LANGUAGE_NAMES)
    string(APPEND QUORIMO_LANGUAGE_ACTION_IDS "language-${code};")
    string(APPEND QUORIMO_LANGUAGE_ACTIONS
           "\n[Desktop Action language-${code}]\nName=${name}\nExec=quorimo --language ${code}\n")
endforeach()
configure_file(resources/${QUORIMO_APP_ID}.desktop.in ${packaging}/${QUORIMO_APP_ID}.desktop @ONLY)
install(FILES ${packaging}/${QUORIMO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${QUORIMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_svg}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUORIMO_APP_ID}.svg)
foreach(edge IN LISTS QUORIMO_ICON_EDGES)
    install(FILES ${packaging}/icons/${edge}x${edge}/apps/${QUORIMO_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${edge}x${edge}/apps)
endforeach()

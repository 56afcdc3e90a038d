# Installation and the Debian package: the program, its desktop entry, the
# AppStream data, the icon in the hicolor theme, the man pages, the copyright
# file and the changelog.
# `./build.sh package` builds the .deb with CPack.
include(GNUInstallDirs)

# One id for the desktop entry, the AppStream component and the icon, so that
# menus and software centres tie them together. The resources' file names carry it.
set(QUORIMO_APP_ID org.example.quorimo)
set(QUORIMO_ICON_EDGES 16 24 32 48 64 128 256)

# The release date in the AppStream data and the man pages: SOURCE_DATE_EPOCH's
# when it is set (`./build.sh package` sets the last commit's), else the day of
# configuring; -DQUORIMO_RELEASE_DATE=YYYY-MM-DD overrides both.
if(NOT QUORIMO_RELEASE_DATE)
    string(TIMESTAMP QUORIMO_RELEASE_DATE "%Y-%m-%d" UTC)
endif()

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

# The licence and the changelog, where Debian looks for them. The changelog's
# entry carries the version and release date set above, in the date form
# Debian's changelogs use; gzip -n, like the man pages, for the same bytes.
set(QUORIMO_MAINTAINER "Quorimo <${QUORIMO_FEEDBACK_ADDRESS}>")
execute_process(COMMAND date -u -R -d ${QUORIMO_RELEASE_DATE}
                OUTPUT_VARIABLE QUORIMO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(changelog ${packaging}/doc/changelog)
configure_file(resources/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${GZIP} -9 -n -f -k ${changelog}
    DEPENDS ${changelog}
    COMMENT "Compressing the changelog"
    VERBATIM)
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorimo) # DOCDIR would take the project's capital Q
install(FILES resources/copyright ${changelog}.gz DESTINATION ${doc_dir})
# lintian reads German words in the program as English misspellings.
install(FILES resources/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME quorimo)

# The icon's PNG sizes, rendered from its SVG by a tool of ours (tools/) at build time.
set(icon_svg ${generated}/pictures/128.svg) # outlined, as the program shows it
set(icon_pngs)
foreach(edge IN LISTS QUORIMO_ICON_EDGES)
    list(APPEND icon_pngs ${packaging}/icons/${edge}x${edge}/apps/${QUORIMO_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
    COMMAND icon_png ${icon_svg} ${packaging}/icons ${QUORIMO_APP_ID} ${QUORIMO_ICON_EDGES}
    DEPENDS icon_png ${icon_svg}
    COMMENT "Rendering the program icon at ${QUORIMO_ICON_EDGES}"
    VERBATIM)
add_custom_target(quorimo_packaging ALL DEPENDS ${icon_pngs} ${man_pages} ${changelog}.gz)
add_dependencies(quorimo_packaging quorimo_pictures) # the outlined SVG is made in platform/

install(TARGETS quorimo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The print module, where the program looks for it relative to itself
# (platform/CMakeLists.txt): <libdir>/quorimo, on Debian with the
# architecture's folder (lib/x86_64-linux-gnu/quorimo).
install(TARGETS quorimo_print LIBRARY DESTINATION ${QUORIMO_PRINT_MODULE_DIR})
# A stripped install (the package's) also drops the compiler's version note,
# as Debian's own packaging does; strip alone keeps it.
foreach(installed IN ITEMS ${CMAKE_INSTALL_BINDIR}/quorimo
                           ${QUORIMO_PRINT_MODULE_DIR}/$<TARGET_FILE_NAME:quorimo_print>)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()
install(FILES resources/${QUORIMO_APP_ID}.desktop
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

# The Debian package. Its dependencies are the shared libraries dpkg-shlibdeps
# finds, plus the font the dialog templates are laid out for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorimo)
set(CPACK_PACKAGE_VENDOR Quorimo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fraction arithmetic trainer for pupils (German, English)")
# Lines of at most 80 columns, as Debian's descriptions want.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Quorimo is a desktop trainer for fraction arithmetic for school pupils,"
    "in German and in English. A pupil types a name and picks from seven kinds"
    "of exercise (reduce, expand, reciprocal, the four operations with equal"
    "and with different denominators, fractions of a quantity, word problems),"
    "illustrated rule pages and an overall evaluation. Every answer is judged"
    "at once; a wrong one is followed by its worked solution. Nothing is stored"
    "or sent anywhere unless the evaluation's results are printed or saved as"
    "PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORIMO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORIMO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own texts (the desktop's file and print dialogs) in the pupil's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# `package_source` takes the sources, not the build folders or the history.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/screenshots-out/")
include(CPack)

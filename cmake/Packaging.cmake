# SPDX-FileCopyrightText: 2026 The Trelvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts under the prefix besides the program, and the .deb.
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TRELVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TRELVANE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TRELVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TRELVANE_SOUND_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/trelvane)

# The package's changelog and the manual page, compressed as Debian keeps them
# (without a time stamp, so that every build gives the same bytes).
set(trelvane_package_docs)
foreach(doc changelog trelvane.6)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/package/${doc}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/package
                       COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/assets/package/${doc} > ${compressed}
                       DEPENDS ${PROJECT_SOURCE_DIR}/assets/package/${doc})
    list(APPEND trelvane_package_docs ${compressed})
endforeach()
add_custom_target(trelvane_package_docs ALL DEPENDS ${trelvane_package_docs})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/changelog.gz
              ${PROJECT_SOURCE_DIR}/assets/package/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trelvane)
# Lintian is told why the maintainer has no mail address.
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME trelvane)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/trelvane.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME trelvane)
set(CPACK_PACKAGE_CONTACT "The Trelvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# Lines of the long description as the package tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Texas hold'em and 7 card stud at a table of six: you against Freak, Geek,"
    "Master, Champ and Pinhead, five computer opponents who read their cards"
    "and weigh your betting. Four AI levels, four betting limits, seven amounts"
    "of starting cash, six table backgrounds and four sound effects."
    "Played for play money only.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The card faces; and the SQLite that stores a hand and returns its totals' row
# in one statement (RETURNING came with 3.35).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "kdegames-card-data-kf5, libsqlite3-0 (>= 3.35)")
set(CPACK_STRIP_FILES ON)
include(CPack)

# What `cmake --install` puts under the prefix besides the program, and the .deb.
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TRELVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TRELVANE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TRELVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TRELVANE_SOUND_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/trelvane)

set(CPACK_PACKAGE_NAME trelvane)
set(CPACK_PACKAGE_CONTACT "Trelvane developers")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "kdegames-card-data-kf5")
set(CPACK_STRIP_FILES ON)
include(CPack)

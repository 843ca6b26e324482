# Installing the program and packing it as a .deb.
#
# `cmake --install` puts the binary in bin/ and, on Linux desktops, the desktop entry, the
# AppStream metainfo and the icon in the hicolor theme, all named with TONARIK_APP_ID so that
# the desktop matches the running program (which names its desktop entry with the same id) to
# its icon and name. `cpack` in the build folder makes the .deb from the same install rules.
include(GNUInstallDirs)

install(TARGETS tonarik
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

set(TONARIK_PACKAGE_MAINTAINER "Тонарик maintainers <tonarik@example.org>" CACHE STRING
    "Who maintains the .deb package: its Maintainer field, as \"Name <address>\"")
set(TONARIK_SCREENSHOT_URL "https://tonarik.example.org/docs/main-window.png" CACHE STRING
    "Where software centres find the screenshot of the main window named in the AppStream file")

if(UNIX AND NOT APPLE)
    # The home page whose host the about box links to, named over a secure connection, as
    # software centres prefer.
    set(TONARIK_HOME_PAGE_URL "https://www.${TONARIK_HOME_PAGE_HOST}")
    string(REGEX REPLACE " *<.*" "" TONARIK_DEVELOPER_NAME "${TONARIK_PACKAGE_MAINTAINER}")

    set(tonarik_packaging_out ${PROJECT_BINARY_DIR}/packaging)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/tonarik.desktop.in
        ${tonarik_packaging_out}/${TONARIK_APP_ID}.desktop @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/tonarik.metainfo.xml.in
        ${tonarik_packaging_out}/${TONARIK_APP_ID}.metainfo.xml @ONLY)

    install(FILES ${tonarik_packaging_out}/${TONARIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${tonarik_packaging_out}/${TONARIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    foreach(size 16 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/tonarik-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TONARIK_APP_ID}.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/tonarik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TONARIK_APP_ID}.svg)
endif()

# The .deb. Its library dependencies come from dpkg-shlibdeps (Debian's dpkg-dev), run on the
# installed binary; the Wayland platform plugin is recommended rather than required, since the
# program runs on X11 without it.
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME tonarik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, in lines short enough for package tools to show unwrapped.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Тонарик shows one colour at once as a Windows colour number in decimal,\n"
    "as a web hex code and by its web colour name. A colour is picked from a\n"
    "grid of the named web colours, from a list of colour names, from a\n"
    "spectrum palette or with three track bars; one readout is copied to the\n"
    "clipboard at a click. The interface is in Russian.")
set(CPACK_PACKAGE_CONTACT "${TONARIK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TONARIK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
if(DEFINED TONARIK_HOME_PAGE_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TONARIK_HOME_PAGE_URL}")
endif()
include(CPack)

if(BUILD_TESTING AND UNIX AND NOT APPLE)
    add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/tests ${PROJECT_BINARY_DIR}/packaging/tests)
endif()

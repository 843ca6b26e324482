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
    # The release date of this version, from the changelog's heading for it.
    file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release_heading
        REGEX "^## ${PROJECT_VERSION} \\(" ENCODING UTF-8)
    if(NOT release_heading MATCHES "\\(([0-9-]+)\\)$")
        message(FATAL_ERROR "CHANGELOG.md has no heading \"## ${PROJECT_VERSION} (YYYY-MM-DD)\"")
    endif()
    set(TONARIK_RELEASE_DATE ${CMAKE_MATCH_1})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/tonarik.desktop.in
        ${tonarik_packaging_out}/${TONARIK_APP_ID}.desktop @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/tonarik.metainfo.xml.in
        ${tonarik_packaging_out}/${TONARIK_APP_ID}.metainfo.xml @ONLY)

    install(FILES ${tonarik_packaging_out}/${TONARIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${tonarik_packaging_out}/${TONARIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The documents a Debian package carries: the copyright in Debian's machine-readable form,
    # the changelog made from CHANGELOG.md, and the manual page, both compressed as Debian
    # compresses them.
    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines ENCODING UTF-8)
    set(TONARIK_LICENSE_PARAGRAPHS "")
    set(in_licence_text FALSE)
    foreach(line IN LISTS license_lines)
        if(line MATCHES "^Permission is hereby granted")
            set(in_licence_text TRUE)
        endif()
        if(in_licence_text)
            if(line STREQUAL "")
                string(APPEND TONARIK_LICENSE_PARAGRAPHS " .\n")
            else()
                string(APPEND TONARIK_LICENSE_PARAGRAPHS " ${line}\n")
            endif()
        endif()
    endforeach()
    string(REGEX REPLACE "\n$" "" TONARIK_LICENSE_PARAGRAPHS "${TONARIK_LICENSE_PARAGRAPHS}")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in
        ${tonarik_packaging_out}/copyright @ONLY)

    configure_file(${PROJECT_SOURCE_DIR}/docs/tonarik.1.in ${tonarik_packaging_out}/tonarik.1
        @ONLY)

    find_program(TONARIK_GZIP gzip REQUIRED)
    add_custom_command(OUTPUT ${tonarik_packaging_out}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/CHANGELOG.md
            -DOUTPUT=${tonarik_packaging_out}/changelog -DPACKAGE=tonarik
            "-DMAINTAINER=${TONARIK_PACKAGE_MAINTAINER}"
            -P ${PROJECT_SOURCE_DIR}/packaging/make-changelog.cmake
        COMMAND ${TONARIK_GZIP} -9nf ${tonarik_packaging_out}/changelog
        DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/packaging/make-changelog.cmake
        COMMENT "Making the Debian changelog from CHANGELOG.md"
        VERBATIM)
    add_custom_command(OUTPUT ${tonarik_packaging_out}/tonarik.1.gz
        COMMAND ${TONARIK_GZIP} -9nkf ${tonarik_packaging_out}/tonarik.1
        DEPENDS ${tonarik_packaging_out}/tonarik.1
        COMMENT "Compressing the manual page"
        VERBATIM)
    add_custom_target(tonarik_documents ALL
        DEPENDS ${tonarik_packaging_out}/changelog.gz ${tonarik_packaging_out}/tonarik.1.gz)

    install(FILES ${tonarik_packaging_out}/copyright ${tonarik_packaging_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES ${tonarik_packaging_out}/tonarik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    get_target_property(icon_sizes tonarik_assets TONARIK_ICON_SIZES)
    foreach(size IN LISTS icon_sizes)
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

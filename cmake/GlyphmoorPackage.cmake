# `make package`: a Debian package made by CPack from the install rules
# (cmake/GlyphmoorInstall.cmake and each program's own), installed under
# /usr. Nothing here depends on the prefix the build was configured for, so
# any build tree can be packaged without building again:
#   cpack --config build/CPackConfig.cmake
# The AppStream data (share/metainfo) and the package's own files under
# share/doc/glyphmoor are installed by `make install` as well.

# The maker's mail domain is the home page's host without its "www.".
string(REGEX REPLACE "^www\\." "" GLYPHMOOR_MAIL_DOMAIN "${GLYPHMOOR_HOMEPAGE_HOST}")
set(GLYPHMOOR_PACKAGE_MAINTAINER "Glyphmoor developers <maintainers@${GLYPHMOOR_MAIL_DOMAIN}>"
    CACHE STRING "Name and address in the Maintainer field of the Debian package")
set(GLYPHMOOR_HOMEPAGE_URL "https://${GLYPHMOOR_HOMEPAGE_HOST}/gmr/index.htm")

# The AppStream id is the reverse of that domain, then the program's name.
string(REPLACE "." ";" _glyphmoor_domain_parts "${GLYPHMOOR_MAIL_DOMAIN}")
list(REVERSE _glyphmoor_domain_parts)
list(JOIN _glyphmoor_domain_parts "." _glyphmoor_reverse_domain)
set(GLYPHMOOR_APPSTREAM_ID "${_glyphmoor_reverse_domain}.Glyphmoor")
set(GLYPHMOOR_METAINFO ${CMAKE_BINARY_DIR}/share/metainfo/${GLYPHMOOR_APPSTREAM_ID}.metainfo.xml)
# The screenshots are published there (README, "Publishing") and shipped in
# the package too, under share/glyphmoor/screenshots, as the copies to
# publish.
set(GLYPHMOOR_SCREENSHOT_URL "https://${GLYPHMOOR_HOMEPAGE_HOST}/gmr/screenshots")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/screenshots/ DESTINATION ${CMAKE_INSTALL_DATADIR}/glyphmoor/screenshots
        FILES_MATCHING PATTERN "*.png")
configure_file(${PROJECT_SOURCE_DIR}/data/glyphmoor.metainfo.xml.in ${GLYPHMOOR_METAINFO} @ONLY)
install(FILES ${GLYPHMOOR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(GLYPHMOOR_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/glyphmoor)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in ${CMAKE_BINARY_DIR}/package/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/copyright DESTINATION ${GLYPHMOOR_INSTALL_DOCDIR})
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphmoor)
set(CPACK_PACKAGE_VENDOR "The Glyphmoor developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${GLYPHMOOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GLYPHMOOR_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character-art workshop: pictures and words redrawn in characters")
set(CPACK_PACKAGE_DESCRIPTION
    "Glyphmoor turns pictures into character art: open a JPG, BMP, GIF, PNG or
ICO picture and get it back as an HTML page, an RTF document, plain text or
a rendered BMP picture (PNG too, from the command line), in colour or in
gray characters, with the font, size, line height and colours of your choice.

Beside the conversion it makes text animations from a list of pictures,
draws words large in characters (Word Art), paints on a grid of half-width
and full-width characters (Free Draw), prepares pictures with an image
editor, keeps a library of art with favourites and starts add-ins.

The command-line tools gmr-convert, gmr-animate and gmr-wordart do the same
conversions, animations and word art in scripts and terminals; gmr-convert
also writes PNG pictures and text for the terminal. Text files
are written in code page 936 (GBK), so Chinese art works as expected.")

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The shared libraries come from dpkg-shlibdeps (our own ones it finds
# through the RUNPATH and leaves out). The platform and picture plugins Qt
# loads at run time (xcb, offscreen, jpeg, gif, ico) are in libqt6gui6,
# which it finds; the fonts the program draws with when the named ones are
# missing it cannot see. tests/package/package-test.sh checks both.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, fonts-wqy-microhei")
# Qt's own dialogs (file, colour, font) in the user's language; xdg-open
# opens what the program writes, its help and its home page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")

# Man pages and the changelog are compressed the Debian way in the package
# only; `make install` keeps the man pages as they are.
set(GLYPHMOOR_PACKAGE_CHANGELOG ${CMAKE_BINARY_DIR}/package/changelog)
configure_file(${PROJECT_SOURCE_DIR}/cmake/GlyphmoorPackageFiles.cmake.in
               ${CMAKE_BINARY_DIR}/package/GlyphmoorPackageFiles.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/package/GlyphmoorPackageFiles.cmake)

# `make package_source`: the source tree without build folders.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)

# `cmake --install` / `make install`: our shared libraries into the private
# folder GLYPHMOOR_INSTALL_LIBDIR (lib/<triplet>/glyphmoor, found through
# the RUNPATH $ORIGIN/../lib/<triplet>/glyphmoor; no link without a
# version, nothing links them from outside), the desktop entry, icons and
# the HTML help under share. Programs and tools state their own rules in their
# folders (glyphmoor_install_program).
# GNUInstallDirs and the install RPATH are set up in the top CMakeLists.txt,
# before the targets exist.

set(GLYPHMOOR_SHARED_LIBRARIES GMRLib GlyphmoorPlatformCore GlyphmoorPlatformWidgets)
# The libraries find each other in the folder they share, built or installed.
foreach(library IN LISTS GLYPHMOOR_SHARED_LIBRARIES)
  set_target_properties(${library} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                              INSTALL_RPATH "$ORIGIN")
endforeach()
install(TARGETS ${GLYPHMOOR_SHARED_LIBRARIES}
        LIBRARY DESTINATION ${GLYPHMOOR_INSTALL_LIBDIR} NAMELINK_SKIP)

install(FILES ${PROJECT_SOURCE_DIR}/data/glyphmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/glyphmoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/glyphmoor-48.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME glyphmoor.png)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/help/ DESTINATION ${GLYPHMOOR_INSTALL_HELPDIR})

# The program in the build tree finds its help where the installed one does.
file(COPY ${PROJECT_SOURCE_DIR}/docs/help/ DESTINATION ${CMAKE_BINARY_DIR}/${GLYPHMOOR_INSTALL_HELPDIR})

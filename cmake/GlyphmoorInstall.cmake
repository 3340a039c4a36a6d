# `cmake --install` / `make install`: the program and its tools into bin,
# our shared libraries into lib (found through the RPATH $ORIGIN/../lib),
# the desktop entry, icons, man pages and the HTML help under share.
# GNUInstallDirs and the install RPATH are set up in the top CMakeLists.txt,
# before the targets exist.

set(GLYPHMOOR_SHARED_LIBRARIES GMRLib GlyphmoorPlatformCore GlyphmoorPlatformWidgets)
# The libraries find each other in the folder they share, built or installed.
foreach(library IN LISTS GLYPHMOOR_SHARED_LIBRARIES)
  set_target_properties(${library} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                              INSTALL_RPATH "$ORIGIN")
endforeach()
install(TARGETS ${GLYPHMOOR_SHARED_LIBRARIES}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The program and every tool, unless the tool's folder installs it itself
# (gmr-convert with its completion, for one).
set(GLYPHMOOR_PROGRAMS Glyphmoor gmr-convert gmr-wordart gmr-animate gmr-regsvr)
foreach(program IN LISTS GLYPHMOOR_PROGRAMS)
  if(NOT TARGET ${program})
    continue()
  endif()
  get_target_property(program_dir ${program} SOURCE_DIR)
  file(READ ${program_dir}/CMakeLists.txt program_rules)
  if(NOT program_rules MATCHES "install\\(TARGETS ${program}[ )]")
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# Every man page a tool brings, except those its own folder installs.
file(GLOB GLYPHMOOR_MAN_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/*/*.1)
foreach(page IN LISTS GLYPHMOOR_MAN_PAGES)
  get_filename_component(page_dir ${page} DIRECTORY)
  file(READ ${page_dir}/CMakeLists.txt tool_rules)
  get_filename_component(page_name ${page} NAME)
  if(NOT tool_rules MATCHES "install\\(FILES[^)]*${page_name}")
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/data/Glyphmoor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# One completion file for the program and every tool, under each one's name.
foreach(program IN LISTS GLYPHMOOR_PROGRAMS)
  install(FILES ${PROJECT_SOURCE_DIR}/data/glyphmoor.bash-completion
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ${program})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/glyphmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/glyphmoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/glyphmoor-48.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME glyphmoor.png)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/help/ DESTINATION ${GLYPHMOOR_INSTALL_HELPDIR})

# The program in the build tree finds its help where the installed one does.
file(COPY ${PROJECT_SOURCE_DIR}/docs/help/ DESTINATION ${CMAKE_BINARY_DIR}/${GLYPHMOOR_INSTALL_HELPDIR})

# Settings every target of ours shares.

# Warnings are errors in CI and for developers who ask for it; a user with a
# newer compiler still gets a build.
option(GLYPHMOOR_WERROR "Treat compiler warnings in our code as errors" OFF)

# Qt, GoogleTest and benchmark come in as imported targets, whose headers are
# system headers: these warnings cover our own code only. gcc's -Wconversion
# leaves signed/unsigned mixes alone in C++; clang's would flag every size()
# handed to an int, so both compilers check the same set.
set(GLYPHMOOR_WARNINGS -Wall -Wextra -Wshadow -Wconversion -Wold-style-cast -Wpedantic)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND GLYPHMOOR_WARNINGS -Wno-sign-conversion)
endif()

function(glyphmoor_target_defaults target)
  target_compile_options(${target} PRIVATE ${GLYPHMOOR_WARNINGS})
  if(GLYPHMOOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Our shared libraries export only what is marked for export, and must be
# complete: a call into a library they do not link fails at link time.
function(glyphmoor_shared_library target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  if(NOT GLYPHMOOR_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# Makes the headers of `dir` includable as "<prefix>/Name.h" by the target
# and the targets that link it, and nothing else of the source tree: the
# include root is a folder of its own in the build tree holding one link.
# A target that does not link this one cannot include these headers.
function(glyphmoor_include_root target prefix dir)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  get_filename_component(parent ${root}/${prefix} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${dir} ${root}/${prefix} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# As glyphmoor_include_root, for a folder whose subfolders belong to other
# targets: links each header of `dir` itself, not its subfolders.
function(glyphmoor_include_headers target prefix dir)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${prefix})
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${prefix}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A module's engine (widget-free) or window library in app/<module>/<part>/:
#   glyphmoor_module_library(GlyphmoorWordArtEngine wordart/engine SOURCES ... LIBS ...)
# Headers are included as "wordart/engine/X.h".
function(glyphmoor_module_library target prefix)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  glyphmoor_target_defaults(${target})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  get_filename_component(part ${prefix} NAME)
  glyphmoor_include_root(${target} ${prefix} ${CMAKE_CURRENT_SOURCE_DIR}/${part})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# A GoogleTest binary whose cases CTest runs one by one, each under a time
# limit, so that a dialog nobody answers fails the case instead of hanging.
# WIDGET_FREE marks a suite of the parts without windows (platform core,
# class library, engines, tools): its cases get the label "widget-free" and
# the binary joins widget_free_suites, which the sanitizer run of CI builds
# and runs alone (make ci-sanitize).
function(glyphmoor_add_test target)
  cmake_parse_arguments(ARG "WIDGET_FREE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  glyphmoor_target_defaults(${target})
  target_link_libraries(${target} PRIVATE GlyphmoorTestSupport ${ARG_LIBS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  # Fixtures the tests bring (tests/data), such as the fonts they load.
  target_compile_definitions(${target} PRIVATE GLYPHMOOR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  set(labels "")
  if(ARG_WIDGET_FREE)
    set(labels LABELS widget-free)
    add_dependencies(widget_free_suites ${target})
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${labels})
endfunction()

# A program's install rules, stated in its own folder: the binary into bin,
# and each file it brings by its kind (paths relative to the folder).
#   glyphmoor_install_program(gmr-convert MAN gmr-convert.1 COMPLETIONS gmr-convert.bash)
# Man pages go to the section their suffix names; a completion "x.bash"
# becomes bash's "x", "x.zsh" zsh's "_x", "x.fish" fish's "x.fish".
function(glyphmoor_install_program target)
  cmake_parse_arguments(ARG "" "BASH_COMPLETION" "MAN" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "glyphmoor_install_program(${target}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The AppStream data names every installed program (tests/package).
  set_property(GLOBAL APPEND PROPERTY GLYPHMOOR_INSTALLED_PROGRAMS ${target})
  foreach(page IN LISTS ARG_MAN)
    if(NOT page MATCHES "\\.([1-9])$")
      message(FATAL_ERROR "man page ${page} has no section suffix")
    endif()
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${CMAKE_MATCH_1})
  endforeach()
  # bash-completion loads a completion by the command's name.
  if(ARG_BASH_COMPLETION)
    install(FILES ${ARG_BASH_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME ${target})
  endif()
endfunction()

# A command-line tool of tools/, in its own folder: built from SOURCES with
# the tools' shared start-up and rules (tools/common) and the libraries in
# LIBS, installed with its man page and the tools' bash completion.
#   glyphmoor_add_tool(gmr-convert SOURCES main.cpp ConvertOptions.cpp LIBS GlyphmoorConversionEngine
#                      MAN gmr-convert.1)
function(glyphmoor_add_tool target)
  cmake_parse_arguments(ARG "" "MAN" "SOURCES;LIBS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_SOURCES OR NOT ARG_MAN)
    message(FATAL_ERROR "glyphmoor_add_tool(${target} SOURCES ... [LIBS ...] MAN page)")
  endif()
  add_executable(${target} ${ARG_SOURCES})
  glyphmoor_target_defaults(${target})
  target_link_libraries(${target} PRIVATE GlyphmoorToolSupport ${ARG_LIBS})
  glyphmoor_install_program(${target} MAN ${ARG_MAN}
                            BASH_COMPLETION ${PROJECT_SOURCE_DIR}/data/glyphmoor.bash-completion)
endfunction()

# The translations of the windows in `dir` (app/<folder>), made part of
# `target`: <dir>/translations/glyphmoor_<folder>_<language>.ts, one file per
# language.
# lrelease makes the .qm files at build time, into the build tree's
# share/glyphmoor/translations where the program looks for them, and they
# are installed there; `update_translations` runs lupdate over the folder.
# The folders are listed for the test that every text is translated.
function(glyphmoor_translations target dir)
  get_filename_component(folder ${dir} NAME)
  file(GLOB ts_files CONFIGURE_DEPENDS ${dir}/translations/glyphmoor_${folder}_*.ts)
  set_property(GLOBAL APPEND PROPERTY GLYPHMOOR_TRANSLATED_FOLDERS ${dir})
  if(NOT ts_files)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION
                                                     ${CMAKE_BINARY_DIR}/${GLYPHMOOR_INSTALL_TRANSLATIONSDIR})
  qt_add_lupdate(${target} TS_FILES ${ts_files} SOURCES ${sources}
                 OPTIONS -no-obsolete -locations none -source-language en)
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
  install(FILES ${qm_files} DESTINATION ${GLYPHMOOR_INSTALL_TRANSLATIONSDIR})
endfunction()

# Settings every target of ours shares: warnings are errors in our code.
function(glyphmoor_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A GoogleTest binary whose cases CTest runs one by one, each under a time
# limit, so that a dialog nobody answers fails the case instead of hanging.
function(glyphmoor_add_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  glyphmoor_target_defaults(${target})
  target_link_libraries(${target} PRIVATE GlyphmoorTestSupport ${ARG_LIBS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

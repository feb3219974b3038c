# SPDX-License-Identifier: GPL-3.0-or-later
# twz_library(name SOURCES ... LIBS ...): one library per source folder.
function(twz_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# twz_test(name SOURCES ... LIBS ... [ENVIRONMENT VAR=value...] [FIXTURES fixture...]): a
# GoogleTest program run offscreen by CTest, with more variables and the CTest fixtures it needs.
function(twz_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT;FIXTURES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} TEST_LIST ${name}_TESTS DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests splits a list given in PROPERTIES, so ENVIRONMENT would keep only its
  # first variable. A file of our own, read by CTest after the discovered tests, sets it whole.
  set(environment
    "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;TWZ_SOURCE_DIR=${CMAKE_SOURCE_DIR};TWZ_GAME_DIR=${TWZ_GAME_DIR}"
    ${ARG_ENVIRONMENT})
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment_file}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==]"
    " FIXTURES_REQUIRED [==[${ARG_FIXTURES}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()

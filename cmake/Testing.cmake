include(GoogleTest)

# mt_test(name SOURCES... DEPS...): one GoogleTest executable, each test a CTest case.
function(mt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${MT_ROOT}/tests/support/TestMain.cpp ${MT_TEXT_LEAK_SUPPRESSIONS})
  target_include_directories(${name} PRIVATE ${MT_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock mt_warnings)
  target_compile_definitions(${name} PRIVATE MT_TEST_DATA_DIR="${MT_ROOT}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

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

# mt_data_test(name SOURCES... DEPS...): a test that draws with the generated data tree (the
# views' golden images): the headless window and the golden-image harness, the tree's path as
# MT_APP_DATA_DIR, and the tree made before the test is built.
function(mt_data_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  mt_test(${name} SOURCES ${ARG_SOURCES} ${MT_ROOT}/tests/platform/gpu/HeadlessWindow.cpp
    ${MT_ROOT}/tests/platform/gpu/GoldenImage.cpp DEPS ${ARG_DEPS} mt_image mt_runtime)
  target_compile_definitions(${name} PRIVATE MT_APP_DATA_DIR="${CMAKE_BINARY_DIR}/app/data")
  add_dependencies(${name} mt_data)
endfunction()

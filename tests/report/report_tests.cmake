# Tests of the report.
add_library(tarvin_report_test_fixture STATIC report_line_fixture.cpp)
target_link_libraries(tarvin_report_test_fixture PUBLIC tarvin_report GTest::gtest)
# The conductors of the fixture name only the fields their kind uses.
target_compile_options(tarvin_report_test_fixture PRIVATE -Wno-missing-field-initializers)

tarvin_add_test(report_logic_test report_logic_test.cpp)
target_link_libraries(report_logic_test PRIVATE tarvin_report_test_fixture)

# The whole report of a five-section line, as "Отчёт в Word" makes it, without its window.
add_executable(report_bench report_bench.cpp)
target_link_libraries(report_bench PRIVATE tarvin_cli tarvin_report tarvin_wordserver
                                           tarvin_test_support benchmark::benchmark)
add_dependencies(report_bench tarvin_report_template)
target_compile_definitions(report_bench PRIVATE TARVIN_REPORT_TEMPLATE="${TARVIN_REPORT_TEMPLATE}")

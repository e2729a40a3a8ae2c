# The desktop program tarvin.
add_executable(tarvin tarvin_main.cpp)
target_link_libraries(tarvin PRIVATE tarvin_ui tarvin_wordserver)

# tarvin-screenshots: writes a PNG of every window after a sample calculation.
add_executable(tarvin-screenshots screenshots_main.cpp)
target_link_libraries(tarvin-screenshots PRIVATE tarvin_ui tarvin_ui_driver)

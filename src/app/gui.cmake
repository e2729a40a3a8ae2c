# The desktop program tarvin.
add_executable(tarvin tarvin_main.cpp)
target_link_libraries(tarvin PRIVATE tarvin_ui tarvin_wordserver tarvin_platform)
# On Windows a program of windows, started without a console window (Qt supplies its WinMain).
set_target_properties(tarvin PROPERTIES WIN32_EXECUTABLE ON)
if(WIN32)
    include(${PROJECT_SOURCE_DIR}/packaging/windows/resources.cmake)
endif()

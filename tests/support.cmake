# Shared test doubles: the recording stand-in for Word's application object, and scratch folders.
add_library(tarvin_test_support STATIC support/recording_word.cpp support/scratch_folder.cpp)
target_include_directories(tarvin_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(tarvin_test_support PUBLIC tarvin_automation tarvin_platform)

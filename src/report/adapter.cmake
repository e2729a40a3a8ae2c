# The Word adapter library: knows only the automation layer, never the server behind it.
add_library(tarvin_word_adapter STATIC word_adapter.cpp)
target_link_libraries(tarvin_word_adapter PUBLIC tarvin_automation)

# Tests of the Word adapter, against the recording stand-in for Word.
tarvin_add_test(word_adapter_test word_adapter_test.cpp)
target_link_libraries(word_adapter_test PRIVATE tarvin_word_adapter tarvin_test_support)

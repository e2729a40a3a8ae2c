# The Word adapter library (tarvin_word_adapter).

# Tests of the Word adapter.

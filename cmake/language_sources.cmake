# The text tables of the two languages and the control keys' names, shared
# by every window that shows a text.
list(APPEND TIVOLANE_PORTABLE_SOURCES
    player/language/key_names.cpp
    player/language/texts.cpp
)

list(APPEND TIVOLANE_UNIT_TESTS
    tests/unit/key_names_test.cpp
    tests/unit/texts_test.cpp
)

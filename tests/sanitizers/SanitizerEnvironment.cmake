# Read by ctest in a sanitizer build before any test runs; every test inherits
# this environment. UBSan reports come with their stack, and LeakSanitizer
# skips the leaks listed in lsan.supp.
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")

// Sanitizer defaults for every test program, so that a test run by hand
// behaves like one run by ctest. Qt keeps allocations alive until exit,
// which leak detection would report as noise.
extern "C" {
const char* __asan_default_options() { return "detect_leaks=0:detect_odr_violation=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
const char* __lsan_default_options() { return "detect_leaks=0"; }
}

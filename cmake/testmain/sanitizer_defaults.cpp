// Sanitizer defaults for every test program, so that a test run by hand
// behaves like one run by ctest. Qt keeps allocations alive until exit,
// which leak detection would report as noise.
// The symbols must be visible: the sanitizer runtime looks them up in the
// program, and the build hides symbols by default.
#define VISTRAND_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

VISTRAND_SANITIZER_HOOK const char* __asan_default_options() { return "detect_leaks=0:detect_odr_violation=0"; }
VISTRAND_SANITIZER_HOOK const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
VISTRAND_SANITIZER_HOOK const char* __lsan_default_options() { return "detect_leaks=0"; }

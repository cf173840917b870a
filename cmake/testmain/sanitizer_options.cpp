// Defaults of the sanitizers for every test and benchmark program of the
// sanitizer build, also when ctest runs a program only to list its tests.
// Leak detection is off: Qt's platform plug-ins keep allocations until exit.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0:abort_on_error=0:detect_odr_violation=0";
}

extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "detect_leaks=0";
}

extern "C" __attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// How the sanitizers report in every program of the sanitizer build: read by their run-times at start,
// before main, so that they hold wherever a program runs (also when CMake lists the tests of one).

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

// Leaks that the system's libraries leave behind are no fault of the suite: see the file for each reason.
const char* __lsan_default_options()
{
    return "suppressions=" ZEMBROLA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

}

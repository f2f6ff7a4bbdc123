// Defaults the sanitizer runtimes read at start-up; an environment variable still overrides them.
// Without sanitizers these are plain unused functions.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Allocations the platform's libraries keep for the life of the process.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6Gui\n"
           "leak:libdbus\n"
           "leak:libglib\n";
}

} // extern "C"

# Sourced: the options of the sanitizer build's runs. A report ends the process with an error.
sanitize_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/sanitize"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$sanitize_dir/leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

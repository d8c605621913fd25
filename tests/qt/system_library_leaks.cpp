// Under the leak checker of the sanitizer build: the font configuration library keeps a few
// allocations of its cache for the life of the process and frees them never; they are not this
// program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

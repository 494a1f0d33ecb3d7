// Linked into every executable that draws text. LeakSanitizer asks the program for its default
// suppressions at start: fontconfig keeps a small system configuration that the text library
// starts on its own thread at exit and never frees; it is not ours to release.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

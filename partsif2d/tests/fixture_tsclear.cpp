// Stand-in for the installation's tsclear library: notes every call in the file that
// TESSARON_TSCLEAR_LOG names.
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void TSCLEAR() {
    if (const char* log = std::getenv("TESSARON_TSCLEAR_LOG")) {
        if (FILE* f = std::fopen(log, "a")) {
            std::fputs("TSCLEAR\n", f);
            std::fclose(f);
        }
    }
}

// Stand-in for an outside hand-over library: every call appends "<monotonic ms> <entry>[ <arg>]"
// to the file named by MERU_HANDOVER_JOURNAL. Built once per library (STANDIN_KIVA2P chooses).
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void journal(const char* entry, const int* arg) {
    const char* file = std::getenv("MERU_HANDOVER_JOURNAL");
    if (!file) return;
    std::FILE* f = std::fopen(file, "a");
    if (!f) return;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    if (arg)
        std::fprintf(f, "%lld %s %d\n", static_cast<long long>(ms), entry, *arg);
    else
        std::fprintf(f, "%lld %s\n", static_cast<long long>(ms), entry);
    std::fclose(f);
}

}  // namespace

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

#ifdef STANDIN_KIVA2P
STANDIN_EXPORT void KIVa2p_single_part(int value) { journal("KIVa2p_single_part", &value); }
STANDIN_EXPORT void KIVa2p_hicad() { journal("KIVa2p_hicad", nullptr); }
STANDIN_EXPORT void KIVa2p_after_export() { journal("KIVa2p_after_export", nullptr); }
#else
STANDIN_EXPORT void ts2ac2004_insert() { journal("ts2ac2004_insert", nullptr); }
#endif

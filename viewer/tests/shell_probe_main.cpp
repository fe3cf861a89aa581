// A headless viewer for the hand-over tests: runs the shell and writes what happens to the
// journal file named by MERU_PROBE_JOURNAL; ends after MERU_PROBE_STEPS generation steps.
// MERU_PROBE_HANDOVER_MS sets how long it waits for a running viewer to take its records.
#include "meru/viewer/viewer_shell.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace meru::viewer;

namespace {

// Null until main opens the journal; note() writes to it unchecked, so no hook may fire before
// that.
FILE* g_journal = nullptr;

void note(const std::string& line) {
    std::fprintf(g_journal, "%s\n", line.c_str());
    // Flushed per line, so another process can read each event while the probe still runs, and
    // lines already noted outlast an abrupt end.
    std::fflush(g_journal);
}

std::string hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Taken as unsigned char because a signed char of 0x80 or above would give a negative index;
    // byte 0xe4 gives 14 and 4, hence "e4".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const char* journal = std::getenv("MERU_PROBE_JOURNAL");
    const char* steps = std::getenv("MERU_PROBE_STEPS");
    if (!journal) return 2;
    // Append mode keeps the lines already there, so successive probes can share one journal.
    g_journal = std::fopen(journal, "a");
    if (!g_journal) return 2;
    // Unset means 1; 0 or text without a number gives 0, which still ends the loop at the first
    // step, since the count is decremented before the test.
    int stepsLeft = steps ? std::atoi(steps) : 1;

    // The hooks must exist before the shell is constructed, so the step hook captures this pointer
    // by reference and it is filled in afterwards.
    ViewerShell* shell = nullptr;
    ShellHooks hooks;
    hooks.activate = [] { note("activate"); };
    hooks.received = [](const meru::instance::Record& r) {
        char code[16];
        std::snprintf(code, sizeof code, "%06x", r.code);
        note(std::string("copydata ") + code + " " + hex(r.bytes));
    };
    hooks.message = [](int id, const std::string& arg) { note("message " + std::to_string(id) + " " + arg); };
    hooks.generationStep = [&](DocumentInput& d) {
        note("generate mode=" + std::to_string(d.m_nMode) + " 3d=" + std::to_string(d.m_b3Dats) +
             " bom=" + std::to_string(d.m_bBOMMode) + " standard=" + d.m_strStandard +
             " presets=" + std::to_string(d.m_astrPresets.size()) + " file=" + d.m_strFile +
             " import=" + d.m_strImportFile + " catalog=" + shell->catalogPath());
        // Cleared only after the line above has logged the requested mode.
        d.m_nMode = ModeNone;
        if (--stepsLeft <= 0) shell->loop().quit();
    };
    ViewerShell app(hooks);
    shell = &app;
    std::vector<std::string> args(argv + 1, argv + argc);
    ShellOptions options;
    if (const char* ms = std::getenv("MERU_PROBE_HANDOVER_MS"))
        options.handOverTimeout = std::chrono::milliseconds(std::atoi(ms));
    // Only First goes on to the message loop; a hand-over exits with 0, a failed start with 1, and
    // 2 is kept for a missing or unopenable journal.
    switch (app.InitInstance(args, options)) {
    case ViewerShell::Start::HandedOver: note("handed over"); return 0;
    case ViewerShell::Start::Failed: note("failed"); return 1;
    case ViewerShell::Start::First: note(app.holdsInstance() ? "first" : "alone"); break;
    }
    app.loop().run();
    app.ExitInstance();
    // Written after ExitInstance returns, so this line shows that the shutdown ran through.
    note("end");
    return 0;
}

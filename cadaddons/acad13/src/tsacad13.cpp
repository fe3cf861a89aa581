#include <cstdio>
#include <new>

#include "meru/clipboard.h"
#include "state.h"

namespace meru::acad13 {

using cadaddons::ClipboardBlock;

RunState& State() {
    static RunState state;
    return state;
}

void ResetForTests() { State() = RunState{}; }

void Alert(int id) { State().host->ads_alert(TextOf(id)); }

namespace {

const config::Store& Profile() {
    const RunState& s = State();
    return s.environment.profile ? *s.environment.profile : config::store(config::Scope::User);
}

constexpr int32_t kVersion = 0x120200;

}  // namespace

// Runs once per run of the program. The profile is one store on every platform, so there is
// no separate profile-file mode.
bool CheckInstallation() {
    RunState& s = State();
    if (!s.tested) {
        s.tested = true;
        if (cadaddons::ReadProfileValue(Profile(), cadaddons::kAppName).empty()) {
            s.notInstalled = true;
        } else {
            s.nextBlockNumber = NextBlockNumber(*s.host);
            s.genius = DetectGeniusInfoBlock(*s.host);
        }
    }
    return !s.notInstalled;
}

namespace {

void StartViewer() {
    if (!CheckInstallation()) {
        Alert(2);
        return;
    }
    cadaddons::ActivateResult r = cadaddons::ActivateViewer(Profile(), State().environment.link);
    if (r.status != cadaddons::ActivateResult::Status::Failed) return;
    char text[512];
    std::snprintf(text, sizeof text, TextOf(10).c_str(), r.commandLine.c_str(), static_cast<unsigned>(r.errorCode));
    State().host->ads_alert(text);
}

// The message for clipboard data that is not a block this program can insert, or 0.
int CheckBlock(std::string_view data) {
    auto header = cadaddons::ReadBlockHeader(data);
    if (!header) return 8;
    if (header->format != cadaddons::kFormatAutoCad) return 5;
    const int32_t version = header->version & cadaddons::kVersionMask;
    if (version < kVersion) return 6;
    if (version > kVersion) return 7;
    if (!cadaddons::TotalLengthFits(*header, data.size())) return 8;
    return 0;
}

}  // namespace

// The store takes any format name, so registering "MeruTessaron" cannot fail here.
std::optional<ClipboardBlock> ReadClipboardBlock() {
    if (!CheckInstallation()) return std::nullopt;
    if (!clipboard::available()) {
        Alert(3);
        return std::nullopt;
    }
    auto data = clipboard::data(cadaddons::kClipboardFormatName);
    if (!data) return std::nullopt;
    if (int message = CheckBlock(*data)) {
        Alert(message);
        return std::nullopt;
    }
    return ClipboardBlock::Copy(*data);
}

namespace {

void Command(AdsHost& host) {
    auto block = ReadClipboardBlock();
    if (!block) {
        StartViewer();
        return;
    }
    host.ads_initget(0, TextOf(11));
    std::string answer;
    int status = host.ads_getkword(TextOf(12), answer);
    if (status != RTCAN) {
        if (answer.empty() || answer.front() == 'I') {
            host.BringMainWindowToFront();
            InsertClipboardBlock(*block);
        } else {
            StartViewer();
        }
    }
}

}  // namespace

// No exception leaves the command for AutoCAD: memory that runs out ends it as an empty
// clipboard would (the system variables are back by then).
int TessaronCommand() {
    AdsHost& host = *State().host;
    try {
        Command(host);
    } catch (const std::bad_alloc&) {
    }
    host.ads_retvoid();
    return 1;
}

int AdsMain(AdsHost& host, int argc, char** argv, const AddOnEnvironment& environment) {
    RunState& s = State();
    s.host = &host;
    s.environment = environment;
    host.ads_init(argc, argv);
    for (;;) {
        int status = host.ads_link(1);
        if (status < 0) {
            std::printf(TextOf(9).c_str(), status);
            std::fflush(stdout);
            return 1;
        }
        if (status == RQXLOAD && host.ads_defun("C:TESSARON", 0) == RTNORM) host.ads_regfunc(TessaronCommand, 0);
    }
}

}  // namespace meru::acad13

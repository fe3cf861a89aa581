/*
 * Calls functions in optional shared libraries that are opened on first use. Each public method
 * asks entry() for a function by name, casts it to its signature and calls it if it was found. The
 * opened library stays in a member, so the three KIVa2p calls share one handle. The returned bool
 * tells only that the call was made, not how it went.
 */
#include "meru/viewer/handover_libraries.h"

#include "meru/fs.h"
#include "meru/trace.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {
namespace {

constexpr int kMsgLibraryMissing = 618;

}  // namespace

HandoverLibraries::HandoverLibraries(std::filesystem::path folder)
    : folder_(folder.empty() ? fs::installDir() : std::move(folder)) {}

// The library is passed by reference so that an open handle is kept for later calls. A failed open
// leaves it null, and the next call tries again.
void* HandoverLibraries::entry(std::unique_ptr<dynlib::Library>& library, const char* windowsName, const char* name) {
    const auto file = folder_ / dynlib::linuxName(windowsName);
    if (!library) {
        // The libraries belong to the maker's CAD connections and are installed only with them:
        // an export without one goes on quietly.
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            trace::printf("hand-over library %s is not installed; %s left out\n", file.c_str(), name);
            return nullptr;
        }
        std::string error;
        library = dynlib::Library::open(file, &error);
        if (!library) {
            ErrorBox(kMsgLibraryMissing, file.string(), error);
            return nullptr;
        }
    }
    void* f = library->symbol(name);
    if (!f) ErrorBox(kMsgLibraryMissing, file.string(), std::string("no entry ") + name);
    return f;
}

bool HandoverLibraries::Ts2Ac2004Insert() {
    // A symbol lookup knows no types, so this cast must match the function's real signature.
    auto f = reinterpret_cast<void (*)()>(entry(ts2ac2004_, kTs2Ac2004Library, kTs2Ac2004Insert));
    if (f) f();
    return f != nullptr;
}

bool HandoverLibraries::KIVa2pAfterExport() {
    auto f = reinterpret_cast<void (*)()>(entry(kiva2p_, kKIVa2pLibrary, kKIVa2pAfterExport));
    if (f) f();
    return f != nullptr;
}

bool HandoverLibraries::KIVa2pSinglePart(int value) {
    auto f = reinterpret_cast<void (*)(int)>(entry(kiva2p_, kKIVa2pLibrary, kKIVa2pSinglePart));
    if (f) f(value);
    return f != nullptr;
}

bool HandoverLibraries::KIVa2pHiCad() {
    auto f = reinterpret_cast<void (*)()>(entry(kiva2p_, kKIVa2pLibrary, kKIVa2pHiCad));
    if (f) f();
    return f != nullptr;
}

}  // namespace meru::viewer

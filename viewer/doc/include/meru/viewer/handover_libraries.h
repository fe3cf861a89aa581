// The maker's outside hand-over libraries of the CAD connections, loaded from the installation
// folder when first used: "ts2ac2004.dll" (libts2ac2004.so) passes the clipboard block to
// AutoCAD 2004-2008; "KIVa2p.dll" (libKIVa2p.so) post-processes the 3D exchange text. Their
// numbered entries are exported under the names below. What they do is theirs; the viewer relies
// on nothing they return.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "meru/dynlib.h"

namespace meru::viewer {

constexpr const char* kTs2Ac2004Library = "ts2ac2004.dll";
constexpr const char* kKIVa2pLibrary = "KIVa2p.dll";

// Entry 1 of ts2ac2004: no arguments.
constexpr const char* kTs2Ac2004Insert = "ts2ac2004_insert";
// Entries 1 (one int argument), 2 and 3 (none) of KIVa2p.
constexpr const char* kKIVa2pSinglePart = "KIVa2p_single_part";
constexpr const char* kKIVa2pHiCad = "KIVa2p_hicad";
constexpr const char* kKIVa2pAfterExport = "KIVa2p_after_export";

class HandoverLibraries {
public:
    // folder empty: the installation folder.
    explicit HandoverLibraries(std::filesystem::path folder = {});

    // Each call loads its library when needed. False when the library is not installed (a trace
    // says so), or, after text 618 names the library and the reason, when an installed library
    // cannot be loaded or lacks its entry.
    bool Ts2Ac2004Insert();
    bool KIVa2pAfterExport();
    bool KIVa2pSinglePart(int value);
    bool KIVa2pHiCad();

private:
    void* entry(std::unique_ptr<dynlib::Library>& library, const char* windowsName, const char* name);

    std::filesystem::path folder_;
    std::unique_ptr<dynlib::Library> ts2ac2004_, kiva2p_;
};

}  // namespace meru::viewer

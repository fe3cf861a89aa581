// Shared by the fuzz targets of the kernel's command-file readers, which read from a path: the
// input goes to a file in a private folder, and the kernel's message boxes are answered silently.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "Diagnostics.h"
#include "meru/fs.h"
#include "meru/ui.h"

namespace fuzzinput {

class SilentSink : public meru::ui::Sink {
public:
    meru::ui::Answer show(const meru::ui::Message& m) override { return meru::ui::defaultAnswer(m.buttons); }
};

// The path of a file holding the bytes (the same file for every input of one run).
inline std::string writeInput(const char* name, const uint8_t* data, size_t size) {
    static SilentSink silent;
    static std::optional<meru::fs::RunFolder> folder = [] {
        mriso::SetMessageSink(&silent);
        return meru::fs::RunFolder::create("fuzz-input");
    }();
    if (!folder) {
        std::fprintf(stderr, "no private folder for the fuzz input\n");
        std::abort();
    }
    const std::string path = (*folder / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace fuzzinput

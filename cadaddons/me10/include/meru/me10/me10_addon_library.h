// ME10's side of an add-on library: the library is loaded with dlopen, is handed the host (and
// where it finds the profile and the viewer) through its entry kInstallHostEntry, and registers
// its commands in init_load_init. The library stays loaded while the object lives.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "meru/dynlib.h"
#include "meru/me10/ts_me10e.h"

namespace meru::me10 {

constexpr const char* kInstallHostEntry = "ts_me10e_install_host";
constexpr const char* kInitEntry = "init_load_init";
using InstallHostEntry = void (*)(Me10Host*, const AddOnEnvironment*);

class Me10AddOnLibrary {
public:
    // Nothing, with the reason in error, when the file cannot be loaded or lacks an entry.
    static std::unique_ptr<Me10AddOnLibrary> Load(const std::filesystem::path& file, Me10Host& host,
                                                  const AddOnEnvironment& environment = {},
                                                  std::string* error = nullptr);

private:
    explicit Me10AddOnLibrary(std::unique_ptr<dynlib::Library> library) : library_(std::move(library)) {}
    std::unique_ptr<dynlib::Library> library_;
};

}  // namespace meru::me10

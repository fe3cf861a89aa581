#include "meru/dynlib.h"

#include <cctype>
#include <dlfcn.h>

namespace meru::dynlib {

std::filesystem::path linuxName(const std::filesystem::path& windowsName) {
    std::string file = windowsName.filename().string();
    std::string lower;
    for (char c : file) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".dll") == 0) {
        std::string base = file.substr(0, file.size() - 4);
        if (base.rfind("lib", 0) != 0) base = "lib" + base;
        return windowsName.parent_path() / (base + ".so");
    }
    return windowsName;
}

std::unique_ptr<Library> Library::open(const std::filesystem::path& file, std::string* error) {
    void* h = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        if (error) {
            const char* e = ::dlerror();
            *error = e ? e : "cannot load library";
        }
        return nullptr;
    }
    return std::unique_ptr<Library>(new Library(h, file));
}

Library::~Library() {
    if (handle_) ::dlclose(handle_);
}

void* Library::symbol(std::string_view name) const {
    std::string n(name);
    return ::dlsym(handle_, n.c_str());
}

}  // namespace meru::dynlib

// Loading shared libraries: dlopen/dlsym. Windows library names map to Linux ones:
// "tsclear.dll" -> "libtsclear.so" (in the same folder, base name case kept).
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace meru::dynlib {

std::filesystem::path linuxName(const std::filesystem::path& windowsName);

// Whether a file is a complete shared object for this machine: an ELF header of this class, byte
// order and machine, and program headers, sections and segments within the file's size. A file
// cut short would otherwise end the process inside the loader (SIGBUS). nullopt when it is
// fine, else why not.
std::optional<std::string> checkSharedObject(const std::filesystem::path& file);

class Library {
public:
    // RTLD_NOW | RTLD_LOCAL after checkSharedObject. Returns null and sets error (the check's
    // or dlerror text) on failure.
    static std::unique_ptr<Library> open(const std::filesystem::path& file, std::string* error = nullptr);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void* symbol(std::string_view name) const;
    template <class F>
    F function(std::string_view name) const {
        return reinterpret_cast<F>(symbol(name));
    }
    const std::filesystem::path& file() const { return file_; }

private:
    Library(void* handle, std::filesystem::path file) : handle_(handle), file_(std::move(file)) {}
    void* handle_;
    std::filesystem::path file_;
};

}  // namespace meru::dynlib

/*
 * Maps Windows library names to Linux ones and loads shared objects. Library::open() first runs
 * checkSharedObject(), which reads the ELF headers itself, and calls dlopen() only when the parts
 * they describe fit in the file. The check returns a reason when it refuses and nothing when it
 * passes; open() hands that reason on through its error string. The Library then holds the handle
 * until its destructor closes it.
 */
#include "meru/dynlib.h"

#include <cctype>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "meru/fs.h"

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

namespace {

using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);
using Shdr = ElfW(Shdr);

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#else
constexpr int kMachine = -1;  // not checked
#endif
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kData = ELFDATA2LSB;
#else
constexpr unsigned char kData = ELFDATA2MSB;
#endif

class ReadOnly {
public:
    explicit ReadOnly(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnly() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    int fd() const { return fd_; }
    // pread() takes its own offset, so reads may come in any order. A short read counts as a
    // failure.
    bool read(void* out, std::size_t n, uint64_t at) const {
        return ::pread(fd_, out, n, static_cast<off_t>(at)) == static_cast<ssize_t>(n);
    }

private:
    int fd_;
};

// Whether [offset, offset + count * size) lies within a file of the given size.
bool within(uint64_t offset, uint64_t count, uint64_t size, uint64_t fileSize) {
    // Dividing first keeps the product and sum below from wrapping round to a small number that
    // would pass.
    if (size != 0 && count > (UINT64_MAX - offset) / size) return false;
    return offset + count * size <= fileSize;
}

}  // namespace

std::optional<std::string> checkSharedObject(const std::filesystem::path& file) {
    if (meru::fs::notARegularFile(file)) return "not a regular file";  // a FIFO would block the open
    ReadOnly in(file);
    struct stat st {};
    if (in.fd() < 0 || ::fstat(in.fd(), &st) != 0) return "cannot read the file";
    // Asked again of the open descriptor, since the name may stand for something else by now.
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    const auto size = static_cast<uint64_t>(st.st_size);
    Ehdr h{};
    if (size < sizeof h || !in.read(&h, sizeof h, 0) || std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    // Must come before the offsets are used: Ehdr has the word size of this process, and a file of
    // the other class lays those fields out differently.
    if (h.e_ident[EI_CLASS] != kClass || h.e_ident[EI_DATA] != kData || (kMachine >= 0 && h.e_machine != kMachine))
        return "an ELF file for another machine";
    if (h.e_type != ET_DYN) return "not a shared object";
    if (h.e_phentsize != sizeof(Phdr) || h.e_phnum == 0 || !within(h.e_phoff, h.e_phnum, sizeof(Phdr), size))
        return "program headers beyond the end of the file (cut short?)";
    for (unsigned i = 0; i < h.e_phnum; ++i) {
        Phdr p{};
        // Takes the size in the file, not the one in memory, which may be larger for zero-filled
        // data. The loader maps segments, and touching a page past the end of the file raises
        // SIGBUS instead of returning an error. In a file of 1000 bytes, a segment of 200 at
        // offset 900 ends at 1100 and is refused.
        if (!in.read(&p, sizeof p, h.e_phoff + uint64_t{i} * sizeof p) || !within(p.p_offset, 1, p.p_filesz, size))
            return "a segment beyond the end of the file (cut short?)";
    }
    // Loading works from the segments, so a file without section headers passes.
    if (h.e_shnum != 0) {
        if (h.e_shentsize != sizeof(Shdr) || !within(h.e_shoff, h.e_shnum, sizeof(Shdr), size))
            return "section headers beyond the end of the file (cut short?)";
        for (unsigned i = 0; i < h.e_shnum; ++i) {
            Shdr s{};
            if (!in.read(&s, sizeof s, h.e_shoff + uint64_t{i} * sizeof s)) return "cannot read a section header";
            // SHT_NOBITS sections such as .bss take no room in the file.
            if (s.sh_type != SHT_NOBITS && !within(s.sh_offset, 1, s.sh_size, size))
                return "a section beyond the end of the file (cut short?)";
        }
    }
    return std::nullopt;
}

std::unique_ptr<Library> Library::open(const std::filesystem::path& file, std::string* error) {
    if (auto bad = checkSharedObject(file)) {
        if (error) *error = *bad;
        return nullptr;
    }
    // RTLD_NOW makes unresolved functions fail here and not at their first call; RTLD_LOCAL keeps
    // these symbols out of the lookups of libraries loaded later.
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

// dlsym() needs a terminated string, which a string_view need not be, hence the copy. The address
// must not be used once this Library is gone, as dlclose() may unmap it.
void* Library::symbol(std::string_view name) const {
    std::string n(name);
    return ::dlsym(handle_, n.c_str());
}

}  // namespace meru::dynlib

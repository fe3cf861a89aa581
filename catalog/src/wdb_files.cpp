#include "meru/catalog/wdb_files.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "meru/catalog/catalog_format.h"
#include "meru/fs.h"
#include "meru/plain_text.h"

namespace meru::catalog {
namespace {

namespace stdfs = std::filesystem;

bool hasWdbExtension(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    return ext[0] == '.' && (ext[1] | 0x20) == 'w' && (ext[2] | 0x20) == 'd' && (ext[3] | 0x20) == 'b';
}

// Message 561 adds ".WDB" behind its placeholder: the name goes in without its extension.
std::string withoutExtension(const std::string& path) {
    return hasWdbExtension(path) ? path.substr(0, path.size() - 4) : path;
}

bool isDinName(std::string_view name) {
    return name.size() >= 3 && (name[0] | 0x20) == 'd' && (name[1] | 0x20) == 'i' && (name[2] | 0x20) == 'n';
}

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool readAt(std::FILE* f, int64_t offset, void* buffer, size_t length) {
    if (offset < 0 || fseeko(f, offset, SEEK_SET) != 0) return false;
    return std::fread(buffer, 1, length, f) == length;
}

WdbIndexEntry decodeEntry(const uint8_t* p) {
    WdbIndexEntry e;
    std::memcpy(e.folder.data(), p, 8);
    std::memcpy(e.key.data(), p + 8, 8);
    e.block1Offset = wdb::le32(p + 16);
    e.block1Length = wdb::le32(p + 20);
    e.block2Offset = wdb::le32(p + 24);
    e.block2Length = wdb::le32(p + 28);
    return e;
}

bool endsInside(int64_t offset, int64_t length, uint64_t size) {
    return offset >= 0 && length >= 0 && static_cast<uint64_t>(offset + length) <= size;
}

bool entryValid(const WdbIndexEntry& e, uint64_t size) {
    if (!endsInside(e.block1Offset, e.block1Length, size)) return false;
    bool noBlock2 = e.block2Offset <= 0 || e.block2Length <= 0;
    return noBlock2 || endsInside(e.block2Offset, e.block2Length, size);
}

}  // namespace

bool wdbKeyMatches(const std::array<char, 8>& field, std::string_view key) {
    for (size_t i = 0; i < 8; ++i) {
        char k = i < key.size() ? key[i] : '\0';
        if (field[i] != k) return false;
        if (k == '\0') return true;
    }
    return true;
}

WdbFiles::WdbFiles(WdbReporter& reporter, WdbRules rules) : reporter_(reporter), rules_(rules) {
    rules_.cacheSlots = std::clamp(rules_.cacheSlots, 1, kMaxCacheSlots);
}
WdbFiles::~WdbFiles() { close(); }

std::string WdbFiles::folderText() const { return AppendSlash(catalogPath_.string()); }

std::string WdbFiles::searchPath(const std::string& fileName) const { return folderText() + fileName; }

const WdbIndexEntry* WdbFiles::cachedEntry(int slot) const {
    return slot >= 0 && slot < cacheUsed_ ? &cache_[slot].entry : nullptr;
}

void WdbFiles::closeOpenFile() {
    if (handle_) std::fclose(handle_);
    handle_ = nullptr;
    openFile_ = -1;
}

void WdbFiles::close() {
    closeOpenFile();
    files_.clear();
    cacheUsed_ = 0;
    listed_ = false;
    listedFolder_.clear();
}

std::FILE* WdbFiles::openAdmitted(const std::string& path) const {
    if (rules_.admitFile && !rules_.admitFile(path)) return nullptr;
    return meru::fs::openFile(path, "rb");
}

bool WdbFiles::openFileNumber(int n) {
    if (openFile_ == n && handle_) return true;
    closeOpenFile();
    if (n < 0 || n >= static_cast<int>(files_.size())) return false;
    std::string path = searchPath(files_[n].name);
    handle_ = openAdmitted(path);
    if (!handle_) {
        reporter_.cannotOpen(path);
        return false;
    }
    openFile_ = n;
    return true;
}

bool WdbFiles::checkHeader(const stdfs::path& file, WdbFileInfo& info) {
    std::string path = file.string();
    File f(openAdmitted(path));
    if (!f) {
        reporter_.cannotOpen(path);
        return false;
    }
    std::error_code ec;
    uint64_t size = stdfs::file_size(file, ec);
    uint8_t h[wdb::kHeaderSize];
    if (ec || size < wdb::kMinFileSize || !readAt(f.get(), 0, h, sizeof h) ||
        std::memcmp(h, wdb::kSignature, wdb::kSignatureLength) != 0) {
        reporter_.notADatabase(path);
        return false;
    }
    uint32_t version = static_cast<uint32_t>(wdb::le32(h + 13));
    int32_t indexOffset = wdb::le32(h + 17);
    int32_t entries = wdb::le32(h + 21);
    int32_t major = static_cast<int32_t>(version) >> 8;
    int32_t expected = static_cast<int32_t>(wdb::kVersion >> 8);
    if (major < expected) {
        reporter_.olderVersion(path);
        return false;
    }
    if (major > expected) {
        reporter_.newerVersion(path);
        return false;
    }
    if (indexOffset < 0 || entries < 1 ||
        static_cast<uint64_t>(indexOffset) + static_cast<uint64_t>(entries) * wdb::kIndexEntrySize > size) {
        reporter_.notADatabase(path);
        return false;
    }
    info.entries = entries;
    info.indexOffset = indexOffset;
    info.version = version;
    info.size = size;
    return true;
}

bool WdbFiles::open() {
    if (listed_ && listedFolder_ == catalogPath_) return true;
    close();
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& d : stdfs::directory_iterator(catalogPath_, ec)) {
        std::string n = d.path().filename().string();
        if (hasWdbExtension(n) && d.is_regular_file(ec)) names.push_back(n);
    }
    if (names.empty()) {
        reporter_.noDatabaseFiles(folderText());
        return false;
    }
    // The folder listing's order is not defined on Linux: take the names in byte order, then
    // put the "DIN" files last.
    std::sort(names.begin(), names.end());
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return !isDinName(n); });
    for (const auto& n : names) {
        WdbFileInfo info;
        info.name = n;
        if (!checkHeader(catalogPath_ / n, info)) {
            reporter_.databaseProblem();
            close();
            if (rules_.forgetFolderOnFaultyFile) catalogPath_.clear();
            return false;
        }
        files_.push_back(std::move(info));
    }
    listed_ = true;
    listedFolder_ = catalogPath_;
    return true;
}

int WdbFiles::scanIndex(int file, std::string_view key) {
    if (!openFileNumber(file)) return -1;
    const WdbFileInfo& info = files_[file];
    if (fseeko(handle_, info.indexOffset, SEEK_SET) != 0) {
        reporter_.readError(withoutExtension(searchPath(info.name)));
        return -1;
    }
    for (int32_t i = 0; i < info.entries; ++i) {
        uint8_t raw[wdb::kIndexEntrySize];
        ++indexEntriesRead_;
        if (std::fread(raw, 1, sizeof raw, handle_) != sizeof raw) {
            reporter_.readError(withoutExtension(searchPath(info.name)));
            return -1;
        }
        WdbIndexEntry e = decodeEntry(raw);
        if (!wdbKeyMatches(e.key, key)) continue;
        if (!entryValid(e, info.size)) {
            reporter_.readError(withoutExtension(searchPath(info.name)));
            return -1;
        }
        cache_[cacheUsed_] = {e, file};
        ++cacheUsed_;
        return 1;
    }
    return 0;
}

int WdbFiles::findEntry(std::string_view key) {
    if (rules_.listOnLookup && !open()) return -1;
    for (int s = 0; s < cacheUsed_; ++s) {
        if (!wdbKeyMatches(cache_[s].entry.key, key)) continue;
        if (!openFileNumber(cache_[s].file)) break;
        return s;
    }
    if (cacheUsed_ >= rules_.cacheSlots) cacheUsed_ = 0;
    int searched = -1;
    int result = 0;
    if (openFile_ >= 0 && !isDinName(files_[openFile_].name)) {
        searched = openFile_;
        result = scanIndex(openFile_, key);
        if (result < 0 && rules_.scanListAfterOpenFileError) result = 0;
    }
    int f = 0;
    for (; result == 0 && f < static_cast<int>(files_.size()); ++f) {
        if (f == searched) continue;
        result = scanIndex(f, key);
    }
    if (result == 1) return cacheUsed_ - 1;
    WdbMiss miss{result, f, cacheUsed_};
    if (rules_.closeOnMiss) close();
    reporter_.notFound(key, miss);
    return -1;
}

bool WdbFiles::getCatalogFolder(std::string_view key, std::string& folder) {
    int slot = findEntry(key);
    if (slot < 0) return false;
    const auto& f = cache_[slot].entry.folder;
    folder.assign(f.data(), strnlen(f.data(), f.size()));
    return true;
}

std::optional<std::vector<uint8_t>> WdbFiles::readBlock(std::string_view key, WdbBlock choice, uint32_t keyIn) {
    int slot = findEntry(key);
    if (slot < 0) return std::nullopt;
    const WdbIndexEntry& e = cache_[slot].entry;
    int32_t offset = choice == WdbBlock::Characteristics ? e.block1Offset : e.block2Offset;
    int32_t length = choice == WdbBlock::Characteristics ? e.block1Length : e.block2Length;
    if (offset <= 0 || length <= 0) return std::nullopt;
    const WdbFileInfo& info = files_[openFile_];
    if (!endsInside(offset, length, info.size)) {
        reporter_.readError(withoutExtension(info.name));
        return std::nullopt;
    }
    // Whole words are descrambled; the last one may reach past the end of the file, where it is
    // zero-filled.
    std::vector<uint8_t> buffer;
    try {
        buffer.assign(wdb::paddedBlockSize(static_cast<size_t>(length)), 0);
    } catch (const std::bad_alloc&) {
        reporter_.outOfMemory();
        return std::nullopt;
    }
    size_t available =
        static_cast<size_t>(std::min<uint64_t>(buffer.size(), info.size - static_cast<uint64_t>(offset)));
    if (!readAt(handle_, offset, buffer.data(), available)) {
        reporter_.readError(withoutExtension(info.name));
        return std::nullopt;
    }
    wdb::scramble(buffer.data(), buffer.size(), choice == WdbBlock::Characteristics ? keyIn : wdb::kBlock2Seed);
    buffer.resize(static_cast<size_t>(length));
    return buffer;
}

std::unique_ptr<CharacteristicTable> LoadCharacteristicTable(WdbFiles& files, std::string_view standardName,
                                                             uint32_t key, TableLoad& outcome) {
    outcome = TableLoad::BlockUnreadable;
    auto block = files.readBlock(standardName, WdbBlock::Characteristics, key);
    if (!block) return nullptr;
    std::unique_ptr<CharacteristicTable> table;
    try {
        table = ParseCharacteristicTable(*block, standardName);
    } catch (const std::bad_alloc&) {
        outcome = TableLoad::OutOfMemory;
        return nullptr;
    }
    outcome = table ? TableLoad::Loaded : TableLoad::Malformed;
    return table;
}

}  // namespace meru::catalog

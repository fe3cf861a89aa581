// The catalog databases of the catalog folder: finding and checking "*.WDB" files, finding a
// standard's index entry (with a cache of 19 entries), and reading and descrambling its blocks.
// One process-wide instance (wdbFiles()); at most one database file is open at a time.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/viewer/characteristic_table.h"

namespace meru::viewer {

struct WdbIndexEntry {
    std::array<char, 8> folder{};  // catalog folder name, zero-padded
    std::array<char, 8> key{};     // standard name, zero-padded
    int32_t block1Offset = 0, block1Length = 0;
    int32_t block2Offset = 0, block2Length = 0;
};

struct WdbFileInfo {
    std::string name;  // file name within the catalog folder
    int32_t entries = 0;
    int32_t indexOffset = 0;
    uint32_t version = 0;
    uint64_t size = 0;
};

enum class WdbBlock { Characteristics = 0, Icons = 1 };

class WdbFiles {
public:
    static constexpr int kCacheSlots = 19;

    WdbFiles();
    ~WdbFiles();
    WdbFiles(const WdbFiles&) = delete;
    WdbFiles& operator=(const WdbFiles&) = delete;

    // The folder that holds the databases; a change takes effect at the next open().
    void setCatalogPath(std::filesystem::path path) { catalogPath_ = std::move(path); }
    const std::filesystem::path& catalogPath() const { return catalogPath_; }

    // WdbOpenFiles: keeps the list for the same folder, else lists and checks every "*.WDB"
    // (names without "DIN" first). Any failing file fails (and closes) the whole list.
    bool open();
    // WdbCloseFiles
    void close();
    // WdbCheckHeader: checks one file's header; shows 557-560 on failure.
    bool checkHeader(const std::filesystem::path& file, WdbFileInfo& info);
    // WdbFindEntry: the cache slot of the standard's entry (its file is then open), or -1.
    int findEntry(std::string_view key);
    // WdbGetCatalogFolder
    bool getCatalogFolder(std::string_view key, std::string& folder);
    // WdbReadBlock: the descrambled block (its length in bytes), or nullopt. A block whose offset
    // or length is 0 fails without a message. keyIn is the block-1 key (ignored for icons).
    std::optional<std::vector<uint8_t>> readBlock(std::string_view key, WdbBlock choice,
                                                  uint32_t keyIn = 0);

    // For tests and diagnostics.
    const std::vector<WdbFileInfo>& files() const { return files_; }
    int cacheUsed() const { return cacheUsed_; }
    long indexEntriesRead() const { return indexEntriesRead_; }
    void clearIndexReadCount() { indexEntriesRead_ = 0; }
    int openFile() const { return openFile_; }
    const WdbIndexEntry* cachedEntry(int slot) const;

private:
    struct CacheSlot {
        WdbIndexEntry entry;
        int file = -1;
    };
    bool openFileNumber(int n);
    void closeOpenFile();
    // WdbScanIndex: 1 found (slot filled), 0 not in this file, -1 read error.
    int scanIndex(int file, std::string_view key);
    std::string searchPath(const std::string& fileName) const;

    std::filesystem::path catalogPath_;
    std::filesystem::path listedFolder_;
    bool listed_ = false;
    std::vector<WdbFileInfo> files_;
    int openFile_ = -1;
    std::FILE* handle_ = nullptr;
    std::array<CacheSlot, kCacheSlots> cache_{};
    int cacheUsed_ = 0;
    long indexEntriesRead_ = 0;
};

WdbFiles& wdbFiles();
void resetWdbFiles();

// Reads and parses block 1 of the standard. status: 0 loaded, 3 malformed or out of memory
// (also when the block cannot be read: the caller has reported the database failure).
std::unique_ptr<CharacteristicTable> LoadCharacteristicTable(std::string_view standardName, uint32_t key,
                                                             int& status);

// Whether two keys agree as the index compares them (over at most 8 characters).
bool wdbKeyMatches(const std::array<char, 8>& field, std::string_view key);

}  // namespace meru::viewer

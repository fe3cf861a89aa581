// The catalog databases of a catalog folder: finding and checking "*.WDB" files, finding a
// standard's index entry (with a small cache of entries), and reading and descrambling its blocks.
// At most one database file of a set is open at a time. Each host owns its sets, with its own
// messages (WdbReporter) and rules (WdbRules); the viewer's process-wide set is in viewer_wdb.h.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/catalog/characteristic_table.h"

namespace meru::catalog {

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

// Why a lookup found nothing: the result of the last index search (0 not in that file, -1 read
// error), the position reached in the file list and the number of cached entries.
struct WdbMiss {
    int lastResult = 0;
    int position = 0;
    int cached = 0;
};

// The messages of a database set. Paths name the file concerned; readError's name is given
// without its ".WDB" extension.
class WdbReporter {
public:
    virtual ~WdbReporter() = default;
    virtual void cannotOpen(const std::string& path) = 0;
    virtual void notADatabase(const std::string& path) = 0;
    virtual void olderVersion(const std::string& path) = 0;
    virtual void newerVersion(const std::string& path) = 0;
    // No "*.WDB" file in the folder (given with a closing separator).
    virtual void noDatabaseFiles(const std::string& folder) = 0;
    // A file of the list failed its header check (after that file's own message).
    virtual void databaseProblem() = 0;
    virtual void readError(const std::string& nameWithoutExtension) = 0;
    virtual void notFound(std::string_view key, const WdbMiss& miss) = 0;
    virtual void outOfMemory() = 0;
};

struct WdbRules {
    int cacheSlots = 19;                    // 1 to kMaxCacheSlots
    bool listOnLookup = true;               // a lookup lists the folder first when it is not listed
    bool closeOnMiss = true;                // a lookup that finds nothing closes the list
    bool forgetFolderOnFaultyFile = false;  // a failed header check also empties the folder
    // A read error in the open file, searched first, does not end the lookup: the list is
    // searched as well.
    bool scanListAfterOpenFileError = false;
    // When set, a database file it refuses is not opened (reported as one that cannot be).
    std::function<bool(const std::filesystem::path& file)> admitFile;
};

class WdbFiles {
public:
    static constexpr int kMaxCacheSlots = 19;

    explicit WdbFiles(WdbReporter& reporter, WdbRules rules = {});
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
    std::optional<std::vector<uint8_t>> readBlock(std::string_view key, WdbBlock choice, uint32_t keyIn = 0);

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
    // fopen for reading, unless the rules refuse the file.
    std::FILE* openAdmitted(const std::string& path) const;
    void closeOpenFile();
    // WdbScanIndex: 1 found (slot filled), 0 not in this file, -1 read error.
    int scanIndex(int file, std::string_view key);
    std::string searchPath(const std::string& fileName) const;
    // The catalog folder with a closing '/' (an empty folder gives "/").
    std::string folderText() const;

    std::filesystem::path catalogPath_;
    std::filesystem::path listedFolder_;
    bool listed_ = false;
    std::vector<WdbFileInfo> files_;
    int openFile_ = -1;
    std::FILE* handle_ = nullptr;
    WdbReporter& reporter_;
    WdbRules rules_;
    std::array<CacheSlot, kMaxCacheSlots> cache_{};
    int cacheUsed_ = 0;
    long indexEntriesRead_ = 0;
};

// Reads and parses block 1 of the standard, with the reason of a failure told apart.
enum class TableLoad { Loaded, BlockUnreadable, Malformed, OutOfMemory };
std::unique_ptr<CharacteristicTable> LoadCharacteristicTable(WdbFiles& files, std::string_view standardName,
                                                             uint32_t key, TableLoad& outcome);

// Whether two keys agree as the index compares them (over at most 8 characters).
bool wdbKeyMatches(const std::array<char, 8>& field, std::string_view key);

}  // namespace meru::catalog

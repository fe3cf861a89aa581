// The catalog of a GenCAD object: the database files of its catalog folder (file order, header
// check, index search with a cache of 8 entries, one open file), the loaded record of one
// standard and the questions asked of it: whether an ID exists, the evaluation of one part, the
// view to draw, the BOM texts and the supplier code. Messages go to the object's error
// information through the publish function.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch_engine_host.h"
#include "meru/catalog/characteristic_engine.h"
#include "meru/catalog/characteristic_table.h"
#include "meru/catalog/wdb_files.h"

namespace mrgendxf {

// LoadRecord's result codes.
namespace record {
inline constexpr int Loaded = 0;
inline constexpr int NotInDatabase = 2;
inline constexpr int TooManyCharacteristics = 4;
inline constexpr int BlockUnreadable = 31;
inline constexpr int SectionsPastBlock = 32;
inline constexpr int BuildFailed = 33;
}  // namespace record

inline constexpr int kCacheSlots = 8;
inline constexpr std::size_t kMaxCharacteristics = 200;

// One "#FM#" entry of an action string.
struct CharacteristicEntry {
    std::string name;   // up to 6 characters
    std::string value;  // up to 64 characters
};

struct PartEvaluation {
    int status = 0;  // number of parameters, or -1 (record not loaded, evaluation failed), -2
    std::vector<meru::catalog::OutputValue> parameters;
    std::string title, standardText, designation, completePart;
};

struct ViewEntry {
    int view = 0;  // the view to draw, 0 when the record has no entry
    int32_t angle = 0, first = 0, second = 0;
};

class CatalogContext {
public:
    using Publish = std::function<void(std::string text)>;
    // Whether a database file may be opened (by its real path); a refused one cannot be opened.
    using Admit = std::function<bool(const std::filesystem::path& file)>;
    explicit CatalogContext(Publish publish, Admit admit = {});
    ~CatalogContext();
    CatalogContext(const CatalogContext&) = delete;
    CatalogContext& operator=(const CatalogContext&) = delete;

    // Closes what is open and opens the folder's database files; false when none could be used
    // (published: 134, or 129-132 then 128).
    bool Open(const std::string& basePath);
    void Reset();
    // The folder of the file set (empty after a faulty file).
    std::string basePath() const;

    int LoadRecord(std::string_view standard);
    bool HasId(int32_t id) const;
    PartEvaluation EvaluatePart(std::string_view standard, int32_t id, const std::vector<CharacteristicEntry>& entries);
    ViewEntry FindView(std::string_view completePart, int view) const;
    // 0 with the eleven texts of the last evaluation (catalog order), 1 when there are none.
    int GetBomTexts(std::array<std::string, 11>& texts) const;
    const std::string& supplierCode() const { return supplier_; }
    const meru::catalog::CharacteristicTable* record() const { return record_.get(); }

    // For tests.
    meru::catalog::WdbFiles& files() { return *files_; }
    int recordReads() const { return recordReads_; }

private:
    class Reporter;
    Publish publish_;
    std::unique_ptr<Reporter> reporter_;
    std::unique_ptr<meru::catalog::WdbFiles> files_;
    std::unique_ptr<meru::catalog::CharacteristicTable> record_;
    mutable BatchEngineHost engineHost_;
    std::string supplier_;
    std::array<std::string, 11> bom_;
    bool bomValid_ = false;
    int recordReads_ = 0;
};

}  // namespace mrgendxf

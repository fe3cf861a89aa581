/*
 * Finds a standard's record in the catalog databases, evaluates parts against it and publishes
 * what goes wrong as messages. Open selects the folder, and LoadRecord then keeps one record at a
 * time in record_. HasId and FindView only read that record, while EvaluatePart loads the one it
 * needs. A successful evaluation also leaves its BOM texts behind for GetBomTexts, until another
 * evaluation, a new record or Reset makes them invalid.
 */
#include "catalog_context.h"

#include <cstring>

#include "batch_engine_host.h"
#include "meru/catalog/catalog_format.h"
#include "messages.h"

namespace mrgendxf {

namespace mc = meru::catalog;

// Turns the database layer's callbacks into numbered messages. It holds the publisher by
// reference, so the context's publish_ must outlive it.
class CatalogContext::Reporter : public mc::WdbReporter {
public:
    explicit Reporter(const Publish& publish) : publish_(publish) {}
    void cannotOpen(const std::string& path) override { say(msg::CannotOpenFile, path); }
    void notADatabase(const std::string& path) override { say(msg::NotADatabase, path); }
    void olderVersion(const std::string& path) override { say(msg::DatabaseOlder, path); }
    void newerVersion(const std::string& path) override { say(msg::DatabaseNewer, path); }
    void noDatabaseFiles(const std::string& folder) override { say(msg::NoDatabaseFiles, folder + "*.WDB"); }
    void databaseProblem() override { say(msg::DatabaseProblem); }
    void readError(const std::string& name) override { say(msg::DatabaseReadError, name); }
    void notFound(std::string_view key, const mc::WdbMiss& m) override {
        // The reason names the last index search as 1 (not found) or -1 (read error).
        std::string reason = "i=" + std::to_string(m.lastResult == 0 ? 1 : -1) + ",Open=" + std::to_string(m.position) +
                             ",Cached:" + std::to_string(m.cached);
        // With lastResult 0, position 2 and cached 5, the reason reads "i=1,Open=2,Cached:5".
        say(msg::StandardNotInDatabase, key, reason);
    }
    void outOfMemory() override { say(msg::NotEnoughMemory); }

private:
    void say(int number, std::string_view a = {}, std::string_view b = {}) {
        publish_(FormatCatalogMessage(number, a, b));
    }
    const Publish& publish_;
};

namespace {

mc::WdbRules generatorRules(CatalogContext::Admit admit) {
    mc::WdbRules r;
    r.admitFile = std::move(admit);
    r.cacheSlots = kCacheSlots;
    r.listOnLookup = false;
    r.closeOnMiss = false;
    r.forgetFolderOnFaultyFile = true;
    r.scanListAfterOpenFileError = true;
    return r;
}

}  // namespace

// Each member uses the one before it: reporter_ refers to publish_, and files_ is given
// *reporter_. C++ initialises members in the order of their declaration, so the class must declare
// them in this order too.
CatalogContext::CatalogContext(Publish publish, Admit admit)
    : publish_(std::move(publish)), reporter_(std::make_unique<Reporter>(publish_)),
      files_(std::make_unique<mc::WdbFiles>(*reporter_, generatorRules(std::move(admit)))) {}

CatalogContext::~CatalogContext() = default;

// Resets first even for the same folder, so no record of the previous catalog can answer for the
// new one. The path stays set when opening fails.
bool CatalogContext::Open(const std::string& basePath) {
    Reset();
    files_->setCatalogPath(basePath);
    return files_->open();
}

// The texts in bom_ remain, but GetBomTexts refuses them once bomValid_ is false. The recordReads_
// counter is not reset.
void CatalogContext::Reset() {
    files_->close();
    files_->setCatalogPath({});
    record_.reset();
    supplier_.clear();
    bomValid_ = false;
}

std::string CatalogContext::basePath() const { return files_->catalogPath().string(); }

// A repeated request for the same standard, compared exactly, is answered from record_ without a
// read and leaves bomValid_ alone. For another name the old record is dropped before the lookup,
// so after a failure no record is held and HasId answers false.
int CatalogContext::LoadRecord(std::string_view standard) {
    if (record_) {
        if (record_->standardName == standard) return record::Loaded;
        record_.reset();
    }
    bomValid_ = false;
    std::string supplier;
    if (!files_->getCatalogFolder(standard, supplier)) return record::NotInDatabase;
    supplier_ = supplier;
    // Counts attempts, including those that fail below, but neither cached answers nor standards
    // missing from the database.
    ++recordReads_;
    mc::TableLoad outcome;
    auto table = mc::LoadCharacteristicTable(*files_, standard, mc::wdb::kBlock1Key, outcome);
    int code = outcome == mc::TableLoad::Loaded        ? record::Loaded
               : outcome == mc::TableLoad::Malformed   ? record::SectionsPastBlock
               : outcome == mc::TableLoad::OutOfMemory ? record::BuildFailed
                                                       : record::BlockUnreadable;
    std::string name(standard);
    if (code != record::Loaded) {
        publish_(FormatMessage(msg::RecordReadError, {name, std::to_string(code)}));
        return code;
    }
    // The limit itself is refused: the largest table accepted has kMaxCharacteristics - 1 columns.
    if (table->columns.size() >= kMaxCharacteristics) {
        publish_(FormatMessage(msg::TooManyCharacteristics));
        publish_(FormatMessage(msg::RecordReadError, {name, std::to_string(record::TooManyCharacteristics)}));
        return record::TooManyCharacteristics;
    }
    record_ = std::move(table);
    return record::Loaded;
}

bool CatalogContext::HasId(int32_t id) const {
    if (!record_) return false;
    for (const auto& r : record_->dataRecords)
        if (r.key == id) return true;
    return false;
}

// On success status is the number of parameters, so three elements give 3 and a part without any
// gives 0. Failures give -1 when the record cannot be loaded, -2 when memory runs out, or the
// engine's own nonzero status; the other fields then stay empty.
PartEvaluation CatalogContext::EvaluatePart(std::string_view standard, int32_t id,
                                            const std::vector<CharacteristicEntry>& entries) {
    PartEvaluation out;
    // LoadRecord does not clear this flag for a cached record. Without this line a failed
    // evaluation would leave the previous part's BOM texts readable.
    bomValid_ = false;
    if (LoadRecord(standard) != record::Loaded) {
        out.status = -1;
        return out;
    }
    std::vector<mc::Preset> presets;
    presets.reserve(entries.size());
    for (const auto& e : entries) presets.push_back({e.name, e.value});
    // Where a value would have to be asked of the user, the engine is declined at once.
    mc::CharacteristicEngine engine(*record_, engineHost_, /*askUser=*/false);
    mc::Evaluation e;
    try {
        e = engine.EvaluatePart(id, std::move(presets));
    } catch (const std::bad_alloc&) {
        e.status = -2;
    }
    if (e.status != 0) {
        out.status = e.status;
        return out;
    }
    out.parameters = std::move(e.elements);
    // Counted from out.parameters, because e.elements has just been moved from.
    out.status = static_cast<int>(out.parameters.size());
    out.title = std::move(e.title);
    out.standardText = std::move(e.secondTitle);
    out.designation = std::move(e.designation);
    out.completePart = std::move(e.partName);
    bom_ = e.bomTexts;
    bomValid_ = true;
    return out;
}

// A view of 0 means no link was found, or no record is loaded; the angles are copied only for a
// nonzero view.
ViewEntry CatalogContext::FindView(std::string_view completePart, int view) const {
    ViewEntry v;
    if (!record_) return v;
    std::array<int32_t, 3> angles{};
    v.view = mc::CharacteristicEngine(*record_, engineHost_, false).ViewLink(completePart, view, angles);
    if (v.view != 0) v.angle = angles[0], v.first = angles[1], v.second = angles[2];
    return v;
}

// Returns 0 on success. With 1 there is no valid evaluation, and texts is left unchanged.
int CatalogContext::GetBomTexts(std::array<std::string, 11>& texts) const {
    if (!bomValid_) return 1;
    texts = bom_;
    return 0;
}

}  // namespace mrgendxf

// The GenCAD object: construction, the properties, the error information and the About text.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

#include "CMRISO13584.h"
#include "action_lock.h"
#include "gencad_impl.h"
#include "meru/config.h"
#include "meru/parthost/layer_scheme.h"
#include "meru/ui.h"
#include "messages.h"

namespace mrgendxf {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kDxfDecimals = 12;
constexpr const char* kSettingsKey = "Software\\Meru\\MRGenCAD";
constexpr const char* kRootsValue = "CatalogRoots";

// Folders compared without regard to case (ASCII letters; other bytes as they stand).
bool sameFolderIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::vector<fs::path> configuredRoots() {
    std::vector<fs::path> roots;
    auto value = meru::config::store(meru::config::Scope::Machine).getString(kSettingsKey, kRootsValue);
    if (!value) return roots;
    std::string_view v = *value;
    while (!v.empty()) {
        size_t semi = v.find(';');
        std::string_view one = v.substr(0, semi);
        if (!one.empty()) roots.emplace_back(std::string(one));
        if (semi == std::string_view::npos) break;
        v.remove_prefix(semi + 1);
    }
    return roots;
}

fs::path normalFolder(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec) return {};
    std::string s = c.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

GenCAD::Impl::Impl()
    : catalog([this](std::string text) { Publish(std::move(text)); },
              [this](const fs::path& file) { return RealPathUnderRoots(file).has_value(); }),
      kernel(std::make_unique<CMRISO13584>()), roots(configuredRoots()) {
    ClearPartTexts();
    ResetDrawingDefaults();
}

GenCAD::Impl::~Impl() {
    DxfClearFile(&drawing);
    catalog.Reset();
}

void GenCAD::Impl::Publish(std::string text) { lastError = ErrorInfo{std::move(text), kProgId, kInterfaceId}; }

Status GenCAD::Impl::ReportActionError(int number, std::initializer_list<std::string_view> args) {
    Publish(FormatMessage(number, args));
    return kStatusBase | static_cast<Status>(number);
}

void GenCAD::Impl::ResetDrawingDefaults() {
    // The node lists are empty here: every action empties the document when it ends.
    DxfClearFile(&drawing);
    std::memset(static_cast<void*>(&drawing), 0, sizeof drawing);
    meru::parthost::SetFixedLayerScheme(drawing);
    drawing.extMin = drawing.logicalMin = {1e308, 1e308, 1e308};
    drawing.extMax = drawing.logicalMax = {-1e308, -1e308, -1e308};
    drawing.logicalCos = 0, drawing.logicalSin = 0, drawing.partAngle = 0, drawing.partCos = 1.0, drawing.partSin = 0;
    double matrix[16] = {};
    matrix[0] = matrix[5] = matrix[10] = 1.0;
    static_assert(sizeof matrix <= sizeof drawing.hostRecord);
    std::memcpy(drawing.hostRecord, matrix, sizeof matrix);
    drawing.decimals = kDxfDecimals;
}

void GenCAD::Impl::ClearPartTexts() { title.clear(), standardText.clear(), designation.clear(), completePart.clear(); }

void GenCAD::Impl::RenewKernel() {
    kernel.reset();
    kernel = std::make_unique<CMRISO13584>();
    kernel->ExportConnPoints(exportConnPoints != 0);
    kernel->ClipVersion(clipVersion);
    kernel->CADSys(cadSys);
    kernel->ExportBomPoints(exportBomPoints != 0);
    kernel->ExportAsmBomPoints(exportAsmBomPoints != 0);
    kernel->ExportVEFHeader(exportVEFHeader != 0);
}

bool GenCAD::Impl::UnderCatalogRoots(const fs::path& path) const {
    fs::path p = normalFolder(path);
    if (p.empty()) return false;
    for (const auto& r : roots) {
        fs::path root = normalFolder(r);
        if (root.empty()) continue;
        auto [ri, pi] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
        if (ri == root.end()) return true;
    }
    return false;
}

std::optional<fs::path> GenCAD::Impl::RealPathUnderRoots(const fs::path& path) const {
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    if (ec || !UnderCatalogRoots(real)) return std::nullopt;
    return real;
}

GenCAD::GenCAD() : impl_(std::make_unique<Impl>()) {}

GenCAD::~GenCAD() {
    // Another object's action may be using theISOEngine, which the kernel's destruction clears.
    std::lock_guard lock(actionLock());
    impl_.reset();
}

std::string GenCAD::BasePath() const { return impl_->basePath; }

Status GenCAD::BasePath(std::string_view folder) {
    Impl& d = *impl_;
    std::string text(folder);
    d.basePath = text;
    if (!d.catalog.basePath().empty() && sameFolderIgnoringCase(text, d.catalog.basePath())) return 0;
    d.catalog.Reset();
    if (text.empty()) return 0;
    if (!d.UnderCatalogRoots(text)) {
        // Catalogs are used only under the configured roots: the folder counts as one without any.
        d.Publish(FormatMessage(msg::NoCatalogs, {text}));
        return 0;
    }
    d.catalog.Open(text);
    return 0;
}

std::string GenCAD::DxfFile() const { return impl_->dxfFile; }
Status GenCAD::DxfFile(std::string_view path) {
    impl_->dxfFile = std::string(path);
    return 0;
}

int32_t GenCAD::ForceOutput() const { return impl_->forceOutput; }
Status GenCAD::ForceOutput(int32_t v) {
    impl_->forceOutput = v;
    return 0;
}
int32_t GenCAD::ExportConnPoints() const { return impl_->exportConnPoints; }
Status GenCAD::ExportConnPoints(int32_t v) {
    impl_->exportConnPoints = v;
    impl_->kernel->ExportConnPoints(v != 0);
    return 0;
}
uint16_t GenCAD::ClipVersion() const { return impl_->clipVersion; }
Status GenCAD::ClipVersion(uint16_t v) {
    impl_->clipVersion = v;
    impl_->kernel->ClipVersion(v);
    return 0;
}
int32_t GenCAD::CADSys() const { return impl_->cadSys; }
Status GenCAD::CADSys(int32_t v) {
    impl_->cadSys = v;
    impl_->kernel->CADSys(v);
    return 0;
}
int32_t GenCAD::ExportBomPoints() const { return impl_->exportBomPoints; }
Status GenCAD::ExportBomPoints(int32_t v) {
    impl_->exportBomPoints = v;
    impl_->kernel->ExportBomPoints(v != 0);
    return 0;
}
int32_t GenCAD::ExportAsmBomPoints() const { return impl_->exportAsmBomPoints; }
Status GenCAD::ExportAsmBomPoints(int32_t v) {
    impl_->exportAsmBomPoints = v;
    impl_->kernel->ExportAsmBomPoints(v != 0);
    return 0;
}
int32_t GenCAD::ExportVEFHeader() const { return impl_->exportVEFHeader; }
Status GenCAD::ExportVEFHeader(int32_t v) {
    impl_->exportVEFHeader = v;
    impl_->kernel->ExportVEFHeader(v != 0);
    return 0;
}
int32_t GenCAD::CreateBomPoints() const { return impl_->createBomPoints; }
Status GenCAD::CreateBomPoints(int32_t v) {
    impl_->createBomPoints = v;
    return 0;
}

Status GenCAD::Action(std::string_view text) {
    try {
        return impl_->RunAction(text);
    } catch (const std::bad_alloc&) {
        return impl_->ReportActionError(msg::GeometryError, {impl_->completePart});
    }
}

std::string GenCAD::AboutText() {
    char version[64];
    std::snprintf(version, sizeof version, " WDB Version %d.%02d.%02d", 2, 1, 1);
    return std::string("MRGenDxf - DXF-Generator (") + kProgId + ")\n" + version;
}

Status GenCAD::About() {
    meru::ui::messageBox(CodePageToUtf8(AboutText()), CodePageToUtf8("\xDC"
                                                                     "ber den DXF-Generator"));
    return 0;
}

std::optional<ErrorInfo> GenCAD::LastError() const { return impl_->lastError; }

void GenCAD::CatalogRoots(std::vector<fs::path> roots) {
    impl_->roots = std::move(roots);
    std::string open = impl_->catalog.basePath();
    if (!open.empty() && !impl_->UnderCatalogRoots(open)) impl_->catalog.Reset();
}

const std::vector<fs::path>& GenCAD::CatalogRoots() const { return impl_->roots; }

bool GenCAD::UnderCatalogRoots(const fs::path& folder) const { return impl_->UnderCatalogRoots(folder); }

void GenCAD::StepOutput(bool on) { impl_->stepOutput = on; }
bool GenCAD::StepOutput() const { return impl_->stepOutput; }

}  // namespace mrgendxf

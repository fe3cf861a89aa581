// The generation of one part: the catalog evaluation, the part request, the part call (with the
// search of the catalog folder's tree for the parts program), the BOM information and the
// placement of 3D parts.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include "CMRISO13584.h"
#include "ModelVerdict.h"
#include "gencad_impl.h"
#include "meru/dynlib.h"
#include "meru/parthost/bom_text.h"
#include "meru/parthost/kernel_port.h"
#include "meru/plain_text.h"
#include "messages.h"
#include "tessaron/entrypoints.h"
#include "tessaron/part_call.h"

namespace mrgendxf {
namespace {

namespace fs = std::filesystem;
namespace mp = meru::parthost;

constexpr int kDrawn = 0;
constexpr int kPartNotInLibrary = 9;
constexpr int kNoLibrary = 10;
constexpr int kLibraryNotLoaded = 11;
constexpr int kMessageLevel = 2;
constexpr int kMaxFolderDepth = 16;

bool isLibrary(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".so";
}

// The errors the 2D interface reported during the part just made (the request's message level
// joins errors only), taken out of the library's message text; "" for none.
std::string takeInterfaceErrors() {
    char* text = nullptr;
    if (!vdapsCatGetErrorText(&text) || !text) return {};
    std::string errors = text;
    vdapsCatGetErrorText(nullptr);
    while (!errors.empty() && (errors.back() == '\n' || errors.back() == '\r')) errors.pop_back();
    return errors;
}

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

}  // namespace

int GenCAD::Impl::CallPart(const std::string& library, mp::PartRequest& r) {
    kernel->ResetBuildNotes();
    return Tessaron_getPart(completePart.c_str(), library.c_str(), "", r.control.data(), r.values.data(),
                            r.texts.data(), nullptr, &drawing);
}

int GenCAD::Impl::SearchPartLibraries(const std::string& folder, mp::PartRequest& r, int depth) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
    if (entries.empty()) return kNoLibrary;
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    int status = kNoLibrary;
    for (const auto& e : entries) {
        std::string name = e.path().filename().string();
        std::error_code ec2;
        // Folders and libraries are taken by their real paths, and only under the catalog roots:
        // one reached through a link to outside them is passed over as one that cannot be loaded.
        if (e.is_directory(ec2)) {
            if (name.front() == '.' || depth >= kMaxFolderDepth) continue;
            if (auto real = RealPathUnderRoots(e.path()))
                status = SearchPartLibraries(meru::AppendSlash(real->string()), r, depth + 1);
        } else if (e.is_regular_file(ec2) && isLibrary(e.path())) {
            auto real = RealPathUnderRoots(e.path());
            if (!real || meru::dynlib::checkSharedObject(*real))
                status = kLibraryNotLoaded;
            else
                status = CallPart(real->string(), r);
        }
        if (status != kPartNotInLibrary && status != kNoLibrary && status != kLibraryNotLoaded) return status;
    }
    return status;
}

void GenCAD::Impl::AppendBomText() {
    std::array<std::string, 11> texts;
    bool have = catalog.GetBomTexts(texts) == 0;
    bomTexts.push_back(mp::ComposeBomText(designation, have ? &texts : nullptr));
}

Status GenCAD::Impl::EvaluateRequest(PartEvaluation* out) {
    const PartRequestData& q = request;
    PartEvaluation e = catalog.EvaluatePart(q.standard, q.id, q.entries);
    if (e.status == -2) return ReportActionError(msg::GeometryParameterError, {q.standard});
    if (e.status < 0) return ReportActionError(msg::CharacteristicValuesFaulty, {q.standard});
    if (out) *out = std::move(e);
    return 0;
}

Status GenCAD::Impl::GeneratePart(int32_t flags) {
    const PartRequestData& q = request;
    PartEvaluation e;
    if (Status st = EvaluateRequest(&e); st != 0) return st;
    title = e.title, standardText = e.standardText, designation = e.designation, completePart = e.completePart;
    AppendBomText();

    mp::PartRequest r;
    r.setText(1, std::string("Z").append(std::to_string(q.state)));
    ViewEntry v = catalog.FindView(completePart, q.view);
    r.C(2) = mp::ViewCode(v.view != 0 ? v.view : q.view, q.variant);
    r.C(4) = flags;
    r.C(5) = kMessageLevel;
    r.setText(3, std::string(1, mp::DegreeLetter(q.level)));
    r.V(4) = 1.0;
    if (q.threeD) {
        for (int i = 0; i < 6; ++i) r.V(5 + i) = q.reals[static_cast<size_t>(i)];
    } else {
        r.V(5) = q.reals[0], r.V(6) = q.reals[1], r.V(7) = 0;
        r.V(8) = mp::NormalizeAngle(v.angle + q.reals[2]);
        r.V(9) = v.first, r.V(10) = v.second;
    }
    mp::FillOutputElements(r, e.parameters);

    // A 3D part is made into the current part of the model, an assembly into those its program adds.
    const std::size_t firstPart = q.threeD ? kernel->m_parts.size() - 1 : 0;
    // The catalog folder by its real path: the libraries found in it are held by theirs.
    auto real = RealPathUnderRoots(catalog.basePath());
    int status = kNoLibrary;
    if (real) {
        std::string folder = meru::AppendSlash(real->string());
        status = CallPart(folder, r);
        if (status == kPartNotInLibrary) status = SearchPartLibraries(folder, r);
    }
    switch (status) {
    case kDrawn: break;
    case 1: return ReportActionError(msg::NoInstallationState, {std::to_string(q.state), q.standard});
    case 2: return ReportActionError(msg::NoRepresentationLevel, {std::to_string(q.level), q.standard});
    case 3: return ReportActionError(msg::NoView, {std::to_string(q.view), q.standard});
    case 4: return ReportActionError(msg::NoViewVariant, {std::to_string(q.variant), q.standard});
    case kPartNotInLibrary: return ReportActionError(msg::NoCompletePart, {completePart});
    case kNoLibrary: return ReportActionError(msg::NoCatalogs, {catalog.basePath()});
    case kLibraryNotLoaded: return ReportActionError(msg::GeometryError, {completePart});
    default:
        // A status the parts programs do not give: the part is not made, and that is an error.
        return ReportActionError(msg::GeometryError, {completePart});
    }
    // The interface ignores every call after its first error: a part during which it reported
    // one is not the part, whatever status its program returned.
    if (std::string errors = takeInterfaceErrors(); !errors.empty()) {
        Publish(FormatMessage(msg::GeometryError, {completePart}) + "\r\n" + errors);
        return kStatusBase | static_cast<Status>(msg::GeometryError);
    }
    // A 3D part is a solid, or a BOM point alone where the family's model is its parts-list entry;
    // a part that left neither in the model (a part drawn in 2D only, solids the kernel refused)
    // was not made.
    if (q.threeD && !mp::kernel::holdsSolidOrBomPoint(*kernel, firstPart))
        return ReportActionError(msg::GeometryError, {completePart});
    // Nor is a model with a solid that is not sound or that its program meant and did not get
    // (ModelVerdict.h); a piece the program let it go without is named.
    if (q.threeD) {
        const mriso::ModelVerdict verdict = mriso::JudgeCurrentPart(*kernel);
        if (!verdict.failure.empty()) {
            Publish(FormatMessage(msg::GeometryError, {completePart}) + "\r\n" + verdict.failure);
            return kStatusBase | static_cast<Status>(msg::GeometryError);
        }
        if (!verdict.note.empty()) Publish(completePart + ": " + verdict.note);
    }
    if (createBomPoints != 0) AddBomInformation(r, flags);
    if (q.threeD) {
        mp::kernel::transformParts(*kernel, q.reals[0], q.reals[1], q.reals[2], q.reals[3], q.reals[4], q.reals[5]);
        mp::kernel::setSupp(*kernel, catalog.supplierCode(), !q.group);
        if ((flags & flag::GroupPart) && !(flags & flag::LastPart)) kernel->AddPart();
    }
    return 0;
}

void GenCAD::Impl::AddBomInformation(mp::PartRequest& r, int32_t flags) {
    if (request.threeD) {
        int point = kernel->PNT_CARTESIAN_ABSOLUTE(0.0, 0.0, 0.0, 0);
        const std::string& bom = bomTexts.back();
        mp::BomName n = mp::SplitBomText(trimmed(mp::FirstField(bom)), bom, standardText);
        const char* N = n.name.c_str();
        const char* D = n.designation.c_str();
        if (!request.group && kernel->DataType() == 2) {
            kernel->CreateASMBOM(" ", " ", D, " ", " ", N, " ", " ", " ", " ", " ", " ");
            kernel->ExportAsmBomPoints(true);
            return;
        }
        int id = kernel->INFGE1(point, 0, 0, 0);
        if (id == 0) return;
        kernel->INFAD_BOMINFO(id, " ", " ", D, " ", N, N, " ", " ", " ", " ", " ", " ", 1);
        kernel->FIX_ENT(1, &id);
        return;
    }
    if (request.group && !(flags & flag::LastPart)) return;
    std::vector<std::string> names;
    if (request.group) {
        bomTexts.insert(bomTexts.begin(), request.groupText);
        for (size_t i = 1; i < bomTexts.size(); ++i) names.emplace_back(mp::FirstField(bomTexts[i]));
    }
    std::string name(mp::FirstField(request.group ? bomTexts.front() : bomTexts.back()));
    std::vector<const char*> texts;
    for (const auto& t : names) texts.push_back(t.c_str());
    r.C(4) = 2, r.C(5) = 2;
    r.V(5) = drawing.extMin.x, r.V(6) = drawing.extMin.y;
    for (int i = 7; i <= 10; ++i) r.V(i) = 0;
    drawing.partPosition = {0, 0, 0};
    drawing.logicalOrigin = drawing.extMin;
    drawing.logicalCos = 1.0, drawing.logicalSin = 0, drawing.partAngle = 0, drawing.partCos = 1.0, drawing.partSin = 0;
    // The process-wide flag is 1 outside these calls: the BOM point is output, and the
    // information points that later parts programs fix stay in their output.
    Tessaron_fixBOMPoints(1);
    Tessaron_addBOMPoint(r.control.data(), r.values.data(), nullptr, name.c_str(), static_cast<int32_t>(texts.size()),
                         texts.empty() ? nullptr : texts.data(), nullptr, &drawing);
    Tessaron_fixBOMPoints(1);
}

}  // namespace mrgendxf

// The road from a document mode to a drawn part: the generation step, the evaluation of the data
// record, the placement, the part request, the library search and the finish of a generation.
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>

#include "CMRISO13584.h"
#include "ModelVerdict.h"
#include "meru/atomic_file.h"
#include "meru/catalog/catalog_format.h"
#include "meru/dynlib.h"
#include "meru/parthost/bom_text.h"
#include "meru/parthost/kernel_port.h"
#include "meru/plain_text.h"
#include "meru/viewer/angle_factors.h"
#include "meru/viewer/catalog_glue.h"
#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/direct_access_file.h"
#include "meru/viewer/library_search.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"
#include "tessaron/entrypoints.h"
#include "tessaron/part_call.h"

namespace meru::viewer {
namespace {}  // namespace

std::vector<catalog::Preset> PresetSlots(const std::vector<std::string>& lines) {
    constexpr std::size_t kMaxPresets = 300;
    std::vector<catalog::Preset> out;
    for (const auto& l : lines) {
        if (out.size() == kMaxPresets) break;
        PresetLine p;
        if (SplitPreset(l, p))
            out.push_back({std::string(p.identifier), std::string(p.value)});
        else
            out.push_back(catalog::Preset{});
    }
    return out;
}

void CappDoc::GenerateStep() {
    // The exit code tells the caller about the part it takes, the last one: with windows, a
    // request that failed before does not count against the next one.
    if (!in.m_bQuiet && in.m_nMode != ModeNone) m_bBatchFailed = false;
    switch (in.m_nMode) {
    case ModeNone: viewerUi().messageBox(loadString(1018) + "\n" + loadString(1017)); return;
    case ModeSync: break;
    case ModeDraw: LoadImports(); break;
    default: LoadImports(); return;
    }
    if (!LoadPartRecord(in.m_nRecord)) return;
    if (in.m_strBOMDesignation.empty()) in.m_strBOMDesignation = "#NB#";
    m_bPlaced = true;
    PlacePart(true);
}

// What is wrong with a preset line of the command file for this table; empty when nothing. A
// line must name a characteristic of the standard, and a number characteristic takes a number.
std::string PresetProblem(const std::string& line, const catalog::CharacteristicTable& table) {
    PresetLine p;
    if (!SplitPreset(line, p)) return "it is not of the form NAME=value";
    for (const auto& c : table.characteristics) {
        if (c.identifier != p.identifier) continue;
        if (c.type == catalog::wdb::kTypeText) return {};
        std::string_view value = p.value;
        while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.remove_suffix(1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (!value.empty() && value.front() == '+') value.remove_prefix(1);
        double number = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (!value.empty() && ec == std::errc() && end == value.data() + value.size() && std::isfinite(number))
            return {};
        return "the value of " + std::string(p.identifier) + " is not a number";
    }
    return "the standard has no characteristic " + std::string(p.identifier);
}

// A preset line that the evaluation would pass over is reported, and the part is not made.
bool CappDoc::PresetsUsable() {
    if (in.m_astrPresets.empty()) return true;
    if (catalogGlue().CatOpenTable(in.m_strStandard) != 0 || !catalogGlue().table()) return true;  // reported there
    bool usable = true;
    for (const auto& line : in.m_astrPresets) {
        std::string problem = PresetProblem(line, *catalogGlue().table());
        if (problem.empty()) continue;
        viewerUi().messageBox("The preset line '" + line + "' of " + in.m_strStandard + " cannot be used: " + problem +
                              ".");
        usable = false;
    }
    return usable;
}

bool CappDoc::LoadPartRecord(int record) {
    if (!PresetsUsable()) {
        in.m_astrPresets.clear();
        FailRequest();
        return false;
    }
    auto slots = PresetSlots(in.m_astrPresets);
    in.m_astrPresets.clear();
    // The standard's icons are there before its evaluation, whose questions show them.
    if (catalogGlue().CatOpenTable(in.m_strStandard) != 0) {  // reported there
        FailRequest();
        return false;
    }
    if (!m_iconList) m_iconList = std::make_unique<CappIconList>();
    m_iconList->LoadIcons(in.m_strStandard);
    SetActiveIconList(m_iconList.get());
    CatEvaluation e = catalogGlue().CatEvaluatePart(in.m_strStandard, record, slots);
    if (e.status != 0) {
        // -1: a question was cancelled, which is no failure.
        if (e.status == -2) {
            ErrorBox(527);
            FailRequest();
        }
        return false;
    }
    m_strPartName = e.partName;
    in.m_nRecord = record;
    m_strDesignation = e.designation;
    m_strTitle2 = e.secondTitle;
    m_strTitle = e.title;
    if (m_iconList->SelectIcons(m_strPartName) == 0 && m_iconList->selectedViews() == 0) {
        std::vector<std::string> views;
        catalog::ViewSelection sel;
        int pos = -1;
        while (auto t = catalogGlue().CatEnumViewOptions(sel, m_strPartName, pos, ViewsOfRequest(in.m_b3Dats)))
            if (t->list == 1) views.push_back(t->text);
        m_iconList->MakeViewList(views);
    }
    m_pGeoChain.clear();
    for (const auto& o : e.elements) m_pGeoChain.push_back({o.isText(), o.characteristic, o.name, o.value});
    return true;
}

void CappDoc::PlacePart(bool fromGeneration) {
    Selection sel = SelectionFromPlacement(in.m_strPlacement);
    if (!fromGeneration && !m_bPlaced) return;
    const bool asked = !fromGeneration || in.m_nMode == ModeSync;
    if (asked && !host_.partViewDialog(sel)) return;
    Placement placement;
    if (!in.m_b3Dats) {
        Placement p;
        if (!ParsePlacement(p, sel.position)) {
            StatusMessage(597);
            FailRequest();
            return;
        }
        placement.x = p.x, placement.y = p.y, placement.angle = parthost::NormalizeAngle(p.angle);
        in.m_strPlacement = PlacementOfSelection(sel);
    } else {
        m_MRISO->DataType(1);
    }
    CreateGeometry(placement, sel);
    if (in.m_b3Dats) {
        // The model's placement: as the part view dialog confirmed it, else as the command
        // file's line gives it (code, view, variation, state, degree, then the six reals).
        ModelPlacement p;
        if (!asked || !ParseModelPlacement(p, sel.position)) {
            MemberPlacement m;
            ParseMemberPlacement(in.m_strPlacement, true, m);
            const auto& r = m.reals;
            p = {r[0], r[1], r[2], r[3], r[4], r[5]};
        }
        parthost::kernel::transformParts(*m_MRISO, p.x, p.y, p.z, p.aboutZ, p.aboutX, p.aboutY);
        parthost::kernel::setCSGDrawMode(*m_MRISO, prefs.m_initialRepresentation != 0 ? 0 : 3);
        parthost::kernel::updateBoundingBox(*m_MRISO);
    }
}

bool CappDoc::CreateGeometry(const Placement& placement, const Selection& selection) {
    in.m_nMode = ModeNone;
    if (m_pGeoChain.empty()) return false;
    ClearDrawing(true);
    SetDxfPrefs(false);
    AddBOMLine(false);
    if (!FillRequestAndCall(placement, selection) || !ModelShown()) {
        FailRequest();
        return false;
    }
    FinishGeneration(true, 5);
    return true;
}

// A model request whose parts program builds no solid (a part drawn in 2D only gives its
// parts-list point) has nothing to show: the windows say so. A q run names it with its output.
bool CappDoc::ModelShown() {
    if (!in.m_b3Dats || in.m_bQuiet || parthost::kernel::holdsSolids(*m_MRISO)) return true;
    viewerUi().messageBox("The parts program of " + m_strPartName +
                          " builds no solid for its model: there is no model to show, save or export.");
    return false;
}

void CappDoc::FailRequest() {
    m_bBatchFailed = true;
    ClearDrawing(true);
    if (in.m_b3Dats) resetKernel();
    m_nKind = 0;
    viewMin = m_drawing.viewMin = {0, 0, 0}, viewMax = m_drawing.viewMax = {1, 1, 1};
    host_.updateAllViews(4);
}

bool CappDoc::FillRequestAndCall(const Placement& placement, const Selection& selection) {
    Tessaron_fixBOMPoints(in.m_bBOMMode ? 0 : 1);
    parthost::PartRequest r;
    LinkedView link;
    link.view = catalogGlue().CatViewLink(m_strPartName, selection.view, link.angles);
    if (link.view == 0) link.angles = {};
    FillSinglePartRequest(r, placement, selection, link);
    std::vector<catalog::OutputValue> outputs;
    for (const auto& g : m_pGeoChain) outputs.push_back({g.name, g.value, g.text ? 3 : 2, g.characteristic});
    parthost::FillOutputElements(r, outputs);
    m_drawing.partAngle = r.V(8) * kRadiansPerDegree;
    m_drawing.partCos = std::cos(m_drawing.partAngle);
    m_drawing.partSin = std::sin(m_drawing.partAngle);
    bool ok = CallPartsProgram(r);
    if (ok && Tessaron_addCenterLines(prefs.m_centerlineCoverage, prefs.m_centerlineMode) != 0) ok = false;
    if (in.m_b3Dats) parthost::kernel::setSupp(*m_MRISO, GetCatalogName(), m_MRISO->DataType() == 2);
    Tessaron_fixBOMPoints(1);
    if (in.m_bBOMMode && !in.m_b3Dats) AddBomPoint2D(r, {});
    if (in.m_bBOMMode && in.m_b3Dats) AddBomPoint3D(in.m_astrBOMIn, true);
    return ok;
}

void CappDoc::AddBomPoint2D(parthost::PartRequest& r, const std::vector<std::string>& others) {
    r.C(4) = 2, r.C(5) = 2;
    r.V(5) = m_drawing.extMin.x, r.V(6) = m_drawing.extMin.y;
    for (int i = 7; i <= 10; ++i) r.V(i) = 0;
    m_drawing.partPosition = {0, 0, 0};
    m_drawing.logicalSin = 0, m_drawing.partAngle = 0, m_drawing.partSin = 0;
    m_drawing.logicalCos = 1, m_drawing.partCos = 1;
    m_drawing.logicalOrigin = m_drawing.extMin;
    std::string first = in.m_astrBOM.empty() ? std::string() : std::string(parthost::FirstField(in.m_astrBOM.front()));
    std::vector<const char*> texts;
    for (const auto& o : others) texts.push_back(o.c_str());
    Tessaron_addBOMPoint(r.control.data(), r.values.data(), nullptr, first.c_str(), static_cast<int32_t>(texts.size()),
                         texts.empty() ? nullptr : texts.data(), &viewerStrings(), &m_drawing);
}

void CappDoc::AddBomPoint3D(std::vector<std::string>& lines, bool assemblyWhenHeld) {
    CMRISO13584& k = *m_MRISO;
    int point = parthost::kernel::pointAtOrigin(k);
    std::string bom = in.m_astrBOM.empty() ? std::string() : in.m_astrBOM.back();
    parthost::BomName n = parthost::SplitBomText(parthost::FirstField(bom), bom, m_strTitle2);
    bool described = false;
    for (const auto& l : lines) described |= l.find("stl_spec_descr") != std::string::npos;
    if (!described) lines.push_back("stl_spec_descr \"" + n.name + "\"");
    std::vector<std::string> texts(12, " ");
    texts[2] = n.designation;
    texts[5] = n.name;
    if (assemblyWhenHeld && k.DataType() == 2) {
        parthost::kernel::createAssemblyBom(k, n.designation, lines, texts);
        return;
    }
    int id = parthost::kernel::add3DBOMPoint(k, point, lines, n.designation);
    if (id == 0) return;
    parthost::kernel::infadBomInfo(k, id, texts);
    k.FIX_ENT(1, &id);
}

bool CappDoc::CallPartsProgram(parthost::PartRequest& r) {
    if (m_strPartName.size() > 79) return false;
    std::string folder = AppendSlash(catalogFolder_);
    auto search = SearchPartsLibrary(folder, GetCatalogName(), [&](const std::string& lib) {
        // A file cut short or built for another machine would end the program inside the
        // loader: it is named and passed over like a library without the part.
        if (!lib.empty() && lib.back() != '/') {
            if (auto bad = dynlib::checkSharedObject(lib)) {
                viewerUi().messageBox("Skipped the parts library '" + lib + "': " + *bad + ".");
                return kPartNotInLibrary;
            }
        }
        m_MRISO->ResetBuildNotes();
        return Tessaron_getPart(m_strPartName.c_str(), lib.c_str(), instDir_.c_str(), r.control.data(), r.values.data(),
                                r.texts.data(), &viewerStrings(), &m_drawing);
    });
    int result = search.result;
    if (result == kPartNotInLibrary)
        ErrorBox(547, m_strPartName, search.subFolder);
    else if (result == kNoLibraryFound)
        ErrorBox(554, search.subFolder);
    else if (result != 0 && result != kLibraryNotLoaded)
        ReportPartStatus(result, r);
    char* messages = nullptr;
    vdapsCatGetErrorText(&messages);
    bool messaged = messages && *messages;
    if (messaged) ShowErrorTextDialog(messages, 158);
    if (messages) vdapsCatGetErrorText(nullptr);
    // A family without a model answers a model request with its parts-list point alone: that is
    // a model the part does not have, named as a view it does not have.
    if (result == 0 && !messaged && in.m_b3Dats && !parthost::kernel::holdsSolids(*m_MRISO) &&
        m_MRISO->BuildNotesOf().IsPartsListOnly()) {
        ReportPartStatus(kStatusView, r);
        return false;
    }
    return result == 0 && !messaged && (!in.m_b3Dats || ModelDelivered());
}

// The library knows the part but does not draw it as asked: the cause by the part status (1 the
// installation state, 2 the degree of illustration, 3 the view or mode), as the part generator
// names it.
void CappDoc::ReportPartStatus(int status, parthost::PartRequest& r) const {
    auto trimmed = [](std::string_view t) {
        while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
        return std::string(t);
    };
    const std::string state = trimmed(r.text(1)).substr(std::min<size_t>(1, r.text(1).size()));
    switch (status) {
    case kStatusState: ErrorBox(msg::StateNotAvailable, state, in.m_strStandard); break;
    case kStatusDegree:
        ErrorBox(msg::DegreeNotAvailable, DegreeOfIllustrationText(trimmed(r.text(3))), in.m_strStandard);
        break;
    case kStatusView: {
        const int code = r.C(2);
        std::string name = loadString(msg::ViewNameBase + code / 10);
        std::string view = std::to_string(code) + (name.empty() ? "" : " (" + name + ")");
        ErrorBox(msg::ViewNotAvailable, view, in.m_strStandard);
        break;
    }
    default: ErrorBox(530);
    }
}

// The model the part just built is shown and written only when it is sound (ModelVerdict.h); a
// piece its parts program let it go without is named.
bool CappDoc::ModelDelivered() {
    const mriso::ModelVerdict verdict = mriso::JudgeCurrentPart(*m_MRISO);
    if (!verdict.failure.empty()) {
        viewerUi().messageBox("The model of " + m_strPartName + " is not delivered: " + verdict.failure + ".");
        return false;
    }
    if (!verdict.note.empty())
        viewerUi().messageBox("The model of " + m_strPartName + " is delivered without a piece: " + verdict.note + ".");
    return true;
}

std::string CappDoc::BomLine() const {
    std::string line = ReplaceAll(ReplaceAll(in.m_strBOMDesignation, "#NB#", m_strDesignation), "#NT#", m_strTitle);
    std::array<std::string, 11> texts;
    bool have = catalogGlue().CatGetBomTexts(texts) == 0;
    return parthost::ComposeBomText(std::move(line), have ? &texts : nullptr);
}

void CappDoc::AddBOMLine(bool clear) {
    if (clear)
        in.m_astrBOM.clear();
    else
        in.m_astrBOM.push_back(BomLine());
}

// The command file is the user's input: a q run removes it only once its part is written.
void CappDoc::RemoveWrittenCommandFile() {
    std::error_code ec;
    if (!in.m_strCommandFile.empty() && m_bBatchWritten && !m_bBatchFailed)
        std::filesystem::remove(in.m_strCommandFile, ec);
}

std::string CappDoc::QuietWritePath() {
    if (!quietOutput_) quietOutput_ = std::make_unique<meru::fs::StagedFile>(in.m_strOutFile);
    return quietOutput_->path().string();
}

// The end of a q run: its output takes the place of the earlier file only when the run did all
// it was asked (a dialog that nobody answered fails it too); then the command file goes.
void CappDoc::EndQuietRun() {
    const bool whole = m_bBatchWritten && !m_bBatchFailed && viewerUi().unanswered() == 0;
    if (whole && !(quietOutput_ && quietOutput_->commit())) {
        ErrorBox(544, in.m_strOutFile);
        m_bBatchFailed = true;
    }
    // An output not put in place is dropped, and the command file stays.
    if (!whole || m_bBatchFailed) m_bBatchWritten = false;
    quietOutput_.reset();
    RemoveWrittenCommandFile();
    host_.closeMainWindow();
}

void CappDoc::FinishGeneration(bool success, int kind) {
    success = success && m_drawing.entities != nullptr;
    if (in.m_b3Dats) {
        m_nKind = kind;
        if (in.m_bQuiet) {
            // The batch run writes the model to the output path in the format its extension
            // names (nothing to write to would make the run end without output). After a failed
            // import, and for a model that the output cannot take, it writes nothing and the
            // earlier file stays.
            if (!m_bBatchFailed) {
                if (std::string problem = QuietModelProblem(in.m_strOutFile); !problem.empty()) {
                    viewerUi().messageBox(problem);
                    m_bBatchFailed = true;
                }
            }
            if (m_bBatchFailed) {
                // reported where it failed
            } else if (in.m_strOutFile.empty() || !SaveQuiet3D(in.m_strOutFile)) {
                if (std::string why = parthost::kernel::lastExportRefusal(*m_MRISO);
                    !why.empty() && !in.m_strOutFile.empty())
                    viewerUi().messageBox("The model cannot be written to '" + in.m_strOutFile + "': " + why + ".");
                else
                    ErrorBox(544, in.m_strOutFile);
                m_bBatchFailed = true;
            } else {
                m_bBatchWritten = true;
            }
            EndQuietRun();
        }
    } else if (success) {
        viewMin = m_drawing.viewMin = m_drawing.extMin, viewMax = m_drawing.viewMax = m_drawing.extMax;
        m_nKind = kind;
        if (kind == 5) {
            if ((prefs.m_flags & CappPrefs::kFlagSaveDrawingImmediately) || in.m_bQuiet) SaveDrawing();
            if ((prefs.m_flags & CappPrefs::kFlagCopyDrawingImmediately) || in.m_bQuiet) {
                if (host_.exportDrawing()) ExportToCADSystem();
                if (in.m_bQuiet) EndQuietRun();
            }
        }
        host_.showViewDrawing();
    } else {
        m_nKind = 0;
        viewMin = m_drawing.viewMin = {0, 0, 0}, viewMax = m_drawing.viewMax = {1, 1, 1};
    }
    host_.updateAllViews(4);
}

}  // namespace meru::viewer

// The document's data, its reset, the drawing's output settings, the imports of the file modes
// and the saves (drawing, BOM file, 3D model).
#include "meru/viewer/part_document.h"
#include "meru/parthost/layer_scheme.h"
#include "meru/viewer/dde_link.h"
#include "meru/viewer/handover_libraries.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "CMRISO13584.h"
#include "meru/atomic_file.h"
#include "meru/fs.h"
#include "meru/parthost/kernel_port.h"
#include "meru/viewer/characteristic_dialogs.h"
#include "meru/viewer/dxf_kernel_import.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"
#include "meru/viewer/viewer_wdb.h"
#include "tessaron/part_call.h"

namespace meru::viewer {
namespace {

constexpr int kDxfDecimals = 12;
constexpr int kFixedLayerCad = 16;
constexpr char kBomSeparator = '\x01';

std::string replaced(std::string text, char from, char to) {
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

std::string formatString(int id, std::string_view a, std::string_view b = {}) {
    return viewerStrings().format(id, {a, b});
}

// Only a regular file is imported: a device or a pipe (/dev/zero, a FIFO) would be read without
// end or block the run.
bool importable(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec) && !meru::fs::notARegularFile(path);
}

// A number for a message, in its shortest form of six digits at most.
std::string shortNumber(double v) {
    char b[32];
    auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, 6);
    return std::string(b, r.ptr);
}

// Why a drawing read from a DXF file cannot be the part's drawing: a curve that is not planar, a
// block reference that does not expand, or an entity in a plane other than the drawing's, which a
// 2D drawing cannot show.
// Empty when it can.
std::string drawingProblem(DrawingDocument& d) {
    if (*DxfReadNotPlanar()) return DxfReadNotPlanar();
    if (const char* why = DxfExpandInserts(&d)) return why;
    for (const DrawingNode* n = d.entities; n; n = n->next) {
        const DxfPoint* normal = n->kind == dk::Circle     ? &static_cast<const DxfCircleNode*>(n)->normal
                                 : n->kind == dk::Arc      ? &static_cast<const DxfArcNode*>(n)->normal
                                 : n->kind == dk::Polyline ? &static_cast<const DxfPolylineNode*>(n)->normal
                                                           : nullptr;
        if (normal && (normal->x != 0 || normal->y != 0))
            return std::string(n->kind == dk::Circle ? "a circle"
                               : n->kind == dk::Arc  ? "an arc"
                                                     : "a polyline") +
                   " lies in a plane other than the drawing's (normal " + shortNumber(normal->x) + ", " +
                   shortNumber(normal->y) + ", " + shortNumber(normal->z) + ")";
    }
    return {};
}

// Says why the DXF file could not be taken, before the message that it was not.
void tellWhy(const std::string& file, const std::string& why) {
    if (!why.empty()) viewerUi().messageBox("The DXF file '" + file + "' cannot be imported: " + why + ".");
}

// Message 607 for the file, with the kernel's reason after it where it tells one.
void cadDataError(const std::string& file, const std::string& why) {
    AppMessageBox(viewerStrings().format(607, {file}) + (why.empty() ? "" : " " + why + "."));
}

// Names what an import left out of a DXF file that it took ("2 MTEXT, 1 HATCH").
void tellLeftOut(const std::string& file, const std::string& leftOut, const char* into) {
    if (!leftOut.empty())
        viewerUi().messageBox("The DXF file '" + file + "' is imported " + into +
                              " without what it cannot hold: " + leftOut + ".");
}
}  // namespace

void DocumentHost::runCSGCalculation(CMRISO13584& kernel) { parthost::kernel::csgCalculation(kernel); }

// "Importing data... n%" in the status bar while the kernel reads a file.
static void StepProgressCallback(int, int done, int total) {
    if (total <= 0) return;
    viewerUi().progress(loadString(196), static_cast<int>(static_cast<long long>(done) * 100 / total));
}

namespace {
// Shows the import's progress while it lives; at its end the status bar goes back to its idle text.
class ImportProgress {
public:
    explicit ImportProgress(CMRISO13584& k) : k_(k) { parthost::kernel::stepProgress(k_, StepProgressCallback); }
    ~ImportProgress() {
        parthost::kernel::stepProgress(k_, nullptr);
        SetStatusText({});
    }
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;

private:
    CMRISO13584& k_;
};
}  // namespace

CappDoc::CappDoc(DocumentInput& input, CappPrefs& p, DocumentHost& host) : in(input), prefs(p), host_(host) {
    m_MRISO = std::make_unique<CMRISO13584>();
    InstallKernelDxfReader();
    Tessaron_fixBOMPoints(1);
}

CappDoc::~CappDoc() {
    if (ActiveIconList() == m_iconList.get()) SetActiveIconList(nullptr);
    m_iconList.reset();
    m_pGeoChain.clear();
    ClearDrawing(true);
    m_MRISO.reset();
}

void CappDoc::setCatalogFolder(std::string folder) {
    wdbFiles().setCatalogPath(folder);
    catalogFolder_ = std::move(folder);
}

void CappDoc::resetKernel() {
    m_MRISO.reset();
    m_MRISO = std::make_unique<CMRISO13584>();
}

void CappDoc::OnClearNormOrCL(bool force) {
    if (!force && in.m_nMode != ModeNone) return;
    in.m_strStandard.clear();
    in.m_strPlacement.clear();
    in.m_strBOMDesignation.clear();
    m_strPartName.clear(), m_strDesignation.clear(), m_strTitle.clear(), m_strTitle2.clear();
    in.m_astrPresets.clear();
    in.m_nRecord = -1;
    in.m_nMode = ModeNone;
    in.m_b3Dats = false;
    m_pGeoChain.clear();
    resetKernel();
    m_bCSGPending = true;
    in.m_astrGroupBOM.clear();
    in.m_aGroupParts.clear();
    in.m_astrBOMIn.clear();
    m_bFromSTEP = false;
    ResetKindOfGeo();
}

void CappDoc::ClearDrawing(bool clearBomTexts) {
    DxfClearFile(&m_drawing);
    std::memset(static_cast<void*>(&m_drawing), 0, sizeof m_drawing);
    m_drawing.extMin = {1e308, 1e308, 1e308};
    m_drawing.extMax = {-1e308, -1e308, -1e308};
    if (clearBomTexts) in.m_astrBOM.clear();
    m_bBOMPending = true;
}

void CappDoc::SetDxfPrefs(bool useImportScale) {
    DrawingDocument& d = m_drawing;
    if (prefs.m_cad2D == kFixedLayerCad) {
        parthost::SetFixedLayerScheme(d);
        d.defaultLayerName = "0";
    } else {
        for (size_t i = 0; i < 10; ++i)
            d.colourTable[i] = static_cast<int16_t>(i < prefs.m_dxfColors.size() ? prefs.m_dxfColors[i] & 0xFFFF : 0);
        for (size_t i = 0; i < 8; ++i)
            d.lineTypeNames[i] = i < prefs.m_dxfLinetypes.size() ? prefs.m_dxfLinetypes[i].c_str() : "";
        for (size_t i = 0; i < 5; ++i)
            d.layerNames[i] = i < prefs.m_dxfLayers.size() ? prefs.m_dxfLayers[i].c_str() : "";
        d.defaultLayerName = prefs.m_dxfLayers.size() > 5 ? prefs.m_dxfLayers[5].c_str() : "0";
    }
    d.importScale = useImportScale ? prefs.m_symbolScale : 1.0;
}

int CappDoc::initialDrawMode() const { return prefs.m_initialRepresentation != 0 ? 0 : 3; }

void CappDoc::SetCSGDrawModeBySupplier() {
    if (!in.m_b3Dats || prefs.m_initialRepresentation == 0 || prefs.m_representationChosen) return;
    bool allQuorvane = true;
    for (const auto& s : parthost::kernel::suppliersOutsideInstallationSpace(*m_MRISO))
        if (strcasecmp(s.c_str(), "Quorvane") != 0) allQuorvane = false;
    parthost::kernel::setCSGDrawMode(*m_MRISO, allQuorvane ? 0 : 3);
}

void CappDoc::LoadImports() {
    CMRISO13584& k = *m_MRISO;
    int mode = in.m_nMode;
    if (mode == ModeDraw || mode == ModeGroup) {
        parthost::kernel::setCSGDrawMode(k, initialDrawMode());
        if (mode == ModeGroup) BuildGroup();
        return;
    }
    bool ok = true;
    in.m_nMode = ModeNone;
    const bool readable = importable(mode == ModeCadImport ? in.m_strImportFile : in.m_strFile);
    switch (mode) {
    case ModeDxf:
        in.m_strStandard = in.m_strFile;
        if (in.m_b3Dats) {
            // Every result other than success counts as a failure.
            int r = readable ? parthost::kernel::importDxfFile(k, in.m_strFile) : 1;
            if (r != 0 && r != 4) {
                if (readable) tellWhy(in.m_strFile, LastKernelDxfRefusal());
                ErrorBox(548, in.m_strFile);
                m_bBatchFailed = true;
            } else {
                tellLeftOut(in.m_strFile, LastKernelDxfLeftOut(), "into the model");
            }
        } else {
            ClearDrawing(false);
            SetDxfPrefs(false);
            int status = readable ? DxfReadFile(&m_drawing, in.m_strFile.c_str()) : 1;
            // Block references become entities, so that the drawing written holds them.
            std::string why = status == 3 ? DxfReadMessage() : status == 0 ? drawingProblem(m_drawing) : "";
            if (status == 0 && why.empty() && !m_drawing.entities)
                why = *DxfReadLeftOut() ? std::string("it holds nothing a drawing can hold (") + DxfReadLeftOut() + ")"
                                        : std::string("it holds no entity");
            if (status != 0 || !why.empty() || m_drawing.entities == nullptr) {
                ClearDrawing(true);
                tellWhy(in.m_strFile, why);
                ErrorBox(548, in.m_strFile);
                m_bBatchFailed = true;
                ok = false;
            } else {
                tellLeftOut(in.m_strFile, DxfReadLeftOut(), "as a drawing");
            }
        }
        break;
    case ModeCadImport:
        k.CSGAlg(1);
        parthost::kernel::setCSGDrawMode(k, initialDrawMode());
        m_bCSGPending = true;
        k.ImportingTID(!in.m_bStandardImport);
        if (!readable || !parthost::kernel::importCAD(k, in.m_strImportFile.c_str())) {
            cadDataError(in.m_strImportFile, readable ? parthost::kernel::cadRefusal(k) : std::string());
            m_bBatchFailed = true;
        }
        k.ImportingTID(false);
        break;
    case ModeStep: {
        ImportProgress progress(k);
        ok = readable && parthost::kernel::importSTEP(k, in.m_strFile);
    }
        m_bFromSTEP = true;
        m_bImported3D = true;
        if (!ok) {
            cadDataError(in.m_strFile, readable ? parthost::kernel::stepRefusal(k) : std::string());
            m_bBatchFailed = true;
        }
        ok = true;
        break;
    case ModeKvx: {
        k.CSGAlg(1);
        m_bCSGPending = true;
        int count = 0, record = 0, r = 0;
        {
            ImportProgress progress(k);
            k.ImportingTID(true);
            // The mould-parts converter is an outside library of the maker; our kernel reads the
            // element file itself.
            r = readable ? parthost::kernel::importKavex(k, in.m_strFile, count, record) : 1;
            if (r <= 0) {
                parthost::kernel::setCSGDrawMode(k, r >= -50 && prefs.m_initialRepresentation != 0 ? 0 : 3);
                r = 0;
            }
            k.ImportingTID(false);
        }
        m_bImported3D = true;
        if (r == 0)
            k.NumberAsmParts(true);
        else if (r == 1)
            ErrorBox(607, in.m_strFile);
        else
            ErrorBox(612, std::to_string(r), std::to_string(record));
        if (r != 0) m_bBatchFailed = true;
        break;
    }
    case ModeCadbas:
        k.CSGAlg(1);
        parthost::kernel::setCSGDrawMode(k, initialDrawMode());
        m_bCSGPending = true;
        {
            ImportProgress progress(k);
            k.ImportingTID(true);
            if (!readable || parthost::kernel::importCBMn(k, in.m_strFile) == 1) {
                ErrorBox(607, in.m_strFile);
                m_bBatchFailed = true;
            }
            k.ImportingTID(false);
        }
        m_bImported3D = true;
        break;
    default: return;
    }
    SetCSGDrawModeBySupplier();
    FinishGeneration(ok, 5);
}

OutputFormat OutputFormatOf(const std::string& path) {
    static const std::pair<std::string_view, OutputFormat> kFormats[] = {
        {".dxf", OutputFormat::Dxf},          {".stp", OutputFormat::Step}, {".step", OutputFormat::Step},
        {".sat", OutputFormat::Sat},          {".wrl", OutputFormat::Vrml}, {".vrml", OutputFormat::Vrml},
        {".vef", OutputFormat::ExchangeText},
    };
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, format] : kFormats)
        if (ext == name) return format;
    return OutputFormat::Other;
}

// A model read from a STEP file is held as the file's own solids, which only the STEP output
// takes (as a copy of that file), as the save dialog offers.
std::string CappDoc::QuietModelProblem(const std::string& path) const {
    const OutputFormat format = OutputFormatOf(path);
    if (format == OutputFormat::Dxf || format == OutputFormat::Other)
        return "The part is a 3D model: its output file '" + path +
               "' must end in .stp, .step, .sat, .wrl, .vrml or .vef.";
    // A model read from STEP goes out as a copy of its file (STEP) or as the meshes of its solids
    // (SAT, VRML); the exchange text describes features, which such a model has none of.
    if (m_bFromSTEP && format == OutputFormat::ExchangeText)
        return "The model was read from the STEP file '" + in.m_strFile +
               "' and is written only as STEP, SAT or VRML: its output file '" + path +
               "' must end in .stp, .step, .sat, .wrl or .vrml.";
    if (!parthost::kernel::holdsSolids(*m_MRISO))
        return "The model holds no solid: nothing was written to '" + path + "'.";
    return {};
}

bool CappDoc::SaveQuiet3D(const std::string& target) {
    int filter = 0;
    switch (OutputFormatOf(target)) {
    case OutputFormat::Step: filter = 1; break;
    case OutputFormat::Sat: filter = 2; break;
    case OutputFormat::Vrml: filter = 3; break;
    case OutputFormat::ExchangeText: filter = 4; break;
    default: return false;
    }
    return Save3D(QuietWritePath(), filter);
}

bool CappDoc::Save3D(const std::string& path, int filter) {
    CMRISO13584& k = *m_MRISO;
    // The exchange text describes the features, not their meshes: no Booleans need computing.
    if (filter == 4) return parthost::kernel::exportExchangeText(k, path);
    if (m_bCSGPending) host_.runCSGCalculation(*m_MRISO);
    bool written = false;
    if (k.CSGValid()) {
        if (filter == 1 && m_bFromSTEP) {
            // The source file byte for byte, replacing the target only when written whole.
            auto bytes = meru::fs::readFile(in.m_strFile);
            written = bytes && meru::fs::writeFileAtomic(path, *bytes);
        } else if (filter == 1) {
            int saved = k.SurfaceModel();
            k.SurfaceModel(prefs.m_stepSurfaces);
            k.STEPAP(prefs.m_stepProtocol);
            written = parthost::kernel::exportSTEP(k, path);
            k.SurfaceModel(saved);
        } else if (filter == 3) {
            k.ExportVRML(path.c_str(), false);
            written = k.LastExportWritten();
        } else {
            written = parthost::kernel::exportSAT(k, path);
        }
        m_bCSGPending = false;
    }
    return written;
}

void CappDoc::SaveDrawing() {
    std::string target;
    bool fromDialog = false;
    if (in.m_bQuiet) {
        target = in.m_strOutFile;
    } else if (prefs.m_defaultOutputFile.empty()) {
        auto choice = host_.saveDialog(166, m_strFileTitle);
        if (!choice) return;
        target = choice->path;
        m_strFileTitle = std::filesystem::path(target).stem().string();
        fromDialog = true;
    } else {
        target = prefs.m_defaultOutputFile;
    }
    m_drawing.decimals = kDxfDecimals;
    OutputFormat format = OutputFormatOf(target);
    if (in.m_bQuiet && format != OutputFormat::Dxf && format != OutputFormat::Other) {
        viewerUi().messageBox("The part is a 2D drawing: its output file '" + target + "' must end in .dxf.");
        m_bBatchFailed = true;
    } else if (DxfWriteFile(&m_drawing, in.m_bQuiet ? QuietWritePath().c_str() : target.c_str()) != 0) {
        ErrorBox(fromDialog || in.m_bQuiet ? 544 : 552, target);
        if (in.m_bQuiet) m_bBatchFailed = true;
    } else if (in.m_bQuiet) {
        m_bBatchWritten = true;
    } else if (!fromDialog) {
        host_.startSavedTitleTimer();
    }
    writeBomFile();
    m_bBOMPending = false;
}

void CappDoc::writeBomFile() {
    const auto& lines = in.m_astrBOM;
    if (prefs.m_bomFile.empty() || lines.empty() || !m_bBOMPending || lines.front().empty()) return;
    std::string first = replaced(lines.front(), kBomSeparator, '%');
    std::string question =
        lines.size() == 1 ? formatString(171, first, prefs.m_bomFile) : formatString(172, first, prefs.m_bomFile);
    if (!viewerUi().askYesNo(question)) return;
    std::ofstream out;
    if (!meru::fs::notARegularFile(prefs.m_bomFile)) out.open(prefs.m_bomFile, std::ios::app);
    if (!out.is_open()) {
        ErrorBox(545);
        return;
    }
    bool several = lines.size() > 1;
    for (size_t i = 0; i < lines.size() && out; ++i) {
        if (lines[i].empty()) continue;
        std::string line = replaced(lines[i], kBomSeparator, '%');
        out << (i == 0 && several ? formatString(180, line) : line) << '\n';
    }
    if (several && out) out << formatString(188, replaced(lines.front(), kBomSeparator, ';')) << '\n';
    out.close();
    if (!out) ErrorBox(546, prefs.m_bomFile);
}

}  // namespace meru::viewer

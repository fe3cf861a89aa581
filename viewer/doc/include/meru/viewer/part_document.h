// The viewer's document: the geometry kernel object for 3D data, the drawing document for 2D
// data, and everything one generation needs (the command-file data of DocumentInput, the
// evaluation's output, the BOM texts). It generates single parts and groups through the parts
// programs, imports the file modes, and saves drawings, BOM files and 3D models.
//
// Windows, dialogs and views stay outside: what the document needs of them goes through
// DocumentHost (a front end implements it; the batch run without a display uses the defaults).
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/config.h"
#include "meru/viewer/icon_list.h"
#include "meru/viewer/part_request.h"
#include "meru/viewer/perform_direct.h"
#include "meru/viewer/prefs.h"
#include "tessaron/drawing_document.h"

class CMRISO13584;

namespace meru::fs {
class StagedFile;
}

namespace meru::viewer {

class CDdeLink;
class HandoverLibraries;
struct Cad2DSystem;

// Where the export to a CAD system finds its peers and settings (tests point them elsewhere).
struct ExportSetup {
    std::filesystem::path ddeFolder;      // empty: the user's DDE folder
    std::filesystem::path libraryFolder;  // the hand-over libraries; empty: the installation folder
    config::Store* settings = nullptr;    // one-time notes; null: the user's settings
};

// The file a q run writes, chosen by the output file's extension (without regard to case): DXF
// for a drawing; STEP, SAT or VRML for a model. An extension none of them knows is Other.
enum class OutputFormat { Dxf, Step, Sat, Vrml, ExchangeText, Other };
OutputFormat OutputFormatOf(const std::string& path);

// The command file's preset lines as the evaluation's slots (at most 300): a line that does not
// qualify keeps its place empty.
std::vector<catalog::Preset> PresetSlots(const std::vector<std::string>& lines);

// The document's menu and accelerator commands.
constexpr int kCmdFileOpen = 57601;      // Ctrl+O: open a DXF drawing
constexpr int kCmdFileSave = 57603;      // Ctrl+S: save the result (STEP, SAT or DXF)
constexpr int kCmdExport = 57634;        // Ctrl+C: export the result to the CAD system
constexpr int kCmdImport = 131;          // Ctrl+V: exchange text from the clipboard
constexpr int kCmdClearSelection = 114;  // Ctrl+F: forget the standard of the last generation
constexpr int kCmdSelect = 200;          // Ctrl+D: no action of its own

// One output element of the last evaluation.
struct GeoChainNode {
    bool text = false;
    int32_t characteristic = -1;
    std::string name;   // up to 6 characters
    std::string value;  // up to 64 characters
};

class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // The part view dialog with the seeded selection; false when cancelled. Without a display
    // the seeded selection is taken as it is.
    virtual bool partViewDialog(Selection&) { return true; }
    // WM_CLOSE to the main window (the end of a q run).
    virtual void closeMainWindow() {}
    virtual void showViewDrawing() {}
    virtual void showView3D() {}
    virtual void updateAllViews(int /*hint*/) {}
    // Before each export to the CAD system or clipboard: false keeps the document's own export
    // from running (a host that exports in a way of its own).
    virtual bool exportDrawing() { return true; }
    // Runs the kernel's pending mesh Booleans (the CSG progress dialog).
    virtual void runCSGCalculation(CMRISO13584& kernel);
    // Save dialogs: the chosen path (filter index 1-based), nullopt when cancelled. Without a
    // display nothing is chosen.
    struct SaveChoice {
        std::string path;
        int filter = 1;
    };
    virtual std::optional<SaveChoice> saveDialog(int /*filterString*/, const std::string& /*initialName*/) {
        return std::nullopt;
    }
    // The open dialog: the chosen path, nullopt when cancelled (always without a display).
    virtual std::optional<std::string> openDialog(int /*filterString*/, const std::string& /*defaultExtension*/) {
        return std::nullopt;
    }
    // Timer 2 of the main frame (the title note after an automatic save).
    virtual void startSavedTitleTimer() {}
};

class CappDoc {
public:
    // The document works on the shell's document data (command line and command file).
    CappDoc(DocumentInput& input, CappPrefs& prefs, DocumentHost& host);
    ~CappDoc();
    CappDoc(const CappDoc&) = delete;
    CappDoc& operator=(const CappDoc&) = delete;

    // The generation step of timer 1 and the hand-overs.
    void GenerateStep();
    // The document reset before a command file (force) or by command 114.
    void OnClearNormOrCL(bool force);
    void ClearDrawing(bool clearBomTexts);
    void SetDxfPrefs(bool useImportScale);
    // Imports of the modes 2 to 8.
    void LoadImports();
    bool LoadPartRecord(int record);
    bool PresetsUsable();
    void PlacePart(bool fromGeneration);
    void AddBOMLine(bool clear);
    void FinishGeneration(bool success, int kind);
    // 2D save (q mode, automatic save or the save dialog) and the BOM file.
    void SaveDrawing();
    // 3D save: STEP (filter 1), SAT (filter 2), VRML (filter 3) or the exchange text (4) to the path.
    bool Save3D(const std::string& path, int filter);
    // Why the q run's model cannot go to its output file; empty when it can.
    std::string QuietModelProblem(const std::string& path) const;
    // The q run's model for its output file, in the format the file's extension names (written
    // to QuietWritePath()).
    bool SaveQuiet3D(const std::string& target);
    void BuildGroup();

    // Commands: whether one is enabled now, and its handler. OnCommand runs an enabled command
    // of the document and returns false for a disabled or unknown one.
    bool IsCommandEnabled(int id) const;
    bool OnCommand(int id);
    // Whether there is a part to save and export: a result (kind 5) whose drawing or model is
    // not empty.
    bool HoldsResult() const;
    void OnFileOpen();
    void OnFileSave();
    void OnExport();
    void OnImport();
    void OnClearSelection();

    // The part shown to the CAD system of the preferences: the drawing to the 2D system, the
    // model (or an imported STEP file) to the 3D system. Failures are shown as messages.
    void ExportToCADSystem();
    ExportSetup m_exportSetup;
    std::unique_ptr<CDdeLink> m_pDdeLink;  // made by the first DDE export, kept
    int m_nBoolOps = 0;                    // Boolean operations counted by the last 3D export
    std::string m_strMacroFile;            // the MegaCAD macro file

    // The application's catalog folder (option k or the program folder): its databases and its
    // parts libraries. "InstDir" is handed to every part call.
    void setCatalogFolder(std::string folder);
    void setInstallDir(std::string dir) { instDir_ = std::move(dir); }

    DocumentInput& in;
    CappPrefs& prefs;
    std::unique_ptr<CMRISO13584> m_MRISO;
    DrawingDocument m_drawing{};
    int m_nKind = 0;
    bool m_bCSGPending = true;
    bool m_bImported3D = false;
    bool m_bFromSTEP = false;
    bool m_bBOMPending = true;
    bool m_bPlaced = false;
    std::string m_strPartName, m_strDesignation, m_strTitle, m_strTitle2;
    std::vector<GeoChainNode> m_pGeoChain;
    std::string m_strFileTitle;
    std::unique_ptr<CappIconList> m_iconList;
    DxfPoint viewMin{}, viewMax{};  // the 2D view's extents
    bool m_bBatchFailed = false;    // a q run could not write its output, or a request failed
    bool m_bBatchWritten = false;   // a q run wrote its output

private:
    bool CreateGeometry(const Placement& placement, const Selection& selection);
    bool FillRequestAndCall(const Placement& placement, const Selection& selection);
    bool CallPartsProgram(parthost::PartRequest& r);
    // Names the cause of a part status other than 0 from the library that knows the part.
    void ReportPartStatus(int status, parthost::PartRequest& r) const;
    // Whether the model the part just built may be shown and written; says why not, or what it lacks.
    bool ModelDelivered();
    // A request that failed leaves the empty document on the screen, with nothing to save, export
    // or print, and the run's exit code reports it.
    void FailRequest();
    // Whether a model request built something to show; says why not.
    bool ModelShown();
    std::string BomLine() const;
    void AddBomPoint2D(parthost::PartRequest& r, const std::vector<std::string>& others);
    // The BOM point of the part just generated at the origin, described by the lines (a
    // "stl_spec_descr" line is added to them when none has one); the assembly's BOM point
    // instead when asked and the kernel holds an assembly.
    void AddBomPoint3D(std::vector<std::string>& lines, bool assemblyWhenHeld);
    void SetCSGDrawModeBySupplier();
    int initialDrawMode() const;
    void writeBomFile();
    void RemoveWrittenCommandFile();
    // Where a q run writes its output: a file beside it that takes the output's place only when
    // the run ends without failure (EndQuietRun), so that a failed run leaves the earlier file.
    std::string QuietWritePath();
    void EndQuietRun();
    void resetKernel();
    void Export2D();
    void Export3D();
    bool CopyDrawingToClipboard(int cad2D, const char* format);
    CDdeLink* ddeLink();
    bool DdeCommand(int cadSystem, std::string_view service, std::string_view topic, std::string_view command,
                    int activationText);
    void PicturesByPCCommand(bool threeD, int activationText);
    void AutoCadCommand(const Cad2DSystem& system);
    bool StepHandOver(const std::string& systemName);
    config::Store& noteSettings();
    HandoverLibraries& handover();

    DocumentHost& host_;
    std::string catalogFolder_;
    std::string instDir_;
    std::unique_ptr<HandoverLibraries> handover_;
    std::unique_ptr<meru::fs::StagedFile> quietOutput_;
};

}  // namespace meru::viewer

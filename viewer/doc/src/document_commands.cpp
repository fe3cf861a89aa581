// The document's commands: open a DXF drawing, save the result, export it, read exchange text
// from the clipboard, and forget the last standard.
#include <filesystem>

#include "CMRISO13584.h"
#include "Part.h"
#include "TDB.h"
#include "meru/parthost/kernel_port.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"

namespace meru::viewer {
namespace {

constexpr int kDxfFilter = 166;
constexpr int kStepOrSatFilter = 194;
constexpr int kStepOnlyFilter = 195;
constexpr int kFilterStep = 1;
constexpr int kMsgWriteFailed = 544;
constexpr int kMsgClipboardImportFailed = 609;

std::string fileTitle(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Whether any part of the model holds something: an entity built or read, or the solid of a STEP
// import.
bool modelHoldsEntities(const CMRISO13584& k) {
    for (const auto& part : k.m_parts) {
        if (part->m_importedSolid) return true;
        for (const TDB* db : {part->m_cad.get(), part->m_tdb.get()})
            if (db && db->entityCount() > 0) return true;
    }
    return false;
}

}  // namespace

// A result to save or export: a generated or imported part that holds something (a failed
// import, or a reset that a cancelled question left empty, is none).
bool CappDoc::HoldsResult() const {
    if (m_nKind != 5) return false;
    return in.m_b3Dats ? m_MRISO && modelHoldsEntities(*m_MRISO) : m_drawing.entities != nullptr;
}

bool CappDoc::IsCommandEnabled(int id) const {
    switch (id) {
    case kCmdFileOpen: return true;
    case kCmdFileSave:
    case kCmdExport: return HoldsResult();
    case kCmdImport: return in.m_b3Dats;
    case kCmdClearSelection:
    case kCmdSelect: return !in.m_bNoSelection;
    default: return false;
    }
}

bool CappDoc::OnCommand(int id) {
    if (!IsCommandEnabled(id)) return false;
    switch (id) {
    case kCmdFileOpen: OnFileOpen(); break;
    case kCmdFileSave: OnFileSave(); break;
    case kCmdExport: OnExport(); break;
    case kCmdImport: OnImport(); break;
    case kCmdClearSelection: OnClearSelection(); break;
    default: break;  // kCmdSelect has no action of its own
    }
    return true;
}

// Whatever the reader reports, the drawing read so far is shown; an empty one counts as nothing.
void CappDoc::OnFileOpen() {
    auto path = host_.openDialog(kDxfFilter, "dxf");
    if (!path) return;
    ClearDrawing(true);
    SetDxfPrefs(false);
    DxfReadFile(&m_drawing, path->c_str());
    // Block references become entities, which the drawing's files hold; a reference that cannot
    // be expanded is still drawn.
    DxfExpandInserts(&m_drawing);
    FinishGeneration(true, 0);
}

void CappDoc::OnFileSave() {
    if (m_nKind != 5) return;
    if (!in.m_b3Dats) return SaveDrawing();
    // A model read from STEP is saved as a copy of its file, so only STEP is offered.
    auto choice = host_.saveDialog(m_bFromSTEP ? kStepOnlyFilter : kStepOrSatFilter, m_strFileTitle);
    if (!choice) return;
    m_strFileTitle = fileTitle(choice->path);
    int filter = m_bFromSTEP ? kFilterStep : choice->filter;
    // An aborted calculation writes nothing and says nothing; a file that cannot be written
    // is reported.
    if (!Save3D(choice->path, filter) && m_MRISO->CSGValid()) ErrorBox(kMsgWriteFailed, choice->path);
}

void CappDoc::OnExport() {
    if (m_nKind == 5 && host_.exportDrawing()) ExportToCADSystem();
}

// The model read from the clipboard replaces the kernel's; the document's result kind stays,
// so a clipboard model alone is not offered to save and export.
void CappDoc::OnImport() {
    in.m_nMode = ModeNone;
    in.m_b3Dats = true;
    m_bFromSTEP = false;
    CMRISO13584& k = *m_MRISO;
    k.CSGAlg(1);
    parthost::kernel::setCSGDrawMode(k, initialDrawMode());
    m_bCSGPending = true;
    k.ImportingTID(false);
    bool ok = parthost::kernel::importCAD(k, nullptr);
    host_.updateAllViews(0);
    host_.showView3D();
    if (!ok) {
        // The kernel's reason after the message, where it tells one.
        const std::string why = parthost::kernel::cadRefusal(k);
        AppMessageBox(viewerStrings().format(kMsgClipboardImportFailed) + (why.empty() ? "" : " " + why + "."));
    }
}

void CappDoc::OnClearSelection() { OnClearNormOrCL(false); }

}  // namespace meru::viewer

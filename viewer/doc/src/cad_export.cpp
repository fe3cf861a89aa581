// The export of the document's part to the CAD system of the preferences: the 2D drawing to the
// 2D system, the 3D model to the 3D system, an imported STEP file by its hand-over text.
#include "meru/viewer/cad_export.h"

#include <cstdio>
#include <filesystem>

#include "CMRISO13584.h"
#include "meru/clipboard.h"
#include "meru/clock.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/trace.h"
#include "meru/viewer/clipboard_formats.h"
#include "meru/viewer/dde_link.h"
#include "meru/viewer/handover_libraries.h"
#include "meru/viewer/megacad_macro.h"
#include "meru/viewer/one_time_notes.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/routines.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"

namespace meru::viewer {
namespace {

using T = Transport2D;
constexpr const char* kBlock = kClipboardBlockFormat;
constexpr const char* kAcadDde = "TESSARON\n\n";
constexpr const char* kMe10 = "ME10_FROM_TESSARON_ACTIVATED";

// The row's position is the system number kept in the preferences, so a row inserted in the middle
// would shift all later systems. A null format sends Export2D to the macro file instead of the
// clipboard. The first text number is the message for a peer that cannot be reached, the second
// the one for a refused automation command.
const std::array<Cad2DSystem, 17> k2D = {{
    {kSvgClipboardFormat, T::None, nullptr, nullptr, nullptr, 0, 0, false},         // 0 metafile
    {kBlock, T::Dde, "AutoCAD.DDE", "System", kAcadDde, 577, 0, false},             // 1 AutoCAD 12
    {kBlock, T::Dde, "AutoCAD.r13.DDE", "System", kAcadDde, 578, 0, false},         // 2 AutoCAD R13
    {kBlock, T::Dde, "AutoCAD.r14.DDE", "System", kAcadDde, 596, 0, false},         // 3 AutoCAD R14
    {kBlock, T::Automation, nullptr, nullptr, "TESSARON E ", 605, 606, true},       // 4 AutoCAD 2000
    {kBlock, T::Automation, nullptr, nullptr, "TESSARON E ", 610, 611, true},       // 5 AutoCAD 2002
    {kBlock, T::Ts2Ac2004, nullptr, nullptr, nullptr, 0, 0, true},                  // 6 AutoCAD 2004
    {kBlock, T::Ts2Ac2004, nullptr, nullptr, nullptr, 0, 0, true},                  // 7 AutoCAD 2006
    {kBlock, T::Ts2Ac2004, nullptr, nullptr, nullptr, 0, 0, true},                  // 8 AutoCAD 2008
    {kBlock, T::Dde, "CADdy++", "Command", "Tessaron.PLACE", 555, 0, false},        // 9 CADdy++
    {kBlock, T::None, nullptr, nullptr, nullptr, 0, 0, false},                      // 10 MicroStation
    {kPpcVectorFormat, T::PicturesByPC, nullptr, nullptr, nullptr, 595, 0, false},  // 11
    {kBlock, T::Dde, "ME10F", "GENERAL", kMe10, 598, 0, false},                     // 12 ME10
    {kBlock, T::Dde, "ME10F", "GENERAL", kMe10, 617, 0, false},                     // 13 OSD Drafting 12
    {kBlock, T::Dde, "ME10F", "GENERAL", kMe10, 617, 0, false},                     // 14 OSD Drafting 13
    {nullptr, T::Dde, "MegaCAD", "System", "MacIns %s", 601, 0, false},             // 15 MegaCAD 4.5
    {kDxfClipboardFormat, T::None, nullptr, nullptr, nullptr, 0, 0, false},         // 16 Tessaron-dxfEdit
}};

using X = Cad3DSystem;
constexpr bool kDel = true, kKept = false;
// Indexed by the 3D system number; ClipVersionOneAlways and OffersSinglePart refer to the same
// positions. In a row the first number goes to CADSys and the second is the export kind. A null
// name means that an imported STEP file is not handed over to that system.
const std::array<Cad3DSystem, 58> k3D = {{
    {12, 5, kDel, 0, 0, nullptr, X::BomPoints},     // 0 Plastor until 1.7.0.3
    {12, 5, kDel, 0, 0, nullptr, X::AsmBomPoints},  // 1 Plastor from 1.7.0.4
    {21, 5, kDel, 0, 0, nullptr, X::None},          // 2-6 Mechanical Desktop
    {22, 5, kDel, 0, 0, nullptr, X::None},
    {23, 5, kDel, 0, 0, nullptr, X::None},
    {24, 5, kDel, 0, 0, nullptr, X::None},
    {25, 5, kDel, 0, 0, nullptr, X::None},
    {19, 1, kDel, 0, 0, "AUTODESK_INVENTOR_5", X::None},  // 7-15 Inventor
    {20, 1, kDel, 0, 0, "AUTODESK_INVENTOR_5_3", X::None},
    {26, 1, kDel, 0, 0, "AUTODESK_INVENTOR_6", X::None},
    {27, 1, kDel, 0, 0, "AUTODESK_INVENTOR_7", X::None},
    {28, 1, kDel, 0, 0, "AUTODESK_INVENTOR_8", X::None},
    {29, 1, kDel, 0, 0, "AUTODESK_INVENTOR_9", X::None},
    {30, 1, kDel, 0, 0, "", X::None},
    {31, 1, kDel, 0, 0, "", X::None},
    {32, 1, kDel, 0, 0, "", X::None},
    {11, 5, kDel, 0, 0, nullptr, X::Caddy},  // 16-18 CADdy++
    {11, 5, kDel, 0, 0, nullptr, X::Caddy},
    {11, 5, kDel, 0, 0, nullptr, X::Caddy},
    {13, 5, kDel, 0, 0, nullptr, X::None},  // 19-24 CATIA V5
    {14, 5, kDel, 0, 0, nullptr, X::None},
    {15, 5, kDel, 0, 0, nullptr, X::None},
    {16, 5, kDel, 0, 0, nullptr, X::None},
    {17, 5, kDel, 0, 0, nullptr, X::None},
    {18, 5, kDel, 0, 0, nullptr, X::None},
    {50, 5, kDel, 0, 0, nullptr, X::None},                  // 25 MasterCAM 10
    {36, 5, kKept, kNoteOneSpace, 1024, nullptr, X::None},  // 26-28 OneSpace Designer Modeling
    {37, 5, kKept, kNoteOneSpace, 1024, nullptr, X::None},
    {38, 5, kKept, kNoteOneSpace, 1024, nullptr, X::None},
    {1, 1, kDel, 0, 0, nullptr, X::None},  // 29-31 Pro/ENGINEER 2000i-2001
    {1, 1, kDel, 0, 0, nullptr, X::None},
    {1, 1, kDel, 0, 0, nullptr, X::None},
    {2, 1, kDel, 0, 0, nullptr, X::None},  // 32-34 Pro/ENGINEER Wildfire
    {3, 1, kDel, 0, 0, nullptr, X::None},
    {4, 1, kDel, 0, 0, nullptr, X::None},
    {5, 5, kDel, 0, 0, "SOLIDWORKS_2001", X::None},                   // 35 SolidWorks 2001
    {6, 5, kDel, kNoteSolidWorks, 1023, "SOLIDWORKS_2003", X::None},  // 36-40 SolidWorks 2003-2007
    {7, 5, kDel, kNoteSolidWorks, 1023, nullptr, X::None},
    {8, 5, kDel, kNoteSolidWorks, 1023, nullptr, X::None},
    {9, 5, kDel, kNoteSolidWorks, 1023, nullptr, X::None},
    {10, 5, kDel, kNoteSolidWorks, 1023, nullptr, X::None},
    {33, 5, kDel, 0, 0, nullptr, X::None},  // 41-43 Unigraphics NX
    {34, 5, kDel, 0, 0, nullptr, X::None},
    {35, 5, kDel, 0, 0, nullptr, X::None},
    {49, 5, kDel, 0, 0, nullptr, X::None},  // 44 ThinkDesigner 2005
    {39, 5, kDel, 0, 0, nullptr, X::None},  // 45-48 Cimatron
    {40, 5, kDel, 0, 0, nullptr, X::None},
    {41, 5, kDel, 0, 0, nullptr, X::None},
    {42, 5, kDel, 0, 0, nullptr, X::None},
    {46, 5, kDel, 0, 0, nullptr, X::None},  // 49-52 Visi-Series
    {46, 5, kDel, 0, 0, nullptr, X::None},
    {47, 5, kDel, 0, 0, nullptr, X::None},
    {48, 5, kDel, 0, 0, nullptr, X::None},
    {43, 5, kDel, 0, 0, nullptr, X::HiCad},  // 53-55 HiCAD
    {44, 5, kDel, 0, 0, nullptr, X::HiCad},
    {45, 5, kDel, 0, 0, nullptr, X::HiCad},
    {5, 5, kDel, 0, 0, nullptr, X::PicturesByPC},  // 56 Pictures by PC
    {51, 51, kDel, 0, 0, nullptr, X::None},        // 57 CADBAS
}};

constexpr int kMsgClipboard = 543;
constexpr int kMsgNoDde = 563;
constexpr int kMsgDdeCommand = 564;
constexpr int kMsgPpcDefaults = 594;
constexpr int kMsgPpc3DActivation = 608;
constexpr int kMsgBomWarning = 616;
constexpr int kMsgExportFailed = 619;
constexpr int kMsgStepHandOver = 620;
constexpr int kNoteAutoCadText = 1022;
constexpr int kNoteExportedText = 1025;
constexpr int kPpcSystem = 11;  // the conversation number of Pictures by PC, 2D and 3D
constexpr int kHiCadBooleanLimit = 18;
constexpr auto kPause = std::chrono::milliseconds(100);

constexpr const char* kAcadApplicationClass = "{8E75D911-3D21-11D2-85C4-080009A0C626}";
constexpr const char* kAcadApplicationInterface = "{8E75D910-3D21-11D2-85C4-080009A0C626}";
constexpr std::size_t kRegistryTextMax = 79;  // 80 bytes with the terminator

// Pads to eight digits, so code 5 reads "Error 0x00000005"; that is 16 characters, well within the
// buffer.
std::string hexCode(uint32_t code) {
    char text[32];
    std::snprintf(text, sizeof text, "Error 0x%08X", code);
    return text;
}

// The row of a system number; null (traced) for a number outside the table.
template <class Row, std::size_t N>
const Row* systemRow(const std::array<Row, N>& table, int number, const char* what) {
    // The sign is tested before the cast, because a negative number turned into size_t would
    // become a huge index. Callers stop on null without showing a message; only the trace tells.
    if (number >= 0 && number < static_cast<int>(N)) return &table[static_cast<std::size_t>(number)];
    trace::printf("export: no %s CAD system %d\n", what, number);
    return nullptr;
}

bool inList(int value, std::initializer_list<int> list) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

}  // namespace

const std::array<Cad2DSystem, 17>& Cad2DSystems() { return k2D; }
const std::array<Cad3DSystem, 58>& Cad3DSystems() { return k3D; }

// Only rows with the HiCad extra set their own kind aside: with 17 Boolean operations they export
// as kind 5, with 18 as kind 1.
int ExportKind(const Cad3DSystem& system, int boolOperations) {
    if (system.extra != Cad3DSystem::HiCad) return system.kind;
    return boolOperations < kHiCadBooleanLimit ? 5 : 1;
}

// These systems get clip version 1 whatever the kernel's BOM check returns, and therefore no BOM
// warning either.
bool ClipVersionOneAlways(int cad3D) { return inList(cad3D, {0, 1, 16, 17, 18, 35, 49, 50, 56, 57}); }
// For the systems listed here Export3D does not ask whether to export as a single part, and the
// collect code stays 0.
bool OffersSinglePart(int cad3D) { return !inList(cad3D, {0, 1, 49, 50, 51}); }

int SupplierRule(const std::vector<SupplierOfPart>& parts) {
    // An empty list would pass each of the tests below, since no part contradicts them, so it has
    // to leave first with 0, the code for no single part.
    if (parts.empty()) return 0;
    auto all = [&](const char* supplier, bool skipSpaces) {
        for (const auto& p : parts) {
            // Only rule 2 skips installation spaces; for rules 1 and 3 a space from another
            // supplier breaks the match.
            if (skipSpaces && p.installationSpace) continue;
            if (p.supplier != supplier) return false;
        }
        return true;
    };
    // With two parts of which one is a space, at most one real part would decide rule 2, so the
    // rule is refused. One matching part and a space give 0, while two matching parts and a space
    // give 2.
    bool twoWithSpace = parts.size() == 2 && (parts[0].installationSpace || parts[1].installationSpace);
    if (all("TIVREND", false)) return 1;
    if (all("VINSK", true) && !twoWithSpace) return 2;
    if (all("OSTREL", false)) return 3;
    return 0;
}

std::string StepHandOverText(const std::string& systemName, const std::string& fileName) {
    // Each entry ends with a newline. An empty system name leaves out its line altogether instead
    // of leaving a blank one, so the text then has two lines rather than three.
    std::string text = "STEPFILE*1.4\n";
    if (!systemName.empty()) text += systemName + "\n";
    return text + fileName + "\n";
}

// ---- The document's export

void CappDoc::ExportToCADSystem() {
    if (in.m_b3Dats)
        Export3D();
    else
        Export2D();
}

config::Store& CappDoc::noteSettings() {
    return m_exportSetup.settings ? *m_exportSetup.settings : config::store(config::Scope::User);
}

HandoverLibraries& CappDoc::handover() {
    // Made at the first hand-over and kept, so a library folder set in m_exportSetup after that
    // has no effect.
    if (!handover_) handover_ = std::make_unique<HandoverLibraries>(m_exportSetup.libraryFolder);
    return *handover_;
}

// The plain text that the desktop clipboard offers beside a clipboard form: the command text,
// the DXF bytes and the SVG picture read as text; the binary block has none.
static std::optional<std::string_view> DesktopTextForm(std::string_view format, std::string_view data) {
    // The text stops at the first NUL; without one, find returns npos and substr takes everything.
    // The result is a view into the caller's data, which must live until the clipboard has been
    // filled.
    static const std::string_view kTextForms[] = {kPpcVectorFormat, kDxfClipboardFormat, kSvgClipboardFormat};
    for (auto f : kTextForms)
        if (f == format) return data.substr(0, data.find('\0'));
    return std::nullopt;
}

// The drawing in the system's clipboard form, alone on the clipboard.
bool CappDoc::CopyDrawingToClipboard(int cad2D, const char* format) {
    if (!clipboard::available()) return false;
    std::optional<std::string> data;
    // Systems 0, 11 and 16 have formats of their own in k2D, the others that get here share the
    // block. The choice made here must agree with the row's format, because the bytes are put on
    // the clipboard under that name.
    if (cad2D == 0)
        data = CreateDrawingMetafile(m_drawing);
    else if (cad2D == 11)
        data = BuildPpcVectorText(m_drawing, in.m_astrBOM, prefs);
    else if (cad2D == 16)
        data = BuildDxfClipboardData(m_drawing);
    else
        data = BuildClipboardBlock(m_drawing, in.m_astrBOM, cad2D, prefs);
    // The data is complete before the clipboard is cleared, so a drawing that cannot be converted
    // leaves the user's earlier clipboard contents in place.
    if (!data) return false;
    clipboard::clear();
    return clipboard::setData(format, *data, DesktopTextForm(format, *data));
}

// The DDE link, made on first use; null after text 563 while DDE cannot start.
CDdeLink* CappDoc::ddeLink() {
    // A link that failed to start is kept too: later calls ask the same object again and show the
    // message again, without making a new one.
    if (!m_pDdeLink) m_pDdeLink = std::make_unique<CDdeLink>(m_exportSetup.ddeFolder);
    if (m_pDdeLink->IsInitialized()) return m_pDdeLink.get();
    ErrorBox(kMsgNoDde);
    return nullptr;
}

bool CappDoc::DdeCommand(int cadSystem, std::string_view service, std::string_view topic, std::string_view command,
                         int activationText) {
    // Each stage has its own message: ddeLink has already shown its text when it returns null, a
    // failed connection shows the system's activation text, and a command that is not executed
    // shows text 564.
    if (!ddeLink()) return false;
    if (!m_pDdeLink->Connect(cadSystem, service, topic)) {
        ErrorBox(activationText);
        return false;
    }
    if (!m_pDdeLink->Execute(command)) {
        ErrorBox(kMsgDdeCommand);
        return false;
    }
    return true;
}

// Pictures by PC: service, topic and command from its settings, else the defaults.
void CappDoc::PicturesByPCCommand(bool threeD, int activationText) {
    trace::printf("export: the window \"PicturesByPC\" is not brought forward here\n");
    if (!ddeLink()) return;
    const config::Store& machine = config::store(config::Scope::Machine);
    auto service = machine.getString(kPpcSettingsKey, "DdeApplication");
    auto topic = machine.getString(kPpcSettingsKey, threeD ? "DdeTopic3D" : "DdeTopic");
    auto command = machine.getString(kPpcSettingsKey, threeD ? "DdeCommand3D" : "DdeCommand");
    // One missing value replaces all three by the defaults, so a half-filled setting never mixes
    // with them. This is reported but does not stop the export.
    if (!service || !topic || !command) {
        ErrorBox(kMsgPpcDefaults);
        service = "PicturesByPC", topic = "Pic", command = threeD ? "Meru3D" : "MeruInsert";
    }
    // All three hold a value by now, from the settings or from the defaults, so they can be
    // dereferenced. Longer texts are cut to 79 bytes rather than refused.
    for (auto* t : {&*service, &*topic, &*command})
        if (t->size() > kRegistryTextMax) t->resize(kRegistryTextMax);
    DdeCommand(kPpcSystem, *service, *topic, *command, activationText);
}

// AutoCAD 2000/2002: the running application's active document takes the command.
void CappDoc::AutoCadCommand(const Cad2DSystem& s) {
    std::filesystem::path folder = m_exportSetup.ddeFolder;
    // An empty setup folder means the user's default one. If that cannot be found either, no
    // application can be looked up, so the user sees the same message as when none is running.
    if (folder.empty()) {
        auto f = dde::defaultFolder();
        if (!f) {
            ErrorBox(s.activationText);
            return;
        }
        folder = *f;
    }
    auto acad = dde::getActiveObject(folder, kAcadApplicationClass);
    // The object must exist before its interface is queried, since the query dereferences it; the
    // short-circuit keeps that order.
    if (!acad || !dde::queryInterface(*acad, kAcadApplicationInterface)) {
        ErrorBox(s.activationText);
        return;
    }
    dde::Reply r = dde::sendCommand(*acad, s.command);
    // The application's own error text is preferred; the code in hexadecimal stands in when the
    // reply has none.
    if (r.code != dde::kOk) ErrorBox(s.commandText, r.text.empty() ? hexCode(r.code) : r.text);
}

void CappDoc::Export2D() {
    const int cad = prefs.m_cad2D;
    const Cad2DSystem* row = systemRow(k2D, cad, "2D");
    if (!row) return;
    const Cad2DSystem& s = *row;
    // WriteMegaCadMacro shows its own message when it fails, so that branch returns silently,
    // while a clipboard failure is reported here. Either way the peer is not called until its data
    // is in place.
    if (!s.format) {
        if (!WriteMegaCadMacro(m_drawing, in.m_astrBOM, prefs, m_strMacroFile)) return;
    } else if (!CopyDrawingToClipboard(cad, s.format)) {
        ErrorBox(kMsgClipboard);
        return;
    }
    if (s.autoCadNote) ShowExportNote(noteSettings(), kNoteAutoCad, kNoteAutoCadText);
    switch (s.transport) {
    case T::None: return;
    case T::Automation: return AutoCadCommand(s);
    case T::Ts2Ac2004: handover().Ts2Ac2004Insert(); return;
    case T::PicturesByPC: return PicturesByPCCommand(false, s.activationText);
    case T::Dde: {
        std::string command = s.command;
        // The row's command holds %s as a plain placeholder, replaced by the path of the macro
        // file just written: "MacIns %s" is sent as "MacIns " and that path.
        if (!s.format) command = ReplaceAll(command, "%s", m_strMacroFile);
        DdeCommand(cad, s.service, s.topic, command, s.activationText);
        return;
    }
    }
}

// The kernel's settings for the system, its exchange text on the clipboard, and the outside
// post-processing. Success is told only when the text was written.
void CappDoc::Export3D() {
    const int cad = prefs.m_cad3D;
    const Cad3DSystem* row = systemRow(k3D, cad, "3D");
    if (!row) return;
    const Cad3DSystem& s = *row;
    // An imported STEP file is passed on as a file, so none of the kernel settings below are
    // touched. For a system without a STEP name the export ends here without a message.
    if (m_bFromSTEP) {
        if (s.stepName) StepHandOver(s.stepName);
        return;
    }
    CMRISO13584& k = *m_MRISO;
    // The kernel outlives one export, so a single-part choice from an earlier one is cleared
    // before the question is asked again.
    k.CollectAsmParts(0);
    if (k.DataType() == 2 && OffersSinglePart(cad)) {
        std::vector<SupplierOfPart> parts;
        for (int i = 0; i < k.GetSupps(); ++i) {
            const char* supplier = k.GetSupp(i);
            // A null supplier becomes an empty text, since a std::string must not be built from
            // null; it then matches none of the supplier rules.
            parts.push_back({supplier ? supplier : "", k.IsEinbauraum(i)});
        }
        int code = SupplierRule(parts);
        // The user is asked only when a supplier rule applies, and the rule's code, 1 to 3, is
        // what the kernel is given. Any other answer leaves the 0 set above.
        if (code != 0 && viewerUi().askExportAs() == ExportAs::SinglePart) k.CollectAsmParts(code);
    }
    // Both switches are turned off first, so that those of a previously chosen system do not carry
    // over; the extras below turn them on again where needed.
    k.ExportBomPoints(false);
    k.ExportAsmBomPoints(false);
    const int bomCheck = k.CheckBomInfos();
    m_nBoolOps = k.CountBoolOperations();
    // Version 260 needs both a system outside the fixed list and a BOM check of 1. The warning
    // appears only when the check alone forced version 1 in BOM mode: system 19 with a check of 0
    // warns, system 0 does not.
    if (ClipVersionOneAlways(cad) || bomCheck != 1) {
        k.ClipVersion(1);
        if (!ClipVersionOneAlways(cad) && in.m_bBOMMode) viewerUi().warningBox(loadString(kMsgBomWarning));
    } else {
        k.ClipVersion(260);
    }

    k.CADSys(s.code);
    switch (s.extra) {
    // Falls through on purpose: a system that takes the assembly's BOM points takes the parts'
    // points as well.
    case X::AsmBomPoints: k.ExportAsmBomPoints(true); [[fallthrough]];
    case X::BomPoints: k.ExportBomPoints(true); break;
    case X::Caddy:
        k.CADDYLengthPrecision(prefs.m_caddyDistancePrecision);
        k.CADDYAnglePrecision(prefs.m_caddyAnglePrecision);
        k.CADDYAutoUNION(prefs.m_caddyJoinFeatures != 0);
        break;
    default: break;
    }
    if (s.noteBit) {
        // The note shows the installation folder with forward slashes, so C:\Meru reads C:/Meru.
        std::string folder = ReplaceAll(fs::installDir().string(), "\\", "/");
        OneTimeNote(noteSettings(), s.noteBit, [&] { return ShowImportantNote(s.noteText, folder); });
    }
    // The settings made above have to precede this call, which writes the text by them. The
    // Boolean count taken earlier decides the kind for the rows with the HiCad extra.
    const bool written = k.ExportCAD(ExportKind(s, m_nBoolOps), s.deleteTemporary, false);

    // A missing library is reported once, at its first call.
    clock::sleep(kPause);
    if (handover().KIVa2pAfterExport()) {
        // Without an argument CollectAsmParts reads the code back. A value from 1 to 3 means that
        // the user chose the single part, and only then is its entry called.
        if (k.CollectAsmParts() >= 1 && k.CollectAsmParts() <= 3) {
            clock::sleep(kPause);
            handover().KIVa2pSinglePart(0);
        }
        if (s.extra == X::HiCad) handover().KIVa2pHiCad();
    }

    // After a failed export neither the note of success nor the command to the peer may follow, as
    // the peer would be told to fetch a text that was not written.
    if (!written) {
        ErrorBox(kMsgExportFailed);
        return;
    }
    ShowExportNote(noteSettings(), kNoteExported, kNoteExportedText);
    if (s.extra == X::PicturesByPC) PicturesByPCCommand(true, kMsgPpc3DActivation);
}

// An imported STEP file goes to the CAD system as itself: a copy in the user's private exchange
// folder, named on the clipboard after the system's name.
bool CappDoc::StepHandOver(const std::string& systemName) {
    // Shows text 620 with the reason and returns false, so each check below can report and leave
    // in one statement.
    auto fail = [](const std::string& why) {
        ErrorBox(kMsgStepHandOver, why);
        return false;
    };
    auto dir = fs::privateUserDir("step");
    if (!dir) return fail("no private temporary folder");
    const std::filesystem::path source = in.m_strFile;
    const std::filesystem::path copy = *dir / source.filename();
    std::error_code ec;
    // Without a file name the copy's path would be the exchange folder itself, so this is tested
    // before anything is copied.
    if (source.filename().empty() || !std::filesystem::is_regular_file(source, ec))
        return fail("no file '" + source.string() + "'");
    // A source that already lies in the exchange folder is its own copy, and copying a file onto
    // itself is an error, so that step is skipped. Otherwise an earlier copy of the same name is
    // overwritten, and copy_file sets ec afresh for the message.
    if (!std::filesystem::equivalent(source, copy, ec) &&
        !std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing, ec))
        return fail("cannot copy '" + source.string() + "'" + (ec ? ": " + ec.message() : std::string()));
    // The clipboard is filled last, so it never names a file that is not there yet. It carries the
    // bare file name without the folder.
    if (!clipboard::setText(StepHandOverText(systemName, copy.filename().string())))
        return fail("the clipboard cannot take the text");
    return true;
}

}  // namespace meru::viewer

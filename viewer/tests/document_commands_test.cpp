// The document's commands as the frame sends them: through ViewerShell to the part document,
// with the dialogs answered by a probe host and the messages caught by the headless UI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "Circle_Arc.h"
#include "PLine.h"
#include "Part.h"
#include "meru/clipboard.h"
#include "meru/config.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_shell.h"
#include "meru/viewer/viewer_ui.h"
#include "tessaron/part_call.h"

namespace meru::viewer {
namespace {

namespace fsys = std::filesystem;

const char* kLineDxf =
    "  0\nSECTION\n  2\nHEADER\n  9\n$EXTMIN\n 10\n0\n 20\n0\n 30\n0\n  9\n$EXTMAX\n 10\n10\n 20\n5\n 30\n0\n"
    "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n10\n 21\n5\n 31\n0\n  "
    "0\nENDSEC\n"
    "  0\nEOF\n";
// A plate of 20 x 10 x 5 as exchange text.
const char* kPlateText =
    "CSG\r\n1\r\n1 0 0 0\r\n0 1 0 0\r\n0 0 1 0\r\n0 0 0 1\r\n1\r\nsolid_surface\r\n0 0 1\r\nP 0 0 2.5\r\nP 20 0 2.5\r\n"
    "P 20 10 2.5\r\nP 0 10 2.5\r\nP 0 0 2.5\r\nEOC\r\n0\r\n0 0 1\r\n5\r\n\r\n99999\r\n";

class DialogHost : public DocumentHost {
public:
    std::optional<std::string> openPath;
    std::optional<SaveChoice> saveChoice;
    std::vector<int> dialogs;  // the filter string of each dialog, in order
    int drawings = 0, models = 0, exports = 0;

    std::optional<std::string> openDialog(int filter, const std::string& extension) override {
        dialogs.push_back(filter);
        EXPECT_EQ(extension, "dxf");
        return openPath;
    }
    std::optional<SaveChoice> saveDialog(int filter, const std::string&) override {
        dialogs.push_back(filter);
        return saveChoice;
    }
    void showViewDrawing() override { ++drawings; }
    void showView3D() override { ++models; }
    bool exportDrawing() override { return ++exports, true; }
};

class DocumentCommands : public ::testing::Test {
protected:
    std::optional<fs::RunFolder> run = fs::RunFolder::create("commands");
    HeadlessUi ui{true};
    ScopedViewerUi scoped{ui};
    config::Store profile{run->path() / "registry.ini"};
    DialogHost host;
    std::unique_ptr<ViewerShell> shell;
    std::unique_ptr<CappDoc> doc;
    std::string previousTmp;

    void SetUp() override {
        // The clipboard lives in the temporary folder: each test has its own.
        if (const char* tmp = std::getenv("TMPDIR")) previousTmp = tmp;
        setenv("TMPDIR", run->path().c_str(), 1);
        Tessaron_resetState();
        start({}, "rv");
    }
    // A shell and document started with the command line, as tsrnkiv wires them.
    void start(const std::vector<std::string>& args, const char* rendezvous) {
        doc.reset();
        shell.reset();
        ShellHooks hooks;
        hooks.resetDocument = [this] { doc->OnClearNormOrCL(true); };
        hooks.generationStep = [this](DocumentInput&) { doc->GenerateStep(); };
        hooks.documentCommand = [this](int id) { return doc->OnCommand(id); };
        shell = std::make_unique<ViewerShell>(hooks);
        doc = std::make_unique<CappDoc>(shell->document(), shell->prefs(), host);
        ShellOptions o;
        o.rendezvous = run->path() / rendezvous;
        o.ownPath = "/opt/meru/bin/tsrnkiv";
        o.profile = &profile;
        o.prefsFile = run->path() / "tsrnkiv.cfg";
        ASSERT_EQ(shell->InitInstance(args, o), ViewerShell::Start::First);
        shell->prefs().m_cad2D = 16;
        ui.clear();  // the note that there was no preferences file yet
    }
    void TearDown() override {
        doc.reset();
        shell.reset();
        Tessaron_resetState();
        if (previousTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previousTmp.c_str(), 1);
    }
    DocumentInput& in() { return shell->document(); }
    std::string write(const char* name, std::string_view text) {
        std::string p = (run->path() / name).string();
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // A file mode run by the generation step, as after a command file.
    void importFile(int mode, bool threeD, const std::string& path) {
        in().m_nMode = mode;
        in().m_b3Dats = threeD;
        in().m_strFile = path;
        shell->OnTimer(kGenerationTimer);
    }
    static int lines(const DrawingDocument& d) {
        int n = 0;
        for (const DrawingNode* e = d.entities; e; e = e->next) n += e->kind == 0;
        return n;
    }
};

TEST_F(DocumentCommands, OpenShowsADxfDrawingThatIsNotAResultToSave) {
    host.openPath = write("line.dxf", kLineDxf);
    ASSERT_TRUE(shell->OnCommand(kCmdFileOpen));
    EXPECT_EQ(host.dialogs, std::vector<int>{166});
    EXPECT_EQ(lines(doc->m_drawing), 1);
    EXPECT_EQ(doc->m_nKind, 0);
    EXPECT_EQ(host.drawings, 1);
    EXPECT_NEAR(doc->viewMax.x, 10, 1e-9);

    EXPECT_FALSE(shell->OnCommand(kCmdFileSave)) << "a drawing opened by the user is no result";
    EXPECT_FALSE(shell->OnCommand(kCmdExport));
    EXPECT_EQ(host.dialogs.size(), 1u);

    // A cancelled dialog keeps the drawing; an unreadable file leaves an empty drawing and no message.
    host.openPath.reset();
    EXPECT_TRUE(shell->OnCommand(kCmdFileOpen));
    EXPECT_EQ(lines(doc->m_drawing), 1);
    host.openPath = (run->path() / "missing.dxf").string();
    EXPECT_TRUE(shell->OnCommand(kCmdFileOpen));
    EXPECT_EQ(doc->m_drawing.entities, nullptr);
    EXPECT_EQ(doc->m_nKind, 0);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
}

TEST_F(DocumentCommands, SaveOfAnImportedDrawingWritesItThroughTheSaveDialog) {
    importFile(ModeDxf, false, write("line.dxf", kLineDxf));
    ASSERT_EQ(doc->m_nKind, 5);
    const auto out = run->path() / "saved.dxf";
    host.saveChoice = DocumentHost::SaveChoice{out.string(), 1};
    ASSERT_TRUE(shell->OnCommand(kCmdFileSave));
    EXPECT_EQ(host.dialogs, std::vector<int>{166});
    EXPECT_EQ(doc->m_strFileTitle, "saved");
    DrawingDocument back{};
    ASSERT_EQ(DxfReadFile(&back, out.c_str()), 0);
    EXPECT_EQ(lines(back), 1);
    DxfClearFile(&back);
    EXPECT_TRUE(shell->OnCommand(kCmdExport));
    EXPECT_EQ(host.exports, 1);
    EXPECT_TRUE(ui.messages().empty());
}

// A model read from STEP is saved as a byte copy of its file, whichever filter was chosen.
TEST_F(DocumentCommands, SaveOfAStepModelCopiesTheFileAndOffersOnlyStep) {
    const auto source = meru::testing::sourceDir() / "tools/fuzz/corpus/step_reader/cylinder.step";
    importFile(ModeStep, true, source.string());
    ASSERT_TRUE(ui.messages().empty()) << ui.messages().front();
    ASSERT_TRUE(doc->m_bFromSTEP);
    const auto out = run->path() / "copy.sat";
    host.saveChoice = DocumentHost::SaveChoice{out.string(), 2};
    ASSERT_TRUE(shell->OnCommand(kCmdFileSave));
    EXPECT_EQ(host.dialogs, std::vector<int>{195});
    EXPECT_EQ(fs::readFile(out), fs::readFile(source));
    EXPECT_FALSE(doc->m_bCSGPending);

    // Cancelling writes nothing; a folder that does not exist is reported.
    host.saveChoice.reset();
    EXPECT_TRUE(shell->OnCommand(kCmdFileSave));
    const auto nowhere = run->path() / "missing" / "copy.stp";
    host.saveChoice = DocumentHost::SaveChoice{nowhere.string(), 1};
    EXPECT_TRUE(shell->OnCommand(kCmdFileSave));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "Error writing to file '" + nowhere.string() + "' !");
}

// The clipboard import reads the exchange text into a 3D document; it is not a result of its own,
// so save and export stay disabled in a document without an earlier result.
TEST_F(DocumentCommands, ImportReadsTheClipboardAndReportsWhatDoesNotRead) {
    EXPECT_FALSE(shell->OnCommand(kCmdImport)) << "the import needs a 3D document";
    in().m_b3Dats = true;
    in().m_nMode = ModeDraw;
    ASSERT_TRUE(clipboard::setText(kPlateText));
    ASSERT_TRUE(shell->OnCommand(kCmdImport));
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_EQ(in().m_nMode, ModeNone);
    EXPECT_EQ(host.models, 1);
    EXPECT_EQ(doc->m_nKind, 0);
    EXPECT_TRUE(doc->m_bCSGPending);
    EXPECT_FALSE(doc->m_MRISO->ImportingTID());
    EXPECT_EQ(doc->m_MRISO->CSGAlg(), 1);

    const auto out = run->path() / "plate.stp";
    host.saveChoice = DocumentHost::SaveChoice{out.string(), 1};
    EXPECT_FALSE(shell->OnCommand(kCmdFileSave)) << "no result to save: disabled";
    EXPECT_TRUE(host.dialogs.empty());

    // A text that does not read: the message, then the kernel's line and fault.
    const std::pair<const char*, const char*> refused[] = {
        {"", "Error reading CAD data ! line 1: the text is empty."},
        {"CSG\r\n1\r\nnot a matrix\r\n",
         "Error reading CAD data ! line 3: the placement is 'not', not a finite number."},
    };
    for (const auto& [text, message] : refused) {
        ui.clear();
        ASSERT_TRUE(clipboard::setText(text));
        EXPECT_TRUE(shell->OnCommand(kCmdImport));
        EXPECT_EQ(ui.messages(), std::vector<std::string>{message}) << text;
    }
    // No text at all: the message alone.
    clipboard::clear();
    ui.clear();
    EXPECT_TRUE(shell->OnCommand(kCmdImport));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Error reading CAD data !"});
}

// After an imported STEP model (a result), a clipboard model is saved through the STEP/SAT dialog.
TEST_F(DocumentCommands, AClipboardModelAfterAResultIsSavedAsStepOrSat) {
    importFile(ModeStep, true, (meru::testing::sourceDir() / "tools/fuzz/corpus/step_reader/cylinder.step").string());
    ASSERT_EQ(doc->m_nKind, 5);
    ASSERT_TRUE(clipboard::setText(kPlateText));
    ASSERT_TRUE(shell->OnCommand(kCmdImport));
    EXPECT_FALSE(doc->m_bFromSTEP);
    const auto out = run->path() / "plate.sat";
    host.saveChoice = DocumentHost::SaveChoice{out.string(), 2};
    ASSERT_TRUE(shell->OnCommand(kCmdFileSave));
    EXPECT_EQ(host.dialogs, std::vector<int>{194});
    auto text = fs::readFile(out);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("body"), std::string::npos) << "an ACIS body";
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
}

// "#DXF_3D#" hands the file to the kernel's DXF import: the drawing written by ezdxf
// (tests/data/make_kernel_import_dxf.py) comes into the current part with ezdxf's counts (two
// lines, an arc and a circle, a light and a 2D polyline; the text has no kernel entity here) and
// extents; the 2D drawing is not touched. A file that does not read is reported with its name.
TEST_F(DocumentCommands, A3DDxfCommandFileGoesToTheKernelsImport) {
    const std::string dxf = (meru::testing::sourceDir() / "viewer/tests/data/kernel_import.dxf").string();
    const std::string cmd = write("cmd.txt", "#DXF_3D#\r\n" + dxf + "\r\n");
    start({"-x", cmd}, "rv2");
    EXPECT_EQ(in().m_nMode, ModeDxf);
    EXPECT_TRUE(in().m_b3Dats);
    shell->OnTimer(kGenerationTimer);
    // The text has no entity in the model: it is named.
    EXPECT_EQ(ui.messages(),
              std::vector<std::string>{"The DXF file '" + dxf +
                                       "' is imported into the model without what it cannot hold: 1 TEXT."});
    EXPECT_EQ(in().m_nMode, ModeNone);
    EXPECT_EQ(in().m_strStandard, dxf);
    EXPECT_EQ(doc->m_drawing.entities, nullptr) << "the 2D drawing is not touched";
    CMRISO13584& k = *doc->m_MRISO;
    std::map<int, int> counts;
    k.CurrentPart()->m_tdb->findGroup(10000)->forEachEntity([&](const BasisPrimitiv& e) { ++counts[e.Type()]; });
    // The 2D reader gives the light polyline (closed, three points) as its three segments.
    EXPECT_EQ(counts, (std::map<int, int>{{TYPE_LINE, 2 + 3}, {TYPE_CIRCLE_ARC, 2}, {TYPE_PLINE, 1}}));
    // The extents of the curves: their ends and points, each circle and arc sampled every degree.
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    auto enclose = [&](const CVec3& p) {
        const double v[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
    };
    k.CurrentPart()->m_tdb->findGroup(10000)->forEachEntity([&](const BasisPrimitiv& e) {
        if (const auto* arc = dynamic_cast<const Circle_Arc*>(&e)) {
            for (int a = 0; a < 360; ++a)
                if (arc->ContainsPoint(arc->PointAtAngle(a))) enclose(arc->PointAtAngle(a));
        } else if (const auto* line = dynamic_cast<const PLine*>(&e)) {
            for (int i = 0; i < line->PointCount(); ++i)
                enclose(CVec3(line->PointX(i), line->PointY(i), line->PointZ(i)));
        } else {
            enclose(e.BeginPoint());
            enclose(e.EndPoint());
        }
    });
    const double extents[6] = {-25, -5, 0, 130, 80, 0};  // as ezdxf gives them
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lo[i], extents[i], 1e-4) << i;
        EXPECT_NEAR(hi[i], extents[i + 3], 1e-4) << i;
    }
}

// DXF files in the planes, bulges and block references of the import tests: an ARC of the plane
// (0,1,0), a tilted CIRCLE, an LWPOLYLINE of the plane -Z with bulges, and a block of a line, an
// arc and a polyline with a bulge placed by a mirrored, rotated, scaled reference inside a
// rotated array of references of the plane -Z.
std::string dxfFile(const std::string& blocks, const std::string& entities, bool r2000 = false) {
    std::string s = r2000 ? "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n" : "";
    if (!blocks.empty()) s += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    return s + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}
const std::string kArcOfY = "0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n10\n50\n0\n51\n90\n210\n0\n220\n1\n230\n0\n";
// A helix: its control points lie in no plane.
const std::string kHelix =
    "0\nSPLINE\n8\n0\n71\n3\n72\n9\n73\n5\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n2\n40\n2\n40\n2\n40\n2\n"
    "10\n10\n20\n0\n30\n0\n10\n0\n20\n10\n30\n3\n10\n-10\n20\n0\n30\n6\n10\n0\n20\n-10\n30\n9\n10\n10\n20\n0\n30\n12\n";
const std::string kTiltedCircle = "0\nCIRCLE\n8\n0\n10\n1\n20\n2\n30\n3\n40\n5\n210\n1\n220\n1\n230\n1\n";
const std::string kBulges =
    "0\nLWPOLYLINE\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n90\n3\n70\n1\n38\n2\n10\n0\n20\n0\n42\n0.5\n"
    "10\n10\n20\n0\n10\n10\n20\n8\n42\n-1\n210\n0\n220\n0\n230\n-1\n";
const std::string kBlocks =
    "0\nBLOCK\n8\n0\n2\nP\n70\n0\n10\n1\n20\n2\n30\n0\n3\nP\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n0\n"
    "0\nARC\n8\n0\n10\n10\n20\n5\n30\n0\n40\n5\n50\n-90\n51\n90\n"
    "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n10\n0\n20\n0\n30\n0\n"
    "0\nVERTEX\n8\n0\n10\n0\n20\n10\n42\n0.4\n0\nVERTEX\n8\n0\n10\n10\n20\n10\n0\nVERTEX\n8\n0\n10\n10\n20\n14\n"
    "0\nSEQEND\n8\n0\n0\nENDBLK\n8\n0\n"
    "0\nBLOCK\n8\n0\n2\nQ\n70\n0\n10\n0\n20\n0\n30\n0\n3\nQ\n"
    "0\nINSERT\n8\n0\n2\nP\n10\n10\n20\n0\n30\n0\n41\n-1\n42\n1\n43\n1\n50\n45\n0\nENDBLK\n8\n0\n";
const std::string kReferences =
    "0\nINSERT\n8\n0\n2\nQ\n10\n3\n20\n4\n30\n5\n41\n1.5\n42\n1.5\n43\n1.5\n50\n90\n70\n2\n71\n2\n44\n40\n45\n30\n"
    "210\n0\n220\n0\n230\n-1\n";

// The curves of the current part, as check_world_geometry.py compares them with ezdxf's.
std::string partCurves(CMRISO13584& k) {
    std::ostringstream lines, arcs;
    lines.precision(17);
    arcs.precision(17);
    auto point = [](std::ostringstream& o, const CVec3& p) { o << "[" << p.x << "," << p.y << "," << p.z << "]"; };
    auto line = [&](const CVec3& a, const CVec3& b) {
        lines << (lines.tellp() > 0 ? "," : "") << "[" << a.x << "," << a.y << "," << a.z << "," << b.x << "," << b.y
              << "," << b.z << "]";
    };
    k.CurrentPart()->m_tdb->findGroup(10000)->forEachEntity([&](const BasisPrimitiv& e) {
        if (const auto* arc = dynamic_cast<const Circle_Arc*>(&e)) {
            const CVec3 n = arc->IsCounterClockwise() ? arc->Normal() : -arc->Normal();
            arcs << (arcs.tellp() > 0 ? "," : "") << "{\"centre\": ";
            point(arcs, arc->Center());
            arcs << ", \"radius\": " << arc->Radius() << ", \"normal\": ";
            point(arcs, n);
            arcs << ", \"start\": ";
            point(arcs, arc->BeginPoint());
            arcs << ", \"end\": ";
            point(arcs, arc->EndPoint());
            arcs << ", \"full\": " << (arc->IsFullCircle() ? "true" : "false") << "}";
        } else if (const auto* pline = dynamic_cast<const PLine*>(&e)) {
            for (int i = 0; i + 1 < pline->PointCount(); ++i)
                line({pline->PointX(i), pline->PointY(i), pline->PointZ(i)},
                     {pline->PointX(i + 1), pline->PointY(i + 1), pline->PointZ(i + 1)});
        } else {
            line(e.BeginPoint(), e.EndPoint());
        }
    });
    return "{\"lines\": [" + lines.str() + "], \"arcs\": [" + arcs.str() + "]}";
}

// "#DXF_3D#" places each curve where ezdxf places it. The ARC of the plane (0,1,0) came in from
// (10,0,0) to (0,10,0), ezdxf's from (-10,0,0) to (0,0,10); a bulge came in as a straight line;
// block references were left out while the import reported success.
TEST_F(DocumentCommands, A3DDxfImportPlacesCurvesAsEzdxfPlacesThem) {
    const fsys::path folder = run->path() / "world";
    fsys::create_directories(folder);
    const struct {
        const char* name;
        std::string dxf;
    } cases[] = {
        {"arc_y", dxfFile("", kArcOfY)},
        {"circle_tilted", dxfFile("", kTiltedCircle)},
        {"bulges_minus_z", dxfFile("", kBulges, true)},
        {"references", dxfFile(kBlocks, kReferences)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc->OnClearNormOrCL(true);
        const std::string dxf = (folder / (std::string(c.name) + ".dxf")).string();
        std::ofstream(dxf, std::ios::binary) << c.dxf;
        importFile(ModeDxf, true, dxf);
        EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
        std::ofstream(folder / (std::string(c.name) + ".json"), std::ios::binary) << partCurves(*doc->m_MRISO);
        if (std::string(c.name) == "arc_y") {
            const Circle_Arc* arc = nullptr;
            doc->m_MRISO->CurrentPart()->m_tdb->findGroup(10000)->forEachEntity(
                [&](const BasisPrimitiv& e) { arc = dynamic_cast<const Circle_Arc*>(&e); });
            ASSERT_NE(arc, nullptr);
            EXPECT_NEAR((arc->BeginPoint() - CVec3(-10, 0, 0)).Length(), 0, 1e-5);
            EXPECT_NEAR((arc->EndPoint() - CVec3(0, 0, 10)).Length(), 0, 1e-5);
        }
    }
    // The kernel keeps its placements in single precision.
    MERU_EXPECT_PYTHON_OK(
        {(meru::testing::sourceDir() / "partsif2d/tests/check_world_geometry.py").string(), folder.string(), "1e-4"});
}

// A DXF file whose geometry cannot be imported is refused with why, and nothing comes in: a block
// reference of a block the file does not define (it was left out with success), a block that
// refers to itself, a file of a text only (the kernel has no text), and a number that does not
// read whole ("1,5" was read as 1). The 2D import refuses the same, an arc outside the drawing's
// plane, which a 2D drawing cannot show, and a curve that is not planar (it was named as an arc).
TEST_F(DocumentCommands, DxfImportsThatCannotBeTakenAreRefusedWithWhy) {
    const std::string missing = dxfFile(kBlocks, "0\nINSERT\n8\n0\n2\nNOPE\n10\n0\n20\n0\n30\n0\n");
    const std::string itself = dxfFile("0\nBLOCK\n8\n0\n2\nA\n70\n0\n10\n0\n20\n0\n30\n0\n3\nA\n" + kArcOfY +
                                           "0\nINSERT\n8\n0\n2\nA\n10\n1\n20\n0\n30\n0\n0\nENDBLK\n8\n0\n",
                                       "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n30\n0\n");
    const std::string text = dxfFile("", "0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n1\nonly words\n");
    const std::string comma = dxfFile("", "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1,5\n21\n0\n31\n0\n");
    const std::string mtext = dxfFile("", "0\nMTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n1\nonly words\n");
    const struct {
        const char* name;
        std::string dxf;
        bool threeD;
        const char* why;
    } cases[] = {
        {"missing", missing, true, "block 'NOPE' is not defined"},
        {"missing", missing, false, "block 'NOPE' is not defined"},
        {"itself", itself, true, "block 'A' refers to itself (A -> A)"},
        {"text", text, true, "it holds no line, arc, circle or polyline (1 TEXT)"},
        {"comma", comma, true, "group code 11, line 16: '1,5' is not a number"},
        {"comma", comma, false, "group code 11, line 16: '1,5' is not a number"},
        {"tilted", dxfFile("", kArcOfY), false, "an arc lies in a plane other than the drawing's (normal 0, 1, 0)"},
        {"helix", dxfFile("", kHelix), false, "line 5: the curve of a SPLINE is not planar"},
        // Only what neither can hold: named (it was the bare message).
        {"mtext", mtext, false, "it holds nothing a drawing can hold (1 MTEXT)"},
        {"mtext", mtext, true, "it holds no line, arc, circle or polyline (1 MTEXT)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.threeD ? " 3D" : " 2D"));
        doc->OnClearNormOrCL(true);
        ui.clear();
        const std::string dxf = write("refused.dxf", c.dxf);
        importFile(ModeDxf, c.threeD, dxf);
        EXPECT_EQ(ui.messages(),
                  (std::vector<std::string>{"The DXF file '" + dxf + "' cannot be imported: " + c.why + ".",
                                            "Error reading DXF file '" + dxf + "' !"}));
        int entities = 0;
        doc->m_MRISO->CurrentPart()->m_tdb->findGroup(10000)->forEachEntity([&](const BasisPrimitiv&) { ++entities; });
        EXPECT_EQ(entities, 0);
        EXPECT_EQ(doc->m_drawing.entities, nullptr);
    }
    // Good files still come in: the 2D import expands the references into the drawing.
    doc->OnClearNormOrCL(true);
    ui.clear();
    importFile(ModeDxf, false, write("references.dxf", dxfFile(kBlocks, kReferences)));
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_EQ(lines(doc->m_drawing), 4);  // one line of the block in each of the four cells
}

// Files written by FreeCAD and LibreCAD come in as a drawing and as a model with their ellipses
// and splines as arcs and lines within the tolerance of the curves, held against ezdxf's reading
// of the files: nothing of them was read (a comment comes first in each), and the curves were
// lost without a word. What neither can hold is named with its count.
TEST_F(DocumentCommands, DxfFilesOfOtherCadProgramsComeInWithTheirCurves) {
    const fsys::path folder = run->path() / "cad";
    fsys::create_directories(folder);
    const struct {
        const char* file;
        bool threeD;
        const char* leftOut;  // empty: nothing is named
        const char* tolerance;
    } cases[] = {
        {"fc_curves.dxf", true, "", "0.08"},       {"fc_curves.dxf", false, "", "0.08"},
        {"fc_page.dxf", false, "", "0.04"},        {"fc_page.dxf", true, "2 SOLID or TRACE, 1 TEXT", "0.04"},
        {"lc_kin116.dxf", true, "", "0.03"},       {"lc_table_coffee.dxf", false, "", "0.46"},
        {"lc_mot.dxf", false, "1 MTEXT", "0.001"},
    };
    std::vector<std::string> args{(meru::testing::sourceDir() / "partsif2d/tests/check_cad_curves.py").string()};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.threeD ? " 3D" : " 2D"));
        doc->OnClearNormOrCL(true);
        ui.clear();
        const std::string dxf = (meru::testing::sourceDir() / "partsif2d/tests/data/cad" / c.file).string();
        importFile(ModeDxf, c.threeD, dxf);
        const std::string into = c.threeD ? "into the model" : "as a drawing";
        EXPECT_EQ(ui.messages(), *c.leftOut
                                     ? std::vector<std::string>{"The DXF file '" + dxf + "' is imported " + into +
                                                                " without what it cannot hold: " + c.leftOut + "."}
                                     : std::vector<std::string>{});
        const fsys::path ours = folder / (std::string(c.file) + (c.threeD ? ".json" : ".dxf"));
        if (c.threeD)
            std::ofstream(ours, std::ios::binary) << partCurves(*doc->m_MRISO);
        else {
            doc->m_drawing.decimals = 12;  // the coordinates with their digits
            ASSERT_EQ(DxfWriteFile(&doc->m_drawing, ours.c_str()), 0);
        }
        args.insert(args.end(), {dxf, ours.string(), c.tolerance});
    }
    MERU_EXPECT_PYTHON_OK(args);
}

TEST_F(DocumentCommands, A3DDxfFileThatDoesNotReadIsReported) {
    const std::string dxf = (run->path() / "missing.dxf").string();
    const std::string cmd = write("cmd.txt", "#DXF_3D#\r\n" + dxf + "\r\n");
    start({"-x", cmd}, "rv2");
    shell->OnTimer(kGenerationTimer);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Error reading DXF file '" + dxf + "' !"});
    EXPECT_EQ(doc->m_nKind, 5);
}

TEST_F(DocumentCommands, ClearSelectionForgetsTheStandardOnlyWithoutAMode) {
    in().m_strStandard = "DIN 912";
    in().m_nRecord = 17;
    in().m_nMode = ModeSync;
    CMRISO13584* kernel = doc->m_MRISO.get();
    EXPECT_TRUE(shell->OnCommand(kCmdClearSelection));
    EXPECT_EQ(in().m_strStandard, "DIN 912") << "a pending generation keeps everything";
    EXPECT_EQ(doc->m_MRISO.get(), kernel);

    in().m_nMode = ModeNone;
    in().m_b3Dats = true;
    EXPECT_TRUE(shell->OnCommand(kCmdClearSelection));
    EXPECT_TRUE(in().m_strStandard.empty());
    EXPECT_EQ(in().m_nRecord, -1);
    EXPECT_FALSE(in().m_b3Dats);
    EXPECT_NE(doc->m_MRISO, nullptr);

    in().m_strStandard = "DIN 912";
    in().m_bNoSelection = true;
    EXPECT_FALSE(shell->OnCommand(kCmdClearSelection)) << "option a disables the command";
    EXPECT_FALSE(shell->OnCommand(kCmdSelect));
    EXPECT_EQ(in().m_strStandard, "DIN 912");
    EXPECT_FALSE(shell->OnCommand(4711)) << "not a command of the document";
}

// With windows the exit code tells the caller about the part it takes, the last one: a failed
// mould-parts import counts until the next request, which then decides alone.
TEST_F(DocumentCommands, AFailedImportCountsOnlyUntilTheNextRequest) {
    importFile(ModeKvx, true, (run->path() / "missing" / "IOUT.KVX").string());
    EXPECT_TRUE(doc->m_bBatchFailed);
    in().m_strImportFile = write("plate.vef", kPlateText);
    importFile(ModeCadImport, true, "");
    EXPECT_FALSE(doc->m_bBatchFailed);
    EXPECT_TRUE(ui.messages().size() == 1) << "only the failed import's";
    importFile(ModeKvx, true, (run->path() / "missing" / "IOUT.KVX").string());
    EXPECT_TRUE(doc->m_bBatchFailed) << "the last request failed";
}

}  // namespace
}  // namespace meru::viewer

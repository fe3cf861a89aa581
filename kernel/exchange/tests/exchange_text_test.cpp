/*
 * Runs the engine's text export under different switches and compares the result with expected
 * strings, for single parts, assemblies and groups, with and without a leading block table. Each
 * test first sets switches and fills parts through the engine, then calls exportText, so the order
 * of those calls decides what is written. Expected texts are written with plain newlines and
 * passed through crlf, because the exported text ends its lines with CR LF. The header helper
 * skips the engine and checks the name lines of one part alone, with plain newlines. Tests with a
 * block table also read the helper files left in the exchange directory.
 */
#include <cstring>
#include <sstream>

#include "BlockDigest.h"
#include "ExchangeHeader.h"
#include "ReferenceEntities.h"
#include "meru/clock.h"
#include "vef_fixture.h"

namespace exchange_text_test {

const std::string kIdentity = "1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n";
// Twelve empty quoted texts of three characters each, so substr(0, 6) keeps the first two and
// substr(9) starts at the fourth. Tests cut out the third one this way to put a name in its place.
const std::string kEmptyInfo = "''\n''\n''\n''\n''\n''\n''\n''\n''\n''\n''\n''\n";

// The default of -1 means no number: even with NumberAsmParts on, no suffix is added to the name.
std::string header(Part& part, int number = -1) {
    std::ostringstream out;
    mriso::WritePartHeader(out, part.m_bomPoints, *part.m_cad, number);
    return out.str();
}

// Codes outside the table and the gap at 46 give NOT_DEFINED rather than a null pointer, and
// several codes may share a name, as 13 and 18 do.
TEST(CADSysName, Table) {
    CMRISO13584 engine;
    struct Case {
        int code;
        const char* name;
    } cases[] = {{0, "NOT_DEFINED"},
                 {-1, "NOT_DEFINED"},
                 {46, "NOT_DEFINED"},
                 {51, "NOT_DEFINED"},
                 {1, "PRO_ENGINEER"},
                 {2, "PRO_ENGINEER_WIDFIRE1"},
                 {5, "SOLIDWORKS"},
                 {11, "MRISO_CADDY"},
                 {12, "PLASTOR"},
                 {13, "CATIA_V5"},
                 {18, "CATIA_V5"},
                 {19, "AUTODESK_INVENTOR_5"},
                 {26, "AUTODESK_INVENTOR_6"},
                 {32, "AUTODESK_INVENTOR_2008"},
                 {45, "HICAD_2006"},
                 {47, "VISISERIES_13"},
                 {48, "VISISERIES_14"},
                 {50, "MASTERCAM-X"}};
    for (const auto& c : cases) EXPECT_STREQ(engine.CADSysName(c.code), c.name) << c.code;
}

class ExchangeText : public VefTest {};

// The same part gives three texts: code 5 writes the BOM record after the matrix, code 4 only the
// matrix, and code 1 the matrix under another keyword. The record ends with a newline of its own,
// so the empty line before 99999 is there with or without it.
TEST_F(ExchangeText, SinglePartFramesPerCode) {
    engine_->ExportBomPoints(true);
    namedBomPoint("M8");
    const std::string record =
        "30\n0 0 0\n1\n" + kEmptyInfo.substr(0, 6) + "'M8'\n" + kEmptyInfo.substr(9) + "0\n0\n0\n";
    EXPECT_EQ(exportText(5), crlf("CSG\n1\n" + kIdentity + record + "\n99999\n"));
    EXPECT_EQ(exportText(4), crlf("CSG\n1\n" + kIdentity + "\n99999\n"));  // frames only
    EXPECT_EQ(exportText(1), crlf("FEATURES\n1\n" + kIdentity + "\n99999\n"));
}

TEST_F(ExchangeText, ClipVersionsAndTheNameLine) {
    namedBomPoint("M8");
    engine_->CADSys(47);
    // Version 2 becomes the suffix *0.2 and adds the system's name line, but no part header.
    // Version 260 below becomes *1.4 and also puts the stl_name lines up to EOP before the matrix.
    engine_->ClipVersion(2);
    EXPECT_EQ(exportText(4), crlf("CSG*0.2\nVISISERIES_13\n1\n" + kIdentity + "\n99999\n"));
    engine_->ClipVersion(260);
    EXPECT_EQ(exportText(1), crlf("FEATURES*1.4\nVISISERIES_13\n1\nstl_name \"M8\"\nEOP\n" + kIdentity + "\n99999\n"));
}

TEST_F(ExchangeText, PrecisionOfThePartFrameFollowsTheTargetSystem) {
    // The translation sits in elements 12 to 14, while the text prints it as the fourth number of
    // each row, so 0.1 ends row 0.
    double placement[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.1, 2.0 / 3, 1e-7, 1};
    std::memcpy(part().m_placement, placement, sizeof placement);
    struct Case {
        int sys;
        // Twenty significant digits show the binary value of 0.1 as 0.10000000000000000555; the
        // systems with a lower precision print 0.1.
        const char* row0;
    } cases[] = {{0, "1 0 0 0.10000000000000000555"},
                 {11, "1 0 0 0.1"},
                 {12, "1 0 0 0.1"},
                 {45, "1 0 0 0.10000000000000000555"},
                 {49, "1 0 0 0.1"}};
    for (const auto& c : cases) {
        engine_->CADSys(c.sys);
        const std::string text = exportText(4);
        // "CSG", "1" and their two line ends take 3 + 2 + 1 + 2 = 8 characters, so row 0 starts at
        // 8 and runs to the next CR. This holds only while no clip version is set, since that
        // would add a name line.
        EXPECT_EQ(text.substr(8, text.find('\r', 8) - 8), c.row0) << c.sys;
    }
}

TEST_F(ExchangeText, PartHeaderNames) {
    engine_->ClipVersion(260);
    const int id = bomPoint("", "Flange Works", "Flange", "", "DIN flange", "note \"a\"", "DIN 2576");
    // The hardness is written without quotes, unlike the other mat_ values. The bare "mat_" and
    // "stl_weight" further down leave no line at all.
    engine_->INFAD_PARAM(id, 0, 0, "mat_hardness", "50 HRC", "");
    engine_->INFAD_PARAM(id, 0, 0, "mat_name", "C45", "");
    engine_->INFAD_PARAM(id, 0, 0, "mat_", "x", "");
    engine_->INFAD_PARAM(id, 0, 0, "stl_weight", "3", "");
    engine_->INFAD_PARAM(id, 0, 0, "mat_surface", "zinc", "");
    // The name joins the third and seventh texts with two semicolons, and a quote inside a text is
    // doubled. The parameters follow in the order they were added.
    EXPECT_EQ(header(part()),
              "stl_name \"Flange;;DIN 2576\"\nstl_spec_descr \"DIN flange\"\nstl_producer \"Flange Works\"\n"
              "stl_notes \"note \"\"a\"\"\"\nmat_hardness 50 HRC\nmat_name \"C45\"\nmat_surface \"zinc\"\nEOP\n");
    engine_->NumberAsmParts(true);
    // The first line is 28 characters long with its newline, and the suffix _3 makes it 30.
    EXPECT_EQ(header(part(), 3).substr(0, 30), "stl_name \"Flange;;DIN 2576_3\"\n");
    EXPECT_EQ(header(part(), -1).substr(0, 28), "stl_name \"Flange;;DIN 2576\"\n");
}

TEST_F(ExchangeText, PartHeaderChoiceOfTheBomPoint) {
    engine_->ClipVersion(260);
    struct Case {
        const char* t0;
        const char* t3;
        const char* expected;
    } cases[] = {
        {"ZLT", "Sub name", "stl_name \"Sub name\"\nEOP\n"},  // the ZLT code names the part by text 3
        {" ZLT ", "", "stl_name \"Main\"\nEOP\n"},            // ... unless text 3 is empty
        {"QVN", "Sub name", "stl_name \"Main\"\nEOP\n"},
    };
    for (const auto& c : cases) {
        // Both the CAD data and the list of points are emptied, so that a coded point of an
        // earlier case can't name the part in this one.
        engine_->CLEAR_CAD();
        part().m_bomPoints.clear();
        bomPoint(c.t0, "", "Main", c.t3, "");
        bomPoint("", "", "Later point without code", "", "");
        EXPECT_EQ(header(part()), c.expected) << c.t0;
    }
    // No point with a code: the first point; a point not fixed in the CAD database: "EOP" alone.
    engine_->CLEAR_CAD();
    part().m_bomPoints.clear();
    bomPoint("", "", "First", "", "", "", "", 0);
    bomPoint("", "", "Second", "", "");
    // The choice falls on the first point before its state is looked at, so the second point does
    // not step in when the first yields no name.
    EXPECT_EQ(header(part()), "EOP\n");
}

TEST_F(ExchangeText, InstallationSpaceNameFromTheClock) {
    engine_->ClipVersion(260);
    bomPoint("", "", "Ignored", "", "Einbauraum");
    bomPoint("", "", "Named", "", "");
    struct Case {
        int minute, second;
        uint64_t ticks;
        // Three pairs of digits: minute, second, and the first two digits of (ticks + 255) mod
        // 1000 padded to three. A single digit is doubled, so minute 7 gives 77. For ticks 999 the
        // sum 1254 leaves 254, hence 25.
        const char* name;
    } cases[] = {{0, 5, 745, "115500"},  // minute 0 gives 11; 5 s becomes 55; 745 + 255 ms gives 0 -> 00
                 {7, 42, 0, "774225"},
                 {30, 0, 500, "300075"},
                 {9, 59, 999,
                  "9959"
                  "25"}};
    for (const auto& c : cases) {
        // The integer division rounds down to 1699999200, the start of an hour in UTC, so the
        // case's minute and second are those of the resulting time.
        meru::clock::FixedClock clock(static_cast<std::time_t>(1700000000 / 3600 * 3600 + c.minute * 60 + c.second));
        clock.ticks_ = c.ticks;
        // The scoped clock is declared after the clock it refers to and is therefore destroyed
        // first; both must live through the call of header.
        mriso::ScopedKernelClock scoped(clock);
        EXPECT_EQ(header(part()), std::string("stl_name \"Einbauraum ID_") + c.name + "\"\nEOP\n")
            << c.minute << ":" << c.second;
    }
}

TEST_F(ExchangeText, AssemblyFrames) {
    engine_->DataType(2);
    engine_->ClipVersion(260);
    engine_->NumberAsmParts(true);
    namedBomPoint("Housing");
    engine_->AddPart();
    namedBomPoint("Cover");
    // This leaves a third part without a BOM point, which appears as a bare matrix with no header,
    // not even an EOP.
    engine_->AddPart();
    const std::string parts = "stl_name \"Housing_1\"\nEOP\n" + kIdentity + "\n99999\n" +
                              "stl_name \"Cover_2\"\nEOP\n" + kIdentity + "\n99999\n" + kIdentity + "\n99999\n";
    // The 2 is the data type and the 4 counts the frames: one named "empty", the two named parts
    // and the bare one. The text further down, with code 5 and an assembly record, has no "empty"
    // frame and counts 3.
    EXPECT_EQ(exportText(1), crlf("FEATURES*1.4\nNOT_DEFINED\n2\n4\nstl_name \"NOASMNAME\"\nEOP\n"
                                  "stl_name \"empty\"\nEOP\n" +
                                  kIdentity + "\n99999\n" + parts));
    engine_->CreateASMBOM("", "", "Gear unit", "", "", "GU \"7\"", "", "", "", "", "", "");
    engine_->ExportAsmBomPoints(true);
    engine_->ExportBomPoints(true);
    // The assembly's record starts with -1 and stands before the frame count. Its texts are in
    // single quotes, so the inner double quotes stay as they are, while the stl_spec_descr line
    // doubles them.
    const std::string asmRecord =
        "-1\n30\n0 0 0\n1\n''\n''\n'Gear unit'\n''\n''\n'GU \"7\"'\n''\n''\n''\n''\n''\n''\n1\n0\n0\n";
    EXPECT_EQ(exportText(5), crlf("CSG*1.4\nNOT_DEFINED\n2\n" + asmRecord +
                                  "3\nstl_name \"Gear unit\"\nstl_spec_descr \"GU \"\"7\"\"\"\nEOP\n" +
                                  "stl_name \"Housing_1\"\nEOP\n" + kIdentity + "30\n0 0 0\n1\n''\n''\n'Housing'\n" +
                                  kEmptyInfo.substr(9) + "0\n0\n0\n\n99999\n" + "stl_name \"Cover_2\"\nEOP\n" +
                                  kIdentity + "30\n0 0 0\n1\n''\n''\n'Cover'\n" + kEmptyInfo.substr(9) +
                                  "0\n0\n0\n\n99999\n" + kIdentity + "\n99999\n"));
}

TEST_F(ExchangeText, GroupBlocks) {
    engine_->ExportConnPoints(true);
    Part& p = part();
    auto system = [&](double x) {
        const int id = p.takeEntityId();
        // The id is taken before the entity is built, because the constructor needs it and INFGE2
        // later finds the entity by it.
        p.m_tdb->addEntity(std::make_unique<System>(x, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, id, 0));
        return id;
    };
    engine_->OPEN_SET(0, nullptr);
    engine_->INFGE2(system(1), 11, 1);
    // With the set closed, the next system goes to the root group, so the export has two blocks,
    // the set's before the root's.
    engine_->CLOSE_SET();
    engine_->INFGE2(system(2), 22, 1);
    const std::string first = "20\n1 0 0\n1 0 0\n0 1 0\n11\n", own = "20\n2 0 0\n1 0 0\n0 1 0\n22\n";
    // Prints the groups' actual placements with 20 digits, as the export does for this target
    // system, so the test does not depend on which placement a new set gets.
    auto placementRows = [&](const CMat4& m) {
        std::ostringstream s;
        s.precision(20);
        for (int r = 0; r < 4; ++r) s << m.M(r, 0) << ' ' << m.M(r, 1) << ' ' << m.M(r, 2) << ' ' << m.M(r, 3) << '\n';
        return s.str();
    };
    const std::string child = placementRows(p.m_cad->rootGroup()->groupAt(0)->Placement());
    const std::string root = placementRows(p.m_cad->rootGroup()->Placement());
    EXPECT_EQ(exportText(5, true), crlf("CSG\n2\n2\n" + child + first + "\n99999\n" + root + own + "\n99999\n"));

    // With a block table: each block goes through a file listed in fnm.tmp with its set number.
    engine_->ExportVEFHeader(true);
    const std::string text = exportText(5, true);
    EXPECT_TRUE(text.starts_with("VEF\r\n2\r\n2\r\n ")) << text;  // no supplier list: empty names
    auto list = mriso::ReadExchangeText(exchangeDir() / "fnm.tmp");
    ASSERT_TRUE(list);
    const int set = p.m_cad->rootGroup()->groupAt(0)->Id();
    // Each line of the list is a set number, a blank and a path. The set's line comes first and
    // the root's, numbered 0, after it, in the order of the blocks.
    EXPECT_EQ(list->substr(0, std::to_string(set).size() + 1), std::to_string(set) + " ");
    EXPECT_NE(list->find("\n0 " + exchangeDir().string() + "/tmp"), std::string::npos) << *list;
    EXPECT_NE(text.find(crlf("CSG\n2\n2\n" + child + first + "\n99999\n" + root + own + "\n99999\n")),
              std::string::npos);
    // The block files are gone, the list stays.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(exchangeDir())) files += e.path().filename() != "fnm.tmp";
    EXPECT_EQ(files, 0);
}

TEST_F(ExchangeText, BlockTableOfASinglePart) {
    engine_->ExportVEFHeader(true);
    // The checksum covers the block as exported, so the line ends must be converted before it is
    // computed.
    const std::string block = crlf(kIdentity + "\n99999\n");
    const uint32_t sum = mriso::BlockChecksum(block);
    // The digest is made from the supplier's name and the checksum as decimal text. The array
    // belongs to the caller, hence the unique_ptr. Without a supplier the table shows NULL, but
    // the digest uses an empty name.
    std::unique_ptr<char[]> digest(MD5HexDigest("", std::to_string(sum).c_str()));
    EXPECT_EQ(exportText(4), crlf("VEF\n1\nNULL " + std::to_string(sum) + " " + digest.get() + "\nCSG\n1\n") + block);

    engine_->SetSupp("ACME", false);
    std::unique_ptr<char[]> named(MD5HexDigest("ACME", std::to_string(sum).c_str()));
    EXPECT_TRUE(exportText(4).starts_with(crlf("VEF\n1\nACME " + std::to_string(sum) + " " + named.get() + "\nCSG\n")));

    // Supplier through fnm.tmp and spl.tmp: the block file's path has blanks.
    engine_->ExportFrDes(true);
    std::unique_ptr<char[]> bare(MD5HexDigest("", std::to_string(sum).c_str()));
    EXPECT_TRUE(exportText(4).starts_with(crlf("VEF\n1\n " + std::to_string(sum) + " " + bare.get() + "\nCSG\n")));
    // The line numbered 0 matches the part's entry, although another line comes first, and the
    // name is read to the end of its line, blanks included.
    ASSERT_TRUE(mriso::WriteExchangeText(exchangeDir() / "spl.tmp", "3 Other\n0 Meru Parts GmbH\n"));
    std::unique_ptr<char[]> found(MD5HexDigest("Meru Parts GmbH", std::to_string(sum).c_str()));
    EXPECT_TRUE(
        exportText(4).starts_with(crlf("VEF\n1\nMeru Parts GmbH " + std::to_string(sum) + " " + found.get() + "\n")));
}

TEST_F(ExchangeText, AssemblyBlockTable) {
    engine_->ExportVEFHeader(true);
    engine_->DataType(2);
    // The supplier is set before AddPart and so belongs to the first part, whatever its text says.
    // Both parts give the same block and checksum, so their rows differ only in name and digest.
    engine_->SetSupp("Second", false);
    engine_->AddPart();
    const std::string text = exportText(4);
    const std::string block = crlf(kIdentity + "\n99999\n");
    const std::string sum = std::to_string(mriso::BlockChecksum(block));
    std::unique_ptr<char[]> empty(MD5HexDigest("", sum.c_str()));
    std::unique_ptr<char[]> named(MD5HexDigest("Second", sum.c_str()));
    EXPECT_EQ(text, crlf("VEF\n2\n2\nSecond " + sum + " " + named.get() + "\nNULL " + sum + " " + empty.get() +
                         "\nCSG\n2\n2\n") +
                        block + block);
}

TEST_F(ExchangeText, UnreachableBlockFilesFailWithoutOutput) {
    engine_->ExportVEFHeader(true);
    // Adds group read and leaves the owner's rights as they were, so the export fails because of
    // the directory's mode and not for want of access.
    std::filesystem::permissions(exchangeDir(), std::filesystem::perms::group_read, std::filesystem::perm_options::add);
    const auto file = folder_->path() / "out.vef";
    EXPECT_FALSE(engine_->ExportCADtoFile(4, file.c_str(), false));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ExchangeText, EmptyDatabasesAndOtherDataTypes) {
    EXPECT_EQ(exportText(5, true), crlf("CSG\n2\n0\n"));  // no set, no entity: no block
    engine_->ExportVEFHeader(true);
    EXPECT_EQ(exportText(5, true), crlf("VEF\n2\n0\nCSG\n2\n0\n"));
    // The list is written even when there are no blocks: an empty file, not a missing one.
    EXPECT_EQ(meru::fs::readFile(exchangeDir() / "fnm.tmp"), "");
    engine_->ExportVEFHeader(false);
    engine_->DataType(3);
    EXPECT_EQ(exportText(5), crlf("CSG\n"));
}

}  // namespace exchange_text_test

/*
 * Checks how the launcher gets its settings and what it derives from them. readSettings takes the
 * file in the data folder, copying the template from the ship folder when there is none, and fills
 * a Settings whose folders then decide the paths of text and data files. The fixture tests work on
 * real files in a run folder; the user code, field and path tests need no files. Failure cases
 * also check that earlier values survive.
 */
#include "launcher/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "meru/fs.h"

namespace meru::launcher {
namespace {

// The temporary stream closes at the end of the statement, so the bytes are on file before the
// next call reads them. It makes no folder: the parent must exist.
void writeText(const stdfs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::string fullTemplate() {
    return "E,language\r\n0,line2\r\n1,dialog\r\n0,bom\r\n1,log\r\n6,six\r\n0,abs\r\n"
           "hd\\,f1\r\nhg\\,f2\r\nhl\\,f3\r\nlib\\,f4\r\ntexts\\,f5\r\nf6\\,f6\r\nf7\\,f7\r\n"
           "f8\\,f8\r\nparts\\,f9\r\n0,l17\r\nx,l18\r\n0,l19\r\n0,l20\r\n";
}

struct SettingsFixture : ::testing::Test {
    void SetUp() override {
        run = meru::fs::RunFolder::create("launcher");
        ASSERT_TRUE(run);
        data = run->path() / "data";
        ship = run->path() / "ship";
        // Only the ship folder is made here; the data folder is left out, so readSettings has to
        // create it before it can copy the template.
        stdfs::create_directories(ship);
    }
    std::optional<meru::fs::RunFolder> run;
    stdfs::path data, ship;
};

TEST_F(SettingsFixture, TemplateIsCopiedOnFirstUseAndReadAfterwards) {
    writeText(ship / "KAVEXINI3D.KVX", fullTemplate());
    Settings s;
    SettingsFiles files{data, ship, std::string("abc")};
    ASSERT_EQ(readSettings(files, s).result, kOk);
    EXPECT_EQ(meru::fs::readFile(data / "KAVEXINI3D.abc"), fullTemplate());
    EXPECT_EQ(s.languageLetter, 'E');
    EXPECT_EQ(s.placementDialog, 1);
    EXPECT_TRUE(s.logOn);
    EXPECT_EQ(s.folders[5], data / "texts/");
    EXPECT_EQ(s.folders[9], data / "parts/");
    EXPECT_TRUE(s.missingLines.empty());
    EXPECT_EQ(interfaceTextPath(s), data / "texts/HTTXTDLE.KVX");
    EXPECT_EQ(errorTextPath(s), data / "texts/HTERRDLE.KVX");

    // A later run reads the user's copy, not the template.
    writeText(data / "KAVEXINI3D.abc", "D,language\r\n");
    // With the template emptied, a result of D can come from the user's copy alone.
    writeText(ship / "KAVEXINI3D.KVX", "");
    ASSERT_EQ(readSettings(files, s).result, kOk);
    EXPECT_EQ(s.languageLetter, 'D');
}

TEST_F(SettingsFixture, MissingLinesTakeDefaultsAndAreReported) {
    writeText(ship / "KAVEXINI3D.KVX", "E,l1\r\n0,l2\r\n1,l3\r\n");
    Settings s;
    ASSERT_EQ(readSettings({data, ship, std::nullopt}, s).result, kOk);
    EXPECT_TRUE(stdfs::exists(data / "KAVEXINI3D.KVX"));
    EXPECT_EQ(s.placementDialog, 1);
    EXPECT_FALSE(s.logOn);  // line 5 missing: not line 3's value
    EXPECT_EQ(s.bomLogSwitch, 0);
    EXPECT_EQ(s.line6, 6);
    ASSERT_EQ(s.missingLines.size(), 17u);
    EXPECT_EQ(s.missingLines.front(), 4);
    EXPECT_EQ(s.missingLines.back(), 20);
}

TEST_F(SettingsFixture, AbsoluteFoldersAreTakenAsWritten) {
    std::string t = fullTemplate();
    t.replace(t.find("0,abs"), 5, "1,abs");
    t.replace(t.find("texts\\,"), 7, "/opt/kvx/texts\\,");
    writeText(ship / "KAVEXINI3D.KVX", t);
    Settings s;
    ASSERT_EQ(readSettings({data, ship, std::nullopt}, s).result, kOk);
    EXPECT_EQ(s.folders[5], stdfs::path("/opt/kvx/texts/"));
}

TEST_F(SettingsFixture, MissingOrEmptyTemplateFailsWithThePath) {
    Settings s;
    s.languageLetter = 'X';
    SettingsResult r = readSettings({data, ship, std::nullopt}, s);
    EXPECT_EQ(r.result, kOpenFailed);
    EXPECT_NE(r.message.find((ship / "KAVEXINI3D.KVX").string()), std::string::npos);
    EXPECT_EQ(s.languageLetter, 'X');  // kept

    // An empty template gets further than a missing one: the error is now a failed read, and it
    // names the file in the data folder, not the template.
    writeText(ship / "KAVEXINI3D.KVX", "");
    r = readSettings({data, ship, std::nullopt}, s);
    EXPECT_EQ(r.result, kReadFailed);
    EXPECT_EQ(r.message, "\n\n ERROR READING > " + (data / "KAVEXINI3D.KVX").string() + " <  !");
    EXPECT_EQ(s.languageLetter, 'X');
}

TEST(LauncherUserCode, OnlyLettersDigitsAndUnderscore) {
    struct Case {
        const char* value;
        std::optional<std::string> code;
    };
    // A code has at most three characters, so "a_1xyz" becomes "a_1". A forbidden character
    // refuses the whole value: "a." gives no code rather than "a".
    const Case cases[] = {{nullptr, std::nullopt}, {"", std::nullopt},   {"abc", "abc"},
                          {"a_1xyz", "a_1"},       {"ab", "ab"},         {"../", std::nullopt},
                          {"a/b", std::nullopt},   {"a.", std::nullopt}, {"a b", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(userCodeFrom(c.value), c.code) << (c.value ? c.value : "(null)");
    EXPECT_EQ(userExtension(std::nullopt), "KVX");
}

TEST(LauncherFields, IntegersAndCommaLines) {
    EXPECT_EQ(readInt("  -12x"), -12);
    EXPECT_EQ(readInt("+7"), 7);
    EXPECT_EQ(readInt("abc"), 0);
    EXPECT_EQ(readInt(""), 0);
    // A number too large for an int stops at the largest int instead of wrapping round.
    EXPECT_EQ(readInt("99999999999"), 2147483647);
    // The second argument limits the number of fields: the third, "c", is dropped, not joined to
    // "b". A line with fewer fields gives a shorter vector, so check its size before indexing.
    EXPECT_EQ(splitCommaLine("a,b,c\r\n", 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitCommaLine(",x", 2), (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(splitCommaLine("only\n", 3), (std::vector<std::string>{"only"}));
}

TEST_F(SettingsFixture, InterfaceTextIndexesOutsideTheTableAreRefused) {
    writeText(run->path() / "t.KVX",
              "0,zero\r\n100,hundred\r\n101,beyond\r\n-1,negative\r\nx,bad\r\n1,first\r\n1,second\r\n\r\n");
    InterfaceTexts t;
    ASSERT_EQ(t.load(run->path() / "t.KVX"), kOk);
    EXPECT_EQ(t.text(0), "zero");
    EXPECT_EQ(t.text(100), "hundred");
    EXPECT_EQ(t.text(1), "second");
    EXPECT_EQ(t.text(101), "");
    EXPECT_EQ(t.text(-1), "");
    EXPECT_EQ(t.text(30), "");
    // Refused are 101, -1 and x. The blank last line is not counted, and the second text for index
    // 1 replaces the first.
    EXPECT_EQ(t.rejected().size(), 3u);
    EXPECT_EQ(t.load(run->path() / "missing.KVX"), kOpenFailed);
    // A load that cannot open its file leaves the loaded texts in place.
    EXPECT_EQ(t.text(0), "zero");
}

TEST(LauncherDataFiles, PathByKind) {
    Settings s;
    for (int k = 0; k < 10; ++k) s.folders[k] = "/f" + std::to_string(k);
    EXPECT_EQ(dataFilePath(2, "x", "", s, std::nullopt), stdfs::path("/f3/HLx"));
    // For this kind the user code takes the place of the extension passed in, while kind 2 above
    // puts HL before the name.
    EXPECT_EQ(dataFilePath(7, "IOUT", "KVX", s, std::string("abc")), stdfs::path("/f0/IOUT.abc"));
    EXPECT_EQ(dataFilePath(7, "IOUT", "KVX", s, std::nullopt), stdfs::path("/f0/IOUT.KVX"));
    EXPECT_EQ(dataFilePath(11, "part", "sat", s, std::nullopt), stdfs::path("/f9/part.sat"));
    EXPECT_EQ(dataFilePath(0, "x", "", s, std::nullopt), std::nullopt);
    EXPECT_EQ(dataFilePath(12, "x", "", s, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace meru::launcher

// The export onto the clipboard, the kept copy of the last text and the outside converter.
#include <chrono>
#include <fstream>
#include <thread>

#include "meru/clipboard.h"
#include "meru/ui.h"
#include "vef_fixture.h"

namespace {

class ExportCAD : public VefTest {
protected:
    // The base goes first because it provides folder_, under which the home directory and the
    // machine settings are placed.
    void SetUp() override {
        VefTest::SetUp();
        home_ = folder_->path() / "home";
        std::filesystem::create_directory(home_);
        setenv("MERU_HOME", home_.c_str(), 1);
        const auto ini = folder_->path() / "machine.ini";
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before anything reads it. The blank in Directory is there for the converter's
        // argument test.
        std::ofstream(ini) << "[Software\\Meru\\Tessaron-KIV]\nDirectory=/opt/meru dir\ncbDir=/srv/cb\n";
        setenv("MERU_MACHINE_CONFIG", ini.c_str(), 1);
        previousSink_ = mriso::SetMessageSink(&sink_);
    }
    void TearDown() override {
        // The sink is a member of the fixture, so the previous one must be back before the fixture
        // goes.
        mriso::SetMessageSink(previousSink_);
        VefTest::TearDown();
    }
    // A converter that writes its arguments, one a line, next to itself.
    std::filesystem::path fakeConverter() {
        const auto program = home_ / "Meru2CadBas";
        // The script writes under a temporary name and renames the result when done, so a test
        // waiting for the .args file never reads half of it.
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                                  "mv \"$0.args.tmp\" \"$0.args\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return home_ / "Meru2CadBas.args";
    }
    static std::string waitForFile(const std::filesystem::path& file) {
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return meru::fs::readFile(file).value_or("<none>");
    }

    std::filesystem::path home_;
    meru::ui::RecordingSink sink_;
    meru::ui::Sink* previousSink_ = nullptr;
};

TEST_F(ExportCAD, TextGoesToTheClipboardAndTheKeptCopy) {
    ASSERT_TRUE(engine_->ExportCAD(5, false, false));
    const std::string expected = crlf("CSG\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n\n99999\n");
    EXPECT_EQ(meru::clipboard::text(), expected);
    EXPECT_EQ(meru::fs::readFile(exchangeDir() / "MRtmp.tid"), expected);
    int tempFiles = 0;
    // Counts only names that begin with "tmp", so MRtmp.tid is left out.
    for (const auto& e : std::filesystem::directory_iterator(exchangeDir()))
        tempFiles += e.path().filename().string().rfind("tmp", 0) == 0;
    EXPECT_EQ(tempFiles, 1);  // kept when not asked to delete

    // Removed so that the later check shows whether the second export writes it again.
    std::filesystem::remove(exchangeDir() / "MRtmp.tid");
    ASSERT_TRUE(engine_->ExportCAD(1, true, false));
    EXPECT_EQ(meru::clipboard::text()->substr(0, 10), "FEATURES\r\n");
    EXPECT_FALSE(std::filesystem::exists(exchangeDir() / "MRtmp.tid"));
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(ExportCAD, ConverterGetsItsArgumentsWithoutAShell) {
    const auto args = fakeConverter();
    // Code 51 starts the converter. The directory with a blank arrives as a single argument, on
    // one line of the recorded file.
    ASSERT_TRUE(engine_->ExportCAD(51, true, false));
    EXPECT_EQ(waitForFile(args), "-if\n/opt/meru dir/t2c01.mn\n-of\n/srv/cb/Meru2CadBas.mn\n");
    EXPECT_TRUE(meru::clipboard::text());
}

TEST_F(ExportCAD, OtherKindsStartNoConverter) {
    const auto args = fakeConverter();
    ASSERT_TRUE(engine_->ExportCAD(5, true, false));
    // Gives a converter started by mistake time to leave its file; without the wait the check
    // could pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(args));
}

TEST_F(ExportCAD, MissingConverterFailsWithAMessage) {
    // No script was put into the home directory here, so the program can't be found.
    EXPECT_FALSE(engine_->ExportCAD(51, true, false));
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_NE(sink_.messages[0].text.find("Meru2CadBas"), std::string::npos);
    EXPECT_TRUE(meru::clipboard::text());  // the text is there all the same
}

TEST_F(ExportCAD, FailedExportLeavesTheClipboardAlone) {
    ASSERT_TRUE(meru::clipboard::setText("earlier"));
    engine_->ExportVEFHeader(true);
    // Group read on the exchange directory makes the export with a block table fail, before the
    // clipboard is touched.
    std::filesystem::permissions(exchangeDir(), std::filesystem::perms::group_read, std::filesystem::perm_options::add);
    EXPECT_FALSE(engine_->ExportCAD(5, true, false));
    EXPECT_EQ(meru::clipboard::text(), "earlier");
}

}  // namespace

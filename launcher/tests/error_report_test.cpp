#include "launcher/error_report.h"

#include <gtest/gtest.h>

#include "meru/fs.h"
#include "meru/ui.h"

namespace meru::launcher {
namespace {

// The box of an error number: the file's line, the fallback texts 1 and 30 of the interface
// texts, and built-in texts naming the error and its file when the outside module's texts are
// missing.
TEST(LauncherErrorReport, BoxByNumber) {
    auto run = meru::fs::RunFolder::create("launcher");
    ASSERT_TRUE(run);
    const stdfs::path file = run->path() / "HTERRDLE.KVX";
    ASSERT_TRUE(meru::fs::writeFileAtomic(
        file, "\r\n5,Five,Fifth\r\n51,File error,Cannot open\r\n051,Later,Not taken\r\n60,Short\r\n"));
    const stdfs::path textsFile = run->path() / "HTTXTDLE.KVX";
    ASSERT_TRUE(meru::fs::writeFileAtomic(textsFile, "1,KAVEX,\r\n30,Unknown error\r\n"));
    InterfaceTexts texts, none;
    ASSERT_EQ(texts.load(textsFile), kOk);

    struct Case {
        int number;
        const InterfaceTexts* texts;
        stdfs::path file;
        ErrorBox box;
    } cases[] = {
        {51, &texts, file, {"File error", "Cannot open /x/IOUT.KVX"}},
        {60, &texts, file, {"Short", " /x/IOUT.KVX"}},
        {0, &texts, file, {"KAVEX", "Unknown error"}},  // the empty line is no error 0
        {52,
         &none,
         file,
         {"kavex3dV80", "Error 52: /x/IOUT.KVX\n\n(The error texts '" + file.string() + "' have no text for it.)"}},
        {51,
         &texts,
         run->path() / "missing.KVX",
         {"kavex3dV80", "Error 51: The file '/x/IOUT.KVX' cannot be opened.\n\n(The error texts '" +
                            (run->path() / "missing.KVX").string() + "' cannot be read.)"}},
        {40,
         &none,
         run->path() / "missing.KVX",
         {"kavex3dV80", "Error 40: Not enough memory for /x/IOUT.KVX.\n\n(The error texts '" +
                            (run->path() / "missing.KVX").string() + "' cannot be read.)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const ErrorBox b = errorBox(c.number, "/x/IOUT.KVX", c.file, *c.texts);
        EXPECT_EQ(b.caption, c.box.caption);
        EXPECT_EQ(b.text, c.box.text);
    }

    // Shown with the stop icon and OK alone, also without the error texts.
    meru::ui::RecordingSink sink;
    meru::ui::ScopedSink scoped(sink);
    reportError(51, "/x/IOUT.KVX", file, texts);
    reportError(51, "/x/IOUT.KVX", run->path() / "missing.KVX", texts);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].kind, meru::ui::Kind::Error);
    EXPECT_EQ(sink.messages[0].buttons, meru::ui::Buttons::Ok);
    EXPECT_EQ(sink.messages[1].buttons, meru::ui::Buttons::Ok);
}

}  // namespace
}  // namespace meru::launcher

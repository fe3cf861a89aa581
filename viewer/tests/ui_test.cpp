#include <gtest/gtest.h>

#include <cstdio>

#include "meru/fs.h"
#include "meru/viewer/batch_ui.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"

using namespace meru::viewer;

namespace {

TEST(HeadlessUi, AnswersFromScriptAndJournalsEveryCall) {
    HeadlessUi ui(true);
    ASSERT_TRUE(ui.loadScript("# answers\nvalue 31.5\nchoice 2\n\ncancel\n"));
    ValueDialog v;
    v.prompt = "Diameter";
    v.ruleText = "[1:100/R10]";
    v.defaultText = "1";
    EXPECT_EQ(ui.askValue(v), std::optional<std::string>("31.5"));
    ChoiceDialog c;
    c.prompt = "Form";
    c.texts = {"A", "B"};
    EXPECT_EQ(ui.askChoice(c), std::optional<int>(1));
    EXPECT_EQ(ui.askValue(v), std::nullopt);
    EXPECT_EQ(ui.unanswered(), 0);
    EXPECT_EQ(ui.journal()[0], "dialog 106 prompt=Diameter rule=[1:100/R10] default=1 -> 31.5");
    EXPECT_EQ(ui.journal()[1], "dialog 104 prompt=Form choices=A|B -> 2");
    EXPECT_EQ(ui.journal()[2], "dialog 106 prompt=Diameter rule=[1:100/R10] default=1 -> cancel");
}

TEST(HeadlessUi, StrictModeReportsUnansweredDialogsWithoutBlocking) {
    HeadlessUi strict(true);
    ChoiceDialog c;
    c.texts = {"A"};
    EXPECT_EQ(strict.askChoice(c), std::nullopt);
    EXPECT_EQ(strict.unanswered(), 1);
    EXPECT_EQ(strict.linesWith("error:").size(), 1u);
    // A value answer is not taken for a choice.
    strict.push(ScriptAnswer::value("x"));
    EXPECT_EQ(strict.askChoice(c), std::nullopt);
    EXPECT_EQ(strict.unanswered(), 2);
    // Out-of-range choice.
    HeadlessUi lax(false);
    lax.push(ScriptAnswer::choice(5));
    EXPECT_EQ(lax.askChoice(c), std::nullopt);
    EXPECT_EQ(lax.unanswered(), 1);
    HeadlessUi quiet(false);
    EXPECT_EQ(quiet.askChoice(c), std::nullopt);
    EXPECT_EQ(quiet.unanswered(), 0);
}

TEST(HeadlessUi, ScriptSyntaxErrorsLoadNothing) {
    HeadlessUi ui;
    EXPECT_FALSE(ui.loadScript("value 1\nchoice zero\n"));
    EXPECT_FALSE(ui.loadScript("choice 0\n"));
    EXPECT_FALSE(ui.loadScript("launch\n"));
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    EXPECT_TRUE(ui.loadScript("note hide\nvalue  two words \n"));
    EXPECT_FALSE(ui.importantNote("Read this"));
    ValueDialog v;
    EXPECT_EQ(ui.askValue(v), std::optional<std::string>(" two words"));
}

TEST(HeadlessUi, JournalFileAndMessages) {
    auto run = meru::fs::RunFolder::create("viewer-ui");
    ASSERT_TRUE(run);
    HeadlessUi ui;
    ASSERT_TRUE(ui.setJournalFile(*run / "journal.txt"));
    ui.messageBox("line1\nline2");
    ui.statusText("ready");
    auto text = meru::fs::readFile(*run / "journal.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "message: line1\\nline2\nstatus: ready\n");
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"line1\nline2"});
}

TEST(HeadlessUi, ScopedInstallRestoresTheDefault) {
    IViewerUi* before = &viewerUi();
    {
        HeadlessUi ui;
        ScopedViewerUi scoped(ui);
        EXPECT_EQ(&viewerUi(), &ui);
    }
    EXPECT_EQ(&viewerUi(), before);
}

}  // namespace

#include "meru/ui.h"
#include "meru/viewer/routines.h"

namespace {

TEST(DefaultUi, MessagesReachThePlatformSinkAndQuestionsAreCancelled) {
    meru::ui::RecordingSink sink;
    meru::ui::ScopedSink scoped(sink);
    meru::viewer::ErrorBox(579, "cmd.txt");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Direct access file faulty: 'cmd.txt'");
    EXPECT_EQ(sink.messages[0].caption, "Tessaron-KIV");
    EXPECT_EQ(meru::viewer::viewerUi().askChoice({}), std::nullopt);
    EXPECT_EQ(meru::viewer::viewerUi().askValue({}), std::nullopt);
}

}  // namespace

namespace {

// What a run without windows writes where progress goes, and what it keeps to print at its end.
struct BatchUiRun {
    std::string progress;
    std::vector<std::string> shown;
};

BatchUiRun runBatchUi(bool terminal) {
    std::FILE* f = std::tmpfile();
    BatchUiRun r;
    {
        BatchUi ui(true, terminal ? f : nullptr);
        ui.progress("Importing data", 5);
        ui.progress("Importing data", 5);
        ui.progress("Importing data", 6);
        ui.statusText({});                                            // the import's end: the idle text
        ui.statusText(loadString(msg::IdleStatus));                   // the window's hint
        ui.statusText("Error in parameter file for part creation!");  // a fault, shown as a message
        ui.progress("Importing data", 100);                           // still on the line when the run ends
        r.shown = ui.shown();
    }
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) r.progress += static_cast<char>(c);
    std::fclose(f);
    return r;
}

// A run without windows has no status bar: progress goes to a terminal as one line rewritten in
// place and cleared at its end, to a log not at all; the window's hint is never shown, and a
// fault the window shows in its status bar becomes a message.
TEST(BatchUi, ProgressOnlyOnATerminalAndNoStatusBarText) {
    const std::vector<std::string> shown = {"message: Error in parameter file for part creation!"};
    const BatchUiRun onTerminal = runBatchUi(true);
    EXPECT_EQ(onTerminal.progress,
              "\rImporting data... 5%\033[K\rImporting data... 6%\033[K\r\033[K"
              "\rImporting data... 100%\033[K\r\033[K");
    EXPECT_EQ(onTerminal.shown, shown);
    const BatchUiRun inALog = runBatchUi(false);
    EXPECT_EQ(inALog.progress, "");
    EXPECT_EQ(inALog.shown, shown);
}

}  // namespace

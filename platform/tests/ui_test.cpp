/*
 * Checks message boxes answered by a recording sink and by the default one, the fatal exit, and
 * the trace recorder, all without a user at the screen.
 */
#include "meru/trace.h"
#include "meru/ui.h"

#include <gtest/gtest.h>

using namespace meru;

TEST(Ui, RecordingSinkRecordsAndAnswersFromItsQueue) {
    ui::RecordingSink rec;
    ui::ScopedSink scope(rec);
    rec.answers = {ui::Answer::No};
    EXPECT_EQ(ui::messageBox("Save?", "Viewer", ui::Kind::Question, ui::Buttons::YesNo), ui::Answer::No);
    // The one queued answer is used up, so the answer now follows from the buttons: Ok here, Yes
    // for the YesNoCancel box below.
    EXPECT_EQ(ui::messageBox("Done"), ui::Answer::Ok);
    EXPECT_EQ(ui::messageBox("Again?", "", ui::Kind::Question, ui::Buttons::YesNoCancel), ui::Answer::Yes);
    ASSERT_EQ(rec.messages.size(), 3u);
    EXPECT_EQ(rec.messages[0].caption, "Viewer");
    EXPECT_EQ(rec.messages[1].text, "Done");
}

TEST(Ui, DefaultSinkNeverBlocks) {
    EXPECT_EQ(ui::messageBox("printed on stderr", "test", ui::Kind::Warning, ui::Buttons::OkCancel), ui::Answer::Ok);
}

TEST(UiDeathTest, FatalShowsTheTextAndEndsWithCodeOne) {
    // EXPECT_EXIT runs the call in a child process, so the test program survives it, and matches
    // the text against the child's stderr.
    EXPECT_EXIT(ui::fatal("Fatal error in ISO13584 dll"), ::testing::ExitedWithCode(1), "Fatal error in ISO13584 dll");
}

TEST(Trace, RecorderSeesFormattedTexts) {
    std::vector<std::string> seen;
    auto previous = trace::setRecorder([&](std::string_view t) { seen.emplace_back(t); });
    trace::printf("PNT_INTERSECTION_2_ENT: unable to find %i or %i", 3, 4);
    // The recorder holds a reference to the local vector, so it must be replaced before the test
    // returns.
    trace::setRecorder(previous);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "PNT_INTERSECTION_2_ENT: unable to find 3 or 4");
}

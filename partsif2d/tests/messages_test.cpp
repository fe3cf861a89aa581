// Message lists: exact lines, order, levels, accumulation over sessions, and the error latch.
#include <string>

#include "session.h"

namespace {

using Messages = Session;

// Copies the joined text into a string, so the result stays valid after the library frees its own.
// No text gives an empty string.
std::string fetch() {
    char* text = nullptr;
    vdapsCatGetErrorText(&text);
    return text ? text : "";
}

// The kinds are reported out of list order on purpose of the checks: 7, 5, 98, 38 go in, and 5,
// 38, 98, 7 must come out.
void reportOneOfEach() {
    TsKrnlReport(tl::Message, 7, "MsgSource");
    TsKrnlReport(tl::Error, 5, "LIN2PT");
    TsKrnlReport(tl::Warning, 98, "TsKrnlSet");
    TsKrnlReport(tl::Fatal, 38, "TsKrnlGetpktENT");
}

TEST_F(Messages, LinesCarryTheKindWordAndTheNameOnly) {
    reportOneOfEach();
    const auto lines = TsKrnlPendingMessages();
    // Errors come first, then warnings, then messages, each kind in the order reported. A fatal
    // report is listed among the errors, after the earlier error.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "  Error in LIN2PT");
    EXPECT_EQ(lines[1].text, "  Error in TsKrnlGetpktENT");  // a fatal report reads "Error"
    EXPECT_EQ(lines[2].text, "Warning in TsKrnlSet");
    EXPECT_EQ(lines[3].text, "Message in MsgSource");
    EXPECT_EQ(numbers(), (std::vector<int>{5, 38, 98, 7}));
}

TEST_F(Messages, JoiningFiltersByLevelAndKeepsOrder) {
    struct Case {
        int level;
        std::string text;
    };
    // Every joined line ends in a carriage return and line feed, the last one too.
    const std::string all =
        "  Error in LIN2PT\r\n  Error in TsKrnlGetpktENT\r\nWarning in TsKrnlSet\r\nMessage in MsgSource\r\n";
    const Case cases[] = {
        {2, "  Error in LIN2PT\r\n  Error in TsKrnlGetpktENT\r\n"},
        {1, "  Error in LIN2PT\r\n  Error in TsKrnlGetpktENT\r\nWarning in TsKrnlSet\r\n"},
        {0, all},
        {-4, all},
        {3, ""},
    };
    for (const auto& c : cases) {
        // The joined text outlives TsKrnlReset, so it is freed separately or the rows would add
        // up. The level is set after the reports and before joining: it filters what is joined,
        // not what is recorded.
        vdapsCatGetErrorText(nullptr);
        TsKrnlReset();
        reportOneOfEach();
        TsKrnlSetMessageLevel(c.level);
        TsKrnlJoinMessages();
        TsKrnlFreeMessages();
        EXPECT_EQ(fetch(), c.text) << "level " << c.level;
    }
}

TEST_F(Messages, TextAccumulatesOverSessionsUntilFreed) {
    TsKrnlReport(tl::Error, 56, "LIN2PT");
    TsKrnlJoinMessages();
    TsKrnlFreeMessages();
    TsKrnlReset();
    TsKrnlReport(tl::Warning, 99, "TsKrnlCheckSet");
    TsKrnlJoinMessages();
    TsKrnlFreeMessages();
    char* text = nullptr;
    EXPECT_EQ(vdapsCatGetErrorText(&text), 1);
    EXPECT_STREQ(text, "  Error in LIN2PT\r\nWarning in TsKrnlCheckSet\r\n");
    // A null argument frees the text and still returns 1, as there was text to free. The next call
    // finds none, returns 0 and sets the pointer to null.
    EXPECT_EQ(vdapsCatGetErrorText(nullptr), 1);
    EXPECT_EQ(vdapsCatGetErrorText(&text), 0);
    EXPECT_EQ(text, nullptr);
}

TEST_F(Messages, TheFirstErrorFreezesTheSession) {
    int32_t a = pnt(0, 0);
    int32_t missing = 999, mode = 0;
    // The missing identifier 999 records two numbers. From then on pnt and lin return 0, and
    // neither the entity count nor the message list grows.
    EXPECT_EQ(LIN2PT(&a, &missing, &mode), 0);
    EXPECT_EQ(numbers(), (std::vector<int>{39, 56}));
    int count = TsKrnlEntCount();
    EXPECT_EQ(pnt(1, 1), 0);
    EXPECT_EQ(lin(a, a), 0);
    EXPECT_EQ(TsKrnlEntCount(), count);
    EXPECT_EQ(numbers(), (std::vector<int>{39, 56}));
}

TEST_F(Messages, NothingIsRecordedWhileRecordingIsOff) {
    EXPECT_EQ(TsKrnlMessagesOn(0), 0);
    TsKrnlReport(tl::Error, 5, "X");
    EXPECT_EQ(TsKrnlErrorPending(), 0);
    // The return value is the new state, not the previous one, which was 0 here.
    EXPECT_EQ(TsKrnlMessagesOn(1), 1);
    TsKrnlReport(tl::Error, 5, "X");
    EXPECT_EQ(TsKrnlErrorPending(), 1);
    TsKrnlReport(9, 5, "X");  // an unknown level records nothing
    int e = 0, w = 0, m = 0;
    TsKrnlMessageCounts(&e, &w, &m);
    // Of the three reports only the one at a known level with recording on counts.
    EXPECT_EQ(e + w + m, 1);
}

TEST_F(Messages, TakingALineCutsItToTheBuffer) {
    TsKrnlReport(tl::Warning, 1, "LongFunctionName");
    char buf[8];
    // Eight bytes hold seven characters and the closing zero, so the line is cut after its first
    // word. Taking it also removes it: the same call then returns 1.
    EXPECT_EQ(TsKrnlNextMessage(1, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "Warning");
    EXPECT_EQ(TsKrnlNextMessage(1, buf, sizeof buf), 1);
    EXPECT_EQ(TsKrnlNextMessage(7, buf, sizeof buf), 1);
}

}  // namespace

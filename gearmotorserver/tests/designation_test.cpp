#include <gtest/gtest.h>
#include <stdexcept>

#include "request2d.h"

namespace designation_test {

using ivelt::Request2D;

struct Case {
    const char* designation;
    const char* getriebe;
    const char* motor;
    const char* anbau;
    const char* zusatz;
    const char* avPraefix;
    const char* zusatzCode;
    const char* klemmkasten;
    const char* lage;
    const char* ansicht;
};

// Designation examples of the parser's rules.
const Case kCases[] = {
    {"TE20-11/Q08LA4/E050B2HA KK2 III L", "TE20-11", "Q08LA4", "E050B2HA", "", "", "", "KK2", "III", "L"},
    // "AV" in the add-on place: prefix "A", add-on emptied
    {"TI50-34A/Q05LA4/AV III R", "TI50-34A", "Q05LA4", "", "", "A", "", "", "III", "R"},
    // no series code: the first group is the motor
    {"Q08LA4 KB1 II H", "", "Q08LA4", "", "", "", "", "KB1", "II", "H"},
    {"TA30-21/Q06LA4 III V", "TA30-21", "Q06LA4", "", "", "", "", "", "III", "V"},
    // two letters that are no series code
    {"XY08LA4 II V", "", "XY08LA4", "", "", "", "", "", "II", "V"},
    // one slash skipped; the second ends the empty motor section
    {"TE20-11//Q08LA4 II L", "TE20-11", "", "Q08LA4", "", "", "", "", "II", "L"},
    // "SP" clears the option; the add-on place is then read for an option code
    {"TA30-21/Q06LA4/K20/SP II V", "TA30-21", "Q06LA4", "", "", "", "K20", "", "II", "V"},
    // option in the fourth section; a slash belongs to it
    {"TA30-21/Q06LA4/E050B2/AV/X II V", "TA30-21", "Q06LA4", "E050B2", "AV/X", "A", "", "", "II", "V"},
    {"TA30-21/Q06LA4/RR/S35 II V", "TA30-21", "Q06LA4", "RR", "S35", "", "S35", "", "II", "V"},
    // terminal-box groups: TB gives KK plus digit, KA gives KAG without digit
    {"TA30-21/Q06LA4 TB3 I V", "TA30-21", "Q06LA4", "", "", "", "", "KK3", "I", "V"},
    {"TA30-21/Q06LA4 KA4 III H", "TA30-21", "Q06LA4", "", "", "", "", "KAG", "III", "H"},
    // a one-letter last group without position group
    {"TA30-21/Q08LA4 L", "TA30-21", "Q08LA4", "", "", "", "", "", "", "L"},
    // ends in KK2 III: the search from the end takes the first character of the group before "III"
    {"TA30-21/Q08LA4 KK2 III", "TA30-21", "Q08LA4", "", "", "", "", "KK2", "III", "K"},
};

TEST(Designation, SplitsTheExamples) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.designation);
        Request2D::Sections s = Request2D::split(c.designation);
        EXPECT_EQ(s.getriebe, c.getriebe);
        EXPECT_EQ(s.motor, c.motor);
        EXPECT_EQ(s.anbau, c.anbau);
        EXPECT_EQ(s.zusatz, c.zusatz);
        EXPECT_EQ(s.avPraefix, c.avPraefix);
        EXPECT_EQ(s.zusatzCode, c.zusatzCode);
        EXPECT_EQ(s.klemmkasten, c.klemmkasten);
        EXPECT_EQ(s.klemmkastenlage, c.lage);
        EXPECT_EQ(s.ansicht, c.ansicht);
    }
}

TEST(Designation, WithoutTheBlankTheViewSearchNeedsItFails) {
    // empty; no blank at all; second-to-last group is the first one
    for (const char* d : {"", "TA30-21/Q06LA4", "TA30-21/Q06LA4 KK2"}) {
        SCOPED_TRACE(d);
        EXPECT_THROW(Request2D::split(d), std::runtime_error);
    }
}

}  // namespace designation_test

// The census's verdicts from a file's facts, the facts' line from the child and back, and the
// solids declared as an earlier census printed them.
#include <gtest/gtest.h>

#include <sstream>

#include "census_table.h"

namespace stepcensus_test {

using namespace meru::census;

// An accepted file that was not checked: the check fields keep their defaults, so Judge gives
// Check::None. A declared count of -1 stands for one that is not known.
FileFacts accepted(int solids, int declared) {
    FileFacts f;
    f.accepted = true;
    f.solids = solids;
    f.declared = declared;
    return f;
}

// The refusal text alone decides between Refused and RefusedClass, so the cases pass messages in
// the form the import words them.
FileFacts refused(const char* why) {
    FileFacts f;
    f.refusal = why;
    return f;
}

// The declared count is set to the imported one, which keeps the verdict at Whole and lets a case
// vary the write-back alone.
FileFacts checked(int solids, double declaredVolume, bool written, int writtenSolids, double writtenVolume) {
    FileFacts f = accepted(solids, solids);
    f.declaredVolume = declaredVolume;
    f.checked = true;
    f.written = written;
    f.writtenSolids = writtenSolids;
    f.writtenVolume = writtenVolume;
    return f;
}

TEST(StepCensus, Verdicts) {
    struct Case {
        std::optional<FileFacts> facts;
        Verdict verdict;
        Check check;
    };
    // With a tolerance of 0.001 and a file volume of 100, 100.05 deviates by 0.0005 and passes,
    // while 99.8 deviates by 0.002 and is off. The solids are counted before the volume matters:
    // one solid of two is Lost even at exactly 100. The last case has a file volume of 0, where a
    // relative deviation has no divisor; it must still come out as off. An unknown declared count
    // of -1 cannot make a file Fewer.
    const Case cases[] = {
        {std::nullopt, Verdict::Failed, Check::None},
        {accepted(2, 2), Verdict::Whole, Check::None},
        {accepted(3, 2), Verdict::Whole, Check::None},
        {accepted(1, 2), Verdict::Fewer, Check::None},
        {accepted(1, -1), Verdict::Whole, Check::None},
        {refused("the file holds no solid"), Verdict::Refused, Check::None},
        {refused("#12 CLOSED_SHELL: face #99 names no entity"), Verdict::RefusedClass, Check::None},
        {refused("#15 SHELL_BASED_SURFACE_MODEL: the file holds a surface model"), Verdict::RefusedClass, Check::None},
        {checked(2, 100, true, 2, 100.05), Verdict::Whole, Check::VolumeOk},
        {checked(2, 100, true, 2, 99.8), Verdict::Whole, Check::VolumeOff},
        {checked(2, 100, true, 1, 100), Verdict::Whole, Check::Lost},
        {checked(2, 100, false, 0, 0), Verdict::Whole, Check::NotWritten},
        {checked(1, 0, true, 1, 5), Verdict::Whole, Check::VolumeOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facts ? c.facts->refusal + " " + std::to_string(c.facts->solids) : "no facts");
        const FileResult r = Judge(c.facts, 1e-3);
        // The names are compared as std::string, since two const char* would be compared by
        // address; a failure then prints the names as the census does.
        EXPECT_EQ(VerdictName(r.verdict), std::string(VerdictName(c.verdict)));
        EXPECT_EQ(CheckName(r.check), std::string(CheckName(c.check)));
    }
}

// The parts' box against OpenCASCADE's: off beyond the tolerance of the file box's largest extent,
// by the largest difference of a coordinate; unknown boxes are never off.
TEST(StepCensus, BoxAgainstTheFile) {
    // Both boxes start equal and only the upper z of the parts' box moves, so dz is the whole
    // difference. The file box measures 2.5 x 0.5 x 4.5, so the limit is 4.5 * 0.001 = 0.0045:
    // 0.004 stays within it and 0.005 does not.
    const auto boxed = [](double dz) {
        FileFacts f = accepted(1, 1);
        f.boxed = true;
        const double file[6] = {-0.25, -0.25, -3, 2.25, 0.25, 1.5};
        for (int k = 0; k < 6; ++k) f.box[k] = f.declaredBox[k] = file[k];
        f.box[5] += dz;
        return f;
    };
    struct Case {
        FileFacts facts;
        bool off;
        double deviation;
    };
    const Case cases[] = {
        {boxed(0), false, 0},         {boxed(-0.5), true, 0.5},  // a face's bulge left out
        {boxed(0.004), false, 0.004},                            // within 0.1 % of 4.5 mm
        {boxed(0.005), true, 0.005},  {accepted(1, 1), false, 0},
    };
    for (const Case& c : cases) {
        const FileResult r = Judge(c.facts, 1e-3);
        EXPECT_EQ(r.boxOff, c.off) << c.deviation;
        // The deviation is reported even when the box is not off. The small margin absorbs the
        // rounding of sums such as 1.5 + 0.004.
        EXPECT_NEAR(r.boxDeviation, c.deviation, 1e-12);
        EXPECT_EQ(FileLine("a.step", c.facts, r).find("box-off") != std::string::npos, c.off);
    }
    FileFacts invalid = accepted(1, 1);
    invalid.declaredValid = false;
    const FileResult r = Judge(invalid, 1e-3);
    EXPECT_TRUE(r.fileInvalid);
    EXPECT_NE(FileLine("a.step", invalid, r).find("occt-invalid"), std::string::npos);
    EXPECT_EQ(FileLine("a.step", invalid, r).find("occt-rewrapped"), std::string::npos);
    // The two marks are independent: the first line above carries only occt-invalid, and this flag
    // adds the second after it.
    invalid.declaredRewrapped = true;
    EXPECT_NE(FileLine("a.step", invalid, Judge(invalid, 1e-3)).find("occt-invalid occt-rewrapped"), std::string::npos);
}

TEST(StepCensus, FactsLineRoundTrip) {
    FileFacts f = checked(3, 12.5, true, 3, 12.25);
    f.declaredValid = false;
    f.declaredRewrapped = true;
    f.boxed = true;
    // These values and the volumes are exact in binary, so a difference after the round trip comes
    // from the line's format.
    for (int k = 0; k < 6; ++k) f.box[k] = 0.5 * k, f.declaredBox[k] = -1.25 * k;
    // The tab in the refusal must not disturb the fields checked below.
    f.refusal = "a refusal: with\ttabs";
    // The parent passes on the child's whole output, so the facts must be found behind other
    // lines.
    const std::optional<FileFacts> back = ParseFacts("noise before\n" + FormatFacts(f) + "\n");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->solids, 3);
    EXPECT_EQ(back->declared, 3);
    EXPECT_DOUBLE_EQ(back->declaredVolume, 12.5);
    EXPECT_TRUE(back->written);
    EXPECT_DOUBLE_EQ(back->writtenVolume, 12.25);
    EXPECT_FALSE(back->declaredValid);
    EXPECT_TRUE(back->declaredRewrapped);
    EXPECT_TRUE(back->boxed);
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(back->box[k], 0.5 * k);
        EXPECT_DOUBLE_EQ(back->declaredBox[k], -1.25 * k);
    }
    // A line that starts like facts but breaks off gives none, just as unrelated text does; Judge
    // then counts the file as Failed.
    EXPECT_FALSE(ParseFacts("census\t1\tx"));
    EXPECT_FALSE(ParseFacts("nothing"));
}

// Each kind of line FileLine prints gives its file's declared solids back; the totals give none.
TEST(StepCensus, DeclaredSolidsFromAnEarlierCensus) {
    std::ostringstream census;
    // The text is built as the census prints it, by FileLine itself, so the writer and the reader
    // cannot drift apart unnoticed.
    const auto line = [&](const char* path, const std::optional<FileFacts>& f) {
        census << FileLine(path, f, Judge(f, 1e-3)) << "\n";
    };
    line("A.3dshapes/whole.step", accepted(2, 2));
    line("A.3dshapes/checked.step", checked(4, 10, true, 4, 10.001));
    // A declared count of 0 is a known count and must come back as 0, distinct from the -1 of a
    // file without facts.
    line("B.3dshapes/refused.step", [] {
        FileFacts f = refused("#15 SHELL_BASED_SURFACE_MODEL: no solid");
        f.declared = 0;
        return f;
    }());
    line("B.3dshapes/failed.step", std::nullopt);
    Totals totals;
    totals.Add(Judge(accepted(2, 2), 1e-3));
    census << "\n" << totals.Table(true);
    std::istringstream in(census.str());
    const std::map<std::string, int> declared = DeclaredSolids(in);
    // The whole map is compared, so an entry wrongly read from the totals fails the test too. The
    // failed file keeps its entry, with -1.
    const std::map<std::string, int> expected = {{"A.3dshapes/whole.step", 2},
                                                 {"A.3dshapes/checked.step", 4},
                                                 {"B.3dshapes/refused.step", 0},
                                                 {"B.3dshapes/failed.step", -1}};
    EXPECT_EQ(declared, expected) << census.str();
}

}  // namespace stepcensus_test

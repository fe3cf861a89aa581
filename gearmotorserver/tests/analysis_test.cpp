// The parts that the analysis steps collect for the examples of the gear-unit, motor and add-on
// rules, in the order the steps add them (before sorting). Lookup rows: db2d_rows.sql.
#include <gtest/gtest.h>
#include <string>

#include "fixture_db.h"
#include "request2d.h"

namespace analysis_test {

struct Case {
    const char* designation;
    const char* parts;  // "kind/key view angle" per slot, separated by "; "
};

const Case kCases[] = {
    // TE100: size with a third digit; FUG1 for series TE; no flange.
    {"TE100-11 V", "ZWV/TE100 V 0; FUG1/TE100 V 0"},
    // X only on the ZWV key; FUG1 for series TO.
    {"TO09X-13 V", "ZWV/TO09X V 0; ZWH/TO09 V 0; FUG1/TO09 V 0"},
    // Double gear: cover, intermediate cover and pre-gear from Doppelgetriebe (via the motor step).
    {"TE40G06-31/Q06LA4 KK2 IV V",
     "ZWV/TE40 V 0; ABG3/TE40 V 0; FLA/TE40/3 V 0; SYSD/SDD40 V 0; ZD/ZD40 V 0; ABG3/TE04 V 0; "
     "SYSD/SD04 V 0; KLK/KK2Q06 V 0; MOT/Q06 V 0; STH/Q06 V 0"},
    // Pre-stage: VOR after the main part.
    {"TI50Z-34 V", "HWVP/TI50 V 0; ABG3/TI50 V 0; VOR/TI50 V 0; FLA/TI50/3 V 0"},
    // TU03 with letter V: the FSH/FSV pair, first with the plain key.
    {"TU03-31V V", "ZWV/TU03 V 0; ABG3/TU03 V 0; FLA/TU03 V 0; FLA/TU03/3 V 0"},
    // Series TA: the letters do not split the flange.
    {"TA20-21VH V", "ZWV/TA20 V 0; ABG2/TA20 V 0; FLA/TA20/2 V 0"},
    // A with second digit 6: ADHV and HWVS; foot plate for ABG1 in series TI.
    {"TI40-16A V", "ADHV/TI40 V 0; HWVS/TI40 V 0; ABG1/TI40 V 0; FPL/TI40 V 0"},
    // A with second digit 1: a slot without kind.
    {"TI40-11A V", "/TI40  0; ZWV/TI40 V 0; ABG1/TI40 V 0; FPL/TI40 V 0"},
    // Brake E050 with hand release on Q09: HLA (view and angle of HL "050-150"), BLH, BRE with the
    // brake view and angle of KLK.
    {"Q09LA4/E050B2HA KK2 IV V", "KLK/KK2Q09 V 0; MOT/Q09 V 0; HLA/E050 R 90; BLH/Q09 V 0; BRE/E050 V 0"},
    // The same on Q06: no brake part.
    {"Q06LA4/E050B2HA KK2 IV V", "KLK/KK2Q06 V 0; MOT/Q06 V 0; HLA/E050 R 90; BLH/Q06 V 0"},
    // EK008 on Q08: BLHA and BREK (terminal-box view).
    {"Q08LA4/EK008B2 KK2 IV V", "KLK/KK2Q08 V 0; MOT/Q08 V 0; BLHA/Q08 V 0; BREK/EK008 V 0"},
    // "HA" right behind the digits is the end of the brake text: no hand release.
    {"Q09LA4/E050HA KK2 IV V", "KLK/KK2Q09 V 0; MOT/Q09 V 0; BLH/Q09 V 0; BRE/E050 V 0"},
    // Backstop on Q08: BLH only.
    {"Q08LA4/RL KK2 IV V", "KLK/KK2Q08 V 0; MOT/Q08 V 0; BLH/Q08 V 0"},
    // Encoder without add-on section: STH and GEB (HL "050-150"), no BLH.
    {"Q06LA4-G KK2 IV V", "KLK/KK2Q06 V 0; MOT/Q06 V 0; STH/Q06 V 0; GEB/Q06 R 90"},
    // Flange cover with encoder: FLHB.
    {"Q08LA4-FB-G KK2 IV V", "KLK/KK2Q08 V 0; MOT/Q08 V 0; FLHB/Q08 V 0"},
    // QXE05: key Q05, no adapter part.
    {"QXE05LA4 KK2 IV V", "KLK/KK2Q05 V 0; MOT/Q05 V 0; STH/Q05 V 0"},
    // QXE07: adapter part after the box.
    {"QXE07LA4 KK2 IV V", "KLK/KK2Q07 V 0; QXE/Q07 V 0; MOT/Q07 V 0; STH/Q07 V 0"},
    // Motor option K100: box code K100 + motor size.
    {"Q06LA4-K100 II V", "KLK/K100Q06 V 0; MOT/Q06 V 0; STH/Q06 V 0"},
};

std::string describe(const ivelt::Request2D& r) {
    std::string out;
    for (int i = 1; i <= r.count(); ++i) {
        const ivelt::Teil& t = r.slot(i);
        if (i > 1) out += "; ";
        out += t.teilId + "/" + t.subId + " " + t.ansicht + " " + std::to_string(static_cast<int>(t.drehwinkel));
    }
    return out;
}

TEST(Analysis2D, PartsOfTheExamples) {
    auto folder = meru::fs::RunFolder::create("ivelt-analysis");
    ASSERT_TRUE(folder);
    const auto file = folder->path() / "DB_2D.MDB";
    ivelt::testing::makeDatabase(file, {"db2d_schema.sql", "db2d_rows.sql"});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.designation);
        ivelt::ViewDatabase db(file);
        ivelt::Request2D r(db, c.designation);
        r.analyse();
        EXPECT_EQ(describe(r), c.parts);
    }
}

}  // namespace analysis_test

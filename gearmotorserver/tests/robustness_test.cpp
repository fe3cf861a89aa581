// Odd designations end in a result or a clean error, never in a crash (the test build runs with
// AddressSanitizer and UndefinedBehaviorSanitizer).
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "fixture_db.h"
#include "ivelt/cadview.h"

namespace {

// Each entry goes to Parameter as it stands, blanks and tabs included. The run of twenty nines is
// beyond any 64-bit integer, so a number reader that accumulates without a limit overflows on it,
// and the bytes FF FE 80 are not valid UTF-8.
const char* const kOdd[] = {
    "",
    " ",
    "  ",
    "I",
    "V",
    "TA",
    "TA ",
    "TA-",
    "TA30-",
    "TA30-2",
    "TAG",
    "TA30G",
    "TA30G0Z",
    "TE40G06Z-31 V",
    "TA30-21A V",
    "TI40-11A/Q06LA4 KK2 IV V",
    "TE100-11/Q08LA4 KK2 III L",
    "TO09X-13/Q06LA4 KK2 IV V",
    "TA30-21/ V",
    "TA30-21// V",
    "TA30-21/// V",
    "////",
    "/ / / /",
    "TA30-21/Q V",
    "TA30-21/QXE V",
    "TA30-21/QXE99999999999999999999LA4 KK2 IV V",
    "TA30-21/Q06LA4-K1-K3-FB-G-ZW-D KK2 IV V",
    "TA30-21/Q06LA4/E V",
    "TA30-21/Q06LA4/EK V",
    "TA30-21/Q06LA4/Z0 KK2 IV V",
    "TA30-21/Q06LA4/E050HAHN KK2 IV V",
    "TA30-21/Q06LA4/E050B2-G-G KK2 IV V",
    "TA30-21/Q06LA4 K",
    "TA30-21/Q06LA4 KKKKKK",
    "TA30-21/Q06LA4 KK2 IIIIIIII V",
    "KA KA KA",
    "T I T I",
    "Q06LA4 KK2 IV 7",
    "TU03-31VH/Q06LA4 KK2 IV X",
    "TU02-11LUO/Q06LA4 KK2 IV R",
    "TI06-51HR/Q06LA4 KK2 IV O",
    "TU04-51VR/Q06LA4 KK2 IV H",
    "TE40G06-31-SN/Q06LA4 KK2 IV V",
    "TI50Z-34/Q06LA4 III V",
    "TA30-21/Q06LA4/AV/K20/SP KK2 IV V",
    "TA30-21/D08LA4 $3D",
    "$3D$3D$3D",
    "TA30-21 $3D KK2 III $3D",
    "\xff\xfe\x80 V",
    "TA30-21/Q06LA4 KK2 IV V\t",
};

// The two view classes need no common base here, only members named Path, Parameter and Result. A
// new view for each entry keeps one designation's state from reaching the next.
template <class View>
void runAll(const std::string& path) {
    for (const char* d : kOdd) {
        // Names the designation in a failure message, since the loop shares one assertion.
        SCOPED_TRACE(d);
        View view;
        view.Path(path);
        view.Parameter(d);
        try {
            std::string r = view.Result();
            // An "#ERROR#" answer passes, because it is not empty. A std::runtime_error passes
            // too; another exception type, such as std::out_of_range, leaves the loop and fails
            // the test.
            EXPECT_FALSE(r.empty());
        } catch (const std::runtime_error&) {
        }
    }
}

TEST(Robustness, OddDesignations2D) { runAll<ivelt::CADView_2D>(ivelt::testing::makeFixtureFolder().path()); }

TEST(Robustness, OddDesignations3D) { runAll<ivelt::CADView_3D>(ivelt::testing::makeFixtureFolder().path()); }

TEST(Robustness, LongDesignation) {
    const std::string path = ivelt::testing::makeFixtureFolder().path();
    // 15 + 100000 + 5 characters, enough to expose a fixed buffer or a recursion that goes one
    // level deeper per character.
    std::string d = "TA30-21/Q06LA4 " + std::string(100000, 'K') + " IV V";
    ivelt::CADView_2D view;
    view.Path(path);
    view.Parameter(d);
    try {
        view.Result();
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

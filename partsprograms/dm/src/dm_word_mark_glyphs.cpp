// The lettering of the supplier's word mark, designed for this system: five serif capitals on
// one baseline, each given upright in units of the cap height H and then leant by 75 degrees
// (x = u + y cot 75). Straight stems are H/4 wide at right angles to the lean (S = 0.25 / sin 75
// along u), bars H/8 thick; a stem that ends free at the baseline or the cap line ends in a
// serif H/8 high that steps out by E = 0.125 / sin 75, and the two inner corners where a serif
// meets its stem are filleted with 0.083 H. The letters are spaced evenly so that the word spans
// the nominal width W = H / 0.1951 from its first outline point, which lies W/2 left of the
// reference point on the baseline.
#include <cmath>
#include <numeric>

#include "dm_word_mark.h"
#include "tivrend/constants.h"

namespace tivrend::dm {

namespace {

constexpr double S = 0.2588190451;  // 0.25 / sin 75
constexpr double E = 0.1294095226;  // 0.125 / sin 75
constexpr double R = 0.083;         // the serif fillets
constexpr double kWidth = 1 / 0.1951;

struct Upright {
    double u, y, fillet;
};
struct Letter {
    double width;  // along u, from u = 0
    std::vector<Upright> outline;
};

// A T: top bar 0.9 wide, the stem centred under it with its serif on the baseline.
constexpr double kTa = 0.45 - S / 2, kTb = 0.45 + S / 2;

const Letter kLetters[] = {
    // I: a stem with a serif at both ends.
    {S + 2 * E,
     {{0, 0, 0},
      {S + 2 * E, 0, 0},
      {S + 2 * E, 0.125, 0},
      {S + E, 0.125, R},
      {S + E, 0.875, R},
      {S + 2 * E, 0.875, 0},
      {S + 2 * E, 1, 0},
      {0, 1, 0},
      {0, 0.875, 0},
      {E, 0.875, R},
      {E, 0.125, R},
      {0, 0.125, 0}}},
    // V: two arms meeting on a flat 0.2 wide at the baseline, serifs on the outer sides at the
    // cap line.
    {1.17882,
     {{0.48941, 0, 0},
      {0.68941, 0, 0},
      {1.04941, 0.875, R},
      {1.17882, 0.875, 0},
      {1.17882, 1, 0},
      {0.83084, 1, 0},
      {0.58941, 0.41319, 0},
      {0.34798, 1, 0},
      {0, 1, 0},
      {0, 0.875, 0},
      {E, 0.875, R}}},
    // E: a stem with top, middle and bottom bars.
    {0.85,
     {{0, 0, 0},
      {0.85, 0, 0},
      {0.85, 0.125, 0},
      {S, 0.125, R},
      {S, 0.5, R},
      {0.72, 0.5, 0},
      {0.72, 0.625, 0},
      {S, 0.625, R},
      {S, 0.875, R},
      {0.85, 0.875, 0},
      {0.85, 1, 0},
      {0, 1, 0}}},
    // L: a stem with a serif at the cap line and the bottom bar.
    {0.92,
     {{E, 0, 0},
      {0.92, 0, 0},
      {0.92, 0.125, 0},
      {E + S, 0.125, R},
      {E + S, 0.875, R},
      {S + 2 * E, 0.875, 0},
      {S + 2 * E, 1, 0},
      {0, 1, 0},
      {0, 0.875, 0},
      {E, 0.875, R}}},
    // T: the top bar and the stem with its serif on the baseline.
    {0.9,
     {{kTa - E, 0, 0},
      {kTb + E, 0, 0},
      {kTb + E, 0.125, 0},
      {kTb, 0.125, R},
      {kTb, 0.875, R},
      {0.9, 0.875, 0},
      {0.9, 1, 0},
      {0, 1, 0},
      {0, 0.875, 0},
      {kTa, 0.875, R},
      {kTa, 0.125, R},
      {kTa - E, 0.125, 0}}},
};

std::vector<std::vector<MarkCorner>> build() {
    const double lean = 1 / std::tan(75 * kDegToRad);
    double letters = 0;
    for (const Letter& l : kLetters) letters += l.width;
    // The word's extent: the letters, four gaps and the lean of the last letter's top.
    const double gap = (kWidth - lean - letters) / 4;
    std::vector<std::vector<MarkCorner>> word;
    double u0 = -kWidth / 2;
    for (const Letter& l : kLetters) {
        std::vector<MarkCorner> outline;
        for (const Upright& p : l.outline) outline.push_back({u0 + p.u + p.y * lean, p.y, p.fillet});
        word.push_back(outline);
        u0 += l.width + gap;
    }
    return word;
}

}  // namespace

const std::vector<std::vector<MarkCorner>>& WordMarkOutlines() {
    static const std::vector<std::vector<MarkCorner>> word = build();
    return word;
}

}  // namespace tivrend::dm

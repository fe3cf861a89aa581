// The facts of a front-face screw row that the coloured models of IVSYSD1KTO to IVSYSD3KTO leave
// out (its heads off the plate): the views leave the same heads out. `whole` is the family's main
// set, the row labelled `label` the same with the row moved off the plate. A screw seen from the
// side or from above is a rectangle from the plate's face x = `face` out by the heads' height
// `height`, `hole` across about its place, with its centre line: `lines` lines within that reach
// (the SD3 views' centre line runs back over the plate, beyond it). The
// side view 2 loses the row's one screw about the height `rowAt`, the view from above 3 the row's
// two about +-`across`, the end view 5 the row's two holes of the radius `hole`/2.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "parttest/family_table.h"

namespace sdheads {

struct Screws {
    double face, height, hole;
    int lines;
};

// The lines of screws about the height +-y: both ends within the screw's reach of it.
inline int screwLines(const parttest::Drawing& d, const Screws& s, double y) {
    int n = 0;
    for (const nlohmann::json& l : d.of("LINE")) {
        bool within = true;
        for (const char* end : {"start", "end"}) {
            const double x = l[end][0].get<double>(), ly = l[end][1].get<double>();
            within = within && x >= s.face - 0.2 * s.height && x <= s.face + 1.2 * s.height &&
                     std::abs(std::abs(ly) - y) <= s.hole / 2 + 1e-6;
        }
        if (within) ++n;
    }
    return n;
}

inline int holes(const parttest::Drawing& d, double diameter) {
    int n = 0;
    for (double r : d.circleRadii())
        if (std::abs(r - diameter / 2) < 1e-9) ++n;
    return n;
}

inline void expectRowLeftOut(const parttest::Table& table, const char* values, const char* label, const Screws& s,
                             double rowAt, double across, int wholeHoles) {
    EXPECT_EQ(screwLines(table.result(values, 21).drawing, s, rowAt), s.lines);
    EXPECT_EQ(screwLines(table.result(values, 21, label).drawing, s, rowAt), 0);
    EXPECT_EQ(screwLines(table.result(values, 31).drawing, s, across), 2 * s.lines);
    EXPECT_EQ(screwLines(table.result(values, 31, label).drawing, s, across), 0);
    EXPECT_EQ(holes(table.result(values, 51).drawing, s.hole), wholeHoles);
    EXPECT_EQ(holes(table.result(values, 51, label).drawing, s.hole), wholeHoles - 2);
}

}  // namespace sdheads

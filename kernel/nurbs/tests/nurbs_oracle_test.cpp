// Curve and surface points and derivatives against scipy's B-splines evaluated in double precision.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CBRepNURBSCurve.h"
#include "CBRepNURBSSurface.h"
#include "meru/fs.h"
#include "meru/testing/support.h"

namespace {

// Seventeen significant digits bring a double back unchanged, and a float widens to double
// exactly, so the script reads the very values held here.
std::string number(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

std::string point(const CBRepPoint& p) { return "[" + number(p.X()) + "," + number(p.Y()) + "," + number(p.Z()) + "]"; }

// Writes count numbers as a JSON array, flat when group is 1 and otherwise nested: 8 values in
// groups of 4 give [[a,b,c,d],[e,f,g,h]]. The count must be a multiple of group, or the last inner
// bracket stays open.
std::string floats(const float* values, int count, int group) {
    std::string s = "[";
    for (int i = 0; i < count; ++i) {
        // The comma precedes a possible opening bracket, so it separates both groups and the
        // values inside them.
        if (i) s += ",";
        if (group > 1 && i % group == 0) s += "[";
        s += number(values[i]);
        if (group > 1 && i % group == group - 1) s += "]";
    }
    return s + "]";
}

// Floats, so that the value evaluated and the value written are the same number. Besides both
// ends, 0.2, 0.45 and 0.7 fall on knots of the cubic below; 0.45 is a double knot, where a cubic's
// second derivative may jump.
const std::vector<float> kParameters = {0.0f, 0.05f, 0.2f, 0.31f, 0.45f, 0.5f, 0.62f, 0.7f, 0.88f, 0.999f, 1.0f};

// Knots and controls are read back from the curve instead of repeating the test's input, so scipy
// evaluates what the object really holds. In each sample, d lists the point, then the first and
// second derivatives.
std::string curveJson(const CBRepNURBSCurve& c) {
    std::string s = "{\"degree\":" + std::to_string(c.Degree()) + ",\"knots\":" + floats(c.Knots(), c.KnotCount(), 1) +
                    ",\"controls\":" + floats(c.Controls(), 4 * c.ControlPointCount(), 4) + ",\"samples\":[";
    for (std::size_t i = 0; i < kParameters.size(); ++i) {
        const float u = kParameters[i];
        s += std::string(i ? "," : "") + "{\"u\":" + number(u) + ",\"d\":[" + point(c.PointAt(u)) + "," +
             point(c.DerivativeAt(u, 1)) + "," + point(c.DerivativeAt(u, 2)) + "]}";
    }
    return s + "]}";
}

std::string surfaceJson(const CBRepNURBSSurface& s) {
    std::string out = "{\"udegree\":" + std::to_string(s.UDegree()) + ",\"vdegree\":" + std::to_string(s.VDegree()) +
                      ",\"nu\":" + std::to_string(s.UControlCount()) + ",\"nv\":" + std::to_string(s.VControlCount()) +
                      ",\"uknots\":" + floats(s.UKnots(), s.UKnotCount(), 1) +
                      ",\"vknots\":" + floats(s.VKnots(), s.VKnotCount(), 1) +
                      ",\"controls\":" + floats(s.Controls(), 4 * s.ControlPointCount(), 4) + ",\"samples\":[";
    // One flag serves both loops, because a comma is also due between the last v of one u and the
    // first v of the next.
    bool first = true;
    for (float u : kParameters) {
        for (float v : {0.0f, 0.13f, 0.4f, 0.55f, 0.7f, 1.0f}) {
            out += std::string(first ? "" : ",") + "{\"u\":" + number(u) + ",\"v\":" + number(v) + ",\"d\":{";
            first = false;
            // Each key spells the order in u, then in v, and must stay in step with the row of the
            // same index in orders.
            const char* keys[] = {"00", "10", "01", "20", "02", "11"};
            const int orders[][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}};
            for (int k = 0; k < 6; ++k) {
                CBRepPoint d;
                if (k == 0)
                    s.PointAt(d, u, v);
                else
                    s.DerivativeAt(d, u, v, orders[k][0], orders[k][1]);
                out += std::string(k ? "," : "") + "\"" + keys[k] + "\":" + point(d);
            }
            out += "}}";
        }
    }
    return out + "]}";
}

// A small deterministic sequence in [lo, hi].
struct Sequence {
    // The fixed start makes the test data repeatable. The unsigned product wraps around without
    // undefined behaviour.
    unsigned state = 12345;
    double next(double lo, double hi) {
        state = state * 1103515245u + 12345u;
        // Takes 16 bits from above the lowest eight, which repeat quickly in a generator of this
        // kind. A raw 0 gives lo and 65535 gives hi, so both ends can occur.
        return lo + (hi - lo) * ((state >> 8) & 0xffff) / 65535.0;
    }
};

TEST(ScipyOracle, CurveAndSurfaceEvaluationAgree) {
    Sequence seq;
    std::vector<CBRepPoint> points;
    std::vector<double> weights;
    for (int i = 0; i < 8; ++i) {
        points.emplace_back(seq.next(-3, 3), seq.next(-3, 3), seq.next(-3, 3));
        // Weights stay well above zero, so the rational denominator cannot vanish, and they
        // differ, so the curve is not a plain polynomial one.
        weights.push_back(seq.next(0.5, 2));
    }
    // Eight points of degree 3 need 8 + 3 + 1 = 12 knots.
    const CBRepNURBSCurve cubic(3, points, {0, 0, 0, 0, 0.2, 0.45, 0.45, 0.7, 1, 1, 1, 1}, weights, -1);
    ASSERT_TRUE(cubic.IsValid());
    const CBRepNURBSCurve arc(CBRepPoint(1, 2, 0), CBRepPoint(0, 1, 0), CBRepPoint(0, 0, 1), 2.5, 10, 280, -1);

    std::vector<CBRepPoint> net;
    std::vector<double> netWeights;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j) {
            // A 5 by 6 grid with j, the v index, running fastest. Shifts of at most 0.3 keep
            // neighbours, one unit apart, in order.
            net.emplace_back(i + seq.next(-0.3, 0.3), j + seq.next(-0.3, 0.3), seq.next(-1, 1));
            netWeights.push_back(seq.next(0.6, 1.6));
        }
    // The knot counts follow from the grid: 5 + 2 + 1 = 8 in u and 6 + 3 + 1 = 10 in v.
    const CBRepNURBSSurface free(2, 3, net, {0, 0, 0, 0.3, 0.6, 1, 1, 1}, {0, 0, 0, 0, 0.4, 0.7, 1, 1, 1, 1},
                                 netWeights, false, false);
    ASSERT_TRUE(free.IsValid());
    CBRepNURBSCurve profile(CBRepPoint(2, 0, -1), CBRepPoint(3, 0, 1), -1);
    const CBRepNURBSSurface revolved(&profile, CBRepPoint(0, 0, 0), CBRepPoint(0, 0, 1), 270);

    const std::string json = "{\"curves\":[" + curveJson(cubic) + "," + curveJson(arc) + "],\"surfaces\":[" +
                             surfaceJson(free) + "," + surfaceJson(revolved) + "]}";
    auto folder = meru::fs::RunFolder::create("nurbs-oracle");
    ASSERT_TRUE(folder);
    const auto file = *folder / "evaluation.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the script opens it.
    std::ofstream(file) << json;
    const auto script = meru::testing::sourceDir() / "kernel/nurbs/tests/nurbs_scipy_check.py";
    const auto result = meru::testing::runPython({script.string(), file.string()});
    // The script's exit status is the verdict; its output is attached to a failure and printed
    // below in either case.
    EXPECT_TRUE(result.status.exitedWith(0)) << result.out << result.err;
    std::printf("%s", result.out.c_str());
}

}  // namespace

/*
 * Answers questions about one drawing from the JSON facts read from its DXF file, picking entities
 * by type and linetype and then counting, measuring or comparing them. The entity queries go
 * through of(), which gives an empty list for a drawing that was not read, so only read() tells an
 * unreadable file from one without such entities.
 */
#include "parttest/drawing.h"

#include <algorithm>
#include <cmath>

namespace parttest {

using nlohmann::json;

bool samePoint(const json& a, const json& b, double tolerance) {
    return std::abs(a[0].get<double>() - b[0].get<double>()) <= tolerance &&
           std::abs(a[1].get<double>() - b[1].get<double>()) <= tolerance;
}

// Each expected angle needs a match, in one sense of rotation or the other. The sense negates the
// first angle too: first 30 and pitch 90 also accept -30, -120, -210 and -300. Differences are
// taken modulo 360, so -90 matches an expected 270.
bool isRing(const std::vector<double>& angles, double first, double pitch, int count, double tolerance) {
    auto runs = [&](double sense) {
        for (int i = 0; i < count; ++i) {
            const double want = sense * (first + i * pitch);
            if (std::none_of(angles.begin(), angles.end(),
                             [&](double got) { return std::abs(std::remainder(got - want, 360.0)) < tolerance; }))
                return false;
        }
        return true;
    };
    return static_cast<int>(angles.size()) == count && (runs(1) || runs(-1));
}

Extents Drawing::extents() const {
    // The inverted box, lower limits above upper ones, marks that there are no extents.
    if (!read() || !facts_.contains("extents") || facts_["extents"].is_null()) return {1e9, 1e9, -1e9, -1e9};
    return facts_["extents"].get<Extents>();
}

std::vector<json> Drawing::of(const std::string& type) const {
    std::vector<json> out;
    if (read())
        for (const json& e : entities())
            if (e["type"] == type) out.push_back(e);
    return out;
}

std::vector<json> Drawing::of(const std::string& type, bool continuous) const {
    std::vector<json> out;
    for (const json& e : of(type))
        if ((e["linetype"] == "CONTINUOUS") == continuous) out.push_back(e);
    return out;
}

// Gaps between the lines at this height do not show in the span; without a line the pair stays
// inverted (1e9, -1e9).
std::pair<double, double> Drawing::horizontalAt(double y) const {
    double lo = 1e9, hi = -1e9;
    for (const json& l : of("LINE", true)) {
        const double y0 = l["start"][1], y1 = l["end"][1], x0 = l["start"][0], x1 = l["end"][0];
        if (std::abs(y0 - y) < 1e-6 && std::abs(y1 - y) < 1e-6)
            lo = std::min({lo, x0, x1}), hi = std::max({hi, x0, x1});
    }
    return {lo, hi};
}

int Drawing::lineEndsAt(double x, double y, double tolerance) const {
    const json p = {x, y};
    int n = 0;
    for (const json& l : of("LINE")) n += samePoint(l["start"], p, tolerance) + samePoint(l["end"], p, tolerance);
    return n;
}

std::vector<json> Drawing::linesNotIn(const Drawing& fewer) const {
    std::vector<json> added;
    const std::vector<json> known = fewer.of("LINE");
    for (const json& l : of("LINE")) {
        // Ends are compared in order, so a line drawn the other way round counts as added.
        const bool found = std::any_of(known.begin(), known.end(), [&](const json& k) {
            return samePoint(l["start"], k["start"]) && samePoint(l["end"], k["end"]);
        });
        if (!found) added.push_back(l);
    }
    return added;
}

std::multiset<double> Drawing::circleRadii() const {
    std::multiset<double> radii;
    for (const json& c : of("CIRCLE")) radii.insert(c["radius"].get<double>());
    return radii;
}

int Drawing::arcsOfRadius(double radius) const {
    int n = 0;
    for (const json& a : of("ARC")) n += std::abs(a["radius"].get<double>() - radius) < 1e-6;
    return n;
}

// Angles run from the +y axis towards -x, in degrees: a centre at (0, 10) gives 0, (-10, 0) gives
// 90 and (10, 0) gives -90.
std::vector<double> Drawing::circleAngles(double radius) const {
    std::vector<double> angles;
    for (const json& c : of("CIRCLE"))
        if (std::abs(c["radius"].get<double>() - radius) < 1e-6)
            angles.push_back(std::atan2(-c["center"][0].get<double>(), c["center"][1].get<double>()) * 180 / M_PI);
    return angles;
}

}  // namespace parttest

/*
 * Builds knot vectors for arcs and polylines, and reverses, groups and checks existing ones.
 */
#include "NURBSKnots.h"

#include <cmath>

int ArcSegmentCount(double sweep) {
    // Quarter turns taken with 3.14159 and with the exact value count alike.
    constexpr double slack = 1e-5;
    // A sweep of 2.0 lies between the first two limits and gives 2; anything past three quarter
    // turns gives 4.
    if (sweep <= 1.570795 + slack) return 1;
    if (sweep <= 3.14159 + slack) return 2;
    if (sweep <= 4.712385 + slack) return 3;
    return 4;
}

std::vector<float> ArcKnots(int segments) {
    std::vector<float> knots = {0.0f, 0.0f, 0.0f};
    // Inner knots stand twice, so each quadratic segment is a Bézier piece: two segments give 0 0
    // 0 0.5 0.5 1 1 1.
    for (int j = 1; j < segments; ++j) {
        const float k = float(double(j) / segments);
        knots.push_back(k);
        knots.push_back(k);
    }
    knots.insert(knots.end(), {1.0f, 1.0f, 1.0f});
    return knots;
}

std::vector<float> UniformPolylineKnots(int controls) {
    std::vector<float> knots;
    if (controls < 2) return knots;
    knots = {0.0f, 0.0f};
    // Four controls give 0 0 1/3 2/3 1 1.
    for (int j = 2; j <= controls - 1; ++j) knots.push_back(float(double(j - 1) / (controls - 1)));
    knots.insert(knots.end(), {1.0f, 1.0f});
    return knots;
}

void ReverseKnots(std::vector<float>& knots) {
    if (knots.empty()) return;
    const float last = knots.back();
    std::vector<float> reversed(knots.size());
    // The result starts at 0 whatever the first knot was: 1 1 2 4 4 becomes 0 0 2 3 3.
    for (std::size_t j = 0; j < reversed.size(); ++j) reversed[j] = last - knots[knots.size() - 1 - j];
    knots = std::move(reversed);
}

void DistinctKnots(const float* knots, int count, std::vector<float>& distinct, std::vector<int>& multiplicities) {
    distinct.clear();
    multiplicities.clear();
    for (int i = 0; i < count; ++i) {
        // Compared with the first knot of the group, not the one before, so small steps cannot
        // chain into one long group.
        if (!distinct.empty() && std::fabs(double(knots[i]) - distinct.back()) < kKnotEqualTolerance) {
            ++multiplicities.back();
        } else {
            distinct.push_back(knots[i]);
            multiplicities.push_back(1);
        }
    }
}

bool IsUsableKnotVector(const std::vector<float>& knots, int degree, int controls) {
    if (degree < 1 || controls < degree + 1) return false;
    if (knots.size() != std::size_t(controls) + degree + 1) return false;
    int run = 1;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        // Must come before the comparisons, which a NaN would pass.
        if (!std::isfinite(knots[i])) return false;
        if (i == 0) continue;
        if (knots[i] < knots[i - 1]) return false;
        run = knots[i] == knots[i - 1] ? run + 1 : 1;
        if (run > degree + 1) return false;
    }
    const int n = controls - 1;
    // The first and last spans of the curve's range must not be empty; the ends need not be
    // clamped.
    return knots[degree] < knots[degree + 1] && knots[n] < knots[n + 1];
}

#include "ExportRefusals.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "CVec3.h"
#include "STEPWriteSolids.h"

namespace mriso::exchange {

namespace {

// The volume of the box of a placement's unit columns under which they lie in one plane.
constexpr double kFlatPlacement = 1e-12;

template <typename... Args>
std::string formatted(const char* format, Args... args) {
    char text[320];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// The value as a VRML file holds it: six significant digits.
double sixDigits(double v) {
    char text[64];
    const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6);
    double read = v;
    std::from_chars(text, r.ptr, read);
    return read;
}

}  // namespace

std::string ModelSpaceRefusal(const Bound& box) {
    // Nothing enclosed (a box flat along an axis, which Bound counts as empty, is a model here).
    if (box.MinX() > box.MaxX() || box.MinY() > box.MaxY() || box.MinZ() > box.MaxZ()) return {};
    const double size = std::max({box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ()});
    const double reach = std::max({std::fabs(box.MinX()), std::fabs(box.MinY()), std::fabs(box.MinZ()),
                                   std::fabs(box.MaxX()), std::fabs(box.MaxY()), std::fabs(box.MaxZ())});
    // Overflowed coordinates give an infinite or undefined size: too large as well.
    if (!(size <= kModelSpace) || std::isnan(reach))
        return std::isfinite(size) ? formatted(
                                         "the model is too large for a model file: %.3g mm across, where a "
                                         "model file holds no more than %.3g mm",
                                         size, kModelSpace)
                                   : formatted(
                                         "the model is too large for a model file: its size overflows the "
                                         "numbers, where a model file holds no more than %.3g mm",
                                         kModelSpace);
    if (!(reach <= kModelSpace))
        return formatted(
            "the model lies too far from the origin for a model file: %.3g mm from it, where a model "
            "file holds points no more than %.3g mm from it",
            reach, kModelSpace);
    if (size < kSmallestModel)
        return formatted(
            "the model is too small for a model file: %.3g mm across, where a model file tells "
            "points apart from %.3g mm on",
            size, kSmallestModel);
    return {};
}

namespace {

// The sides of a box.
std::array<double, 3> sidesOf(const Bound& box) {
    return {box.MaxX() - box.MinX(), box.MaxY() - box.MinY(), box.MaxZ() - box.MinZ()};
}

}  // namespace

std::string PlacementRefusal(const double placement[16], int part) {
    // Column-major: the last row is every fourth entry from the fourth.
    if (placement[3] != 0 || placement[7] != 0 || placement[11] != 0 || placement[15] != 1)
        return formatted("the placement of part %d is not affine: its last row is %.6g %.6g %.6g %.6g, not 0 0 0 1",
                         part, placement[3], placement[7], placement[11], placement[15]);
    // Columns (nearly) in one plane flatten every solid of the part, whichever way they turn it; their
    // lengths are the model space's to judge.
    CVec3 columns[3];
    for (int c = 0; c < 3; ++c) {
        columns[c] = CVec3(placement[4 * c], placement[4 * c + 1], placement[4 * c + 2]);
        const double length = columns[c].Length();
        if (!std::isfinite(length)) return {};
        if (length > 0) columns[c] = columns[c] * (1 / length);
    }
    if (!(std::fabs(columns[0] * (columns[1] ^ columns[2])) > kFlatPlacement))
        return formatted("the placement of part %d flattens its solids: the columns of its matrix lie in one plane",
                         part);
    return {};
}

std::string PressedRefusal(const double placement[16], int part, const Bound& solids) {
    // Solids thick enough in their own frame pressed thinner than a file tells points apart (a
    // turn alone never makes a box thinner than the thinnest side of what it turns).
    if (solids.MinX() > solids.MaxX() || solids.MinY() > solids.MaxY() || solids.MinZ() > solids.MaxZ()) return {};
    Bound placed = solids;
    placed.Transform(placement);
    const auto own = sidesOf(solids), pressed = sidesOf(placed);
    const int thinnest = int(std::min_element(pressed.begin(), pressed.end()) - pressed.begin());
    if (*std::min_element(own.begin(), own.end()) >= kSmallestModel && pressed[thinnest] < kSmallestModel)
        return formatted(
            "the placement of part %d presses its solids to %.3g mm along %c, where a model file tells "
            "points apart from %.3g mm on",
            part, pressed[thinnest], char('x' + thinnest), kSmallestModel);
    return {};
}

std::string StepRefusal(const ExportReport& report, int solids, double sizePrecision, const Bound& box) {
    const double precision = report.stepPrecision;
    const double reach = step::LargestCoordinate(box);
    // Solids lost only because they lie so far out that the file's precision had to follow their
    // distance from the origin.
    const int lost = report.flatSolids + report.emptySolids + report.solidsLeftOut;
    if (lost > 0 && precision > sizePrecision)
        return formatted(
            "the model lies too far from the origin for its size: %.6g from it, a STEP file "
            "holds its points to %.3g only, and its solids thinner than %.3g have no volume there",
            reach, precision, step::ThinnestSolid(precision));
    // A Boolean result with nothing left is no solid to write.
    if (solids - report.emptySolids <= 0 || report.stepSolids > 0) return {};
    if (report.flatSolids > 0)
        return formatted("the model's solids have no volume at the STEP file's precision of %.3g", precision);
    return formatted("none of the model's %d solids is a closed solid in the STEP file", solids - report.emptySolids);
}

std::string MeshFileRefusal(const char* format, int solids, int bodies) {
    if (solids == 0 || bodies > 0) return {};
    return std::string("none of the model's solids has a mesh that makes a ") + format +
           " body (their meshes are empty, or their triangles have no area at the file's precision)";
}

std::string VrmlRefusal(const Bound& box, const double placement[16]) {
    if (box.IsEmpty()) return {};
    // The extent the placement gives the part (its turn and scale, without its move), against the
    // extent its coordinates keep as written.
    double turn[16];
    std::copy(placement, placement + 16, turn);
    turn[12] = turn[13] = turn[14] = 0;
    Bound turned = box, placed = box;
    turned.Transform(turn);
    placed.Transform(placement);
    const double extent[3] = {turned.MaxX() - turned.MinX(), turned.MaxY() - turned.MinY(),
                              turned.MaxZ() - turned.MinZ()};
    const double low[3] = {placed.MinX(), placed.MinY(), placed.MinZ()};
    const double high[3] = {placed.MaxX(), placed.MaxY(), placed.MaxZ()};
    for (int k = 0; k < 3; ++k) {
        const double written = sixDigits(high[k]) - sixDigits(low[k]);
        if (std::fabs(written - extent[k]) > extent[k] / 2)
            return formatted(
                "the model collapses in a VRML file: its coordinates of %.6g keep six digits there, "
                "and its extent of %.3g along %c is lost",
                std::fmax(std::fabs(low[k]), std::fabs(high[k])), extent[k], char('x' + k));
    }
    return {};
}

}  // namespace mriso::exchange

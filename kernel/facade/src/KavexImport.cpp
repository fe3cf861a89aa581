// The mould-parts element file: one record per line (code, element number, values), grouped into
// parts by the part record 888 and the end record 999. Each record builds its element through the
// kernel's operations in a local frame and places it; the end record fixes the part's result and
// gives the part a BOM point with the supplier's names.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "CBRepContur.h"
#include "CMRISO13584.h"
#include "CommandText.h"
#include "Contur.h"
#include "Diagnostics.h"
#include "ElementFields.h"
#include "GLMatrix.h"
#include "Part.h"
#include "meru/clock.h"
#include "meru/fs.h"
#include "meru/ui.h"

namespace {

using KavexFields = std::vector<std::string>;

constexpr int kGoOn = 0;
// These results end the import and are returned by ImportKavex as they are. They are positive so
// that they stay apart from its success results, which are zero or negative.
constexpr int kNotRead = 1, kThreadFields = 2, kThreadSize = 3;

// The text with its terminator must fit 64 characters. The two formats used here expand to 15
// characters each.
std::string timeName(const char* format, const std::tm& t) {
    char text[64];
    std::strftime(text, sizeof text, format, &t);
    return text;
}

// Runs the records of one file and keeps what a record leaves for later ones: the current part's
// elements, its placement, its names and the counts. Records refer to earlier elements by number,
// so the lines must be run in file order, and one object serves one import.
class ElementFileImport {
public:
    // Both counts come from a first pass over the file. lineCount is the total reported to the
    // progress callback; endRecords makes partEnd choose between moving the solid and setting the
    // part's matrix.
    ElementFileImport(CMRISO13584& engine, int lineCount, int endRecords, const std::tm& start)
        : e_(engine), lines_(lineCount), endRecords_(endRecords), kbg_(timeName("KBG%y%m%d%H%M%S", start)),
          ket_(timeName("KET%y%m%d%H%M%S", start)) {}

    // Runs one record; kGoOn or the result that ends the import.
    int runLine(const std::string& line, int lineNumber);
    int booleans() const { return booleanTotal_; }
    // How many lines held a record of the format.
    int records() const { return records_; }
    int maxBooleansPerPart() const { return maxBooleanPerPart_; }
    int progress() const { return progress_; }
    const std::string& assemblyName() const { return kbg_; }
    void reportRejected(const char* path) const;

private:
    struct Record {
        int code;
        size_t fields;  // at least this many, the code included
        int (ElementFileImport::*run)(const KavexFields&);
    };
    static const Record kRecords[];

    // Neither reader checks the index. runLine's minimum field count from kRecords guarantees it,
    // so a handler that reads a further field needs a higher minimum there or a size test of its
    // own.
    static double real(const KavexFields& f, size_t i) { return mriso::LeadingReal(f[i]); }
    static int integer(const KavexFields& f, size_t i) { return mriso::LeadingInteger(f[i]); }
    int point(double x, double y, double z) { return e_.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); }
    int line(int a, int b) { return e_.LIN_2_PNT(a, b, 0); }
    int systemAtOrigin(double xx, double xy, double xz);
    // A closed polygon of lines through the points (x, 0, z) in the xz plane, as a surface.
    int polygonSurface(const std::vector<std::pair<double, double>>& xz);
    int surfaceOf(std::vector<int> segments);
    int zAxis(double from, double to) { return e_.A1P_2_PNT(point(0, 0, from), point(0, 0, to), 0); }
    void solidStyle();
    void placeAndRemember(const KavexFields& f, int id);
    // Also called with id 0 when an element could not be built, so its number still counts as
    // known to later records.
    void remember(const KavexFields& f, int id) { elements_.emplace_back(integer(f, 1), id); }
    const int* lookup(int number) const;
    std::vector<int> segmentRange(int first, int last) const;
    void reject(const std::string& reason);

    int straight(const KavexFields& f);
    int arc(const KavexFields& f);
    int sphere(const KavexFields& f);
    int box(const KavexFields& f);
    int cylinder(const KavexFields& f);
    int thread(const KavexFields& f, bool external);
    int externalThread(const KavexFields& f) { return thread(f, true); }
    int internalThread(const KavexFields& f) { return thread(f, false); }
    int torus(const KavexFields& f);
    int truncatedCone(const KavexFields& f);
    int cone(const KavexFields& f);
    int extrusion(const KavexFields& f);
    int revolution(const KavexFields& f);
    int boolean(const KavexFields& f);
    int partFile(const KavexFields& f);
    int partPlacement(const KavexFields& f);
    int partStart(const KavexFields& f);
    int partEnd(const KavexFields& f);

    CMRISO13584& e_;
    const int lines_;
    const int endRecords_;
    const std::string kbg_, ket_;
    // In the order of building, and a number may occur more than once. lookup and segmentRange
    // take the first entry of a number, while partEnd takes the last entry of the list as the
    // part's result.
    std::vector<std::pair<int, int>> elements_;  // element number, entity id
    // Three shifts followed by three angles from record 866, used by partEnd. The values stay in
    // force until the next record 866, also across part starts.
    double placement_[6] = {0, 0, 0, 0, 0, 0};
    std::string name1_, name2_;
    int generated_ = 0;
    int parts_ = 0;
    int booleanPart_ = 0, booleanTotal_ = 0, maxBooleanPerPart_ = 0;
    int progress_ = 0;
    int lineNumber_ = 0;
    int rejected_ = 0;
    int records_ = 0;
    std::string firstRejected_;
};

// The minimum is the highest field index a handler reads plus one: the box reads up to field 10
// and asks for 11. The thread records have 0 because thread tests the count itself and ends the
// import with kThreadFields instead of leaving the line out.
const ElementFileImport::Record ElementFileImport::kRecords[] = {
    {802, 8, &ElementFileImport::straight},       {803, 8, &ElementFileImport::arc},
    {804, 8, &ElementFileImport::straight},       {830, 9, &ElementFileImport::sphere},
    {831, 11, &ElementFileImport::box},           {832, 10, &ElementFileImport::cylinder},
    {833, 0, &ElementFileImport::externalThread}, {834, 0, &ElementFileImport::internalThread},
    {835, 10, &ElementFileImport::torus},         {836, 11, &ElementFileImport::truncatedCone},
    {837, 10, &ElementFileImport::cone},          {840, 5, &ElementFileImport::extrusion},
    {841, 6, &ElementFileImport::revolution},     {851, 4, &ElementFileImport::boolean},
    {852, 4, &ElementFileImport::boolean},        {853, 4, &ElementFileImport::boolean},
    {860, 1, &ElementFileImport::partFile},       {866, 8, &ElementFileImport::partPlacement},
    {888, 1, &ElementFileImport::partStart},      {999, 1, &ElementFileImport::partEnd},
};

int ElementFileImport::runLine(const std::string& text, int lineNumber) {
    lineNumber_ = lineNumber;
    if (CMRISO13584::m_STEPProgressCallback) CMRISO13584::m_STEPProgressCallback(0, ++progress_, lines_);
    const KavexFields f = mriso::SplitElementFields(text);
    const int code = mriso::LeadingInteger(f[0]);
    for (const Record& r : kRecords) {
        if (r.code != code) continue;
        // Counted before the field test, so a line with a known code but too few fields still
        // shows that this is an element file.
        ++records_;
        if (f.size() < r.fields) {
            reject("record " + std::to_string(code) + " needs " + std::to_string(r.fields) + " fields, it has " +
                   std::to_string(f.size()));
            return kGoOn;
        }
        return (this->*r.run)(f);
    }
    return kGoOn;  // codes of no record are skipped
}

void ElementFileImport::reject(const std::string& reason) {
    LogWarning("ImportKavex: line %i left out: %s", lineNumber_, reason.c_str());
    // The log gets every reason, but only the first is kept for the message box that
    // reportRejected shows at the end.
    if (rejected_++ == 0) firstRejected_ = "line " + std::to_string(lineNumber_) + ": " + reason;
}

void ElementFileImport::reportRejected(const char* path) const {
    if (rejected_ == 0) return;
    meru::ui::messageBox("The element file " + std::string(path) + " has " + std::to_string(rejected_) +
                             " record(s) that could not be used and were left out.\nFirst, " + firstRejected_,
                         "KAVEX", meru::ui::Kind::Warning);
}

// The pointer leads into elements_, so it must be used before the next remember, which may move
// the list, and before partStart clears it.
const int* ElementFileImport::lookup(int number) const {
    for (const auto& [n, id] : elements_)
        if (n == number) return &id;
    return nullptr;
}

std::vector<int> ElementFileImport::segmentRange(int first, int last) const {
    // The map sorts by element number, so a contour follows the numbers and not the order of the
    // lines. emplace keeps the first entry of a repeated number: entries 12, 10, 12 with the range
    // 10 to 12 give 10 and then the first 12. A range with first above last gives no segments.
    std::map<int, int> firstOf;  // number -> entity of its first pair
    for (const auto& [n, id] : elements_)
        if (n >= first && n <= last) firstOf.emplace(n, id);
    std::vector<int> segments;
    for (const auto& entry : firstOf) segments.push_back(entry.second);
    return segments;
}

void ElementFileImport::solidStyle() {
    // The kernel call takes writable character pointers, so the texts are local arrays and not
    // literals.
    char unused[] = "1";
    char name[] = "solid_surface_skyblue3";
    e_.SET_SURFACE_STYLE(1, unused, static_cast<int>(std::strlen(name)), name);
}

// Fields 2 to 4 are the shift and 5 to 7 the angles. An element that could not be built has id 0
// and is not placed, but it is still remembered.
void ElementFileImport::placeAndRemember(const KavexFields& f, int id) {
    if (id != 0) PlaceEntity(&e_, id, real(f, 2), real(f, 3), real(f, 4), real(f, 5), real(f, 6), real(f, 7));
    remember(f, id);
}

// Passes the origin, a point on the z axis and a third point that gives the x direction.
int ElementFileImport::systemAtOrigin(double xx, double xy, double xz) {
    return e_.A2P_3_PNT(point(0, 0, 0), point(0, 0, 1), point(xx, xy, xz), 0);
}

int ElementFileImport::surfaceOf(std::vector<int> segments) {
    const int contour = e_.CTR_GEN(static_cast<int>(segments.size()), segments.data(), 0, true);
    // Without a contour there is nothing to span, so 0 is returned before the surface call. The
    // handlers pass this 0 on to the solid operation.
    if (contour == 0) return 0;
    return e_.APS_GEN(contour, 0, nullptr, 0);
}

int ElementFileImport::polygonSurface(const std::vector<std::pair<double, double>>& xz) {
    std::vector<int> points;
    for (const auto& [x, z] : xz) points.push_back(point(x, 0, z));
    std::vector<int> segments;
    for (size_t i = 0; i < points.size(); ++i) segments.push_back(line(points[i], points[(i + 1) % points.size()]));
    return surfaceOf(std::move(segments));
}

// Lines and arcs are given in the part's own coordinates and are remembered without being placed.
// They serve as segments for records 840 and 841, and an element can also give the turning axis of
// record 841.
int ElementFileImport::straight(const KavexFields& f) {
    const int a = point(real(f, 2), real(f, 3), real(f, 4));
    const int b = point(real(f, 5), real(f, 6), real(f, 7));
    remember(f, line(a, b));
    return kGoOn;
}

int ElementFileImport::arc(const KavexFields& f) {
    // Field 5 is a diameter and is halved; fields 6 and 7 are angles in degrees. A diameter of 20
    // with angles 0 and 90 around the origin runs from (10, 0) to (0, 10).
    const double cx = real(f, 2), cy = real(f, 3), cz = real(f, 4), r = real(f, 5) / 2;
    const double begin = real(f, 6) * std::numbers::pi / 180, end = real(f, 7) * std::numbers::pi / 180;
    const int centre = point(cx, cy, cz);
    // The system sits at the arc's centre, with its other two points one unit away along z and x,
    // so the arc lies in a plane parallel to xy.
    const int system = e_.A2P_3_PNT(centre, e_.DUP_SHIFT_DISPLACEMENT_ENT(centre, 0, 0, 1, 0),
                                    e_.DUP_SHIFT_DISPLACEMENT_ENT(centre, 1, 0, 0, 0), 0);
    const int from = point(cx + r * std::cos(begin), cy + r * std::sin(begin), cz);
    const int to = point(cx + r * std::cos(end), cy + r * std::sin(end), cz);
    remember(f, e_.ARC_RAD_2_PNT_A2P(r, from, to, system, false, 0));
    return kGoOn;
}

// Turns a half disc, made of an arc and the line that closes it, a full turn about that line,
// which lies on the x axis. Field 8 is the diameter.
int ElementFileImport::sphere(const KavexFields& f) {
    solidStyle();
    const double r = real(f, 8) / 2;
    const int system = systemAtOrigin(1, 0, 1);
    const int right = point(r, 0, 0), left = point(-r, 0, 0);
    const int arc = e_.ARC_RAD_2_PNT_A2P(r, right, left, system, true, 0);
    const int surface = surfaceOf({arc, line(left, right)});
    const int axis = e_.A1P_2_PNT(left, right, 0);
    placeAndRemember(f, e_.SLD_REVOLUTION(surface, 360, axis, 0));
    return kGoOn;
}

int ElementFileImport::box(const KavexFields& f) {
    solidStyle();
    const double l = real(f, 8), b = real(f, 9) / 2, h = real(f, 10) / 2;
    // The cross-section is centred on the x axis and the body grows from x = 0. Length 30, width
    // 20 and height 10 fill x from 0 to 30, y from -10 to 10 and z from -5 to 5.
    const int p[4] = {point(0, b, h), point(0, -b, h), point(0, -b, -h), point(0, b, -h)};
    const int surface = surfaceOf({line(p[0], p[1]), line(p[1], p[2]), line(p[2], p[3]), line(p[3], p[0])});
    placeAndRemember(f, e_.SLD_EXTRUSION(surface, e_.DIR_COMPONENT(1, 0, 0, 0), l, 0));
    return kGoOn;
}

// The base circle lies at the local origin and the body grows along z by field 9. Field 8 is the
// diameter.
int ElementFileImport::cylinder(const KavexFields& f) {
    solidStyle();
    const int circle = e_.CIRCLE_RAD_A2P(real(f, 8) / 2, systemAtOrigin(1, 0, 0), false, 0);
    const int surface = surfaceOf({circle});
    placeAndRemember(f, e_.SLD_EXTRUSION(surface, e_.DIR_COMPONENT(0, 0, 1, 0), real(f, 9), 0));
    return kGoOn;
}

int ElementFileImport::thread(const KavexFields& f, bool external) {
    if (f.size() < 12) return kThreadFields;
    const double d1 = real(f, 8), l1 = real(f, 9), d2 = real(f, 10), l2 = real(f, 11);
    const double diameter = external ? d1 : d2;
    // Written as a negated conjunction so that a NaN fails the test too. The external thread is
    // tested on d1 and the internal one on d2, because those diameters shape the profile.
    if (!(l1 > 0.001 && l2 > 0.001 && diameter > 0.001)) return kThreadSize;
    solidStyle();
    int surface = 0, axis = 0;
    if (external) {
        // The external thread is a plain cylinder as long as the greater of the two lengths.
        const double h = std::max(l1, l2);
        surface = polygonSurface({{0, 0}, {d1 / 2, 0}, {d1 / 2, h}, {0, h}});
        axis = zAxis(0, h);
    } else {
        // When l1 is less than l2, the hole ends in a cone with a point angle of 120 degrees, and
        // c is the height of that cone. With d2 = 10 and l2 = 25, c is 5 / tan 60 = 2.887, so the
        // wall ends at 22.113 and the tip lies at 25. Otherwise the end is flat.
        const double c = l1 >= l2 ? 0 : (d2 / 2) / std::tan(60 * std::numbers::pi / 180);
        surface = polygonSurface({{0, 0}, {d2 / 2, 0}, {d2 / 2, l2 - c}, {0, l2}});
        axis = zAxis(0, l2);
    }
    // The text carries all four sizes in the same order for both kinds, because the profile alone
    // does not show them all.
    std::string text = std::string(external ? "G KVX AG " : "G KVX IG ") + mriso::FixedSix(d1) + " " +
                       mriso::FixedSix(l1) + " " + mriso::FixedSix(d2) + " " + mriso::FixedSix(l2);
    placeAndRemember(f, e_.SLD_THREAD(surface, 360, axis, static_cast<int>(text.size()), text.data(), 0));
    return kGoOn;
}

// The tube circle stands in the xz plane, so that turning it about the z axis sweeps the ring.
int ElementFileImport::torus(const KavexFields& f) {
    solidStyle();
    // The second point lies on the negative y axis, which is what stands the circle upright in the
    // xz plane.
    const int system = e_.A2P_3_PNT(point(0, 0, 0), point(0, -1, 0), point(1, 0, 0), 0);
    const int circle = e_.CIRCLE_RAD_A2P(real(f, 9) / 2, system, true, 0);
    // Moves the tube circle out to half the ring diameter before the surface is made from it. With
    // field 8 = 40 and field 9 = 6, the tube has radius 3, its centre lies 20 from the axis and
    // the ring reaches out to 23.
    e_.SHIFT_DISPLACEMENT_ENT(circle, real(f, 8) / 2, 0, 0);
    const int surface = surfaceOf({circle});
    placeAndRemember(f, e_.SLD_REVOLUTION(surface, 360, zAxis(1, 0), 0));
    return kGoOn;
}

int ElementFileImport::truncatedCone(const KavexFields& f) {
    solidStyle();
    const double d = real(f, 8), h = real(f, 9), w = real(f, 10) * std::numbers::pi / 180;
    // The angle is the one between base and flank, so the radius shrinks by h / tan(w): d = 20, h
    // = 5 and 45 degrees leave a top radius of 5.
    const double top = d / 2 - h / std::tan(w);
    const int surface = polygonSurface({{0, 0}, {d / 2, 0}, {top, h}, {0, h}});
    placeAndRemember(f, e_.SLD_REVOLUTION(surface, 360, zAxis(0, h), 0));
    return kGoOn;
}

int ElementFileImport::cone(const KavexFields& f) {
    solidStyle();
    const double d = real(f, 8), h = real(f, 9);
    // The tip is a single point. A fourth point with radius 0 would coincide with it and give a
    // line of no length.
    const int surface = polygonSurface({{0, 0}, {d / 2, 0}, {0, h}});
    placeAndRemember(f, e_.SLD_REVOLUTION(surface, 360, zAxis(0, h), 0));
    return kGoOn;
}

int ElementFileImport::extrusion(const KavexFields& f) {
    solidStyle();
    std::vector<int> segments = segmentRange(integer(f, 2), integer(f, 3));
    const double h = real(f, 4);
    const int contour = e_.CTR_GEN(static_cast<int>(segments.size()), segments.data(), 0, true);
    int solid = 0;
    // Without a contour, or when the entity found is not a Contur, solid stays 0 and is remembered
    // as such below.
    if (auto* source = dynamic_cast<Contur*>(contour ? e_.CurrentPart()->m_tdb->findEntity(contour) : nullptr)) {
        CBRepContur loop(source);
        loop.UpdateNormal();
        CBRepPoint n = loop.Normal() ? *loop.Normal() : CBRepPoint(0, 0, 0);
        n.Normalize();
        // A negative height turns the direction round, and the length itself is passed as a
        // positive value.
        const double s = h < 0 ? -1 : 1;
        const int direction = e_.DIR_COMPONENT(s * std::fabs(n.X()), s * std::fabs(n.Y()), s * std::fabs(n.Z()), 0);
        solid = e_.SLD_EXTRUSION(e_.APS_GEN(contour, 0, nullptr, 0), direction, std::fabs(h), 0);
    }
    // Not placed, because the segments already carry the part's coordinates. The same holds for
    // revolutions and boolean results.
    remember(f, solid);
    return kGoOn;
}

int ElementFileImport::revolution(const KavexFields& f) {
    const double angle = real(f, 5);
    // Exactly 360 degrees in either direction is accepted. A record left out here adds no element,
    // so a later boolean that names its number is rejected as well, unless another record of the
    // part gives that number.
    if (std::fabs(angle) > 360) {
        reject("record 841 turns by " + f[5] + " degrees, more than a full turn");
        return kGoOn;
    }
    solidStyle();
    int axis = 0;
    // The axis is made anew through the begin and end points of the named element, so a contour
    // segment can serve as the axis too.
    if (const int* element = lookup(integer(f, 4))) {
        double b[3], e[3];
        e_.ENT_RETRIEVE_BEGIN(*element, &b[0], &b[1], &b[2]);
        e_.ENT_RETRIEVE_END(*element, &e[0], &e[1], &e[2]);
        axis = e_.A1P_2_PNT(point(b[0], b[1], b[2]), point(e[0], e[1], e[2]), 0);
    }
    const int surface = surfaceOf(segmentRange(integer(f, 2), integer(f, 3)));
    remember(f, e_.SLD_REVOLUTION(surface, angle, axis, 0));
    return kGoOn;
}

int ElementFileImport::boolean(const KavexFields& f) {
    const int code = integer(f, 0);
    const int* a = lookup(integer(f, 2));
    const int* b = lookup(integer(f, 3));
    // Both operands must belong to the current part, since partStart empties the element list.
    // When both are missing, the message names the first.
    if (!a || !b) {
        reject("record " + std::to_string(code) + " names element " + f[a ? 3 : 2] + ", which this part does not have");
        return kGoOn;
    }
    int result = 0;
    // The order of the operands matters for 852, which takes the second solid away from the first.
    if (code == 851)
        result = e_.UNION_SLD(*a, *b, 0);
    else if (code == 852)
        result = e_.DIFFERENCE_SLD(*a, *b, 0);
    else
        result = e_.INTERSECTION_SLD(*a, *b, 0);
    remember(f, result);
    // Counted even when the operation gave 0. The part's count goes into the maximum at partEnd,
    // and the total becomes the negative result of ImportKavex.
    ++booleanPart_;
    ++booleanTotal_;
    return kGoOn;
}

// Part files (SAT or Parasolid) are not read here: the user is told whom to ask. The name is
// outside input and is never opened; one that is not a plain name in the file's folder is refused.
int ElementFileImport::partFile(const KavexFields& f) {
    // An absent or empty name is not checked and leads to the notice below. Either way kNotRead
    // ends the import.
    if (f.size() > 2 && !f[2].empty() && !mriso::IsPlainElementFileName(f[2])) {
        LogWarning("ImportKavex: part file name \"%s\" refused", f[2].c_str());
        meru::ui::messageBox("Code 860\nThe part file name \"" + f[2] + "\" is refused: it is not a plain file name.",
                             "Code 860", meru::ui::Kind::Error);
        return kNotRead;
    }
    meru::ui::messageBox(
        "Code 860\nSAT- oder Parasolid-Teile k\xf6nnen von Tessaron-KIV vereinfacht verarbeitet "
        "werden.\nWenden sie sich bitte an MERU.",
        "Code 860");
    return kNotRead;
}

int ElementFileImport::partPlacement(const KavexFields& f) {
    // Only stored here and applied by partEnd, so the record takes effect if it stands anywhere
    // before the part's end record.
    for (size_t i = 0; i < 6; ++i) placement_[i] = real(f, i + 2);
    return kGoOn;
}

int ElementFileImport::partStart(const KavexFields& f) {
    // The first part record uses the part the engine already has; further ones add a part.
    if (++parts_ >= 2) e_.AddPart();
    // Element numbers are local to a part, so the next part may use the same numbers again.
    elements_.clear();
    // Field 4 is the first name and field 5 the second. With field 4 alone it serves as both, and
    // with neither a name is made from the start time and a running number, which keeps the
    // unnamed parts of one file apart.
    if (f.size() > 5) {
        name1_ = f[4];
        name2_ = f[5];
    } else if (f.size() > 4) {
        name1_ = name2_ = f[4];
    } else {
        name1_ = name2_ = ket_ + std::to_string(++generated_);
    }
    return kGoOn;
}

int ElementFileImport::partEnd(const KavexFields&) {
    // Done before the test for an empty part, so that the count is not carried into the next part
    // when the function returns early.
    maxBooleanPerPart_ = std::max(maxBooleanPerPart_, booleanPart_);
    booleanPart_ = 0;
    if (elements_.empty()) {
        reject("the end of a part without elements");
        return kGoOn;
    }
    // The element remembered last is the part's result. Separate solids therefore have to be
    // joined by boolean records before the end record.
    int result = elements_.back().second;
    const double* p = placement_;
    // In a file with fewer than two end records the solid itself is moved. In an assembly the
    // geometry stays in its own frame and the part's matrix takes up the placement. ImportKavex
    // uses the same limit to set the data type, so the two tests must agree.
    if (endRecords_ < 2) {
        if (result != 0) PlaceEntity(&e_, result, p[0], p[1], p[2], p[3], p[4], p[5]);
    } else {
        mriso::GLMatrix m;
        m.translate(p[0], p[1], p[2]);
        m.rotate(p[3], 1, 0, 0);
        m.rotate(p[4], 0, 1, 0);
        m.rotate(p[5], 0, 0, 1);
        for (int i = 0; i < 16; ++i) e_.CurrentPart()->m_placement[i] = m.data()[i];
    }
    e_.FIX_ENT(1, &result);
    const int bom = e_.INFGE1(point(0, 0, 0), 0, 0, 0);
    std::string main = name1_;
    // The extra 1 stands for the terminator: sizedText keeps size - 1 characters, and without it
    // the last letter of the name would be lost.
    e_.INFAD1(bom, static_cast<int>(main.size()) + 1, main.data());
    // Built before name2_ gets its prefix below; in the other order the prefix would appear twice
    // in this text.
    std::string descr = "stl_spec_descr \"KAVEX " + name2_ + "\"";
    e_.INFAD2(bom, static_cast<int>(descr.size()) + 1, descr.data());
    if (!name2_.empty()) name2_ = "KAVEX " + name2_;
    e_.INFAD_BOMINFO(bom, "KAVEX", name1_.c_str(), "", "", name2_.c_str(), "", "", "", "", "", "", "", 1);
    int fixed = bom;
    // The BOM point has to be fixed as well, because CheckBomInfos accepts only points that are
    // found in the CAD database.
    e_.FIX_ENT(1, &fixed);
    return kGoOn;
}

// Blanks around the code are allowed and nothing else: "  999 " counts, "9990" and an empty line
// do not.
bool isEndRecord(const std::string& line) {
    const size_t begin = line.find_first_not_of(' ');
    const size_t end = line.find_last_not_of(' ');
    return begin != std::string::npos && line.compare(begin, end - begin + 1, "999") == 0;
}

}  // namespace

// Returns 1 when the file cannot be read as an element file, 2 or 3 for a bad thread record, and
// otherwise zero or the negated number of boolean operations, so -5 means success with five of
// them. progressAtError is written only for results 2 and 3.
int CMRISO13584::ImportKavex(const char* path, int& maxBooleanPerPart, int& progressAtError) {
    ImportingTID(true);
    maxBooleanPerPart = 0;
    std::ifstream in;
    if (path) in = meru::fs::openInput(path);
    if (!path || !in || !CurrentPart()) return 1;
    const std::tm start = meru::clock::localNow();
    // Both passes end at a line longer than the format allows, so neither reads more of a file
    // without line ends than one line's length.
    int lines = 0, endRecords = 0;
    // This pass only counts. Whether the file is a part or an assembly must be known before the
    // first record runs, because partEnd and the data type depend on it.
    for (std::string line; mriso::ReadCommandLine(in, line) == mriso::LineRead::Line;) {
        ++lines;
        if (isEndRecord(line)) ++endRecords;
    }
    ElementFileImport import(*this, lines, endRecords, start);
    if (endRecords < 2) {
        DataType(1);
    } else {
        DataType(2);
        m_asmName = import.assemblyName();
        const char* name = import.assemblyName().c_str();
        CreateASMBOM("", name, "", "", name, "", "", "", "", "", "", "");
    }
    // The first pass can leave the stream in a failed state, and seekg does nothing on a failed
    // stream, so the flags are cleared first.
    in.clear();
    in.seekg(0);
    int result = kGoOn;
    try {
        std::string line;
        int number = 0;
        while (result == kGoOn && mriso::ReadCommandLine(in, line) == mriso::LineRead::Line)
            result = import.runLine(line, ++number);
    } catch (const std::exception& e) {
        LogError("ImportKavex: %s", e.what());
    }
    import.reportRejected(path);
    maxBooleanPerPart = import.maxBooleansPerPart();
    if (result == kThreadFields || result == kThreadSize) progressAtError = import.progress();
    if (result != kGoOn) return result;
    // A file without a single record (empty, binary, any other text) is not an element file: it
    // is refused like one that cannot be opened, instead of giving an empty model.
    if (import.records() == 0) {
        LogWarning("ImportKavex: %s holds no record", path);
        return kNotRead;
    }
    // Has to wait until the records have run, because it writes to the parts that exist at the
    // time of the call.
    SetSupp("KAVEX", true);
    UpdateBoundingBox();
    return -import.booleans();
}

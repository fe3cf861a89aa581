// The CAD feature texts of a solid's feature description: the exchange-text profile, extrusion and
// revolution blocks (Pro/ENGINEER with tool and operation lines, SolidWorks without), and the
// CADBAS commands PROFIL, LINE, ARC_BY_POINTS, LINEAR and CIRCULAR.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <ostream>

#include "CBRepContur.h"
#include "CMat4x3.h"
#include "CSldInf.h"
#include "CStyleSurface.h"
#include "Circle_Arc.h"
#include "Contur.h"
#include "EngineContext.h"
#include "EntityTransforms.h"
#include "Line.h"
#include "PLine.h"

namespace {

// Writes one sketched solid, a profile that is extruded or revolved, to a stream in either of two
// text forms. Both exports first ask for the profile's unit normal and return false with nothing
// written when there is none; then comes the profile, and last the length or the axis and angle.
// The exchange text gives contour coordinates as they stand, while the command form builds a
// placement and gives lines, arcs and axis in two coordinates of the placed plane. Commands draw
// their numbers from the caller's running counter, so the order of writing fixes them. Precision
// is stream state that follows the active context's CAD system.
int cadSys() {
    const mriso::EngineContext* engine = mriso::ActiveEngineContext();
    return engine ? engine->CADSys() : 0;
}
bool isVisiOrSolidWorks(int sys) { return sys == 5 || (sys >= 45 && sys <= 48); }

// The precision switches of the feature writers; each holds for the rest of the stream.
void lengthPrecision(std::ostream& os, bool visiToo) {
    // Without an active context this is 0, which matches neither branch, so the context is
    // dereferenced only where one exists.
    const int sys = cadSys();
    if (sys == 11)
        os.precision(mriso::ActiveEngineContext()->CADDYLengthPrecision());
    else if (visiToo && isVisiOrSolidWorks(sys))
        os.precision(mriso::ActiveEngineContext()->VISILengthPrecision());
}

void anglePrecision(std::ostream& os) {
    if (cadSys() == 11) os.precision(mriso::ActiveEngineContext()->CADDYAnglePrecision());
}

// Fixed-point reals of the CADBAS commands; a negative zero is written as a zero.
std::string format(const char* fmt, auto... values) {
    char buf[512];
    // Adding the integer 0 turns -0.0 into 0.0 and leaves an int an int, so %i still gets the type
    // it expects.
    std::snprintf(buf, sizeof buf, fmt, (values + 0)...);
    return buf;
}

// Where the CADBAS placement starts: a Point's or Line's begin, an arc's placed centre.
bool firstSegmentStart(const Contur& contour, CVec3& p) {
    // An empty contour leaves p as the caller set it, whereas an unhandled first segment, such as
    // a polyline, resets it; both return false.
    if (contour.SegmentCount() == 0) return false;
    const BasisPrimitiv* first = contour.SegmentAt(0);
    switch (first->Type()) {
    case TYPE_POINT:
    case TYPE_LINE: p = first->BeginPoint(); return true;
    case TYPE_CIRCLE_ARC: p = static_cast<const Circle_Arc*>(first)->Center(); return true;
    default: p = CVec3(); return false;
    }
}

struct PlaneFrame {
    CVec3 o, u, v;
};

// The plane's axes are the unit images of x and y under t, and its origin is the placed start of
// the contour. Segments and revolution axis are both measured in such a frame, so a change here
// moves both.
PlaneFrame planeFrame(const Contur& contour, const CMat4x3& t) {
    PlaneFrame f;
    f.u = UnitOrZero(t ^ CVec3(1, 0, 0));
    f.v = UnitOrZero(t ^ CVec3(0, 1, 0));
    CVec3 start;
    firstSegmentStart(contour, start);
    f.o = t * start;
    return f;
}

}  // namespace

bool CSldInfSketched::ProfileNormal(CVec3& n) const {
    if (!m_outerContour) return false;
    CBRepContur loop(m_outerContour.get());
    // The normal is read through a pointer that may be null, so it has to be updated before it is
    // tested and copied.
    loop.UpdateNormal();
    if (!loop.Normal()) return false;
    n = CVec3(*loop.Normal());
    double l = n.Length();
    // A normal of a profile whose coordinates near the largest double has a length beyond it:
    // scaled down first, it is divided by a length, not by infinity (which left 0 0 0).
    if (std::isinf(l)) {
        // Dividing by the largest component brings each one to at most 1. Where the length of
        // (3e200, 4e200, 0) overflows, this gives (0.75, 1, 0) with length 1.25, and the last
        // division gives (0.6, 0.8, 0).
        n /= std::max({std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)});
        l = n.Length();
    }
    // Written as a negated comparison so that a NaN length is refused too; an infinite component
    // ends up here as NaN, from infinity divided by infinity.
    if (!(l > 1e-30) || !std::isfinite(l)) return false;
    n /= l;
    return true;
}

void CSldInfSketched::WritePoint(std::ostream& os, double x, double y, double z) {
    lengthPrecision(os, true);
    // Coordinates closer to zero than 0.00005 are written as plain 0, which also removes their
    // sign: -0.00003 becomes 0, while 0.00005 stays.
    auto snap = [](double c) { return std::fabs(c) < 0.00005 ? 0.0 : c; };
    os << "P " << snap(x) << ' ' << snap(y) << ' ' << snap(z) << '\n';
}

void CSldInfSketched::WriteArc(std::ostream& os, const Circle_Arc& arc) {
    lengthPrecision(os, true);
    const CVec3 centre = arc.Center();
    // The unit vector from the centre to the point at angle 0 tells the reader where the two
    // angles below are counted from.
    os << "A " << centre << ' ' << arc.Normal() << ' ' << UnitOrZero(arc.PointAtAngle(0) - centre) << ' '
       << arc.Radius();
    anglePrecision(os);
    // A clockwise arc has its angles exchanged, so the pair runs counter-clockwise about the
    // written normal in both cases.
    if (arc.IsCounterClockwise())
        os << ' ' << arc.BeginAngle() << ' ' << arc.EndAngle() << '\n';
    else
        os << ' ' << arc.EndAngle() << ' ' << arc.BeginAngle() << '\n';
}

void CSldInfSketched::WriteProESegments(std::ostream& os, Contur& contour) {
    // Ends are snapped before writing because a line after a line or polyline leaves out its own
    // start and relies on the last point written to stand for it.
    contour.SnapSegmentEnds();
    // True while the next line must write its own start. Lines A-B and B-C give the three points
    // A, B, C; after an arc or a single point the following line starts afresh.
    bool startPending = true;
    for (int i = 0; i < contour.SegmentCount(); ++i) {
        const BasisPrimitiv* s = contour.SegmentAt(i);
        switch (s->Type()) {
        case TYPE_POINT:
            WritePoint(os, s->BeginX(), s->BeginY(), s->BeginZ());
            startPending = true;
            break;
        case TYPE_LINE:
            if (startPending) WritePoint(os, s->BeginX(), s->BeginY(), s->BeginZ());
            startPending = false;
            WritePoint(os, s->EndX(), s->EndY(), s->EndZ());
            break;
        case TYPE_CIRCLE_ARC:
            WriteArc(os, *static_cast<const Circle_Arc*>(s));
            startPending = true;
            break;
        case TYPE_PLINE: {
            const auto* p = static_cast<const PLine*>(s);
            for (int k = 0; k < p->PointCount(); ++k) WritePoint(os, p->PointX(k), p->PointY(k), p->PointZ(k));
            startPending = false;
            break;
        }
        default: break;
        }
    }
    os << "EOC\n";
}

// The outer contour is dereferenced unchecked: callers must have had true from ProfileNormal,
// which fails when there is none.
void CSldInfSketched::ExportProEProfile(std::ostream& os, const CVec3& normal) {
    if (m_operation != 3) os << (m_isTool ? 0 : 1) << '\n' << m_operation << '\n';
    const mriso::EngineContext* engine = mriso::ActiveEngineContext();
    if (engine && engine->ExportSolidProps() && m_property) os << m_property->Name() << '\n';
    os << (m_style ? m_style->Name() : std::string("solid_surface")) << '\n';
    os << normal << '\n';
    WriteProESegments(os, *m_outerContour);
    os << m_innerPoints.size() << '\n';
    for (size_t i = 0; i < m_innerPoints.size() && i < m_innerContours.size(); ++i)
        WriteProESegments(os, *m_innerContours[i]);
}

// Angle between the plane vectors (a, b) and (c, d), from 0 to pi and the same when the two are
// exchanged.
double CSldInfSketched::PlanarAngle(double a, double b, double c, double d) {
    const double first = std::sqrt(a * a + b * b), second = std::sqrt(c * c + d * d);
    if (first == 0 || second == 0) return 0;  // a zero projection has no direction
    // Rounding can push the quotient just past 1 in size, where acos would return NaN, hence the
    // clamp.
    double t1 = std::acos(std::clamp(a / first, -1.0, 1.0));
    double t2 = std::acos(std::clamp(c / second, -1.0, 1.0));
    if (b < 0) t1 = -t1;
    if (d < 0) t2 = -t2;
    if ((t1 < 0) == (t2 < 0)) return std::fabs(t2 - t1);
    // The vectors lie on opposite sides of the first axis, so their angles add up, and a sum over
    // pi is taken the other way round: 170 and -170 degrees give 340, hence 20.
    const double s = std::fabs(t1) + std::fabs(t2);
    return s > std::numbers::pi ? 2 * std::numbers::pi - s : s;
}

CMat4x3 CSldInfSketched::ProfilePlacement(const Contur& contour, const CVec3& nL, const CMat4& m, double d) {
    const CVec3 nW = UnitOrZero(m ^ nL);
    CVec3 p, pW;
    if (firstSegmentStart(contour, p)) pW = m * p;
    // Each angle compares the normal before and after m in one coordinate plane: A in yz, B in xz,
    // C in xy. A normal along z has no xy projection, so C is then 0.
    const double A = PlanarAngle(nL.y, nL.z, nW.y, nW.z);
    const double B = PlanarAngle(nL.x, nL.z, nW.x, nW.z);
    const double C = PlanarAngle(nL.x, nL.y, nW.x, nW.y);
    const double ca = std::cos(A), sa = std::sin(A), cb = std::cos(B), sb = std::sin(B), cc = std::cos(C),
                 sc = std::sin(C);
    // The product of the turns about x by A, y by B and z by C; applied to a point, the z turn
    // acts first.
    const double r[3][3] = {{cb * cc, -cb * sc, sb},
                            {ca * sc + sa * sb * cc, ca * cc - sa * sb * sc, -sa * cb},
                            {sa * sc - ca * sb * cc, sa * cc + ca * sb * sc, ca * cb}};
    // The shift takes the contour's start to its image under m, then back by d along the turned
    // normal. With m the identity, normal (0, 0, 1) and d = 5, it is (0, 0, -5).
    const CVec3 t = pW - p - nW * d;
    CMat4x3 out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) out.M(row, col) = r[row][col];
        out.M(row, 3) = t[row];
    }
    return out;
}

void CSldInfSketched::WriteCadBasSegments(std::ostream& os, int& counter, Contur& contour, const CMat4x3& t) {
    contour.SnapSegmentEnds();
    // Taken after the snapping, so the origin is the start the segments are written with.
    const PlaneFrame f = planeFrame(contour, t);
    for (int i = 0; i < contour.SegmentCount(); ++i) {
        const BasisPrimitiv* s = contour.SegmentAt(i);
        switch (s->Type()) {
        // Points, like polylines below, are written as P lines in the contour's own coordinates
        // and use up no command number.
        case TYPE_POINT: WritePoint(os, s->BeginX(), s->BeginY(), s->BeginZ()); break;
        case TYPE_LINE: {
            // Plane coordinates are computed on a copy, since the contour itself must keep its
            // coordinates for later exports.
            Line copy(*static_cast<const Line*>(s));
            copy.ToPlaneCoordinates(t, f.o, f.u, f.v);
            os << "LINE("
               << format("%i,%.06f,%.06f,%.06f,%.06f", ++counter, copy.BeginX(), copy.BeginY(), copy.EndX(),
                         copy.EndY())
               << ")\n";
            break;
        }
        case TYPE_CIRCLE_ARC: {
            Circle_Arc copy(*static_cast<const Circle_Arc*>(s));
            copy.ToPlaneCoordinates(t, f.o, f.u, f.v);
            lengthPrecision(os, false);
            os << "ARC_BY_POINTS(" << ++counter << ','
               << format("%.06f,%.06f,%.06f,%.06f,%.06f,%.06f,%.06f", copy.CenterX(true), copy.CenterY(true),
                         copy.Radius(), copy.BeginPointX(true), copy.BeginPointY(true), copy.EndPointX(true),
                         copy.EndPointY(true))
               << ")\n";
            break;
        }
        case TYPE_PLINE: {
            const auto* p = static_cast<const PLine*>(s);
            for (int k = 0; k < p->PointCount(); ++k) WritePoint(os, p->PointX(k), p->PointY(k), p->PointZ(k));
            break;
        }
        default: break;
        }
    }
}

void CSldInfSketched::ExportCadBasProfile(std::ostream& os, int& counter, const CMat4& m, double d,
                                          const CVec3& normal) {
    const CMat4x3 t = ProfilePlacement(*m_outerContour, normal, m, d);
    // The first three rows of the placement follow the number, row by row, each ending in its
    // shift.
    os << "PROFIL("
       << format("%i,%.06f,%.06f,%.06f,%.06f,%.06f,%.06f,%.06f,%.06f,%.06f,%.06f,%.06f,%.06f", ++counter, t.M(0, 0),
                 t.M(0, 1), t.M(0, 2), t.M(0, 3), t.M(1, 0), t.M(1, 1), t.M(1, 2), t.M(1, 3), t.M(2, 0), t.M(2, 1),
                 t.M(2, 2), t.M(2, 3))
       << ")\n";
    WriteCadBasSegments(os, counter, *m_outerContour, t);
}

bool CSldInfExtrusion::ExportProE(std::ostream& os) {
    CVec3 n;
    if (!ProfileNormal(n)) return false;
    ExportProEProfile(os, n);
    lengthPrecision(os, true);
    os << n << '\n' << m_length << '\n';
    return true;
}

bool CSldInfRevolution::ExportProE(std::ostream& os) {
    CVec3 n;
    if (!ProfileNormal(n)) return false;
    ExportProEProfile(os, n);
    // Sets a precision for system 11 only; for the others, the one left by the profile's points
    // and arcs stays in force.
    lengthPrecision(os, false);
    os << m_placement * m_axisPoint1 << '\n' << m_placement * m_axisPoint2 << '\n';
    anglePrecision(os);
    os << m_angle << '\n';
    return true;
}

bool CSldInfExtrusion::ExportCadBas(std::ostream& os, int& counter, CMat4 m) {
    CVec3 n;
    if (!ProfileNormal(n)) return false;
    // The length doubles as the placement's setback along the normal. From a counter of 0, a
    // profile of four lines takes 1 for PROFIL and 2 to 5 for its lines, leaving 6 for LINEAR.
    ExportCadBasProfile(os, counter, m, m_length, n);
    lengthPrecision(os, false);
    os << "LINEAR(" << ++counter << ",2," << format("%.06f", m_length) << ")\n";
    return true;
}

bool CSldInfRevolution::ExportCadBas(std::ostream& os, int& counter, CMat4 m) {
    CVec3 n;
    if (!ProfileNormal(n)) return false;
    // Uses the same zero setback as the profile written below, so the axis is expressed in a plane
    // built the same way as the segments'.
    const CMat4x3 t = ProfilePlacement(*m_outerContour, n, m, 0);
    const PlaneFrame f = planeFrame(*m_outerContour, t);
    ExportCadBasProfile(os, counter, m, 0, n);
    // The axis point goes through m_placement first, which brings it into the contour's
    // coordinates, and only then through the profile's placement.
    const CVec3 a1 = mriso::planeCoordinates(t * (m_placement * m_axisPoint1), f.o, f.u, f.v);
    const CVec3 a2 = mriso::planeCoordinates(t * (m_placement * m_axisPoint2), f.o, f.u, f.v);
    anglePrecision(os);
    os << "CIRCULAR(" << ++counter << ",2," << format("%.06f,%.06f,%.06f,%.06f,%.06f", a1.x, a1.y, a2.x, a2.y, m_angle)
       << ")\n";
    return true;
}

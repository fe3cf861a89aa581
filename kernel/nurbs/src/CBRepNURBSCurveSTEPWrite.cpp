// STEP output of an edge curve: the trimmed piece as a rational B-spline curve, its EDGE_CURVE
// and ORIENTED_EDGE.
#include <ostream>

#include "CBRepNURBSCurve.h"
#include "CMat4.h"
#include "FormatReal.h"
#include "NURBSKnots.h"

namespace {
// Writes the opening bracket and the values separated by commas. The closing bracket is left to
// the caller, which puts it in front of its next text.
template <class T, class F>
void writeList(std::ostream& out, const std::vector<T>& values, F&& write) {
    out << '(';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out << ',';
        write(values[i]);
    }
}
}  // namespace

// Gives the placed points at a quarter, half and three quarters of the trimmed piece; for knots
// from 0 to 2 these are 0.5, 1 and 1.5.
void CBRepNURBSCurve::SamplePoints(const CMat4& m, CBRepPoint samples[3]) const {
    const CBRepNURBSCurve piece = TrimmedPiece();
    const float first = piece.FirstKnot(), last = piece.LastKnot();
    for (int k = 0; k < 3; ++k) samples[k] = m * piece.PointAt(first + (last - first) * 0.25f * float(k + 1));
}

// Numbers its entities from a and returns the next number to use. With a = 100 and four controls,
// the inner points are 101 and 102, the curve 104, the edge 107 and the oriented edge 108; 109 is
// returned.
int CBRepNURBSCurve::ExportSTEP(std::ostream& out, const CMat4& m, int a, std::vector<int>& /*items*/,
                                int* orientedEdgeId, int startPointId, int endPointId, int startVertexId,
                                int endVertexId, int sharedEdgeId, bool sameSense) const {
    const CBRepNURBSCurve piece = TrimmedPiece();
    const int n = piece.ControlPointCount();
    // An edge already written needs only a new oriented edge that refers to it. Its number still
    // counts the n controls, so the numbering advances as far as for a full edge.
    if (sharedEdgeId) {
        out << '#' << a + n + 4 << "=ORIENTED_EDGE('',*,*,#" << sharedEdgeId << ',' << (sameSense ? ".T." : ".F.")
            << ");" << kStepLineEnd;
        if (orientedEdgeId) *orientedEdgeId = a + n + 4;
        return a + n + 5;
    }
    const int b = a + n;
    // A check that writes nowhere (a stream without buffer) formats no text.
    if (!out.rdbuf()) {
        // The numbers must match those of a real write, or a dry run would count differently.
        if (orientedEdgeId) *orientedEdgeId = b + 4;
        return b + 5;
    }
    std::vector<float> knots;
    std::vector<int> multiplicities;
    // STEP lists each knot value once with its multiplicity: 0,0,0,1,1,1 becomes the knots 0,1
    // with multiplicities 3,3.
    DistinctKnots(piece.Knots(), piece.KnotCount(), knots, multiplicities);

    // The first and last controls are not written. The curve refers to startPointId and endPointId
    // in their place, so the caller must supply points that already lie at the placed ends.
    for (int i = 1; i <= n - 2; ++i) {
        const CBRepPoint p = m * piece.ControlPoint(i);
        out << '#' << a + i << "=CARTESIAN_POINT('',(" << FormatReal(p.X()) << ',' << FormatReal(p.Y()) << ','
            << FormatReal(p.Z()) << "));" << kStepLineEnd;
    }
    out << '#' << b << "=(BOUNDED_CURVE()B_SPLINE_CURVE(" << piece.Degree() << ',' << kStepLineEnd;
    std::vector<int> ids(n);
    for (int i = 0; i < n; ++i) ids[i] = i == 0 ? startPointId : i == n - 1 ? endPointId : a + i;
    writeList(out, ids, [&](int id) { out << '#' << id; });
    out << ")," << kStepLineEnd;
    out << ".UNSPECIFIED.,.U.,.U.)B_SPLINE_CURVE_WITH_KNOTS(" << kStepLineEnd;
    writeList(out, multiplicities, [&](int k) { out << k; });
    out << ")," << kStepLineEnd;
    writeList(out, knots, [&](float k) { out << FormatReal(k); });
    out << "),.UNSPECIFIED.)CURVE()" << kStepLineEnd;
    out << "GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE(" << kStepLineEnd;
    out << '(';
    // The points above are divided by their weights, so the weights follow in a list of their own,
    // in the same order.
    for (int i = 0; i < n; ++i) {
        if (i) out << ',' << kStepLineEnd;
        out << FormatReal(piece.Weight(i));
    }
    out << "))" << kStepLineEnd;
    out << "REPRESENTATION_ITEM(''));" << kStepLineEnd;
    out << '#' << b + 3 << "=EDGE_CURVE('',#" << startVertexId << ",#" << endVertexId << ",#" << b << ",.T.);"
        << kStepLineEnd;
    out << '#' << b + 4 << "=ORIENTED_EDGE('',*,*,#" << b + 3 << ",.T.);" << kStepLineEnd;
    if (orientedEdgeId) *orientedEdgeId = b + 4;
    return b + 5;
}

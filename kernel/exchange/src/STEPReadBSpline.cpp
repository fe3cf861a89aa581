/*
 * Reads B-spline curves and surfaces from their parameter text and turns them into kernel NURBS
 * shapes. A constructor parses the text from the front and checks degree, knots and weights, so
 * bad values throw before an entity exists. ResolveReferences then turns the control point numbers
 * into pointers, and only after that can BuildCurve or BuildSurface run. Knots stay as distinct
 * values with multiplicities and are expanded when a check or a build needs them. An empty weight
 * list stands for a shape without weights.
 */
#include "STEPReadBSpline.h"

#include <cmath>

#include "NURBSKnots.h"
#include "STEPReadParser.h"
#include "STEPReader.h"

namespace {

// Beyond what any B-spline of a real model uses; keeps generated knot lists small.
constexpr int kMaxDegree = 25;
// The kernel keeps weights, and the control points multiplied by them, in single precision: a
// weight outside this range overflows or vanishes there, or in the derivatives worked from it.
constexpr double kMinWeight = 1e-10;
constexpr double kMaxWeight = 1e10;

// Repeats each knot by its multiplicity: 0, 0.5, 1 with 3, 1, 3 gives 0 0 0 0.5 1 1 1. The lists
// must be equally long and no multiplicity negative, which checkKnots establishes before it calls
// this.
std::vector<double> expandKnots(const std::vector<int>& multiplicities, const std::vector<double>& knots) {
    std::vector<double> vector;
    for (size_t i = 0; i < knots.size(); ++i) vector.insert(vector.end(), size_t(multiplicities[i]), knots[i]);
    return vector;
}

// For records that contradict themselves; values that are well formed but out of the kernel's
// range go through the entity's own Refuse instead.
[[noreturn]] void refuse(const CSTEPEntity& e, const std::string& why) {
    throw STEPParseError("#" + std::to_string(e.Id()) + " " + e.TypeName() + ": " + why);
}

// The order of the tests matters: the degree is bounded before it is used in sums, and lengths and
// multiplicities are settled before the knots are expanded. The direction text only ends the
// messages, to tell u from v on a surface.
void checkKnots(const CSTEPEntity& e, int degree, int controls, const std::vector<int>& multiplicities,
                const std::vector<double>& knots, const char* direction) {
    if (degree < 1 || degree > kMaxDegree) refuse(e, std::string("degree ") + std::to_string(degree) + direction);
    if (controls < degree + 1)
        refuse(e, std::to_string(controls) + " control points for degree " + std::to_string(degree) + direction);
    if (multiplicities.size() != knots.size())
        refuse(e, std::to_string(knots.size()) + " knots for " + std::to_string(multiplicities.size()) +
                      " multiplicities" + direction);
    // Wider than int, so that a very long list cannot overflow the sum.
    long long sum = 0;
    for (int m : multiplicities) {
        // The limit of degree + 1 is what a clamped end has, such as 4 for a cubic.
        if (m < 1 || m > degree + 1) refuse(e, "knot multiplicity " + std::to_string(m) + direction);
        sum += m;
    }
    // Seven control points of degree 3 need 11 knots, for example multiplicities 4, 1, 1, 1, 4.
    // The match also means the expanded list is not empty, so front and back below can be read.
    if (sum != controls + degree + 1)
        refuse(e, "knot count " + std::to_string(sum) + " for " + std::to_string(controls) +
                      " control points of degree " + std::to_string(degree) + direction);
    // Equal neighbours pass; only a step down is refused.
    for (size_t i = 1; i < knots.size(); ++i)
        if (knots[i] < knots[i - 1]) refuse(e, std::string("knots decreasing") + direction);
    // The kernel evaluates in single precision: the knots must keep their range there.
    const std::vector<double> all = expandKnots(multiplicities, knots);
    // A knot such as 1e39 is fine as a double but beyond the largest float, about 3.4e38.
    const std::vector<float> single(all.begin(), all.end());
    for (size_t i = 0; i < all.size(); ++i)
        if (!std::isfinite(single[i]))
            e.Refuse("knot " + STEPValueText(all[i]) + " beyond single precision" + direction);
    // Knots that differ as doubles can merge as floats: 1000000 and 1000000.01 both become
    // 1000000, which leaves no range between them.
    if (!IsUsableKnotVector(single, degree, controls))
        e.Refuse("knots from " + STEPValueText(all.front()) + " to " + STEPValueText(all.back()) +
                 " span no parameter range in single precision" + direction);
}

void checkWeights(const CSTEPEntity& e, const std::vector<double>& weights, size_t controls) {
    if (weights.empty()) return;
    if (weights.size() != controls)
        refuse(e, std::to_string(weights.size()) + " weights for " + std::to_string(controls) + " control points");
    for (double w : weights) {
        // Written as a negation so that NaN is refused too; it would pass both comparisons below.
        if (!(w > 0.0)) refuse(e, "weight not positive");
        if (w < kMinWeight || w > kMaxWeight)
            e.Refuse("weight " + STEPValueText(w) + " outside the weights the kernel holds (" +
                     STEPValueText(kMinWeight) + " to " + STEPValueText(kMaxWeight) + ")");
    }
}

// Appends to what numbers already holds, in file order; that order is the order of the control
// points.
void readReferenceList(std::string& text, std::vector<int>& numbers) {
    ParseList(text, [&](std::string& t) { numbers.push_back(ParseReference(t)); });
}

template <class T, class F>
void readValueList(std::string& text, std::vector<T>& values, F parse) {
    // The parser passed in consumes one value from the front of the text, so the same loop serves
    // integers and reals.
    ParseList(text, [&](std::string& t) { values.push_back(parse(t)); });
}

// A list of lists; returns the number of inner lists and checks that all have one length.
template <class F>
int readGrid(std::string& text, int& rowLength, F item) {
    int rows = 0;
    // -1 means that no row has been read, so the first row sets the length and each later one must
    // equal it. Rows of 3 and 3 return 2 with rowLength 3; rows of 3 and 2 throw.
    rowLength = -1;
    ParseList(text, [&](std::string& t) {
        int length = 0;
        ParseList(t, [&](std::string& u) {
            item(u);
            ++length;
        });
        if (rowLength >= 0 && length != rowLength) throw STEPParseError("rows of different length");
        rowLength = length;
        ++rows;
    });
    // An empty outer list comes out as 0 rows of length 0, so callers never see the -1.
    if (rowLength < 0) rowLength = 0;
    return rows;
}

// Goes on after a number that does not resolve: its null keeps its place, so points stays parallel
// to numbers, and the result is false.
template <class T>
bool resolvePoints(CSTEPData& data, CSTEPEntity& user, const std::vector<int>& numbers, std::vector<T*>& points) {
    points.clear();
    bool ok = true;
    for (int n : numbers) {
        points.push_back(data.Resolve<T>(user, n));
        ok = ok && points.back();
    }
    return ok;
}

template <class T>
void markPoints(const std::vector<T*>& points) {
    // Nulls are skipped, since resolvePoints leaves them in the list.
    for (T* p : points)
        if (p) p->SetValid(true);
}

}  // namespace

CSTEPBSplineCurve::CSTEPBSplineCurve(int number, std::string typeName)
    : CSTEPEntity(number, std::move(typeName), std::string()) {}

// Stops right after the last value it reads, without the comma that may follow; the caller expects
// that one, because in some records the text ends here.
void CSTEPBSplineCurve::readCurve(std::string& text) {
    m_degree = ParseInteger(text);
    ExpectComma(text);
    readReferenceList(text, m_controlNumbers);
    ExpectComma(text);
    m_curveForm = NextToken(text);
    ExpectComma(text);
    m_closedCurve = NextToken(text);
    ExpectComma(text);
    m_selfIntersect = NextToken(text);
}

void CSTEPBSplineCurve::readKnots(std::string& text) {
    readValueList(text, m_multiplicities, ParseInteger);
    ExpectComma(text);
    readValueList(text, m_knots, ParseReal);
    ExpectComma(text);
    m_knotType = NextToken(text);
}

void CSTEPBSplineCurve::check() const {
    checkKnots(*this, m_degree, int(m_controlNumbers.size()), m_multiplicities, m_knots, "");
    checkWeights(*this, m_weights, m_controlNumbers.size());
}

void CSTEPBSplineCurve::ResolveReferences(CSTEPData& data) {
    // The curve is valid only if every control point was found with the right type.
    SetValid(resolvePoints(data, *this, m_controlNumbers, m_controls));
}

void CSTEPBSplineCurve::Build(CSTEPData&) {
    markPoints(m_controls);
    SetValid(true);
}

std::vector<double> CSTEPBSplineCurve::KnotVector() const { return expandKnots(m_multiplicities, m_knots); }

// Needs m_controls as ResolveReferences filled it, without nulls, because each pointer is followed
// untested.
CBRepNURBSCurve CSTEPBSplineCurve::BuildCurve() const {
    std::vector<CBRepPoint> points;
    for (const CSTEPCartesianPoint* p : m_controls) points.push_back(p->Point());
    // Without weights every point gets 1.0, so the kernel curve has one form for both cases.
    const std::vector<double> weights = m_weights.empty() ? std::vector<double>(points.size(), 1.0) : m_weights;
    return CBRepNURBSCurve(m_degree, points, KnotVector(), weights, Id());
}

CSTEPBSplineCurveWithKnots::CSTEPBSplineCurveWithKnots(int number, std::string typeName, std::string text)
    : CSTEPBSplineCurve(number, std::move(typeName)) {
    ParseString(text);
    ExpectComma(text);
    readCurve(text);
    ExpectComma(text);
    readKnots(text);
    check();
    SetValid(true);
}

// The record carries no knots, so they are made here: clamped ends with evenly spaced single knots
// between them. Degree 3 with 6 control points gives t = 2, knots 0, 1/3, 2/3, 1 and
// multiplicities 4, 1, 1, 4, whose sum 10 is the 6 + 3 + 1 that checkKnots asks for.
CSTEPQuasiUniformCurve::CSTEPQuasiUniformCurve(int number, std::string typeName, std::string text)
    : CSTEPBSplineCurve(number, std::move(typeName)) {
    ParseString(text);
    ExpectComma(text);
    readCurve(text);
    const int p = m_degree;
    const int n = int(m_controlNumbers.size());
    // Outside these bounds the lists stay empty, and check below refuses the degree or the number
    // of control points before it looks at the knots.
    if (p >= 1 && p <= kMaxDegree && n >= p + 1) {
        const int t = n - p - 1;
        m_multiplicities.push_back(p + 1);
        m_knots.push_back(0.0);
        for (int k = 1; k <= t; ++k) {
            m_multiplicities.push_back(1);
            m_knots.push_back(double(k) / double(t + 1));
        }
        m_multiplicities.push_back(p + 1);
        m_knots.push_back(1.0);
    }
    check();
    SetValid(true);
}

CSTEPRationalBSplineCurve::CSTEPRationalBSplineCurve(int number, std::string typeName, std::string text)
    : CSTEPBSplineCurve(number, std::move(typeName)) {
    std::string part;
    // The parameters are spread over several keywords, each fetched by name into part, so every
    // section is read from its own start.
    if (!ExtractKeywordParams("B_SPLINE_CURVE", text, part)) return;
    readCurve(part);
    if (!ExtractKeywordParams("B_SPLINE_CURVE_WITH_KNOTS", text, part)) return;
    readKnots(part);
    if (!ExtractKeywordParams("RATIONAL_B_SPLINE_CURVE", text, part)) return;
    readValueList(part, m_weights, ParseReal);
    // Must be refused here: checkWeights takes an empty list as a curve without weights, and the
    // curve would be built with 1.0 throughout.
    if (m_weights.empty()) refuse(*this, "no weights");
    check();
    SetValid(true);
}

CSTEPBSplineSurface::CSTEPBSplineSurface(int number, std::string typeName)
    : CSTEPEntity(number, std::move(typeName), std::string()) {}

void CSTEPBSplineSurface::readSurface(std::string& text, bool rational) {
    m_uDegree = ParseInteger(text);
    ExpectComma(text);
    m_vDegree = ParseInteger(text);
    ExpectComma(text);
    // The outer list runs along u and the inner ones along v, so the point at (i, j) is number i *
    // m_vCount + j in m_controlNumbers.
    m_uCount = readGrid(text, m_vCount, [&](std::string& t) { m_controlNumbers.push_back(ParseReference(t)); });
    ExpectComma(text);
    m_surfaceForm = NextToken(text);
    ExpectComma(text);
    if (rational) {
        m_uClosed = ParseBoolean(text);
        ExpectComma(text);
        m_vClosed = ParseBoolean(text);
    } else {
        m_uClosedText = NextToken(text);
        ExpectComma(text);
        m_vClosedText = NextToken(text);
    }
    ExpectComma(text);
    m_selfIntersect = NextToken(text);
}

// Both multiplicity lists come before both knot lists, so the u and v values alternate.
void CSTEPBSplineSurface::readKnots(std::string& text) {
    readValueList(text, m_uMultiplicities, ParseInteger);
    ExpectComma(text);
    readValueList(text, m_vMultiplicities, ParseInteger);
    ExpectComma(text);
    readValueList(text, m_uKnots, ParseReal);
    ExpectComma(text);
    readValueList(text, m_vKnots, ParseReal);
    ExpectComma(text);
    m_knotType = NextToken(text);
}

// Each direction is checked against its own count of control points, the weights against the whole
// grid.
void CSTEPBSplineSurface::check() const {
    checkKnots(*this, m_uDegree, m_uCount, m_uMultiplicities, m_uKnots, " (u)");
    checkKnots(*this, m_vDegree, m_vCount, m_vMultiplicities, m_vKnots, " (v)");
    checkWeights(*this, m_weights, m_controlNumbers.size());
}

void CSTEPBSplineSurface::ResolveReferences(CSTEPData& data) {
    SetValid(resolvePoints(data, *this, m_controlNumbers, m_controls));
}

void CSTEPBSplineSurface::Build(CSTEPData&) {
    markPoints(m_controls);
    SetValid(true);
}

// Points and weights are handed over in reading order, v running fastest. As for curves, every
// control point must have been resolved.
CBRepNURBSSurface CSTEPBSplineSurface::BuildSurface() const {
    std::vector<CBRepPoint> points;
    for (const CSTEPCartesianPoint* p : m_controls) points.push_back(p->Point());
    const std::vector<double> weights = m_weights.empty() ? std::vector<double>(points.size(), 1.0) : m_weights;
    return CBRepNURBSSurface(m_uDegree, m_vDegree, points, expandKnots(m_uMultiplicities, m_uKnots),
                             expandKnots(m_vMultiplicities, m_vKnots), weights, m_uClosed, m_vClosed);
}

CSTEPBSplineSurfaceWithKnots::CSTEPBSplineSurfaceWithKnots(int number, std::string typeName, std::string text)
    : CSTEPBSplineSurface(number, std::move(typeName)) {
    ParseString(text);
    ExpectComma(text);
    readSurface(text, false);
    ExpectComma(text);
    readKnots(text);
    check();
    SetValid(true);
}

CSTEPRationalBSplineSurface::CSTEPRationalBSplineSurface(int number, std::string typeName, std::string text)
    : CSTEPBSplineSurface(number, std::move(typeName)) {
    std::string part;
    if (!ExtractKeywordParams("B_SPLINE_SURFACE", text, part)) return;
    readSurface(part, true);
    if (!ExtractKeywordParams("B_SPLINE_SURFACE_WITH_KNOTS", text, part)) return;
    readKnots(part);
    if (!ExtractKeywordParams("RATIONAL_B_SPLINE_SURFACE", text, part)) return;
    int rowLength = 0;
    const int rows = readGrid(part, rowLength, [&](std::string& t) { m_weights.push_back(ParseReal(t)); });
    // Compares the shape and not just the total: weights in 2 rows of 6 are as many as control
    // points in 3 rows of 4, but would go to the wrong points.
    if (rows != m_uCount || rowLength != m_vCount) refuse(*this, "weights do not match the control points");
    check();
    SetValid(true);
}

// Holes and threads on a pitch circle.
#include <cmath>

#include "draw2d.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

using namespace tivrend::draw2d;

namespace {

enum class Pitch { Hole, Thread, ThreadB, HoleB };

// A point at the radius and the angle (radians, counter-clockwise from the +y axis) about P.
int32_t onCircle(int32_t point, double radius, double angle) {
    return at(point, -radius * std::sin(angle), radius * std::cos(angle));
}

void pitchView(Pitch kind, int32_t point, int32_t width, int32_t font, double Dp, double A, double d, double selector,
               double A2) {
    setDefaults(font, width);
    const double Rp = Dp / 2, a = A / 2 * tivrend::kDegToRad;
    int32_t centreNormal = normalAt(point);
    int32_t middle = onCircle(point, Rp, a), middleNormal = normalAt(middle);
    int32_t start = at(point, 0.0, Rp), startNormal = normalAt(start);
    int32_t end = onCircle(point, Rp, A * tivrend::kDegToRad);
    int32_t middleOuter = at(middle, -d * std::sin(a), d * std::cos(a));
    int32_t middleInner = at(middle, d * std::sin(a), -d * std::cos(a));
    int32_t startOuter = at(start, 0.0, d), startInner = at(start, 0.0, -d);
    const bool inMiddle = selector == 1.0;
    const int32_t position = inMiddle ? middle : start;
    const double angle = inMiddle ? a : 0.0;
    int32_t arcFrom = start, arcTo = end;
    if (kind == Pitch::HoleB) {
        double half = A2 / 2 * tivrend::kDegToRad;
        arcFrom = onCircle(point, Rp, angle - half);
        arcTo = onCircle(point, Rp, angle + half);
    }
    int32_t radialFrom = inMiddle ? middleInner : startInner, radialTo = inMiddle ? middleOuter : startOuter;
    if (kind == Pitch::ThreadB) {
        radialFrom = point;
        radialTo = at(position, -2 * d * std::sin(angle), 2 * d * std::cos(angle));
    }
    int32_t group = openGroup();
    int32_t pitchArc = arc(Rp, arcFrom, arcTo, centreNormal);
    int32_t radial = line(radialFrom, radialTo);
    setFont({pitchArc, radial}, kCentreFont);
    setWidth({pitchArc, radial}, kCentreWidth);
    const bool thread = kind == Pitch::Thread || kind == Pitch::ThreadB;
    if (!thread) circle(d / 2, inMiddle ? middleNormal : startNormal);
    closeGroup(group);
    int32_t threadGroup = 0;
    if (thread) {
        double core = 0.8 * d, nominal = d;
        int32_t noLines = 0, pos = position;
        THREAD_END_VIEW(&pos, &core, &nominal, &noLines, &font, &width, &width, &threadGroup);
    }
    fix(group);
    if (thread) fix(threadGroup);
}

}  // namespace

void PITCH_HOLE_VIEW(int32_t* point, int32_t* width, int32_t* font, double* Dp, double* A, double* d,
                     double* selector) {
    pitchView(Pitch::Hole, *point, *width, *font, *Dp, *A, *d, *selector, 0.0);
}

void PITCH_THREAD_VIEW(int32_t* point, int32_t* width, int32_t* font, double* Dp, double* A, double* d,
                       double* selector) {
    pitchView(Pitch::Thread, *point, *width, *font, *Dp, *A, *d, *selector, 0.0);
}

void PITCH_THREAD_VIEW_B(int32_t* point, int32_t* width, int32_t* font, double* Dp, double* A, double* d,
                         double* selector) {
    pitchView(Pitch::ThreadB, *point, *width, *font, *Dp, *A, *d, *selector, 0.0);
}

void PITCH_HOLE_VIEW_B(int32_t* point, int32_t* width, int32_t* font, double* Dp, double* A, double* d,
                       double* selector, double* A2) {
    pitchView(Pitch::HoleB, *point, *width, *font, *Dp, *A, *d, *selector, *A2);
}

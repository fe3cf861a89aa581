// Hexagons seen end-on and a tapped blind hole in section.
#include <cmath>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

using namespace tivrend::draw2d;
using tivrend::kHalfSqrt3;
using tivrend::kSqrt3;

namespace {

// The corners H0 ... H5 of the hexagon across flats S about P, corner upwards.
struct Hexagon {
    // Point ids, not coordinates, counter-clockwise from the top corner; hexagonOutline joins them
    // in this order, so reordering them makes its sides cross.
    int32_t h[6];
};
Hexagon hexagonCorners(int32_t point, double S) {
    // R is the centre-to-corner distance, S / sqrt(3). For S = 30 it is 17.32, and the corners
    // fall at (0, 17.32), (-15, 8.66), (-15, -8.66), (0, -17.32), (15, -8.66) and (15, 8.66). Most
    // are offset from an earlier corner, so the order of these steps matters.
    double R = (S / 2) / kHalfSqrt3;
    Hexagon x{};
    x.h[0] = at(point, 0.0, R);
    x.h[1] = at(x.h[0], -(R / 2) * kSqrt3, -R / 2);
    x.h[2] = at(x.h[1], 0.0, -R);
    x.h[3] = at(x.h[0], 0.0, -S / kHalfSqrt3);
    x.h[4] = at(x.h[2], S, 0.0);
    x.h[5] = at(x.h[4], 0.0, R);
    return x;
}
// Its outline: a closed polygon of seven points.
int32_t hexagonOutline(const Hexagon& x) { return polygon({x.h[0], x.h[1], x.h[2], x.h[3], x.h[4], x.h[5], x.h[0]}); }

// Turns the entity itself, unlike DUPROT in HEX_END_VIEW_3CIR, which yields a second one.
void rotateAbout(int32_t entity, int32_t point, double degrees) {
    double none = 0.0;
    ROTENT(&entity, &point, &degrees, &none, &none);
}

}  // namespace

void HEX_END_VIEW(double* D1, double* D0, double* S, int32_t* point, int32_t* centreLineFlag, int32_t* font,
                  int32_t* width, int32_t* lineWidth) {
    setDefaults(*font, *width);
    int32_t normal = normalAt(*point);
    Hexagon corners = hexagonCorners(*point, *S);
    int32_t g1 = openGroup();
    // D0 = 0 means no inner circle; D1 has no such guard and must be a usable diameter.
    if (*D0 != 0.0) circle(*D0 / 2, normal);
    circle(*D1 / 2, normal);
    hexagonOutline(corners);
    closeGroup(g1);
    int32_t whole;
    if (*centreLineFlag == 1) {
        // The centre lines run 3 past the D1 circle on either side: D1 = 40 gives -23 to 23.
        double reach = *D1 / 2 + 3;
        int32_t horizontal = line(at(*point, -reach, 0.0), at(*point, reach, 0.0));
        int32_t vertical = line(at(*point, 0.0, -reach), at(*point, 0.0, reach));
        setFont({horizontal, vertical}, kCentreFont);
        setWidth({horizontal, vertical}, *lineWidth);
        int32_t g2 = gather({horizontal, vertical});
        whole = gather({g1, g2});
    } else {
        whole = gather({g1});
    }
    setDefaults(*font, *width);
    // A second D1 circle, made after the groups are closed, so the silhouette's contour has a
    // curve of its own and stays out of `whole`.
    int32_t outline = circle(*D1 / 2, normal);
    int32_t one = 1, constr = kConstruction;
    int32_t contour = CTRGEN(&one, &outline, &constr);
    silhouette(contour);
    fix(whole);
}

// Unlike HEX_END_VIEW, this makes no silhouette and fixes nothing: the caller receives the group
// and decides both.
void HEX_END_VIEW_3CIR(double* D1, double* D2, double* S, int32_t* point, int32_t* centreLineFlag, int32_t* font,
                       int32_t* width, int32_t* lineWidth, int32_t* group) {
    setDefaults(*font, *width);
    int32_t normal = normalAt(*point);
    Hexagon corners = hexagonCorners(*point, *S);
    int32_t g1 = openGroup();
    circle(*D2 / 2, normal);
    // The circle through the hexagon's corners, with the same radius that hexagonCorners works
    // out.
    circle((*S / 2) / kHalfSqrt3, normal);
    circle(*D1 / 2, normal);
    hexagonOutline(corners);
    closeGroup(g1);
    if (*centreLineFlag == 1) {
        double reach = *D2 / 2 + 3;
        int32_t horizontal = line(at(*point, -reach, 0.0), at(*point, reach, 0.0));
        setFont({horizontal}, kCentreFont);
        setWidth({horizontal}, *lineWidth);
        double quarter = 90.0, none = 0.0;
        int32_t constr = kConstruction;
        int32_t vertical = DUPROT(&horizontal, point, &quarter, &none, &none, &constr);
        int32_t g2 = gather({horizontal, vertical});
        *group = gather({g1, g2});
    } else {
        *group = gather({g1});
    }
    setDefaults(*font, *width);
}

void HEX_END_VIEW_4CIR(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* S, double* D4,
                       int32_t* cornerCircleFlag) {
    setDefaults(*font, *width);
    int32_t centre = at(*point, 0.0, 0.0);
    int32_t normal = normalAt(centre);
    double R = *S / kSqrt3;
    int32_t g1p = at(*point, 0.0, R);
    // R less S / (2 sqrt(3)) is R / 2, the height of the upper side corners. The corners here run
    // clockwise from the top.
    int32_t g2p = at(*point, *S / 2, R - *S / tivrend::kTwoSqrt3);
    int32_t g3p = at(g2p, 0.0, -R);
    int32_t g4p = at(*point, 0.0, -R);
    int32_t g5p = at(g3p, -*S, 0.0);
    int32_t g6p = at(g2p, -*S, 0.0);
    int32_t hexagon = openGroup();
    line(g1p, g2p);
    line(g2p, g3p);
    line(g3p, g4p);
    line(g4p, g5p);
    line(g5p, g6p);
    line(g6p, g1p);
    closeGroup(hexagon);
    int32_t one = 1, constr = kConstruction;
    int32_t contour = CTRGEN(&one, &hexagon, &constr);
    int32_t circles = openGroup();
    int32_t d1Circle = 0;
    if (*D1 > 0) d1Circle = circle(*D1 / 2, normal);
    if (*D2 > 0) circle(*D2 / 2, normal);
    if (*cornerCircleFlag != 0) circle(R, normal);
    // A circle of no diameter would be an error that ends the part's drawing: left out.
    if (*D4 > 0) circle(*D4 / 2, normal);
    closeGroup(circles);
    // S / 0.866 is the width across corners. With S = 30 it is 34.64: D1 = 30 takes the hexagon,
    // D1 = 36 the circle. For a positive S, a D1 of 0 also takes the hexagon, so the unset
    // d1Circle is not used.
    silhouette(*S / 0.866 > *D1 ? contour : d1Circle);
    fix(hexagon);
    fix(circles);
}

void HEX_SIDE_VIEW(int32_t* width, int32_t* font, int32_t* point, double* E, double* S, double* K, double* L,
                   double* alpha, double* rotation, int32_t* group) {
    setDefaults(*font, *width);
    // Depth of the countersink of full angle alpha, narrowing from E to S: E = 20, S = 16 and
    // alpha = 90 give 2 / tan(45) = 2.
    double t = ((*E - *S) / 2) / std::tan(*alpha / 2 * tivrend::kDegToRad);
    int32_t t1 = at(*point, *E / 2, 0.0);
    int32_t t2 = at(*point, *S / 2, -t);
    int32_t t3 = at(*point, *S / 2, -*L);
    // The drill point has a half angle of 60 degrees, so it reaches S / 2 / tan(60) below L: 4.62
    // for S = 16.
    int32_t t4 = at(*point, 0.0, -*L - (*S / 2) / std::tan(tivrend::kRad60));
    int32_t t5 = at(*point, -*S / 2, -*L);
    int32_t t6 = at(*point, -*S / 2, -t);
    int32_t t7 = at(*point, -*E / 2, 0.0);
    int32_t t8 = at(*point, -*E / 2, -*K);
    int32_t t9 = at(*point, *E / 2, -*K);
    *group = openGroup();
    // The closed outline of the hole alone, handed back unfixed for the caller to use; the section
    // below draws these edges again in its own group.
    for (auto [a, b] : {std::pair{t1, t2}, {t2, t3}, {t3, t4}, {t4, t5}, {t5, t6}, {t6, t7}, {t7, t1}}) line(a, b);
    closeGroup(*group);
    if (*rotation != 0.0) rotateAbout(*group, *point, *rotation);
    int32_t section = openGroup();
    for (auto [a, b] :
         {std::pair{t1, t2}, {t2, t3}, {t3, t4}, {t4, t5}, {t5, t6}, {t6, t7}, {t6, t2}, {t9, t8}, {t5, t3}})
        line(a, b);
    // Only the two lines at diameter E, down to depth K, take width 2; the caller's width is put
    // back before the group closes.
    setDefaultWidth(2);
    line(t7, t8);
    line(t9, t1);
    setDefaultWidth(*width);
    closeGroup(section);
    // Both groups must turn by the same angle about the same point, or the section would no longer
    // lie on the outline.
    if (*rotation != 0.0) rotateAbout(section, *point, *rotation);
    fix(section);
}

// IVSYFL9KT top (3) and left (4) views for every size but V11 = 338, and the top view of the size
// 338. The first two share the frame whose x axis is the part's axis from the plate's outer face
// at R (the top view turns it by -90 degrees with the reference position): the hub from V31 to
// V23 with its flats and chamfer lines, the plate 0 to V21 with the bosses' and the lug's stretch
// to V31 as one outline, their edges and the counterbores'. The top view adds one level in front
// the lug's hole as an ellipse. The top view of the size 338 is drawn unturned, the axis along -y.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "fl7.h"
#include "fl9.h"
#include "fl_draw.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using namespace tivrend::sy::fldraw;

using Fl9XY = std::pair<double, double>;

// One set of sizes shared by the views. The entry points below fill it by position, so the member
// order matters to them: inserting or swapping members puts values in the wrong places while the
// code still compiles. Where a view does not need a value its entry point passes 0, so before a
// method starts to use another member, check that its callers fill it.
struct Fl9Side {
    int32_t R, W, F;
    double V11, V12, V13, V16, V17, V18, V19, V20, V21, V22, V23, V25, V27, V29, V30, V31, V33, V34, V35, V36, V37;

    // V36 and V35 come in degrees, while the trigonometric functions need radians.
    double a() const { return V36 * kRad; }
    double r13() const { return V13 / 2; }
    // Farthest reach of the bosses from the axis: a point on the circle V13 at the angle V35, plus
    // the half width V33. With V13 = 200, V35 = 30 and V33 = 15 it is 86.6 + 15 = 101.6.
    double yb() const { return r13() * std::cos(V35 * kRad) + V33; }
    // Height of the lug's hole centre. With V16 = 100, V34 = 20 and V36 = 30 it is 50 - 17.32 =
    // 32.68. It turns negative once V34 * cos outweighs V16 * sin.
    double yl() const { return V16 * std::sin(a()) - V34 * std::cos(a()); }
    // Either coordinate of a point at 45 degrees on the circle of diameter V25, since sqrt(V25 *
    // V25 / 8) is V25 / 2 * cos 45. V25 = 100 gives 35.36.
    double c() const { return std::sqrt(V25 * V25 / 8); }
    // The point is made in the reference position active at the call, so a view has to call
    // TurnSystem before it makes its first point.
    int32_t P(Fl9XY p) const { return at(R, p.first, p.second); }

    // The lines between the pairs of points, one group; the points are made first.
    int32_t lines(const std::vector<std::pair<Fl9XY, Fl9XY>>& edges) const {
        // Collecting the points before the group opens keeps them out of it, so the group holds
        // lines only. An empty list gives a group without lines, which is what hub passes on for a
        // hub that has no edge.
        std::vector<std::pair<int32_t, int32_t>> ids;
        for (const auto& [from, to] : edges) ids.push_back({P(from), P(to)});
        const int32_t G = draw2d::openGroup();
        for (auto [from, to] : ids) draw2d::line(from, to);
        closeGroup(G);
        return G;
    }
    // The closed polygon through the points, one group made a silhouette.
    int32_t outline(const std::vector<Fl9XY>& points) const {
        std::vector<int32_t> ids;
        for (const Fl9XY& p : points) ids.push_back(P(p));
        // Repeating the first point closes the polygon, so the count handed to PGNPTS is one more
        // than the number of corners, 9 for an outline of 8. The list must not be empty, because
        // front() needs an element.
        ids.push_back(ids.front());
        const int32_t G = draw2d::openGroup();
        int32_t n = static_cast<int32_t>(ids.size()), mode = kConstruction;
        PGNPTS(&n, ids.data(), &mode);
        closeGroup(G);
        silhouette(G);
        return G;
    }
    // The hub's outline (a polygon and its mirror about the axis) and its edges on both sides. A
    // hub circle within the flats (V37 <= V12) leaves the chamfered square: its outline at the flats
    // and one edge where the chamfers on the circle V11 start (none where its corners stay square);
    // a round hub has no edge.
    void hub() const {
        // In the views that call hub, V11 holds the chamfer value from the entry point. The shape
        // decides both the outline height and which edges are drawn.
        const Fl9Hub shape = fl9HubShape(V11, V12, V37);
        const bool plain = shape == Fl9Hub::Plain;
        const double top = plain ? V12 / 2 : V37 / 2, start = fl9ChamferStart(V11, V12);
        const int32_t H1 = P({V31, 0}), H2 = P({V31, top}), H3 = P({V23, top}), H4 = P({V23, 0});
        // The mirror axis is made outside both groups and is not handed to fixAll, so it serves
        // only as a construction aid.
        const int32_t A = draw2d::line(R, H1);
        const int32_t G1 = draw2d::openGroup();
        // Only the upper half is given by points. Mirroring it while the group is still open puts
        // both halves into G1, so that one silhouette covers the whole hub.
        mirror(polygon({H1, H2, H3, H4}), A);
        closeGroup(G1);
        silhouette(G1);
        // Edges of a bulged hub above the axis. The second is the first outline height reflected
        // in the flat's edge: with V12 = 100 and V37 = 120 the outline is at 60, and the edges are
        // at 50, 100 - 60 = 40 and 30.
        std::vector<std::pair<Fl9XY, Fl9XY>> edges{{{V31, V12 / 2}, {V23, V12 / 2}},
                                                   {{V31, V12 - V37 / 2}, {V23, V12 - V37 / 2}},
                                                   {{V31, V37 / 4}, {V23, V37 / 4}}};
        // The three edges hold for the bulged shape alone, so the list is emptied before the plain
        // hub adds its own. The result is three edges, one or none.
        if (shape != Fl9Hub::Bulged) edges.clear();
        // The comparison is strict: a chamfer that starts right at V12 / 2 would only draw the
        // outline a second time.
        if (plain && start < V12 / 2) edges.push_back({{V31, start}, {V23, start}});
        const int32_t G2 = lines(edges);
        // The mirrored edges are made while the argument list is built, so G2 is copied before
        // fixAll receives any of the three groups.
        fixAll({G1, G2, mirror(G2, A)});
    }
    // The plate with the stretch of bosses and lug from `top` to -yb, and the edges inside.
    void plate(double top, std::vector<std::pair<Fl9XY, Fl9XY>> edges) const {
        // s is V18 * cos 45, the half width at which the upper counterbore shows around c(). rs is
        // the same value that top and left compute for their boss edges, so the formulas must stay
        // alike.
        const double s = V18 / std::sqrt(2.0), rs = r13() * std::sin(V35 * kRad);
        // The first and last two corners belong to the plate, V19 high. The four between them step
        // out to V31, from the height the caller chose down to the bosses' reach.
        const int32_t G3 = outline({{0, V19 / 2},
                                    {V21, V19 / 2},
                                    {V21, top},
                                    {V31, top},
                                    {V31, -yb()},
                                    {V21, -yb()},
                                    {V21, -V19 / 2},
                                    {0, -V19 / 2}});
        // Three sides of the upper counterbore and two of the lower one. The lower floor line ends
        // at -rs - V33, exactly on the boss edge that both callers draw with across, so moving
        // that edge means moving this end too.
        const std::vector<std::pair<Fl9XY, Fl9XY>> counterbores{{{V21, c() - s}, {V22, c() - s}},
                                                                {{V22, c() - s}, {V22, c() + s}},
                                                                {{V22, c() + s}, {V21, c() + s}},
                                                                {{V21, -c() - V18}, {V22, -c() - V18}},
                                                                {{V22, -c() - V18}, {V22, -rs - V33}}};
        // The counterbores go in after the fifth edge, so a caller must pass at least five; with
        // fewer, begin() + 5 would lie beyond the end. top and left pass six, which makes eleven
        // lines with the last one of the caller at the end.
        edges.insert(edges.begin() + 5, counterbores.begin(), counterbores.end());
        fixAll({G3, lines(edges)});
    }
    // Half lengths along x and y. The callers pair mode 1 with a length in x and mode 3 with one
    // in y, the other being 0. A centre at V23 / 2 with 0.55 * V23 overshoots the part by a
    // twentieth at both ends: for V23 = 100 the line runs from -5 to 105.
    void axis(Fl9XY centre, double hx, double hy, int32_t mode) const {
        int32_t Z = P(centre), m = mode, five = kCentreFont, two = kCentreWidth;
        LIN_CENTER_CROSS(&Z, &hx, &hy, &m, &five, &two);
    }
    // The parameters are copies, so their addresses can go to the library without the caller's
    // values being exposed to it.
    void ellipse(Fl9XY centre, double D1, double D2) const {
        int32_t w = W, f = F, e = P(centre), two = kCentreWidth, five = kCentreFont;
        ELL_CENTER_LINES(&w, &f, &e, &D1, &D2, &two, &five);
    }
    // An edge across the stretch of bosses and lug (V21 to V31) at the height y.
    std::pair<Fl9XY, Fl9XY> across(double y) const { return {{V21, y}, {V31, y}}; }

    void top(double* T) const {
        setDefaults(F, W);
        // The turn must come before hub, because points are placed in the turned system. The
        // opposite turn at the end gives the next view the position this one started with.
        TurnSystem(-90, 0, 0);
        hub();
        // Here ca is already multiplied by V27, while rightOrBottom uses the same name for the
        // bare cosine. Don't move expressions between the two without adapting them.
        const double rs = r13() * std::sin(V35 * kRad), ca = V27 * std::cos(a());
        // The first edge separates the plate from the stretch, which the outline joins. With V16 =
        // 100, V34 = 20, V36 = 30 and V27 = 10, yl() is 32.68 and ca 8.66, so the lug edges lie at
        // 24.02, 20.68 and 41.34.
        plate(yb(), {{{V21, yb()}, {V21, -yb()}},
                     across(yl() - ca),
                     across(-rs - V33),
                     across(-rs + V33),
                     across(yl() - 1.2 * V27),
                     across(yl() + ca)});
        // The level is raised after hub and plate are done and before the ellipse, which puts the
        // hole in front of them. T is the caller's running total and must point to a value.
        nextLevel(T);
        // The proportions are fixed fractions of V30; the angle V36 moves the centre through yl()
        // but does not change the shape.
        ellipse({V29, yl()}, 0.7 * V30, V30);
        axis({V23 / 2, 0}, 0.55 * V23, 0, 1);
        TurnSystem(90, 0, 0);
    }
    void left() const {
        // This view uses the frame as it stands, so there is no turn to undo, and it raises no
        // level, which is why it takes no T.
        setDefaults(F, W);
        hub();
        const double rs = r13() * std::sin(V35 * kRad), rc = r13() * std::cos(V35 * kRad);
        // Tip of the lug: V27 * sin beyond the hole centre. The same sum is called lb in the right
        // view and in two views of the size 338, so a change here has to be repeated there. With
        // V16 = 100, V34 = 20, V27 = 10 and V36 = 30 it is 10 + 86.6 + 5 = 101.6.
        const double yt = V34 * std::sin(a()) + V16 * std::cos(a()) + V27 * std::sin(a());
        // The stretch reaches from the lug's tip to the bosses' lower reach. The last edge, at rc
        // + V33, is yb() above the axis.
        plate(yt, {{{V21, yt}, {V21, -yb()}},
                   across(-rc),
                   across(-rs - V33),
                   across(-rs + V18),
                   across(rs - V33),
                   across(rc + V33)});
        axis({V23 / 2, 0}, 0.55 * V23, 0, 1);
    }
    // The right (5, under a half turn) and bottom (6, under a quarter turn) views: the hub, the
    // plate with the stretch from the bosses' reach e down to the lug's tip -b (bottom view: -e),
    // its edges; the right view adds one level in front the lug's hole.
    void rightOrBottom(bool right, double V15, double V17, double V40, double* T) const {
        // The parameter V17 hides the member of the same name. The bottom view's entry point
        // leaves the member at 0 and passes the real value as the argument, so dropping the
        // parameter would move that edge onto the axis.
        setDefaults(F, W);
        const double turn = right ? 180.0 : 90.0;
        TurnSystem(turn, 0, 0);
        const double sa = std::sin(a()), ca = std::cos(a()), sb = std::sin(V35 * kRad), cb = std::cos(V35 * kRad);
        // e equals yb(). la and lb count for the right view only; the bottom view's entry point
        // passes zeros for the lug, so both come out as 0 there and are not used.
        const double la = V16 * ca + V34 * sa, lb = la + V27 * sa, s = V13 * sb / 2, e = V13 * cb / 2 + V33;
        // h is the value of c() and k that of s in plate, written with factors 0.125 and 0.5 in
        // place of the divisions.
        const double h = std::sqrt(V25 * V25 * 0.125), k = std::sqrt(V18 * V18 * 0.5);
        hub();
        // The lug lies below the axis in the turned right view, hence the minus sign on a height
        // that left uses as positive.
        const double low = right ? -lb : -e;
        const int32_t G3 = outline(
            {{0, V19 / 2}, {V21, V19 / 2}, {V21, e}, {V31, e}, {V31, low}, {V21, low}, {V21, -V19 / 2}, {0, -V19 / 2}});
        // Four edges are common to both views, though two of them change their height with the
        // view. The right view adds a fifth, and the five counterbore lines follow at the end,
        // unlike in plate, where they go in before the last edge.
        std::vector<std::pair<Fl9XY, Fl9XY>> edges{
            {{V21, e}, {V21, low}}, across(right ? -V40 : -V17), across(-s - V33), across(right ? -s + V18 : -s + V33)};
        if (right) edges.push_back(across(V15 - V40));
        const std::vector<std::pair<Fl9XY, Fl9XY>> counterbores{{{V21, h - k}, {V22, h - k}},
                                                                {{V22, h - k}, {V22, h + k}},
                                                                {{V22, h + k}, {V21, h + k}},
                                                                {{V21, -V18 - h}, {V22, -V18 - h}},
                                                                {{V22, -V18 - h}, {V22, -s - V33}}};
        edges.insert(edges.end(), counterbores.begin(), counterbores.end());
        fixAll({G3, lines(edges)});
        // T is touched in this branch alone, which is why the bottom view can pass a null pointer.
        if (right) {
            nextLevel(T);
            ellipse({V29, -la}, 0.5 * V30, V30);
        }
        axis({V23 / 2, 0}, 0.55 * V23, 0, 1);
        // Undoes whichever turn was chosen above, so it must keep using the same variable.
        TurnSystem(-turn, 0, 0);
    }
    // The right view of the size 338, unturned towards -x: the plate with the hub and the lug's
    // stretch as one outline, its edges and the tab rounded by 5, the lug's hole; one level in
    // front the outline between the bore's step and the boss, its edges.
    void rightOf338(double V15, double* T) const {
        setDefaults(F, W);
        const double la = V16 * std::cos(a()) + V34 * std::sin(a()), lb = la + V27 * std::sin(a());
        // This c hides the method c(), which would give 0 here because V25 is not filled for the
        // size 338. It is the 45 degree offset on the circle V11: 338 gives sqrt(114244 / 8) =
        // 119.5.
        const double c = std::sqrt(V11 * V11 * 0.125), s = V13 * std::sin(V35 * kRad) / 2;
        // Depths are negative x in this view. The outline steps from the plate to the hub block at
        // V23, then at the height la out to the lug at V31, and returns to the plate at lb.
        const int32_t G1 = outline({{0, -V19 / 2},
                                    {-V21, -V19 / 2},
                                    {-V21, -V37 / 2},
                                    {-V23, -V37 / 2},
                                    {-V23, la},
                                    {-V31, la},
                                    {-V31, lb},
                                    {-V21, lb},
                                    {-V21, V19 / 2},
                                    {0, V19 / 2}});
        // The tab's corners are made ahead of the group, like the other points, so that the group
        // receives only the drawn lines and fillets.
        const int32_t P19 = P({-V21, 0}), P20 = P({-V31, 0}), P21 = P({-V21, -V15}), P22 = P({-V31, -V15});
        const std::vector<std::pair<Fl9XY, Fl9XY>> before{
            {{-V21, lb}, {-V21, -V37 / 2}},       {{-V23, V21 / 4 - c}, {-V29, V21 / 4 - c}},
            {{-V23, -V12 / 2}, {-V29, -V12 / 2}}, {{-V21, -V20 / 3}, {-V29, -V20 / 3}},
            {{-V29, -V20 / 3}, {-V29, -V20 / 2}}, {{-V29, -V20 / 2}, {-V21, -V20 / 2}}};
        // The edges are split into two lists so that the tab is created between them; joining the
        // lists would change the order in which the entities are made.
        const std::vector<std::pair<Fl9XY, Fl9XY>> after{{{-V31, V12 / 2}, {-V29, V12 / 2}},
                                                         {{-V23, -V21 / 4 + c}, {-V29, -V21 / 4 + c}},
                                                         {{-V23, s}, {-V29, s}},
                                                         {{-V22, -V37 / 2}, {-V22, -V20 / 2}},
                                                         {{-V31, la}, {-V31, V12 / 2}},
                                                         {{-V21, -V37 / 4}, {-V23, -V37 / 4}}};
        std::vector<std::pair<int32_t, int32_t>> first, second;
        for (const auto& [from, to] : before) first.push_back({P(from), P(to)});
        for (const auto& [from, to] : after) second.push_back({P(from), P(to)});
        const int32_t G2 = draw2d::openGroup();
        for (auto [from, to] : first) draw2d::line(from, to);
        // The tab is open towards the plate: out at y = 0, down by V15 and back. Its lines need
        // names because the fillets work on them.
        const int32_t E8 = draw2d::line(P19, P20), E9 = draw2d::line(P20, P22), E10 = draw2d::line(P22, P21);
        // Both fillets act on E9, whose length is V15, so the two arcs of radius 5 have room only
        // if V15 is at least 10. They are made before the group closes and so belong to G2.
        draw2d::fillet(E8, E9, 5);
        draw2d::fillet(E9, E10, 5);
        for (auto [from, to] : second) draw2d::line(from, to);
        closeGroup(G2);
        fixAll({G1, G2});
        // Unlike in the other views with a hole, the ellipse comes before the level is raised, so
        // the outline that follows lies in front of it.
        ellipse({-V29, la}, 0.7 * V30, 1.4 * V30);
        nextLevel(T);
        const double ls = V16 * std::sin(a());
        // The outline runs from V20 / 2 down to the boss's lower edge s - V33, stepping back from
        // V29 to V22 at ls and to V21 at the end. The edges in G4 add the boss's other side at s +
        // V33.
        const int32_t G3 =
            outline({{-V21, V20 / 2}, {-V29, V20 / 2}, {-V29, ls}, {-V22, ls}, {-V22, s - V33}, {-V21, s - V33}});
        const int32_t G4 = lines(
            {{{-V21, s + V33}, {-V22, s + V33}}, {{-V22, s + V33}, {-V22, ls}}, {{-V22, V20 / 3}, {-V29, V20 / 3}}});
        fixAll({G3, G4});
        axis({-V23 / 2, 0}, 0.55 * V23, 0, 1);
    }
    // The left view of the size 338: the right view's outline and most of its edges, mirrored by a
    // half turn about y so that it lies towards +x.
    void leftOf338() const {
        setDefaults(F, W);
        // The outline and edges can keep the negative x values of the right view, because the half
        // turn brings them to the other side. It is taken back at the end of the method.
        TurnSystem(0, 0, 180);
        const double la = V16 * std::cos(a()) + V34 * std::sin(a()), lb = la + V27 * std::sin(a());
        const double c = std::sqrt(V11 * V11 * 0.125), s = V13 * std::sin(V35 * kRad) / 2, ls = V16 * std::sin(a());
        // The same ten corners as in rightOf338; a change to the part's contour has to be made in
        // both.
        const int32_t G1 = outline({{0, -V19 / 2},
                                    {-V21, -V19 / 2},
                                    {-V21, -V37 / 2},
                                    {-V23, -V37 / 2},
                                    {-V23, la},
                                    {-V31, la},
                                    {-V31, lb},
                                    {-V21, lb},
                                    {-V21, V19 / 2},
                                    {0, V19 / 2}});
        // Many heights carry the opposite sign to those in rightOf338. With no second level here,
        // the step at ls and the boss edges at -s - V33 and -s + V33 are plain lines of this one
        // group.
        const int32_t G2 = lines({{{-V21, lb}, {-V21, -V37 / 2}},
                                  {{-V23, -V21 / 4 + c}, {-V29, -V21 / 4 + c}},
                                  {{-V23, V12 / 2}, {-V29, V12 / 2}},
                                  {{-V21, V20 / 3}, {-V29, V20 / 3}},
                                  {{-V29, V20 / 3}, {-V29, V20 / 2}},
                                  {{-V29, V20 / 2}, {-V21, V20 / 2}},
                                  {{-V23, -V12 / 2}, {-V29, -V12 / 2}},
                                  {{-V23, V21 / 4 - c}, {-V29, V21 / 4 - c}},
                                  {{-V23, -s}, {-V29, -s}},
                                  {{-V22, V37 / 2}, {-V22, V20 / 2}},
                                  {{-V21, la}, {-V31, la}},
                                  {{-V21, -V20 / 2}, {-V29, -V20 / 2}},
                                  {{-V29, -V20 / 2}, {-V29, -ls}},
                                  {{-V29, -ls}, {-V22, -ls}},
                                  {{-V22, -s - V33}, {-V22, -s + V33}},
                                  {{-V22, -s + V33}, {-V21, -s + V33}},
                                  {{-V22, -s - V33}, {-V21, -s - V33}},
                                  {{-V22, -V20 / 3}, {-V29, -V20 / 3}},
                                  {{-V21, V37 / 4}, {-V23, V37 / 4}}});
        fixAll({G1, G2});
        axis({-V23 / 2, 0}, 0.55 * V23, 0, 1);
        TurnSystem(0, 0, -180);
    }
    // The bottom view of the size 338 under a half turn: the plate and the stretch from V17 to the
    // first boss's reach -e, the axis along y.
    void bottomOf338() const {
        setDefaults(F, W);
        // Must precede the first point and is reversed after the axis is drawn.
        TurnSystem(180, 0, 0);
        const double c = std::sqrt(V11 * V11 * 0.125), s = V13 * std::sin(V35 * kRad) / 2, ls = V16 * std::sin(a());
        // e equals yb(), here a reach along x, since in this view depths run along -y.
        const double e = V13 * std::cos(V35 * kRad) / 2 + V33;
        // Each pair holds the distance across the part first and the negative depth second, the
        // reverse of the side views. The block between V21 and V23 is not symmetric: it reaches
        // V17 on one side and e on the other.
        const int32_t G1 = outline({{V19 / 2, 0},
                                    {V19 / 2, -V21},
                                    {V17, -V21},
                                    {V17, -V23},
                                    {-e, -V23},
                                    {-e, -V21},
                                    {-V19 / 2, -V21},
                                    {-V19 / 2, 0}});
        const int32_t G2 = lines({{{-e, -V21}, {V17, -V21}},
                                  {{-V21 / 4 + c, -V23}, {-V21 / 4 + c, -V29}},
                                  {{V12 / 2, -V23}, {V12 / 2, -V29}},
                                  {{V20 / 3, -V21}, {V20 / 3, -V29}},
                                  {{V20 / 3, -V29}, {V20 / 2, -V29}},
                                  {{V20 / 2, -V29}, {V20 / 2, -V21}},
                                  {{-V12 / 2, -V23}, {-V12 / 2, -V29}},
                                  {{V21 / 4 - c, -V23}, {V21 / 4 - c, -V29}},
                                  {{-s, -V23}, {-s, -V29}},
                                  {{-s - V33, -V21}, {-s - V33, -V22}},
                                  {{-s - V33, -V22}, {-s + V33, -V22}},
                                  {{-s + V33, -V22}, {-s + V33, -V21}},
                                  {{-V20 / 2, -V21}, {-V20 / 2, -V29}},
                                  {{-V20 / 2, -V29}, {-ls, -V29}},
                                  {{-ls, -V29}, {-ls, -V22}},
                                  {{-V20 / 3, -V22}, {-V20 / 3, -V29}},
                                  {{V17, -V22}, {V20 / 2, -V22}}});
        fixAll({G1, G2});
        // The axis is vertical here, so the length goes into the y argument with mode 3.
        axis({0, -V23 / 2}, 0, 0.55 * V23, 3);
        TurnSystem(-180, 0, 0);
    }
    // The size 338, unturned: the plate across the full height and one block behind it from the
    // bosses' left reach to V17, its edges, then the lug's hole and the axis.
    void topOf338(double* T) const {
        setDefaults(F, W);
        // k is the 45 degree offset on the circle V11, not the counterbore value that
        // rightOrBottom calls k.
        const double rc = r13() * std::cos(V35 * kRad), rs = r13() * std::sin(V35 * kRad), k = std::sqrt(V11 * V11 / 8);
        // The lug spans 0 to ls, with an inner edge at lx. With V16 = 100, V34 = 20, V27 = 10 and
        // V36 = 30, lx is 32.68 - 8.66 = 24.02 and ls is 50, with the hole centre between them at
        // 32.68. left is -yb().
        const double ls = V16 * std::sin(a()), lx = yl() - V27 * std::cos(a()), left = -rc - V33;
        const int32_t G1 = outline({{V19 / 2, 0},
                                    {V19 / 2, -V21},
                                    {V17, -V21},
                                    {V17, -V23},
                                    {left, -V23},
                                    {left, -V21},
                                    {-V19 / 2, -V21},
                                    {-V19 / 2, 0}});
        // A line parallel to the axis at x, from the depth y0 to y1; both are given as negative
        // values.
        const auto down = [](double x, double y0, double y1) { return std::pair<Fl9XY, Fl9XY>{{x, y0}, {x, y1}}; };
        const int32_t G2 = lines({{{left, -V21}, {V17, -V21}},
                                  down(k - V21 / 4, -V23, -V29),
                                  down(V12 / 2, -V23, -V29),
                                  down(V20 / 3, -V21, -V29),
                                  {{V20 / 3, -V29}, {V20 / 2, -V29}},
                                  down(V20 / 2, -V29, -V21),
                                  down(0, -V21, -V31),
                                  down(lx, -V21, -V31),
                                  down(ls, -V21, -V31),
                                  {{0, -V31}, {ls, -V31}},
                                  down(-V12 / 2, -V23, -V29),
                                  down(-k + V21 / 4, -V23, -V29),
                                  down(-rs, -V23, -V29),
                                  down(-rs - V33, -V21, -V22),
                                  {{-rs - V33, -V22}, {-rs + V33, -V22}},
                                  down(-rs + V33, -V22, -V21),
                                  down(-V20 / 2, -V21, -V29),
                                  {{-V20 / 2, -V29}, {-ls, -V29}},
                                  down(-ls, -V29, -V22),
                                  down(-V20 / 3, -V22, -V29),
                                  {{V17, -V22}, {V20 / 2, -V22}}});
        fixAll({G1, G2});
        // Raised after both groups, so the hole lies in front of the plate, and the caller's total
        // grows by 1.
        nextLevel(T);
        ellipse({yl(), -V29}, 1.5 * V30, V30);
        axis({0, -V23 / 2}, 0, 0.55 * V23, 3);
    }
};

}  // namespace

// The chamfer takes the place of V11 in the structure, where hub reads it. V17 and V20 are 0
// because top does not use them. All pointers are read without a check, so each must point to a
// value.
void IVSYFL9KT_VIEW3(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V13, double* V16, double* V18,
                     double* V19, double* V21, double* V22, double* V23, double* V25, double* V27, double* V29,
                     double* V30, double* V31, double* V33, double* V34, double* V35, double* V36, double* V37,
                     double* T, double chamfer) {
    Fl9Side{*R,   *W,   *F,   chamfer, *V12, *V13, *V16, 0,    *V18, *V19, 0,    *V21,
            *V22, *V23, *V25, *V27,    *V29, *V30, *V31, *V33, *V34, *V35, *V36, *V37}
        .top(T);
}

// Here the real V11 is stored. The parameters list V20 before V19, while the structure wants V19
// first, so copying the parameter order into the initializer would swap them.
void IVSYFL9KT_VIEW3_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V16,
                       double* V17, double* V20, double* V19, double* V21, double* V22, double* V23, double* V27,
                       double* V29, double* V30, double* V31, double* V33, double* V34, double* V35, double* V36,
                       double* T) {
    Fl9Side{*R,   *W,   *F, *V11, *V12, *V13, *V16, *V17, 0,    *V19, *V20, *V21,
            *V22, *V23, 0,  *V27, *V29, *V30, *V31, *V33, *V34, *V35, *V36, 0}
        .topOf338(T);
}

// V15 and V40 have no member in the structure and go to the method as arguments; the 0 between
// them is the bottom view's V17.
void IVSYFL9KT_VIEW5(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V13, double* V15, double* V16,
                     double* V18, double* V19, double* V21, double* V22, double* V23, double* V25, double* V27,
                     double* V29, double* V30, double* V31, double* V33, double* V34, double* V35, double* V36,
                     double* V37, double* V40, double* T, double chamfer) {
    Fl9Side{*R,   *W,   *F,   chamfer, *V12, *V13, *V16, 0,    *V18, *V19, 0,    *V21,
            *V22, *V23, *V25, *V27,    *V29, *V30, *V31, *V33, *V34, *V35, *V36, *V37}
        .rightOrBottom(true, *V15, 0, *V40, T);
}

// The lug's sizes and V36 are 0, as the bottom view shows neither the lug's tip nor its hole.
void IVSYFL9KT_VIEW6(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V13, double* V17, double* V18,
                     double* V19, double* V21, double* V22, double* V23, double* V25, double* V31, double* V33,
                     double* V35, double* V37, double chamfer) {
    Fl9Side{*R,   *W,   *F,   chamfer, *V12, *V13, 0,    0,    *V18, *V19, 0, *V21,
            *V22, *V23, *V25, 0,       0,    0,    *V31, *V33, 0,    *V35, 0, *V37}
        .rightOrBottom(false, 0, *V17, 0, nullptr);
}

void IVSYFL9KT_VIEW5_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V15,
                       double* V16, double* V20, double* V19, double* V21, double* V22, double* V23, double* V27,
                       double* V29, double* V30, double* V31, double* V33, double* V34, double* V35, double* V36,
                       double* V37, double* T) {
    Fl9Side{*R,   *W,   *F, *V11, *V12, *V13, *V16, 0,    0,    *V19, *V20, *V21,
            *V22, *V23, 0,  *V27, *V29, *V30, *V31, *V33, *V34, *V35, *V36, *V37}
        .rightOf338(*V15, T);
}

// V30 is 0 because this view draws no hole.
void IVSYFL9KT_VIEW4_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V16,
                       double* V20, double* V19, double* V21, double* V22, double* V23, double* V27, double* V29,
                       double* V31, double* V33, double* V34, double* V35, double* V36, double* V37) {
    Fl9Side{*R,   *W,   *F, *V11, *V12, *V13, *V16, 0,    0,    *V19, *V20, *V21,
            *V22, *V23, 0,  *V27, *V29, 0,    *V31, *V33, *V34, *V35, *V36, *V37}
        .leftOf338();
}

// V31 and V37 are 0: the bottom view's outline goes no deeper than V23, and its edges end at V29.
void IVSYFL9KT_VIEW6_B(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V13, double* V16,
                       double* V17, double* V20, double* V19, double* V21, double* V22, double* V23, double* V29,
                       double* V33, double* V34, double* V35, double* V36) {
    Fl9Side{*R,   *W,   *F, *V11, *V12, *V13, *V16, *V17, 0,    *V19, *V20, *V21,
            *V22, *V23, 0,  0,    *V29, 0,    0,    *V33, *V34, *V35, *V36, 0}
        .bottomOf338();
}

void IVSYFL9KT_VIEW4(int32_t* R, int32_t* W, int32_t* F, double* V12, double* V13, double* V16, double* V18,
                     double* V19, double* V21, double* V22, double* V23, double* V25, double* V27, double* V31,
                     double* V33, double* V34, double* V35, double* V36, double* V37, double chamfer) {
    Fl9Side{*R,   *W,   *F,   chamfer, *V12, *V13, *V16, 0,    *V18, *V19, 0,    *V21,
            *V22, *V23, *V25, *V27,    0,    0,    *V31, *V33, *V34, *V35, *V36, *V37}
        .left();
}

}  // namespace tivrend::sy

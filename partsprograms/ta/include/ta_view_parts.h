// Pieces that several TA body views draw alike, from their point tables (p[k] is the point Pk).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tivrend/values.h"

namespace tivrend::ta {

// Pairs of point numbers, one a line, in the order the lines are made.
using PointPairs = std::initializer_list<std::pair<int, int>>;

// A view's step (or a model's piece) between two places, refused where it has no length: the
// check every series shares.
using tivrend::RequireStep;
using tivrend::StepEnd;

// The ends of a centre line.
struct CentreEnds {
    int32_t from, to;
};

// The elements gathered into one group and mirrored about the axis; nothing for no elements.
void gatheredAndMirrored(const std::vector<int32_t>& elements, int32_t axis);
// The tangent line from the point to the circle, and the end point of an entity (construction
// entities).
int32_t tangentFrom(int32_t from, int32_t circle);
int32_t endOf(int32_t entity);

// Where a line from its start first meets a circle along its way: the circle's centre lies
// `along` ahead of the start and `aside` beside the line. The crossing nearest the start that is
// not behind it (the one the 2D interface takes); NaN where the line's way misses the circle.
double FirstCrossing(double along, double aside, double radius);
// How long a construction line from its start is drawn so that it reaches its first crossing with
// the circle (the 2D interface crosses a line and a circle only on the line): its own length
// where the crossing lies on it, else one past the crossing; its own where there is no crossing
// ahead.
double RunToCircle(double along, double aside, double radius, double length);

// The line from a to b, none (0) where the two points coincide: a side of no length, which a size
// between the family's own sets can give (two diameters alike), is left out of the drawing.
int32_t lineOrNone(int32_t a, int32_t b);
// The fillet of the radius between two entities, none where either is none (a side left out):
// a fillet on a line of no length folds back (error 123 in ARCF2E).
int32_t filletOrNone(int32_t first, int32_t second, double radius);
// The fillet between the line `first` from `from` to `corner` and the line `second` from `corner`
// to `to`; none where either is none or the three points lie on one line, where the outline runs
// straight on or turns back and has no corner to round.
int32_t filletAtCorner(int32_t from, int32_t corner, int32_t to, int32_t first, int32_t second, double radius);

// A side of a region: the points where a x + b y + c >= 0, (a, b) of length 1.
struct Side {
    double a, b, c;
};
// A line held within a region: its ends (a == 0: none of it lies within), drawn whole or cut.
struct HeldLine {
    int32_t a = 0, b = 0;
    bool whole = false;
};
// The line from pa at ea to pb at eb (offsets from ref) held within the region: the part past one
// of its sides is cut off there, a line wholly outside it left out. The cut ends are made here,
// to be made before a group opens: a point made inside an open group is drawn with it.
HeldLine holdWithin(int32_t ref, std::initializer_list<Side> region, int32_t pa, const double* ea, int32_t pb,
                    const double* eb);
// The held line drawn (0 where it is none).
int32_t drawHeld(const HeldLine& l);

// A pair of small triangles: the upper one a, b, c and the lower one d, e, f; the lines c-a and
// d-e in width 2, the others in width 1, the corner at b and the corner at f filleted by r. Its
// eight entities (six lines, two fillets); the default width is 1 afterwards. Triangles of no
// height (`height` 0: b on c and f on d, the rib's flanks not slanted) are the lines c-a and d-e
// alone.
std::vector<int32_t> ribPair(const int32_t* p, int a, int b, int c, int d, int e, int f, double r, double height);

// A closed rectangle through the four points with a fillet of the radius at each corner.
void filletedRectangle(const int32_t* p, int a, int b, int c, int d, double r);

// The housing seen from the side (view 2 of the ribbed GH families): one construction whose forms
// differ in these switches; a[k] is Ak of IVTAGH1KT1_VIEW2 (a[4] .. a[48]).
struct MainViewForm {
    double x0 = 0;                       // the stub's left end
    double db = 0, df = 0;               // diameters through P32/P33 and P93, and through P14
    double footLeft = 0, footRight = 0;  // x of the foot lines
    double footHeight = 0;               // y of their upper ends P89 and P91
    bool pocketFromTop = false;          // the pocket's second line from P19 (else from P22)
    bool secondOutline = false;          // the outline straight from P14 to P16 with one fillet,
                                         // the foot lines from P83 and to P84
    const double* holes = nullptr;       // the tapped holes' five values, or none
};
void DrawMainView(int32_t* width, int32_t* font, int32_t ref, const double* a, const MainViewForm& form);
// The side plate's 45-degree corner (from A7 + A8 - C down by C = (A19 - A20) + (A6 - A18)) starts
// at or below the hub's top edge A4/2: it cuts the plate's edge at x = A5 + A9 - A6 away. The x at
// which the corner's line meets that edge.
bool SidePlateCornerCutsEdge(const double* a);
double SidePlateCornerOnHub(const double* a);

// View 2 runs the edge from the hub's corner (XF, A4/2) through the rib plates' corner at the
// base (xL, DB/2) on to the seat, whose edge rises at xs = A5 + A9 - A18 from A4/2 to its step
// A20, its shoulder at 45 degrees on to A19, and fillets it there by A28.
struct SeatEdgeValues {
    double cornerX, hubY;  // XF, A4/2
    double baseX, plateY;  // xL, DB/2
    double seatX, stepY;   // xs, A20
    double shoulderY;      // A19
    double radius;         // A28
    double top;            // the side plate's top A7 + A8, which holds the seat below it
};
struct SeatEdge {
    enum Kind {
        OnStep,          // the fillet onto the seat's edge (as the construction has it)
        StepCorner,      // on the seat's edge within the fillet's reach of its step: no fillet
        OnShoulder,      // past the step: the seat's edge left out, the fillet onto the shoulder
        ShoulderCorner,  // on the shoulder within the fillet's reach of an end: no fillet
        Missed,          // past the step and the shoulder: both edges as they are, no fillet
    } kind;
    double x, y;  // where it meets the seat (StepCorner, OnShoulder, ShoulderCorner)
};
SeatEdge SeatEdgeMeeting(const SeatEdgeValues& s);
SeatEdgeValues SeatEdgeOf(const double* a, double db);

// The body of end view 4 from a[4] .. a[43] (a[k] is Ak of IVTAGH1KT1_VIEW4). The second slot ends
// on the chamfer line P20-P21 for the size codes 50 and 70 (from 50 up when slotTwoFromFifty),
// on P21-P11 otherwise.
void EndView4(int32_t* width, int32_t* font, int32_t* point, const double* a, bool slotTwoFromFifty);
// While one stands (on), end view 4 leaves out the first socket head's hexagon at (-A41, A42): the
// root's answer where the detailed model goes without that head, which stands above the housing.
class EndView4WithoutHead {
public:
    explicit EndView4WithoutHead(bool on);
    ~EndView4WithoutHead();
    EndView4WithoutHead(const EndView4WithoutHead&) = delete;
    EndView4WithoutHead& operator=(const EndView4WithoutHead&) = delete;

private:
    bool before_;
};

}  // namespace tivrend::ta

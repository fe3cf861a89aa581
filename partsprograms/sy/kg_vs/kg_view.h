// The frame of every KG view routine: the defaults set at the start and again at the end, the
// hidden-line mode 2 while the view is drawn (the caller's mode put back), and the view value
// raised for the silhouettes drawn over others and lowered again at the end. Helpers of the KG
// views over the six-letter entry points.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tivrend/values.h"

namespace tivrend::sy::kg {

class ViewFrame {
public:
    ViewFrame(int32_t width, int32_t font);
    ~ViewFrame();
    ViewFrame(const ViewFrame&) = delete;
    ViewFrame& operator=(const ViewFrame&) = delete;
    // The silhouettes made from now on lie one view value above those made before.
    void raise();

private:
    int32_t width_, font_, hidden_ = 0;
    double raised_ = 0;
};

// The fillet of the radius between two entities, and its start and end points.
int32_t fillet(int32_t first, int32_t second, double radius);
int32_t startOf(int32_t entity);
int32_t endOf(int32_t entity);
// The start and end points of a fillet made by `fillet`: where its radius was 0 no fillet was made,
// the two entities keep their corner, and that corner stands for both points.
int32_t startOf(int32_t fillet, int32_t corner);
int32_t endOf(int32_t fillet, int32_t corner);
// The group's outline as a contour, drawn as silhouette.
void outline(int32_t group);
// The lines through the points in order, back to the first when closed.
std::vector<int32_t> chain(const std::vector<int32_t>& points, bool closed = true);
void fixAll(std::vector<int32_t> ids);
// A centre line (line type 5, width 2) at p: mode 1 horizontal, 3 vertical, 2 both.
void centreLine(int32_t p, double hx, double hy, int32_t mode);

// The top and bottom views' outline of both KG families (2D y across the part).
struct PlanOutline {
    int32_t T[11];   // T1 to T10 (T[0] unused)
    int32_t Q1, Q2;  // where the side plates' edges meet the shaft end
};
// The front face's lines that the flange corners are filleted against: the first returned, the
// second written (the same line for a whole front face).
using FrontFace = int32_t (*)(const PlanOutline&, int32_t O, const Values& V, int32_t* second);
PlanOutline planOutline(int32_t O, const Values& V, FrontFace frontFace, bool stepFillets, int32_t* outlineGroup);
// IVSYKGKT1's top and bottom views step the side plates from their end V(30)/2 to the shaft V(17)/2
// at the shaft end's start, rounding both ends of the step: from the slanted plate side (from the
// flange's corner fillet at the housing's face V(32)) and into the shaft's side. Each fillet takes
// its radius times tan(a/2) of the step for the turn a at its end: the radius is V(64), or less where
// the two would not fit on the step (they then meet on it).
double plateStepFillets(const Values& V);
int32_t topFrontFace(const PlanOutline& p, int32_t O, const Values& V, int32_t* second);
int32_t bottomFrontFace(const PlanOutline& p, int32_t O, const Values& V, int32_t* second);
// Screw heads seen from the side, standing on the front face.
void screwHeads(const std::vector<int32_t>& at, int32_t W, int32_t F, const Values& V);
// The top view's pads: the lower pad's sides P1 (from `rear`) and P3 (from `front`, at -y), the
// upper pad's end P2 filleted to them, P1 and P3 filleted to the front face's lines M1 and M2, and
// the lower pad's rectangle rear, front, front', rear' with its four fillets (or only the two at
// its rear end). Without an upper pad (hasUpperPad) P1 and P3 end at the lower pad's front, rounded
// there as the rectangle is (or not at all).
void topViewPads(const Values& V, int32_t M1, int32_t M2, int32_t rear, int32_t front, int32_t frontMinus,
                 int32_t rearMinus, int32_t end, int32_t endMinus, double r, bool frontFillets = true);
// The end of the top view: view value raised, the ring attachment from above at `ring` (RingFlag
// not 0), the screw heads of rows 1 and 2.
void topViewFittings(ViewFrame& frame, int32_t O, int32_t W, int32_t F, const Values& V);
// The end of the bottom view: the axis line, view value raised, the screw heads of rows 2 (+z), 4
// and 3 (-z).
void bottomViewFittings(ViewFrame& frame, int32_t O, int32_t W, int32_t F, const Values& V);
// The end of the front view: the axis line about `centre`, the ring attachment standing at `ring`
// (RingFlag not 0), view value raised, the four screw heads of the rows (`screws`, rows 1 to 4; a row
// none of whose heads stands on the front face left out).
void frontViewFittings(ViewFrame& frame, int32_t centre, int32_t ring, const int32_t (&screws)[4], int32_t W, int32_t F,
                       const Values& V);

}  // namespace tivrend::sy::kg

// The ribbed hub on the axis of several TE gear units, drawn as a piece of a family's 2D view.
// Each piece starts from the reference point R (the hub's free end on the axis), makes the
// caller's width and font the defaults, draws into groups of its own and fixes them. Every
// argument is passed by address, in the order the family views hand them over; x runs along the
// axis from R towards the housing and y across.
#pragma once
#include <cstdint>

namespace tivrend::te {

// Four ribs, side or top view. lineAtRibStart = 1 also draws the line across the ribs' start.
// The far face lies at x = farBase - farOffset, the collar starts at x = farBase - collarOffset.
void IVTEFU1KT_VIEW236_PART1(int32_t* r, int32_t* width, int32_t* font, int32_t* lineAtRibStart, double* ribDiameter,
                             double* ribThickness, double* hubDiameter, double* collarStartDiameter,
                             double* collarDiameter, double* farOffset, double* farBase, double* collarOffset,
                             double* ribArcRadius, double* ribFillet, double* ribCornerHeight, double* ribStart);

// Two ribs, side view. filletSwitch 7.0 or 8.0 leaves the collar corners sharp.
void IVTEFU1KT_VIEW2_PART1(int32_t* r, int32_t* width, int32_t* font, double* slope, double* ribDiameter,
                           double* hubDiameter, double* collarStartDiameter, double* collarDiameter, double* farOffset,
                           double* farBase, double* collarOffset, double* ribFillet, double* ribStart,
                           double* collarFillet, double* filletSwitch);

// Two ribs, top view. unused is passed by the callers and not read; filletSwitch 7.0 or 8.0
// leaves the collar corners sharp.
void IVTEFU1KT_VIEW36_PART1(int32_t* r, int32_t* width, int32_t* font, double* slope, double* ribThickness,
                            double* hubDiameter, double* collarStartDiameter, double* collarDiameter, double* farOffset,
                            double* farBase, double* collarOffset, double* ribArcRadius, double* unused,
                            double* ribTopHeight, double* ribStart, double* collarFillet, double* filletSwitch);

// Two ribs, end view centred on R; the circle of the collar's start only when it is larger than
// the hub at R.
void IVTEFU1KT_VIEW4_PART1(int32_t* r, int32_t* width, int32_t* font, double* ribDiameter, double* ribThickness,
                           double* hubDiameter, double* collarStartDiameter, double* collarDiameter,
                           double* arcCircleDiameter, double* ribFillet);

}  // namespace tivrend::te

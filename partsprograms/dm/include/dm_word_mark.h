// The supplier's word mark "IVELT" (five slanted serif capitals drawn as outlines, in 2D and as
// solids) and the stepped block that the box-shaped motor parts build their bodies from. Every
// argument is passed by address, as the parts programs do.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tivrend/values.h"

namespace tivrend::dm {

// One corner of a letter's outline: its offset from the word mark's reference point in units of
// the cap height H, lean applied, and the radius (in H) of the fillet between the line that ends
// here and the next one (0: a sharp corner).
struct MarkCorner {
    double x, y, fillet;
};

// The closed outlines of the word, letters from left to right (none of the five letters has a
// counter, so each letter is one outline).
const std::vector<std::vector<MarkCorner>>& WordMarkOutlines();

// Whether the word mark with its reference point at (dx, e) and cap height H lies wholly on a face
// `length` x `width` centred on the origin with corners of the radius (a lid's or a box's top, on
// which a letter beyond the face's edge would hang in the air). Turned by half a turn about
// (dx, -e), as mode 2 builds it, it lies on the face just when it does unturned at (-dx, e).
bool WordMarkOnFace(double dx, double e, double H, double length, double width, double radius);

// The word mark in 2D at the reference point, cap height H: its outlines as fixed groups in the
// active system; the font and width stay the defaults afterwards.
void IVDMKLKKT_VIEW27(int32_t* point, int32_t* width, int32_t* font, double* H);

// The word mark as solids: each letter a plate 1.0 thick on the plane z = 0 through the reference
// point, in the style (a text of 40 characters). The group of the letters. H <= 0 is refused.
int32_t IVDMKLKKT_SOLID11(int32_t* point, double* H, const char* style);

// The stepped block on the base point (the centre of its bottom face): a base block a x b up to
// h0 with edges of radius r1, a top block d x c from h0 to h1 with edges of radius r2, and the
// shoulder swept along the top block's foot that slopes from the base block's top edge up to the
// top block's upper edge. The group of the three solids. A top block longer than the base block
// (d > a) overhangs it: its core, a long and c - (d - a) wide, stands on the base block, and the
// overhang swept along the core's foot slopes outwards from there up to the top block's edge d x c;
// a top block as long as the base block needs no shoulder, and the block goes without it (a note
// says so, naming the values of `names` where given).
struct SteppedBlockSizes;
int32_t IVDMKLKKT_SOLID1_PART1(int32_t* base, double* a, double* b, double* c, double* d, double* h1, double* h0,
                               double* r2, double* r1, const char* style, const SteppedBlockSizes* names = nullptr);

// The stepped block's sizes with the names of the values they come from ("V(17)", "V13 - V16").
struct SteppedBlockSize {
    std::string name;
    double value;
};
struct SteppedBlockSizes {
    SteppedBlockSize a, b, c, d, h1, h0, r2, r1;
};
// The sizes of the consecutive values V(k) .. V(k + 7) as a, b, c, d, h1, h0, r2, r1.
SteppedBlockSizes ConsecutiveBlockSizes(const Values& v, int32_t k);
// Refuses for the routine, naming the values, a stepped block the kernel cannot build: the shape's
// rule below, a block not longer and wider than twice its corner radius, a base block or top block
// of no height (their edges came out open or flat, or the blocks were not built). The top views,
// which draw no heights, pass heights = false.
void CheckSteppedBlock(const char* routine, const SteppedBlockSizes& s, bool heights = true);
// Refuses for the routine the rule of the block's shape alone, which every code of a family checks
// (the views that do not draw the block from above too): a top block overhanging the base block
// stands on a core a long and c - (d - a) wide, which must be longer and wider than twice its corner
// radius r2.
void CheckSteppedBlockOrder(const char* routine, const SteppedBlockSizes& s);
// Refuses for the routine a top block whose top h1 does not lie above the base block's height h0,
// which the codes that draw the block from the side check as the model does.
void CheckSteppedBlockTop(const char* routine, const SteppedBlockSizes& s);

// The style names of the motor models: "solid_surface_<colour>" padded to the width.
std::string StyleText(const char* name, size_t width);

}  // namespace tivrend::dm

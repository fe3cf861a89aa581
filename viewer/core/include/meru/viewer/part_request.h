// The viewer's side of the part request it hands to a parts program (meru/parthost/part_request.h):
// the selection of view, variation, installation state and degree of illustration it is made
// from, and the requests of a single part and of a group member.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meru/parthost/part_request.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {

// What the part view dialog chooses: one byte each (0 none), and the position text.
struct Selection {
    int view = 0, variation = 0, state = 0, degree = 0;
    std::string position;
};

// Seeds a selection from the document's view text "%i,%i,%i,%i,%s": when the text starts with
// four integers separated by commas they become the chosen values and the rest the position
// text; otherwise the whole text is the position text.
Selection SelectionFromPlacement(std::string_view text);
// "%i,%i,%i,%i,%s" of the selection.
std::string PlacementOfSelection(const Selection& s);

// The view after CatViewLink: a linked view of 0 keeps the selected view with zero angles.
struct LinkedView {
    int view = 0;
    std::array<int32_t, 3> angles{};
};

// The request of a single part: view code, hatching (0x20), messages level 2, scale 1, the
// placement, the angle brought into 0..360, "Z%d" and the degree letter.
void FillSinglePartRequest(parthost::PartRequest& r, const Placement& placement, const Selection& s,
                           const LinkedView& link);

// The flag word of a group member: 0x23 for the first, 0x22 for the others, 0x4 for the last,
// 0x10 unless hidden lines are to be dashed in groups.
int32_t GroupMemberFlags(bool first, bool last, bool dashedInGroups);

// A member's placement line: code character, view, variation, state, degree, then x, y, angle
// (2D, 8 fields) or x, y, z and three angles (3D, 11 fields). Like a scanf of the line, fields
// are read in order up to the first that does not convert; returns the number read (fields not
// read stay 0).
struct MemberPlacement {
    char code = 0;
    Selection selection;
    std::array<double, 6> reals{};  // 2D: x, y, angle
};
int ParseMemberPlacement(std::string_view line, bool threeD, MemberPlacement& out);

// A group member's request: as a single part, with its own flag word and placement reals (3D:
// the six reals; 2D: x, y, 0, link angle + line angle, the other two link angles).
void FillGroupMemberRequest(parthost::PartRequest& r, const MemberPlacement& m, bool threeD, const LinkedView& link,
                            int32_t flags);

}  // namespace meru::viewer

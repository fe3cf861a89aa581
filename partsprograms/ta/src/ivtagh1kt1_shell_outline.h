// The outline of the detailed housing's filleted shell (entry 51 of IVTAGH1KT1_SOLID11), checked on
// the family's values before anything is built.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "root_frame.h"

namespace tivrend::ta::gh1 {

// The shell's profile in the plane x = XC: the side y = V(46) - V(17) between z = -+V(49), the
// upper tab (V(90) at the angle V(50) + 90, V(41) at V(50), closing on the side z = V(37)/2 along
// the line to the construction point V(17) + V(18) + V(19) back along its first side), the side
// on to the lower tab (V(40) at V(51) + 90 from V(38), V(41) at V(51) + 180, closing parallel to
// its first side; a tab whose last corner lies on the side closes there), the chamfer from V(35)
// to (V(31), V(39)/2), and their mirror images at z = 0;
// fillets of V(79) at the tabs' inner corners, shrunk where a side is too short for them
// (FittedFilletRadii). The profile makes a solid only as one loop that does not cross or touch
// itself; otherwise the shell would be built inside out or across itself. Refuses values that break this, naming the
// tab's values. Both tabs must close on the side (ShellLeftOut() "").
void RequireShellOutline(RootRequest& r);
// Why the housing is built without its shell, naming the tab's values: a tab whose closing side
// runs along its side z = V(37)/2 (the lower tab at V(51) = 0 or 180) has no end on it, the
// shell's outline no corner there; "" when both tabs close on the side.
std::string ShellLeftOut(RootRequest& r);
// Why the housing is built without its shell where the shell's side alone (no tab's side in it)
// crosses or touches itself, naming the side's values; "" otherwise.
std::string ShellSideCrossing(RootRequest& r);
// Whether a disc of the radius about (y, z) in the profile's plane reaches the shell's profile (its
// corners, the fillets aside; both tabs closing on the side).
bool DiscMeetsShell(const RootRequest& r, double y, double z, double radius);
// The fillets' radii at the corners of a closed outline (y and z of each corner): `radius` where a
// corner is filleted, 0 elsewhere, shrunk where the arcs would not fit on a side, so that each side
// keeps a length of twice the kernel's tolerance between its arcs' ends: an arc alone on its side
// ends short of its other corner, two arcs share the side in proportion to their reach. A radius
// shrunk below the tolerance leaves its corner sharp.
std::vector<double> FittedFilletRadii(const std::vector<std::array<double, 2>>& corners,
                                      const std::vector<bool>& filleted, double radius);

}  // namespace tivrend::ta::gh1

// IVSYDSKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, the values the views and models cannot take refused by name, and the
// screw patterns checked by hand.
//
// The main set: hub 60 (R = 30) and 40 long on a spigot 54 x 5 (the far face at z = 45), the arm
// to x = -120 (3D) 30 high and 16 thick, six screws 8.5 x 5 at 60 degrees on a pitch circle of 45.
#include <gtest/gtest.h>

#include <cmath>

#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace ds_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfoA{0, -30};  // -HUB_D/2
const parttest::Point kInfoB{0, -8};   // -ARM_T/2
const parttest::Point kBom{0, -30, 0};

// Along the hub axis: the centre lines 3 beyond the hub (R + 3 = 33) and the arm's end (123); view
// 2 turned by half a turn, the screws inside the hub (22.5 + 4.25 + 3 < 33).
const parttest::Extents kFront{-123, -33, 33, 33};
const parttest::Extents kRear{-33, -33, 123, 33};
// Along the arm: from the spigot's free end to the far face 45 and the screws' centre lines
// 5 + 3 beyond it; the hub's centre line 3 beyond R. View 5 turned by half a turn.
const parttest::Extents kSide4{0, -33, 53, 33};
const parttest::Extents kSide5{-53, -33, 0, 33};
// From above: the arm's centre line from -123 to R + 3, the screws turned to -y down to -53.
const parttest::Extents kTop{-123, -53, 33, 0};

// Both models reach from the arm's end to the hub's far side and from the spigot's free end to
// the screw heads (or the envelope) 5 beyond the far face.
const Box kWhole{-120, -30, 0, 30, 30, 50};
const Box kArmPlate{-120, -15, 5, -50, 15, 45};
const Box kSpigot{-27, -27, 0, 27, 27, 5.1};
const Box kHubWithFlanks{-60, -30, 5, 30, 30, 45};
const Box kEnvelope{-30, -30, 5, 30, 30, 50};
const Box kHub{-30, -30, 0, 30, 30, 45};
// The screw heads' cylinders (diameter 8.5, from the far face 5 - 2.5 high under their rounded
// edge) at 22.5 on the pitch circle: at 180 degrees (on the arm axis), 120 and 0 of the six.
const double s120 = 22.5 * 0.8660254037844386;
const Box kScrew180{-26.75, -4.25, 45, -18.25, 4.25, 47.5};
const Box kScrew120{-11.25 - 4.25, s120 - 4.25, 45, -11.25 + 4.25, s120 + 4.25, 47.5};
const Box kScrew0{18.25, -4.25, 45, 26.75, 4.25, 47.5};

parttest::Row view(const char* values, int code, parttest::Point at, parttest::Extents extents) {
    return {.values = values, .code = code, .at = at, .extents = extents};
}
parttest::Row refused(const char* label, const char* changes, int code, const char* fault) {
    return {.values = "IVSYDSKT", .label = label, .changes = changes, .code = code, .status = kRefused, .fault = fault};
}

const parttest::Table kTable(
    "IVSYDSKT",
    {
        // Hub, two flanks, arm and web; six screw heads of four solids each.
        {.values = "IVSYDSKT",
         .code = 11,
         .at = kBom,
         .solids = 29,
         .styles = {{"solid_surface_deepskyblue4", 5}, {"solid_surface_azure3", 24}},
         .boxes = {kHub, kScrew180, kScrew120, kScrew0},
         .whole = kWhole},
        {.values = "IVSYDSKT",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .styles = {{"solid_surface_deepskyblue4", 4}},
         .boxes = {kArmPlate, kSpigot, kHubWithFlanks, kEnvelope},
         .whole = kWhole},
        view("IVSYDSKT", 21, kInfoA, kFront),
        view("IVSYDSKT", 23, kInfoA, kFront),
        view("IVSYDSKT", 31, kInfoB, kTop),
        view("IVSYDSKT", 33, kInfoB, kTop),
        view("IVSYDSKT", 41, kInfoA, kSide4),
        view("IVSYDSKT", 43, kInfoA, kSide4),
        view("IVSYDSKT", 51, kInfoA, kSide5),
        view("IVSYDSKT", 53, kInfoA, kSide5),
        view("IVSYDSKT", 71, kInfoA, kRear),
        view("IVSYDSKT", 73, kInfoA, kRear),
        {.values = "IVSYDSKT", .code = 61, .status = kNotServed, .at = kInfoB},
        {.values = "IVSYDSKT", .code = 22, .status = kNotServed},
        // Eight screws at 22.5 degrees.
        {.values = "IVSYDSKT-eight",
         .code = 11,
         .at = kBom,
         .solids = 37,
         .styles = {{"solid_surface_deepskyblue4", 5}, {"solid_surface_azure3", 32}},
         .whole = kWhole},
        view("IVSYDSKT-eight", 21, kInfoA, kFront),
        view("IVSYDSKT-eight", 31, kInfoB, kTop),
        view("IVSYDSKT-eight", 41, kInfoA, kSide4),
        // Seven screws: a pattern the side views do not know, none drawn there.
        {.values = "IVSYDSKT",
         .label = "seven",
         .changes = "V(33) = 7",
         .code = 41,
         .at = kInfoA,
         .extents = parttest::Extents{0, -33, 45, 33}},
        // The driver keeps one entry per screw, the front view at most nine groups.
        // A spigot no wider than the hub's bore 30 crossed the hub's section (the hub and the web
        // were not built, naming no value): refused by name; a spigot just wider builds.
        refused("spigotinbore", "V(27) = 0.01", 11, "IVSYDSKT: the spigot V(27) = 0.01 must be above V(19) = 30"),
        // A spigot no wider than the bore is refused by the views as by the models.
        refused("spigotinbore", "V(27) = 28.5", 41, "IVSYDSKT: the spigot V(27) = 28.5 must be above V(19) = 30"),
        // The simplified model names the spigot as every other code does, and says what it needs.
        refused("spigotinbore", "V(27) = 27", 13,
                "IVSYDSKT: the spigot V(27) = 27 must be above V(19) = 30: the spigot is a ring round the hub's "
                "bore V(19), and one no wider than the bore has no wall"),
        {.values = "IVSYDSKT", .label = "spigot31", .changes = "V(27) = 31", .code = 11, .at = kBom, .solids = 29},
        // An arm thinner than its cross bore 12: the bore crossed the arm plate's outline (the arm
        // was not built, naming no value); refused by name in both models; a bore a little inside builds.
        refused("thinarm", "V(15) = 0.01", 11,
                "IVSYDSKT: the arm's thickness V(15) = 0.01 must be above V(14) + 0.002 = 12.002"),
        refused("thinarm", "V(15) = 0.01", 13,
                "IVSYDSKT: the arm's thickness V(15) = 0.01 must be above V(14) + 0.002 = 12.002"),
        // The views hold it too, at the bore as thick as the arm, and say what it needs.
        refused("armasbore", "V(15) = 12", 31,
                "IVSYDSKT: the arm's thickness V(15) = 12 must be above V(14) + 0.002 = 12.002: the cross bore "
                "V(14) runs through the arm's height within its thickness, and one as thick as the arm would cut "
                "the arm's end off"),
        {.values = "IVSYDSKT", .label = "arm12.01", .changes = "V(15) = 12.01", .code = 11, .at = kBom, .solids = 29},
        {.values = "IVSYDSKT", .label = "arm12.01", .changes = "V(15) = 12.01", .code = 13, .at = kBom, .solids = 4},
        // The cross bore past the arm's end: an open fork, the bore's inner half a notch in the end
        // face in the top view and both models, its far side gone from the front view; the bore's
        // edge on the end face is refused by name in every code. A bore wholly past the end (its near edge at 126 - 6 =
        // 120, on the end face, or beyond) cuts nothing: the models leave it out with a note, the views draw neither it
        // nor its centre line (every code refused it).
        {.values = "IVSYDSKT", .label = "fork", .changes = "V(11) = 117", .code = 11, .at = kBom, .solids = 29},
        {.values = "IVSYDSKT", .label = "fork", .changes = "V(11) = 117", .code = 13, .at = kBom, .solids = 4},
        {.values = "IVSYDSKT",
         .label = "fork",
         .changes = "V(11) = 117",
         .code = 31,
         .at = kInfoB,
         .counts = {{"CIRCLE", 0}, {"ARC", 3}}},
        {.values = "IVSYDSKT", .label = "fork", .changes = "V(11) = 117", .code = 21, .at = kInfoA},
        refused("forktouching", "V(11) = 114", 13,
                "IVSYDSKT: the cross bore's edge V(11) + V(14)/2 = 120 must not touch the arm's end V(12) = 120: it "
                "cuts the end face or stays inside it"),
        {.values = "IVSYDSKT",
         .label = "forkshallow",
         .changes = "V(11) = 122",
         .code = 31,
         .at = kInfoB,
         .counts = {{"CIRCLE", 0}, {"ARC", 3}}},
        {.values = "IVSYDSKT", .label = "forkshallow", .changes = "V(11) = 122", .code = 11, .at = kBom, .solids = 29},
        {.values = "IVSYDSKT",
         .label = "forkbeyond",
         .changes = "V(11) = 126",
         .code = 31,
         .at = kInfoB,
         .counts = {{"CIRCLE", 0}, {"ARC", 2}}},
        // A pitch circle 80.5 keeps the heads 8.5 across wholly off the hub's far face 60 across: they
        // would stand in the air, and the model goes without them.
        {.values = "IVSYDSKT",
         .label = "pitchpasthub",
         .changes = "V(18) = 80.5",
         .code = 11,
         .note = "left out the screw heads (at 120, 180, -120, -60, 0, 60 degrees on the pitch circle V(18) = 80.5 the "
                 "heads V(36) = 8.5 reach onto none of the hub's far face from the bore V(19) = 30 to the end faces "
                 "V(17) = 54, the web's within V(21) = 36 or the flanks' ends)",
         .at = kBom,
         .solids = 5},
        // The views leave out the same heads: the side view draws the hub alone.
        {.values = "IVSYDSKT",
         .label = "pitchpasthub",
         .changes = "V(18) = 80.5",
         .code = 41,
         .at = kInfoA,
         .extents = parttest::Extents{0, -33, 45, 33}},
        // On a pitch circle 65 the heads lie over the end chamfer, off the flat face within V(17) = 54:
        // those beside the arm reach onto the flanks' ends (at 120 and -120 degrees) and the web's
        // (180), the three away from it stand in the air and are left out, in the front view too.
        {.values = "IVSYDSKT",
         .label = "pitchoverchamfer",
         .changes = "V(18) = 65",
         .code = 11,
         .note =
             "left out the screw heads (at -60, 0, 60 degrees on the pitch circle V(18) = 65 the heads V(36) = 8.5 "
             "reach onto none of the hub's far face from the bore V(19) = 30 to the end faces V(17) = 54, the web's "
             "within V(21) = 36 or the flanks' ends)",
         .at = kBom,
         .solids = 17},
        {.values = "IVSYDSKT",
         .label = "pitchoverchamfer",
         .changes = "V(18) = 65",
         .code = 21,
         .at = kInfoA,
         .counts = {{"CIRCLE", 5}}},
        {.values = "IVSYDSKT", .label = "forkbeyond", .changes = "V(11) = 126", .code = 21, .at = kInfoA},
        {.values = "IVSYDSKT",
         .label = "forkbeyond",
         .changes = "V(11) = 126",
         .code = 11,
         .note = "left out the cross bore (its near edge V(11) - V(14)/2 = 120 lies at or past the arm's end V(12) = "
                 "120)",
         .at = kBom,
         .solids = 29},
        {.values = "IVSYDSKT",
         .label = "forkbeyond",
         .changes = "V(11) = 126",
         .code = 13,
         .note = "left out the cross bore (its near edge V(11) - V(14)/2 = 120 lies at or past the arm's end V(12) = "
                 "120)",
         .at = kBom,
         .solids = 4},
        // An arm ending at its root (the arm's edge from the root to the end of no length: the front
        // views failed rounding the end's corner, naming no value) or before it is refused in every
        // code; just past the root it draws.
        refused("armatroot", "V(12) = 60", 21, "IVSYDSKT: the arm's end V(12) = 60 must be above V(20) = 60"),
        refused("armatroot", "V(12) = 60", 11, "IVSYDSKT: the arm's end V(12) = 60 must be above V(20) = 60"),
        refused("armbeforeroot", "V(12) = 55", 13, "IVSYDSKT: the arm's end V(12) = 55 must be above V(20) = 60"),
        {.values = "IVSYDSKT", .label = "armpastroot", .changes = "V(12) = 61", .code = 71, .at = kInfoA},
        // The end face beside the notch 0.809 wide, narrower than the top view's fillets V(13)/16.5 =
        // 1.818: they shrink to fit on it, 0.793 (every code refused it).
        {.values = "IVSYDSKT",
         .label = "forknarrow",
         .changes = "V(11) = 117\nV(15) = 12.01",
         .code = 31,
         .at = parttest::Point{0, -6.005},
         .counts = {{"CIRCLE", 0}, {"ARC", 3}}},
        {.values = "IVSYDSKT",
         .label = "forknarrow",
         .changes = "V(11) = 117\nV(15) = 12.01",
         .code = 13,
         .at = kBom,
         .solids = 4},
        refused("noscrews", "V(33) = 0", 11,
                "IVSYDSKT: IVSYDSKT_VIEW11: the screw count SCREW_N = 0 must be at least 1"),
        refused("nine", "V(33) = 9", 21, "IVSYDSKT: IVSYDSKT_VIEW2_B: the screw count SCREW_N = 9 must be at most 8"),
        refused("nine", "V(33) = 9", 23, "IVSYDSKT: IVSYDSKT_VIEW2_B: the screw count SCREW_N = 9 must be at most 8"),
        // View 3 divides by HUB_D - ARM_H; the model's flank angle needs the tangent off the axis.
        refused("armashigh", "V(13) = 60", 31, "IVSYDSKT: the arm's height V(13) = 60 must be below V(16) = 60"),
        refused("armashigh", "V(13) = 60", 11,
                "IVSYDSKT: IVSYDSKT_SOLID11: the hub HUB_D = 60 must be greater than 0 and the tangent from the arm "
                "root (ARM_X = 60, ARM_H = 60) must touch it off the arm's axis"),
        // An arm higher than the hub: the top view refused it while the models and the front views
        // drew it.
        refused("armoverhub", "V(13) = 62", 13, "IVSYDSKT: the arm's height V(13) = 62 must be below V(16) = 60"),
        refused("armoverhub", "V(13) = 62", 71, "IVSYDSKT: the arm's height V(13) = 62 must be below V(16) = 60"),
        // The top view's flank chamfer starts on the near face within the spigot's edge: past it, it
        // ran beyond the hub into the air (and at the end faces' height the front view failed in a 2D
        // routine, naming no value, while the model was built). Just inside, every code draws.
        refused("armnearhub", "V(13) = 54", 21,
                "IVSYDSKT: the arm's height V(13) = 54 must be at most V(16) - 9.5 V(20)/(V(20) + V(27)/2) = "
                "53.4483: the top view's flank chamfer starts on the hub's near face, within the spigot's edge "
                "V(27)/2 = 27"),
        refused("armnearhub", "V(13) = 54", 11,
                "IVSYDSKT: the arm's height V(13) = 54 must be at most V(16) - 9.5 V(20)/(V(20) + V(27)/2) = "
                "53.4483: the top view's flank chamfer starts on the hub's near face, within the spigot's edge "
                "V(27)/2 = 27"),
        {.values = "IVSYDSKT",
         .label = "arm53.4",
         .changes = "V(13) = 53.4",
         .code = 31,
         .at = kInfoB,
         .extents = kTop},
        {.values = "IVSYDSKT", .label = "arm53.4", .changes = "V(13) = 53.4", .code = 11, .at = kBom, .solids = 29},
        // An arm's top edge above the flank chamfer's tangent point on the end faces' circle leaves
        // the chamfer edge wholly below it: the front views draw none (they drew a stray tangent and
        // view 2 the visible arc of the end faces' circle the wrong way round).
        {.values = "IVSYDSKT",
         .label = "armoverendfaces",
         .changes = "V(17) = 50\nV(13) = 51",
         .code = 21,
         .at = kInfoA,
         .counts = {{"LINE", 32}},
         .extents = kFront},
        {.values = "IVSYDSKT",
         .label = "armoverendfaces",
         .changes = "V(17) = 50\nV(13) = 51",
         .code = 71,
         .at = kInfoA,
         .counts = {{"LINE", 26}},
         .extents = kRear},
        {.values = "IVSYDSKT",
         .label = "deepchamfer",
         .changes = "V(17) = 31",
         .code = 71,
         .at = kInfoA,
         .counts = {{"LINE", 26}}},
        // The web's rims lie between the hub and the arm's root, the arm's root beyond the hub, the
        // screw heads within the hub's radius (the views failed in a 2D routine, the model lost the
        // heads); a spigot of length 0 is none.
        // The simplified model: a bore of 0 is none (its spigot, hub and envelope were not built),
        // a bore as wide as the hub and an arm root on the axis are refused by name.
        {.values = "IVSYDSKT", .label = "nobore", .changes = "V(19) = 0", .code = 13, .at = kBom, .solids = 4},
        refused("widebore", "V(19) = 120", 13, "IVSYDSKT: the hub's bore V(19) = 120 must be below V(16) = 60"),
        refused("armrootonaxis", "V(20) = 0", 13, "IVSYDSKT: the arm's root V(20) = 0 must be above V(16)/2 = 30"),
        refused("wideweb", "V(21) = 144", 21,
                "IVSYDSKT: the web's rim at the faces V(21) = 144 must be below V(20) = 60"),
        // A web's rim within the hub leaves the web inside it: the window reaches the hub's circle
        // (every code refused it); the coloured model's web stands on the bore.
        {.values = "IVSYDSKT", .label = "webinhub", .changes = "V(21) = 20", .code = 21, .at = kInfoA},
        {.values = "IVSYDSKT", .label = "webinhub", .changes = "V(22) = 25", .code = 71, .at = kInfoA},
        {.values = "IVSYDSKT", .label = "webinhub", .changes = "V(21) = 20", .code = 11, .at = kBom, .solids = 29},
        // A hub so large that the windows' corners on the flanks lie within it covers the windows
        // all over: views 2 and 7 draw none (they failed in a 2D routine, naming no value, while
        // the other codes drew the size). Just smaller, the windows open against the hub's circle.
        {.values = "IVSYDSKT",
         .label = "hubcoverswindows",
         .changes = "V(16) = 114.5",
         .code = 21,
         .at = parttest::Point{0, -57.25},
         .counts = {{"ARC", 6}, {"LINE", 26}},
         .extents = parttest::Extents{-123, -60.25, 60.25, 60.25}},
        {.values = "IVSYDSKT",
         .label = "hubcoverswindows",
         .changes = "V(16) = 114.5",
         .code = 71,
         .at = parttest::Point{0, -57.25},
         .counts = {{"ARC", 4}, {"LINE", 20}}},
        {.values = "IVSYDSKT",
         .label = "hubcoverswindows",
         .changes = "V(16) = 114.5",
         .code = 11,
         .at = parttest::Point{0, -57.25, 0}},
        {.values = "IVSYDSKT",
         .label = "windowsathub",
         .changes = "V(16) = 90",
         .code = 71,
         .at = parttest::Point{0, -45},
         .counts = {{"ARC", 16}, {"LINE", 28}}},
        // A hub reaching past the inner window's edge (R = 50 > V(26) - V(32) = 48) splits that
        // window in two, each closed by the hub's circle down to the edge and drawn as an opening of
        // its own (views 2 and 7 drew an outline crossing itself); the window's fillets shrink to fit
        // its short flank edge.
        {.values = "IVSYDSKT",
         .label = "windowsplit",
         .changes = "V(16) = 100",
         .code = 71,
         .at = parttest::Point{0, -50},
         .counts = {{"ARC", 16}, {"LINE", 28}}},
        {.values = "IVSYDSKT",
         .label = "windowsplit",
         .changes = "V(16) = 100",
         .code = 21,
         .at = parttest::Point{0, -50}},
        refused("webinbore", "V(21) = 15", 21,
                "IVSYDSKT: the web's rim at the faces V(21) = 15 must be above 0.5263158 V(19) = 15.7895"),
        refused("noarmroot", "V(20) = 0", 71, "IVSYDSKT: the arm's root V(20) = 0 must be above V(16)/2 = 30"),
        // The arm's root at the arm plate's start V(26) = 50 or before it: the plate, which narrows to
        // the arm's thickness at the root, starts at the flanks' inner end corners, V(31) = 5 times the
        // sine of the flank angle before the root (46.869 for a root at 48.5, 48.423 at 50), and the
        // window ends there; every code was refused (the models built the plate apart from the
        // flanks, touching their ends along an edge at 50).
        {.values = "IVSYDSKT",
         .label = "armrootbeforeplate",
         .changes = "V(20) = 48.5",
         .code = 11,
         .at = kBom,
         .solids = 29,
         .boxes = {Box{-120, -15, 5, -46.869, 15, 45}},
         .whole = kWhole},
        {.values = "IVSYDSKT",
         .label = "armrootbeforeplate",
         .changes = "V(20) = 48.5",
         .code = 13,
         .at = kBom,
         .solids = 4,
         .boxes = {Box{-120, -15, 5, -46.869, 15, 45}},
         .whole = kWhole},
        {.values = "IVSYDSKT", .label = "armrootbeforeplate", .changes = "V(20) = 48.5", .code = 21, .at = kInfoA},
        {.values = "IVSYDSKT", .label = "armrootbeforeplate", .changes = "V(20) = 48.5", .code = 31, .at = kInfoB},
        {.values = "IVSYDSKT",
         .label = "armrootatplate",
         .changes = "V(20) = 50",
         .code = 11,
         .at = kBom,
         .boxes = {Box{-120, -15, 5, -48.423, 15, 45}},
         .whole = kWhole},
        {.values = "IVSYDSKT", .label = "armrootatplate", .changes = "V(20) = 50", .code = 21, .at = kInfoA},
        {.values = "IVSYDSKT", .label = "armrootatplate", .changes = "V(20) = 50", .code = 41, .at = kInfoA},
        {.values = "IVSYDSKT", .label = "armrootatplate", .changes = "V(20) = 50", .code = 71, .at = kInfoA},
        // A plate's start V(26) = 75 or 100 past the flanks' inner end corners (58.708 for the root 60): the
        // plate starts there, and so the cross bore lies in it from 58.708 + V(14)/2 on (every code
        // refused a bore before V(26) + V(14)/2).
        {.values = "IVSYDSKT",
         .label = "platepastroot",
         .changes = "V(26) = 100",
         .code = 13,
         .at = kBom,
         .boxes = {Box{-120, -15, 5, -58.708, 15, 45}},
         .whole = kWhole},
        {.values = "IVSYDSKT",
         .label = "borenearroot",
         .changes = "V(26) = 75\nV(11) = 65",
         .code = 11,
         .at = kBom,
         .whole = kWhole},
        {.values = "IVSYDSKT", .label = "borenearroot", .changes = "V(26) = 75\nV(11) = 65", .code = 71, .at = kInfoA},
        refused("boreinwindow", "V(26) = 75\nV(11) = 64", 21,
                "IVSYDSKT: the cross bore's place V(11) = 64 must be above the arm plate's start + V(14)/2 = "
                "64.7075: the plate starts at the flanks' inner end corners"),
        // Flanks V(31) = 20 thick: their inner faces meet on the axis at 38.7, before the inner
        // window's end 48, and the window's edges at the faces at 46.4, before 50. Both windows close
        // in those points, without a fillet there (views 2 and 7 failed rounding the corner on the
        // end, error 117 in ARCF2E).
        {.values = "IVSYDSKT", .label = "thickflanks", .changes = "V(31) = 20", .code = 21, .at = kInfoA},
        {.values = "IVSYDSKT", .label = "thickflanks", .changes = "V(31) = 20", .code = 71, .at = kInfoA},
        // Web rims 50 and 52: the sector's corners 41 degrees off the arm would reach 9.4 past the
        // flanks' outer faces (the web stood out of the part to y = +-32.4); the sector narrows to
        // where its rim meets them and the part keeps the hub's 30 either side.
        {.values = "IVSYDSKT",
         .label = "widerim",
         .changes = "V(21) = 50\nV(22) = 52",
         .code = 11,
         .at = kBom,
         .solids = 29,
         .whole = kWhole},
        refused("webpastroot", "V(21) = 72", 13,
                "IVSYDSKT: the web's rim at the faces V(21) = 72 must be below V(20) = 60: the window lies on the "
                "flanks between the web's rim and the arm's root, and a rim at the root or past it meets the flanks "
                "beyond their end"),
        {.values = "IVSYDSKT", .label = "armroot50.5", .changes = "V(20) = 50.5", .code = 21, .at = kInfoA},
        {.values = "IVSYDSKT", .label = "armroot50.5", .changes = "V(20) = 50.5", .code = 13, .at = kBom},
        refused("wideheads", "V(36) = 34", 11, "IVSYDSKT: the screw heads V(36) = 34 must be below V(16)/2 = 30"),
        refused("nohublength", "V(28) = 0", 41, "IVSYDSKT: the hub's length V(28) = 0 must be above 0"),
        refused("thinspigot", "V(30) = 0.001", 11, "IVSYDSKT: the spigot's length V(30) = 0.001 must be above 0.001"),
        {.values = "IVSYDSKT", .label = "nospigot", .changes = "V(30) = 0", .code = 11, .at = kBom},
        // The flanks follow the hub's chamfers (V(28) - V(29))/2 long: a band V(29) as long as the hub
        // or longer leaves them no length, and the hub's, the flanks' and the web's ends are plain
        // edges in every code (the first flank was not built, naming no value, and then every code
        // refused it); chamfers of 0.5 build. The front views draw no end face circle HUB_DC.
        {.values = "IVSYDSKT",
         .label = "nochamfers",
         .changes = "V(29) = 40",
         .code = 11,
         .at = kBom,
         .solids = 29,
         .whole = kWhole},
        {.values = "IVSYDSKT", .label = "longband", .changes = "V(29) = 45", .code = 13, .at = kBom, .solids = 4},
        {.values = "IVSYDSKT",
         .label = "longband",
         .changes = "V(29) = 45",
         .code = 71,
         .at = kInfoA,
         .counts = {{"CIRCLE", 2}},
         .extents = kRear},
        {.values = "IVSYDSKT",
         .label = "longband",
         .changes = "V(29) = 45",
         .code = 41,
         .at = kInfoA,
         .extents = kSide4},
        {.values = "IVSYDSKT", .label = "longband", .changes = "V(29) = 45", .code = 31, .at = kInfoB, .extents = kTop},
        {.values = "IVSYDSKT", .label = "chamfers05", .changes = "V(29) = 39", .code = 11, .at = kBom, .solids = 29},
        // Without chamfers a web whose rim is narrower in the middle V(22) than at the faces V(21) is a
        // plain band at the middle's rim (its profile ran back along the faces: the web solid reached
        // past its box, x = -36.1 where it ended at -28.975, and the model failed, naming no value).
        {.values = "IVSYDSKT",
         .label = "nochamfersnarrowweb",
         .changes = "V(13) = 25\nV(20) = 58.5\nV(21) = 38\nV(22) = 30.5\nV(28) = 38\nV(29) = 39\nV(30) = 6",
         .code = 11,
         .at = kBom,
         .solids = 29},
        refused("nohub", "V(16) = 0", 11,
                "IVSYDSKT: IVSYDSKT_SOLID11: the hub HUB_D = 0 must be greater than 0 and the tangent from the arm "
                "root (ARM_X = 60, ARM_H = 30) must touch it off the arm's axis"),
        // The end faces' diameter HUB_DC is no chamfer: from just outside the bore to the hub the
        // hub's chamfers are as deep or as shallow as that (the flank plates' chamfers, as deep, then
        // stand out beyond the hub); at the hub's own diameter no code draws a chamfer (the model,
        // whose chamfer on the spigot's side ends 0.1 above HUB_DC, refused it while the views drew
        // it); 0 is refused by every code that draws it.
        {.values = "IVSYDSKT",
         .label = "shallowchamfer",
         .changes = "V(17) = 59.5",
         .code = 21,
         .at = kInfoA,
         .extents = kFront},
        {.values = "IVSYDSKT",
         .label = "shallowchamfer",
         .changes = "V(17) = 59.5",
         .code = 11,
         .at = kBom,
         .solids = 29,
         .whole = kWhole},
        // End faces 31 across leave the heads away from the arm over the chamfer, in the air: the
        // model goes without them.
        {.values = "IVSYDSKT",
         .label = "deepchamfer",
         .changes = "V(17) = 31",
         .code = 11,
         .note =
             "left out the screw heads (at -60, 0, 60 degrees on the pitch circle V(18) = 45 the heads V(36) = 8.5 "
             "reach onto none of the hub's far face from the bore V(19) = 30 to the end faces V(17) = 31, the web's "
             "within V(21) = 36 or the flanks' ends)",
         .at = kBom,
         .solids = 17},
        refused("noendface", "V(17) = 0", 21,
                "IVSYDSKT: IVSYDSKT_VIEW27: the hub's end faces HUB_DC V(17) = 0, at most the hub HUB_D V(16) = 60, "
                "must lie above the bore HUB_BORE V(19) = 30"),
        refused("noendface", "V(17) = 0", 71,
                "IVSYDSKT: IVSYDSKT_VIEW27: the hub's end faces HUB_DC V(17) = 0, at most the hub HUB_D V(16) = 60, "
                "must lie above the bore HUB_BORE V(19) = 30"),
        refused("noendface", "V(17) = 0", 31,
                "IVSYDSKT: IVSYDSKT_VIEW3: the hub's end faces HUB_DC V(17) = 0, at most the hub HUB_D V(16) = 60, "
                "must lie above the bore HUB_BORE V(19) = 30"),
        refused("noendface", "V(17) = 0", 41,
                "IVSYDSKT: IVSYDSKT_VIEW45: the hub's end faces HUB_DC V(17) = 0, at most the hub HUB_D V(16) = 60, "
                "must lie above the bore HUB_BORE V(19) = 30"),
        {.values = "IVSYDSKT",
         .label = "nochamfer",
         .changes = "V(17) = 60",
         .code = 21,
         .at = kInfoA,
         .extents = kFront},
        {.values = "IVSYDSKT", .label = "nochamfer", .changes = "V(17) = 60", .code = 11, .at = kBom, .solids = 29},
        // End faces wider than the hub are the hub's own: no chamfers, as at its own diameter, in
        // every code.
        {.values = "IVSYDSKT",
         .label = "widerendfaces",
         .changes = "V(17) = 66",
         .code = 21,
         .at = kInfoA,
         .extents = kFront},
        {.values = "IVSYDSKT",
         .label = "widerendfaces",
         .changes = "V(17) = 66",
         .code = 11,
         .at = kBom,
         .solids = 29,
         .whole = kWhole},
        refused("boreinhub", "V(17) = 66\nV(19) = 60\nV(27) = 61", 31,
                "IVSYDSKT: IVSYDSKT_VIEW3: the hub's end faces HUB_DC V(17) = 66, at most the hub HUB_D V(16) = 60, "
                "must lie above the bore HUB_BORE V(19) = 60"),
    });
PARTTEST_FAMILY_TABLE(IVSYDSKT, kTable);

// Sizes of 0 the views draw a line, circle or filleted outline of (the 2D interface failed on a
// fillet with a side of no length, naming no value): refused naming the rule.
const parttest::Table kRefusals("IVSYDSKT", sytest::zeroSizeRows("IVSYDSKT", {{15, 31, "the arm's thickness"},
                                                                              {15, 51, "the arm's thickness"},
                                                                              {37, 21, "the arm's end height"},
                                                                              {37, 71, "the arm's end height"}}));
PARTTEST_FAMILY_TABLE(IVSYDSKT_Refusals, kRefusals);

// Six screws at 60 degrees: six circles 60 degrees apart on the pitch circle, one on the arm
// axis (-x in view 2: 90 degrees from +y towards -x). Eight at 22.5: 45 apart, the first 22.5
// off the arm axis.
TEST(IVSYDSKT, ScrewCirclesOfTheFrontView) {
    const std::vector<double> six = kTable.result("IVSYDSKT", 21).drawing.circleAngles(4.25);
    EXPECT_TRUE(parttest::isRing(six, 90, 60, 6, 1e-6)) << testing::PrintToString(six);
    const std::vector<double> eight = kTable.result("IVSYDSKT-eight", 21).drawing.circleAngles(4.25);
    EXPECT_TRUE(parttest::isRing(eight, 112.5, 45, 8, 1e-6)) << testing::PrintToString(eight);
    // Only the front view shows the screws; only the rear view the circle HUB_BORE + 2.
    EXPECT_TRUE(kTable.result("IVSYDSKT", 71).drawing.circleAngles(4.25).empty());
    EXPECT_EQ(kTable.result("IVSYDSKT", 71).drawing.circleRadii().count(16), 1u);
    EXPECT_EQ(kTable.result("IVSYDSKT", 21).drawing.circleRadii().count(16), 0u);
}

// View 2 shows the end faces' circle from the flank chamfer's tangent point over the top to the
// axis (each half under a quarter turn and a bit), also where no chamfer edge is drawn.
TEST(IVSYDSKT, VisibleArcOfTheEndFaces) {
    for (const char* label : {"", "armoverendfaces"}) {
        const double r = *label ? 25 : 27;
        const parttest::Drawing& d = kTable.result("IVSYDSKT", 21, label).drawing;
        int arcs = 0;
        for (const auto& a : d.of("ARC")) {
            if (std::abs(a["radius"].get<double>() - r) > 1e-6) continue;
            const double span = std::fmod(a["end_angle"].get<double>() - a["start_angle"].get<double>() + 720.0, 360.0);
            EXPECT_LT(span, 120.0) << label;
            ++arcs;
        }
        EXPECT_EQ(arcs, 2) << label;
    }
}

}  // namespace ds_test

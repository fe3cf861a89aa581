// IVDMKBKKT: the root's dispatch and the 2D views.
#include "ivdmkbkkt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dm_motor_root.h"
#include "dm_word_mark.h"
#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

// The common form of the views: the outline group as a drawn silhouette of its contour, the edge
// group, both fixed.
template <class Outline, class Edges>
void outlineAndEdges(Outline outline, Edges edges) {
    // What the outline callable draws falls between opening and closing g1, so the silhouette is
    // made from a contour of those entities alone; the edges come afterwards in a group of their
    // own and do not enter that contour.
    int32_t g1 = openGroup();
    outline();
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    edges();
    closeGroup(g2);
    fixAll({g1, g2});
}

// Takes exactly four corners in order around the rectangle: the lines are closed in that order and
// the same radius is given for each of the four.
void filleted(const std::vector<int32_t>& corners, double r) { filletCorners(closedLines(corners), {r, r, r, r}); }

// Views 4 and 5: the half outline and its mirror image about the axis, the edges across.
void endView(int32_t o, double v27, double v29, double v12, double v13, double v16, double v15, double v19, double v18,
             double t, double v28, bool stepLine) {
    // Local x is the negated height and y runs across the width: V13 = 50 and V16 = 10 put the
    // plate's underside at x = -40. Points 0 to 8 run along the half outline with y at or below 0,
    // beginning and ending on the axis; points 9 to 13 serve only as ends of the edges drawn
    // across.
    const auto b = pointsAt(o, {{0, 0},
                                {0, -v27 / 2},
                                {-v29, -v12 / 2},
                                {v16 - v13, -v12 / 2},
                                {v16 - v13, -v15 / 2},
                                {v19 - v13, -v15 / 2},
                                {v19 - v13, -v18 / 2},
                                {-v13, -v18 / 2 + t},
                                {-v13, 0},
                                {v19 - v13, v15 / 2},
                                {v16 - v13, v15 / 2},
                                {-v28, v12 / 2},
                                {-v28, -v12 / 2},
                                {-v29, v12 / 2}});
    // Made before the outline group opens, so the axis serves the mirroring without becoming a
    // line of the contour.
    const int32_t axis = line(b[0], b[8]);
    outlineAndEdges(
        [&] {
            // The eight lines are collected first and mirrored afterwards. Since b[0] and b[8] lie
            // on the axis, the half and its image meet there and together close the contour.
            std::vector<int32_t> half;
            for (int i = 0; i < 8; ++i) half.push_back(line(b[static_cast<size_t>(i)], b[static_cast<size_t>(i + 1)]));
            for (int32_t l : half) mirror(l, axis);
        },
        [&] {
            line(b[2], b[13]);
            line(b[4], b[10]);
            line(b[5], b[9]);
            // The line at height V28 is the lower edge of the body's overhang past its base, the
            // step that IVDMKBKKT_VIEW36 draws at a[12] and a[13]. It belongs to one end of the
            // part, hence the flag.
            if (stepLine) line(b[11], b[12]);
        });
}

void wordMark(int32_t origin, double x, double y, double* height) {
    // The mark has its own width and font of 1, whatever the request asks for; they are locals
    // because the entry point takes addresses.
    int32_t p = at(origin, x, y), width = 1, font = 1;
    IVDMKLKKT_VIEW27(&p, &width, &font, height);
}

// The size checks all come before the switch, so a refused size leaves nothing drawn by the views.
// The result is true once a view has been drawn, and false for a view number, or a mode of view 7,
// that has no drawing.
bool boxPartDispatch(MotorRequest& r) {
    int32_t w = r.width, f = r.font, o = r.origin;
    Values& v = r.v;
    // How far each side of the box leans in over its height V19 at the angle V20: V19 = 10 at 45
    // degrees gives 10, so a box V17 = 40 long at its foot is 20 long at its top.
    double t = r.V(19) * std::tan(r.V(20) * kDegToRad);
    auto markOnBox = [&] {
        return WordMarkOnBox(r.V(14), r.V(17), r.V(18), r.V(21), r.V(22), r.V(23), r.V(26), t, r.mode);
    };
    auto view27 = [&] {
        IVDMKBKKT_VIEW27(&w, &f, &o, v.at(21), v.at(30), v.at(15), v.at(14), v.at(24), v.at(17), v.at(18), v.at(25), &t,
                         v.at(26));
    };
    // The detailed models and view 7 in mode 1 round the body's corners on V24 - (V14 - V11)/2 (a
    // radius that grows as the body outgrows the plate): every other code refuses a body
    // that radius does not fit too, so that a size has one answer (a body of no length or width
    // each code names itself).
    if (const bool roundsBody = (r.view == 7 && r.mode == 1) || (r.view == 1 && r.mode != 3);
        !roundsBody && r.V(11) > 0 && r.V(12) > 0)
        CheckRoundedOutline("IVDMKBKKT", "the body", "V11", r.V(11), "V12", r.V(12), "V24 - (V14 - V11)/2",
                            BodyCornerRadius(r.V(24), r.V(14), r.V(11)));
    // Views 2 and 7 draw the plate from above, with the box (view 2, view 7 in mode 2) or the body
    // (view 7 in mode 1).
    if (r.view == 2 || r.view == 7) {
        const char* routine = r.view == 2 ? "IVDMKBKKT_VIEW27" : "IVDMKBKKT_VIEW7";
        CheckRoundedOutline(routine, "the plate", "V14", r.V(14), "V15", r.V(15), "V24", r.V(24));
        // The common body check above leaves out view 7 in mode 1, so the body's corners are
        // checked here, under the view's own name.
        if (r.view == 7 && r.mode == 1)
            CheckRoundedOutline(routine, "the body", "V11", r.V(11), "V12", r.V(12), "V24 - (V14 - V11)/2",
                                BodyCornerRadius(r.V(24), r.V(14), r.V(11)));
        else
            CheckRoundedOutline(routine, "the box's foot", "V17", r.V(17), "V18", r.V(18), "V25", r.V(25));
    }
    // The detailed model's foot is a stepped block from the body's length between the mounting flanges
    // V11 - 2 V30 up to the foot V27: every other code refuses the foot that model refuses (the
    // simplified model names a foot of no width itself).
    // Its square foot V27 across, with the fixed corner radius 1, overhangs a shorter base.
    const SteppedBlockSize footBase{"V11 - 2 V30", r.V(11) - 2 * r.V(30)}, foot{"V27", r.V(27)}, none{"", 0};
    // V11 = 100 and V30 = 20 leave a base of 60 between the flanges. In mode 3 the check is made
    // here because IVDMKBKKT_SOLID13 is not handed V27; it is skipped there when the base has
    // practically no length.
    if (r.view != 1 || (r.mode == 3 && footBase.value > 2 * kKernelTolerance))
        CheckSteppedBlockOrder("IVDMKBKKT", {footBase, none, foot, foot, none, none, {"the fixed radius", 1.0}, none});
    // The models need the plate's underside V13 - V16 above V28 and the plate deeper than the box:
    // the views refuse the sizes the models refuse, so that one size has one answer.
    if (r.view != 1) {
        const char* routine = r.view == 4 ? "IVDMKBKKT_VIEW4" : r.view == 5 ? "IVDMKBKKT_VIEW5" : "IVDMKBKKT";
        CheckPlateUnderside(routine, r.V(13), r.V(16), r.V(28));
        CheckPlateOverBox(routine, r.V(16), r.V(19));
    }
    // The simplified model has no taper but refuses the taper every other code refuses.
    if (r.view != 1) CheckFootTaper("IVDMKBKKT", r.V(28), r.V(29));
    // V29 is not among the arguments of IVDMKBKKT_SOLID13, so the taper has to be checked before
    // the call.
    if (r.view == 1 && r.mode == 3) CheckFootTaper("IVDMKBKKT_SOLID13", r.V(28), r.V(29));
    switch (r.view) {
    case 1:
        if (r.mode == 3) {
            Origin3d();
            IVDMKBKKT_SOLID13(v.at(14), v.at(15), v.at(18), v.at(17), v.at(13), v.at(16), v.at(19), v.at(12), v.at(11),
                              v.at(28), v.at(30));
        } else {
            // Each mode of view 1 other than 3 comes here, and the mode is passed on to the model.
            // It is copied to a local because the entry point takes its address.
            int32_t p3 = Origin3d(), mode = r.mode;
            IVDMKBKKT_VIEW11(&p3, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18),
                             v.at(19), v.at(20), v.at(21), v.at(22), v.at(23), v.at(24), v.at(26), v.at(27), v.at(28),
                             v.at(29), v.at(30), &mode);
        }
        return true;
    case 2:
        view27();
        if (markOnBox()) wordMark(o, r.V(30), r.V(22), v.at(23));
        return true;
    case 3:
    case 6:
        IVDMKBKKT_VIEW36(&w, &f, &o, v.at(27), v.at(11), v.at(30), v.at(29), v.at(13), v.at(16), v.at(14), v.at(19),
                         v.at(17), &t, v.at(28));
        return true;
    case 4:
        // View 4 is drawn in a turned system. The opposite angles afterwards restore it, so the
        // two calls must stay paired around the drawing.
        TurnSystem(180, 180, 0);
        IVDMKBKKT_VIEW4(&w, &f, &o, v.at(27), v.at(29), v.at(12), v.at(13), v.at(16), v.at(15), v.at(19), v.at(18), &t,
                        v.at(28));
        TurnSystem(-180, -180, 0);
        return true;
    case 5:
        IVDMKBKKT_VIEW5(&w, &f, &o, v.at(27), v.at(29), v.at(12), v.at(13), v.at(16), v.at(15), v.at(19), v.at(18), &t,
                        v.at(28));
        return true;
    case 7:
        if (r.mode == 1) {
            IVDMKBKKT_VIEW7(&w, &f, &o, v.at(14), v.at(30), v.at(15), v.at(24), v.at(11), v.at(12), v.at(27));
            return true;
        }
        if (r.mode == 2) {
            TurnSystem(180, 0, 0);
            view27();
            TurnSystem(-180, 0, 0);
            // Placed after the system is turned back, so the mark is not turned along with the
            // box. Its x is therefore -V30 where view 2 has V30, while y stays V22.
            if (markOnBox()) wordMark(o, -r.V(30), r.V(22), v.at(23));
            return true;
        }
        return false;
    default: return false;
    }
}

}  // namespace

void IVDMKBKKT_VIEW27(int32_t* width, int32_t* font, int32_t* origin, double* v21, double* v30, double* v15,
                      double* v14, double* v24, double* v17, double* v18, double* v25, double* t, double* v26) {
    // The font goes first here, the reverse of this routine's own parameter order. The defaults
    // are set before anything is drawn, in this view as in the others.
    setDefaults(*font, *width);
    // The box is centred on x = V30 and the plate's left edge lies V21 to the left of that centre:
    // V30 = 10, V21 = 30 and V14 = 80 put the plate from -20 to 60.
    const double x0 = *v30 - *v21, T = *t;
    // Three rectangles of four corners each, in perimeter order as filleted needs them: the plate,
    // the box's foot, and the box's top, which is the foot moved in by T on all sides.
    const auto p = pointsAt(*origin, {{x0, -*v15 / 2},
                                      {x0, *v15 / 2},
                                      {x0 + *v14, *v15 / 2},
                                      {x0 + *v14, -*v15 / 2},
                                      {*v30 - *v17 / 2, -*v18 / 2},
                                      {*v30 - *v17 / 2, *v18 / 2},
                                      {*v30 + *v17 / 2, *v18 / 2},
                                      {*v30 + *v17 / 2, -*v18 / 2},
                                      {*v30 - *v17 / 2 + T, -*v18 / 2 + T},
                                      {*v30 - *v17 / 2 + T, *v18 / 2 - T},
                                      {*v30 + *v17 / 2 - T, *v18 / 2 - T},
                                      {*v30 + *v17 / 2 - T, -*v18 / 2 + T}});
    outlineAndEdges(
        [&] {
            filleted({p[0], p[1], p[2], p[3]}, *v24);
        },
        [&] {
            filleted({p[4], p[5], p[6], p[7]}, *v25);
            filleted({p[8], p[9], p[10], p[11]}, *v26);
        });
}

void IVDMKBKKT_VIEW36(int32_t* width, int32_t* font, int32_t* origin, double* v27, double* v11, double* v30,
                      double* v29, double* v13, double* v16, double* v14, double* v19, double* v17, double* t,
                      double* v28) {
    setDefaults(*font, *width);
    // Both are heights above the foot, measured down from the top V13: V13 = 50, V16 = 20 and V19
    // = 12 give 30 and 38. The dispatch has already checked that the plate reaches deeper than the
    // box.
    const double c = *v30, T = *t, plateBottom = *v13 - *v16, plateTop = *v13 - *v19;
    // The points go once round the silhouette, so their order matters to closedLines and the edges
    // pick them by index. Body, plate and box are centred on x = V30, but foot and base on x = 0.
    // With V11 = 100 and V30 = 10 the body runs from -40 to 60 and the base from -40 to 40, which
    // leaves an overhang of 2 V30 = 20 at height V28.
    const auto a = pointsAt(*origin, {{-*v27 / 2, 0},
                                      {c - *v11 / 2, *v29},
                                      {c - *v11 / 2, plateBottom},
                                      {c - *v14 / 2, plateBottom},
                                      {c - *v14 / 2, plateTop},
                                      {c - *v17 / 2, plateTop},
                                      {c - *v17 / 2 + T, *v13},
                                      {c + *v17 / 2 - T, *v13},
                                      {c + *v17 / 2, plateTop},
                                      {c + *v14 / 2, plateTop},
                                      {c + *v14 / 2, plateBottom},
                                      {c + *v11 / 2, plateBottom},
                                      {c + *v11 / 2, *v28},
                                      {*v11 / 2 - c, *v28},
                                      {*v11 / 2 - c, *v29},
                                      {*v27 / 2, 0}});
    outlineAndEdges([&] { closedLines(a); },
                    [&] {
                        line(a[1], a[14]);
                        line(a[2], a[11]);
                        line(a[5], a[8]);
                    });
}

void IVDMKBKKT_VIEW4(int32_t* width, int32_t* font, int32_t* origin, double* v27, double* v29, double* v12, double* v13,
                     double* v16, double* v15, double* v19, double* v18, double* t, double* v28) {
    setDefaults(*font, *width);
    // No step line: V28 then only places two points that no line uses.
    endView(*origin, *v27, *v29, *v12, *v13, *v16, *v15, *v19, *v18, *t, *v28, false);
}

void IVDMKBKKT_VIEW5(int32_t* width, int32_t* font, int32_t* origin, double* v27, double* v29, double* v12, double* v13,
                     double* v16, double* v15, double* v19, double* v18, double* t, double* v28) {
    setDefaults(*font, *width);
    endView(*origin, *v27, *v29, *v12, *v13, *v16, *v15, *v19, *v18, *t, *v28, true);
}

void IVDMKBKKT_VIEW7(int32_t* width, int32_t* font, int32_t* origin, double* v14, double* v30, double* v15, double* v24,
                     double* v11, double* v12, double* v27) {
    setDefaults(*font, *width);
    const double c = *v30, f = *v27 / 2;
    // Plate and body are centred on x = -V30, the foot on the origin. The last two points mark the
    // base's end under the overhang: V11 = 100 and V30 = 10 put the body from -60 to 40 and this
    // edge at -40. The base's other end falls on the body's edge at 40 and needs no line.
    const auto p = pointsAt(*origin, {{-*v14 / 2 - c, -*v15 / 2},
                                      {-*v14 / 2 - c, *v15 / 2},
                                      {*v14 / 2 - c, *v15 / 2},
                                      {*v14 / 2 - c, -*v15 / 2},
                                      {-*v11 / 2 - c, -*v12 / 2},
                                      {-*v11 / 2 - c, *v12 / 2},
                                      {*v11 / 2 - c, *v12 / 2},
                                      {*v11 / 2 - c, -*v12 / 2},
                                      {-f, -f},
                                      {-f, f},
                                      {f, f},
                                      {f, -f},
                                      {c - *v11 / 2, -*v12 / 2},
                                      {c - *v11 / 2, *v12 / 2}});
    outlineAndEdges(
        [&] {
            filleted({p[0], p[1], p[2], p[3]}, *v24);
        },
        [&] {
            filleted({p[4], p[5], p[6], p[7]}, BodyCornerRadius(*v24, *v14, *v11));
            // The foot is drawn with sharp corners, unlike the plate and the body.
            closedLines({p[8], p[9], p[10], p[11]});
            line(p[12], p[13]);
        });
}

// The body's corner arc keeps the centre of the plate's when the body is set in equally on all
// sides: V24 = 15, V14 = 100 and V11 = 80 give 15 - 10 = 5. With V11 = 60 the difference is -5 and
// the result is held at 0, so callers never get a negative radius.
double BodyCornerRadius(double v24, double v14, double v11) { return std::max(0.0, v24 - (v14 - v11) / 2); }

}  // namespace tivrend::dm

void IVDMKBKKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    // The unnamed integer argument is ignored. The dispatch is handed over as a callback and
    // reports through its bool whether the requested view exists.
    tivrend::dm::RunMotorRoot("IVDMKBKKT", control, values, texts, status, nullptr, tivrend::dm::boxPartDispatch);
}

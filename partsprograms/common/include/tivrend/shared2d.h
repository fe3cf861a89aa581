// Routines shared by the 2D views of several product series: centre lines, circles with centre
// lines, threads and hexagons seen end-on, cylinder side views, blind holes in section, holes on
// a pitch circle and the views of one system part. They draw through the six-letter entry
// points relative to a reference point P (a point identifier); offsets lie in the active local
// system. Every argument is passed by address. "Out" arguments receive identifiers.
//
// Centre lines are drawn in font 5 and width 2. Routines that set the defaults (font, width)
// leave them set for the rest of the part session.
#pragma once
#include <cstdint>

// Centre lines at P: mode 1 horizontal (P -/+ (hx, 0)), 3 vertical (P +/- (0, hy)), 2 both;
// the lines in a new group that is fixed (empty for any other mode).
void LIN_CENTER_CROSS(int32_t* point, double* hx, double* hy, int32_t* mode, int32_t* font, int32_t* width);
// A thread end-on: three quarters of the nominal circle dn (width 2) and the core circle dc, with
// centre lines by mode 3 beyond dc. The group (out) is not fixed.
void THREAD_END_VIEW(int32_t* point, double* dc, double* dn, int32_t* mode, int32_t* font, int32_t* width,
                     int32_t* lineWidth, int32_t* group);
// A circle of diameter D with centre lines by mode; the group (out) is not fixed.
void CIR_CENTER_LINES(int32_t* point, double* D, int32_t* mode, int32_t* font, int32_t* width, int32_t* group);
// A circle of diameter |D| (normal along -z for a negative D), its contour when the flag is above
// 0, and a group of its centre lines by mode (the group is written only for modes 1 to 3).
void CIR_CENTER_LINES_GRP(int32_t* point, int32_t* width, int32_t* font, int32_t* lineWidth, int32_t* lineFont,
                          double* D, int32_t* mode, int32_t* contourFlag, int32_t* circle, int32_t* contour,
                          int32_t* group);
// A drawn circle of diameter D that is also a silhouette.
void SIL_CIRCLE(int32_t* width, int32_t* font, int32_t* point, double* D);
// A drawn rectangle B wide and H high standing on P, also a silhouette.
void SIL_RECT_CENTERED(int32_t* width, int32_t* font, int32_t* point, double* B, double* H);
// A cylinder of length A and diameter D along +x from P (NEG: along -x), with its axis line;
// EXT centres the axis line on the length from P - (C, 0) to P + (A, 0).
void CYL_SIDE_VIEW(int32_t* point, int32_t* width, int32_t* font, double* A, double* D);
void CYL_SIDE_VIEW_NEG(int32_t* point, int32_t* width, int32_t* font, double* A, double* D);
void CYL_SIDE_VIEW_EXT(int32_t* point, int32_t* width, int32_t* font, double* A, double* D, double* C);
// Hexagons end-on, across flats S, corner upwards.
void HEX_END_VIEW(double* D1, double* D0, double* S, int32_t* point, int32_t* centreLineFlag, int32_t* font,
                  int32_t* width, int32_t* lineWidth);
void HEX_END_VIEW_3CIR(double* D1, double* D2, double* S, int32_t* point, int32_t* centreLineFlag, int32_t* font,
                       int32_t* width, int32_t* lineWidth, int32_t* group);
void HEX_END_VIEW_4CIR(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* S, double* D4,
                       int32_t* cornerCircleFlag);
// A tapped blind hole in section (thread diameter E, core S, thread depth K, drilling depth L,
// countersink alpha, turned by rotation degrees); the outline group (out) is not fixed.
void HEX_SIDE_VIEW(int32_t* width, int32_t* font, int32_t* point, double* E, double* S, double* K, double* L,
                   double* alpha, double* rotation, int32_t* group);
// A drilled blind hole of diameter L and depth H with a 120-degree point; its contour (out).
void PGN_CHAMFER_OUTLINE(int32_t* font, int32_t* width, int32_t* point, double* L, double* H, int32_t* contour);
// Holes on a pitch circle of diameter Dp over the angle A: the hole in the middle of the angle
// when the selector is 1.0, else on the +y axis.
void PITCH_HOLE_VIEW(int32_t* point, int32_t* width, int32_t* font, double* Dp, double* A, double* d, double* selector);
void PITCH_THREAD_VIEW(int32_t* point, int32_t* width, int32_t* font, double* Dp, double* A, double* d,
                       double* selector);
void PITCH_THREAD_VIEW_B(int32_t* point, int32_t* width, int32_t* font, double* Dp, double* A, double* d,
                         double* selector);
void PITCH_HOLE_VIEW_B(int32_t* point, int32_t* width, int32_t* font, double* Dp, double* A, double* d,
                       double* selector, double* A2);
// Views 2 and 7, 4 and 5, and 3 of the system part IVSYVS2KT.
void IVSYVS2KT_VIEW27(int32_t* point, int32_t* width, int32_t* font, double* A, double* B, double* C, double* E,
                      double* F, double* G);
void IVSYVS2KT_VIEW45(int32_t* point, int32_t* width, int32_t* font, double* D, double* SR, double* B, double* C,
                      double* H, double* W);
void IVSYVS2KT_VIEW3(int32_t* point, int32_t* width, int32_t* font, double* D, double* L, double* E);
// The end view of a cylinder D with four jaws on its diagonals between two crossing slots S wide,
// each jaw closed by a flat DJ/2 from the centre; the hub circle and the jaws as one outline with
// its silhouette, and the centre lines 3 beyond the hub.
void IVTUGH2KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* D, double* S, double* DJ);
// The end view of a hub D1 with collar D2 carrying a tab B wide whose outer edge lies E - D1/2
// from the axis on the -x side: the collar circle broken by the tab and the tab as the outline
// (its silhouette), the hub circle and the tab's edges between the circles, the centre lines. A
// tab width of 0 or less, of D1 or D2 or more, or a tab that ends inside the collar is refused.
// The add-on IVMAWEKT and the flange adapters IVSYFL6KT1 to IVSYFL6KT3 draw it.
void IVMAWEKT_VIEW5(int32_t* point, int32_t* width, int32_t* font, double* D1, double* D2, double* E, double* B);
// The end outline of a body whose section is a square B with corners filleted R and a concentric
// circle D bulging beyond the square's sides (B < D < B sqrt 2), with the centre lines 3 beyond the
// circle. The TU gear units draw their output end with it; the FU gear unit and the flange
// adapters IVSYFL5KT1 and IVSYFL5KT2 too.
void IVTUGH2KT_VIEW2_B(int32_t* width, int32_t* font, int32_t* point, double* D, double* B, double* R);
// The flange adapter of IVSYFL3KT, which the gear units IVTUGH4KT and IVTUGH5KT carry too. End-on:
// the flange of four lugs on the diagonals (body D1, lug centres on D2, lug radius RL, fillets RF,
// bore DB) with the holes DH on the lug centres (VIEW2) or without them (IVSYFL3KT_VIEW7); the
// circular flange D1 with four arms B wide on the axes and D2 between them (VIEW2_C); the square
// flange of side E, its corners cut by the circle D1 and its sides straight over B, then inclined
// by the flank angle Wf (VIEW2_B). The last two draw their four threads DT on the circle D3 only in
// mode M = 1.
void IVTUGH4KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* D1, double* D2, double* RL, double* RF, double* DH,
                     double* DB);
void IVSYFL3KT_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* D1, double* D2, double* RL, double* RF, double* DB);
void IVTUGH4KT_VIEW2_C(int32_t* W, int32_t* F, int32_t* R, double* D1, double* B, double* D2, double* D3, double* DT,
                       double* RF, int32_t* M);
// The same arm flange told whether a hole whose circle crosses an arm's end notches it (its thread
// not drawn) rather than standing across the end.
void ArmFlangeEndView(int32_t* W, int32_t* F, int32_t* R, double* D1, double* B, double* D2, double* D3, double* DT,
                      double* RF, int32_t* M, bool notchedEnds);
void IVTUGH4KT_VIEW2_B(int32_t* W, int32_t* F, int32_t* R, double* D1, double* B, double* E, double* Wf, double* RF,
                       double* DT, double* D3, int32_t* M);
// The same square flange told whether a hole whose circle crosses a side notches it (its thread
// not drawn) rather than standing across the side.
void SquareFlangeEndView(int32_t* W, int32_t* F, int32_t* R, double* D1, double* B, double* E, double* Wf, double* RF,
                         double* DT, double* D3, int32_t* M, bool notchedSides);
// Its side view along +x from R: the body of length L in three sections (D2 to L2, D1, D over the
// last L1), the inner lines at D3, the threaded hole DT deep LT in hidden lines, the line at the
// sagitta's depth, and two studs DS long LS from L3 on the bolt circle DP; a flank line of angle
// Wf for D = 60. It raises the view value by 0.1 before the body and again before the studs, and
// adds both to the caller's running view value V.
void IVTUGH4KT_VIEW3456(int32_t* W, int32_t* F, int32_t* R, double* L, double* D, double* L1, double* D1, double* L2,
                        double* D2, double* L3, double* D3, double* DS, double* LS, double* DP, double* LT, double* DT,
                        double* Wf, double* V);
// The same side view told whether it shows the threaded hole (a flange whose holes lie wholly off
// its arms has none).
void FlangeSideView(int32_t* W, int32_t* F, int32_t* R, double* L, double* D, double* L1, double* D1, double* L2,
                    double* D2, double* L3, double* D3, double* DS, double* LS, double* DP, double* LT, double* DT,
                    double* Wf, double* V, bool threadedHole);

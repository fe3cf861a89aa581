// Hiding one drawn circle or arc.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/hidden_arc.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"

namespace {

// Hides one circle or arc behind the silhouettes that apply to it. ARC_HIDE brings the points into
// the plane's frame, collects crossings from the hiders in one list, merges them into boundaries
// along the arc, and passes these to TsKrnlHideOutput with arcPieceAt to build the points of a
// piece. ArcPiece carries what that callback needs, so it must be complete before the output call.
struct ArcPiece {
    TsArcData arc;
    TsPoint axis;  // the entity's own axis point (part frame)
    const TsHideContext* ctx;
};

void arcPieceAt(const void* c, double t0, double t1, TsPoint* pts) {
    const auto* p = static_cast<const ArcPiece*>(c);
    pts[0] = p->arc.c;
    pts[1] = TsKrnlArcPointAt(p->arc, t0);
    pts[2] = TsKrnlArcPointAt(p->arc, t1);
    // Pieces are measured by increasing angle; an inverted arc runs the other way, so its ends
    // change places.
    if (p->arc.inverted) std::swap(pts[1], pts[2]);
    if (p->ctx->hasPlane) tg::toGlobal(p->ctx->plane, pts, 3);
    pts[3] = p->axis;
}

int arcHideFailed(int32_t id) { return TsKrnlHideFailed("ARC_HIDE", id); }

}  // namespace

int ARC_HIDE(int32_t id, const TsHideContext& ctx) {
    TsEntry e;
    TsPoint p[4];
    if (!TsKrnlReadHidden(id, e, 4, p)) return arcHideFailed(id);
    // The axis point is kept before toLocal changes p, so pieces get it back without a round trip
    // through the plane's frame.
    ArcPiece piece{{}, p[3], &ctx};
    if (ctx.hasPlane) tg::toLocal(ctx.plane, p, 4);
    TsPoint axis = tg::sub(p[3], p[0]);
    const TsPoint z{0, 0, 1};
    if (std::fabs(p[0].z) > tc::Tol || TsKrnlVpar(&axis, &z) != 2) {
        TsKrnlReport(tl::Error, 109, "ARC_HIDE", id);
        return arcHideFailed(id);
    }
    piece.arc = TsKrnlArcOfPts(p);
    if (piece.arc.r <= tc::Tol) return arcHideFailed(id);
    const double length = (piece.arc.a2 - piece.arc.a1) * piece.arc.r;
    std::vector<TsIntr> list;
    auto hiders = TsKrnlHiders(ctx, e);
    const int cut = TsKrnlCutByHiders(id, e, hiders, "ARC_HIDE", list,
                                      [&](TsCtrList& outline) { return ARC_CALC_HIDE(piece.arc, outline, list); });
    if (cut == thr::OnOutline) return 0;
    if (cut != thr::Ok) return arcHideFailed(id);
    if (hiders.empty()) return 0;
    ARC_MERGE_INTR(list, length, piece.arc, hiders);
    // Two boundaries mean one piece, which may still be a full circle; with three or more the
    // circle is split and its pieces are arcs.
    int32_t kind = e.kind == tk::CIR && list.size() > 2 ? tk::ARC : e.kind;
    if (TsKrnlHideOutput(id, e, kind, 4, list, "ARC_OUTPUT", arcPieceAt, &piece) != 0) return arcHideFailed(id);
    return 0;
}

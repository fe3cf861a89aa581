// Hiding one drawn line.
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/hidden_removal.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"

namespace {

// Hides one straight line behind the silhouettes that apply to it. LIN_HIDE works in the plane's
// frame, gathers the crossings with the hiders in one list, merges them into boundaries by
// distance from p1, and has TsKrnlHideOutput build the pieces through linePieceAt, which turns
// distances back into points in the part's frame.
struct LinePiece {
    TsPoint p1, p2;
    double length;
    const TsHideContext* ctx;
};

void linePieceAt(const void* c, double t0, double t1, TsPoint* pts) {
    const auto* l = static_cast<const LinePiece*>(c);
    pts[0] = LIN_PNT_AT(l->p1, l->p2, l->length, t0);
    pts[1] = LIN_PNT_AT(l->p1, l->p2, l->length, t1);
    if (l->ctx->hasPlane) tg::toGlobal(l->ctx->plane, pts, 2);
}

int lineHideFailed(int32_t id) { return TsKrnlHideFailed("LIN_HIDE", id); }

}  // namespace

int LIN_HIDE(int32_t id, const TsHideContext& ctx) {
    TsEntry e;
    TsPoint p[2];
    if (!TsKrnlReadHidden(id, e, 2, p)) return lineHideFailed(id);
    if (ctx.hasPlane) {
        tg::toLocal(ctx.plane, p, 2);
        if (std::fabs(p[0].z) > tc::Tol && std::fabs(p[1].z) > tc::Tol) TsKrnlReport(tl::Error, 109, "LIN_HIDE", id);
    }
    LinePiece line{p[0], p[1], tg::dist(p[0], p[1]), &ctx};
    if (line.length < tc::Tol) return lineHideFailed(id);
    std::vector<TsIntr> list;
    const auto hiders = TsKrnlHiders(ctx, e);
    const int cut = TsKrnlCutByHiders(id, e, hiders, "LIN_HIDE", list, [&](TsCtrList& outline) {
        return LIN_CALC_HIDE(line.p1, line.p2, outline, list);
    });
    if (cut == thr::OnOutline) return 0;
    if (cut != thr::Ok) return lineHideFailed(id);
    // Crossings are those of the infinite line, so a segment wholly inside an outline still has
    // some beyond its ends; an empty list means nothing covers it.
    if (list.empty()) return 0;
    // Until this call the list holds single changes; the output needs running counts with both
    // ends as boundaries.
    LIN_MERGE_INTR(list, line.length);
    if (TsKrnlHideOutput(id, e, tk::LIN, 2, list, "LIN_OUTPUT", linePieceAt, &line) != 0) return lineHideFailed(id);
    return 0;
}

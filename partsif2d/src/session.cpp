// The part session: FPSINI opens it, FPSFIN dissolves, checks and outputs the drawing.
#include <cmath>

#include "tessaron/internal/dissolve.h"
#include "tessaron/internal/hatch.h"
#include "tessaron/internal/hidden_removal.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/session.h"
#include "tessaron/internal/store.h"
#include "tessaron/internal/vec.h"

namespace {
DrawingDocument* g_document = nullptr;

int fpsiniError() {
    TsKrnlReport(tl::Error, 50, "FPSINI");
    return 1;
}
}  // namespace

void TsKrnlSetDocument(DrawingDocument* doc) { g_document = doc; }
DrawingDocument* TsKrnlDocument() { return g_document; }

int FPSINI(const double* scale, const double* pv) {
    int zero = 0, one = 1;
    TsKrnlDissolveFlag(1, &zero);
    TsKrnlHideFlag(1, &zero);
    TsKrnlDissolveFlag(1, &one);
    TsKrnlMessagesOn(1);
    if (!scale || !pv || !(*scale > 0)) return fpsiniError();
    if (TsKrnlReset() != 0) return fpsiniError();
    TsKrnlMessagesOn(1);
    if (std::fabs(*scale - 1.0) > tc::Tol) TsKrnlSetScale(*scale);
    TsPlacement pl = TsKrnlIdentity();
    bool moved = std::fabs(pv[0]) + std::fabs(pv[1]) + std::fabs(pv[2]) > 2e-10;
    bool turned = std::fabs(pv[3]) + std::fabs(pv[4]) + std::fabs(pv[5]) > 2e-10;
    if (moved) pl.org = {pv[0], pv[1], pv[2]};
    if (turned) {
        TsPlacement base = pl;
        if (TsKrnlCsRot(&base, &pv[3], &pv[4], &pv[5], &pl) != 0) return fpsiniError();
        pl.org = base.org;
    }
    if ((moved || turned) && TsKrnlSetPlacement(1, &pl) != 0) return fpsiniError();
    return 0;
}

namespace {

// Dissolves what the document cannot hold (unless hatching did), removes hidden lines when asked
// and outputs every drawn entity, placed and scaled as the part.
void finishDrawing(bool dissolve, bool hideStep, uint32_t flags) {
    TsPlacement part;
    bool placed = TsKrnlGetPlacement(1, &part) == 0;
    double scale = 1.0;
    if (TsKrnlGetScale(&scale) != 0) return;
    bool scaled = std::fabs(scale - 1.0) > tc::Tol;
    TsKrnlCheckSet();
    if (dissolve && TsKrnlModDbEnt() != 0) {
        int zero = 0;
        TsKrnlHideFlag(1, &zero);
        hideStep = false;
    }
    if (hideStep) TsKrnlHide(flags, placed ? &part : nullptr, TsKrnlModDbEnt);
    TsKrnlDoOutput(placed ? &part : nullptr, scaled ? &scale : nullptr);
}

}  // namespace

int FPSFIN(int32_t flags) {
    int dissolve = 0, hide = 0;
    TsKrnlDissolveFlag(0, &dissolve);
    TsKrnlHideFlag(0, &hide);
    bool hideStep = (flags & 0x7) != 0 || hide != 0;
    // Hatching dissolves through the hatch generator, so the dissolve step does not run then.
    if (flags & 0x20) {
        dissolve = 0;
        GEN_HATCH(TsKrnlModDbEnt);
    }
    TsPlacement acs;
    if (TsKrnlGetPlacement(0, &acs) == 0) TsKrnlReport(tl::Warning, 65, "FPSFIN");
    TsAttr cur;
    if (TsKrnlGetCurAttr(&cur) == 0 && cur.level > tc::Tol) TsKrnlReport(tl::Warning, 72, "FPSFIN");
    finishDrawing(dissolve != 0, hideStep, static_cast<uint32_t>(flags));
    TsKrnlJoinMessages();
    TsKrnlFreeMessages();
    return 0;
}

void TsKrnlOutputLeftSession() {
    int dissolve = 0;
    TsKrnlDissolveFlag(0, &dissolve);
    finishDrawing(dissolve != 0, false, 0);
}

int TsKrnlDoOutput(const TsPlacement* pl, const double* scale) {
    DrawingDocument* doc = g_document;
    int failed = 0;
    TsEntry e;
    TsRecord rec;
    for (int32_t id; (id = TsKrnlNextOutput(&e)) != 0;) {
        if (id < 0) {
            TsKrnlReport(tl::Error, 28, "TsKrnlDoOutput");
            return 1;
        }
        if (e.marker != 0) continue;
        int r = TsKrnlGenRecord(id, e, scale, pl, rec);
        // An entity that cannot be output is reported and skipped; the others still reach the drawing.
        if (r != 0) {
            TsKrnlReport(tl::Error, 28, "TsKrnlDoOutput", id);
            failed = 1;
            continue;
        }
        if (doc) DxfAddKernelRecord(doc, rec.data(), rec.size());
    }
    return failed;
}

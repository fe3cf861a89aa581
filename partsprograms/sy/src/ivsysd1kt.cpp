// IVSYSD1KT and IVSYSD1KTO: the roots of the SD1 families on the SD root, and their hand-over to
// the view routines, the 3D driver (code 11) and the wrapper (code 13). IVSYSD1KTO is IVSYSD1KT
// without the ring bolt; its screws' values V52 to V54 are IVSYSD1KT's V58 to V60, and its model
// lands in IVSYSD1KT's 3D set.
#include <cstdint>

#include "mriso13584w/entrypoints.h"
#include "sd.h"
#include "sd_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::sd {

namespace {

Coloured sd1Coloured(const Values& V, bool ring) {
    Coloured c;
    c.ring = ring;
    c.B = V(11), c.L = V(12), c.C = V(13), c.M = V(14), c.E = V(15), c.A = V(16), c.S = V(17), c.D = V(18);
    c.DJ = V(19), c.TG = V(20), c.HG = V(22), c.X = V(23), c.XW = V(25), c.TW = V(26), c.XG = V(28);
    c.XB = V(29), c.HB = V(30), c.T = V(32), c.DB = V(33), c.DC = V(35);
    for (int k = 1; k <= 15; ++k) c.W[k] = V(35 + k);
    c.DT = V(51);
    if (ring) c.RI = V(52), c.RD = V(53), c.RC = V(54), c.RH = V(56), c.RR = V(57);
    c.KH = V(58), c.DH = V(59), c.N = V(60);
    return c;
}

void fixed(const char* model, int32_t origin, const Values& V, bool ring) {
    int32_t group = sd1Fixed(model, origin, V, ring), one = 1;
    FIX_ENT(&one, &group);
    CLEAR_TDB();
}

// Both families in IVSYSD1KT's numbering.
bool handOver(const Request& r, const Values& V, bool ring) {
    const int32_t R = r.point2d, W = r.width, F = r.font;
    const char* family = ring ? "IVSYSD1KT" : "IVSYSD1KTO";
    auto name = [family](const char* routine) { return std::string(family) + routine; };
    switch (r.view) {
    case 1:
        if (r.mode == 1)
            colouredDriver(name("_SOLID11").c_str(), "IVSYSD1KT", originPoint(), sd1Coloured(V, ring));
        else
            fixed(name("_SOLID13").c_str(), ring ? originPoint() : 0, V, ring);
        return true;
    case 2: sd1Side(name("_VIEW2").c_str(), R, W, F, 1, V, ring); return true;
    case 7: {
        Values seven = V;
        seven.set(36, V(37));  // the fifth screw
        sd1Side(name("_VIEW7").c_str(), R, W, F, -1, seven, ring);
        return true;
    }
    case 3:
    case 6: sd1Plan(name("_VIEW36").c_str(), R, W, F, r.view, V, ring); return true;
    case 4:
    case 5: sd1End(name("_VIEW45").c_str(), R, W, F, r.view, V, ring); return true;
    default: return false;
    }
}

bool handOverSd1(const Request& r) { return handOver(r, r.v, true); }

bool handOverSd1O(const Request& r) {
    Values V = r.v;
    V.set(58, r.V(52)), V.set(59, r.V(53)), V.set(60, r.V(54));
    return handOver(r, V, false);
}

const te::Family kSd1 = sdFamily("IVSYSD1KT ", 60, 34, 15, handOverSd1);
const te::Family kSd1O = sdFamily("IVSYSD1KTO", 54, 34, 15, handOverSd1O);

}  // namespace

}  // namespace tivrend::sy::sd

void IVSYSD1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd1, control, values, texts, status);
}
void IVSYSD1KTO(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd1O, control, values, texts, status);
}

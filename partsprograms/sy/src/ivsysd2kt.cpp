// IVSYSD2KT and IVSYSD2KTO: the roots of the SD2 families on the SD root, and their hand-over to
// the view routines, the 3D driver (code 11, with the motor code text that follows the values)
// and the wrapper (code 13). IVSYSD2KTO is IVSYSD2KT without the ring bolt; its screws' values V54
// to V56 are IVSYSD2KT's V60 to V62, and its model lands in IVSYSD2KT's 3D set.
#include <cstdint>
#include <cstring>

#include "mriso13584w/entrypoints.h"
#include "sd.h"
#include "sd_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::sd {

namespace {

Coloured sd2Coloured(const Values& V, const std::string& code, bool ring) {
    Coloured c;
    c.sd2 = true, c.ring = ring;
    c.B = V(11), c.L = V(12), c.C = V(13), c.M = V(14), c.E = V(15), c.A = V(16), c.S = V(17), c.D = V(18);
    c.DJ = V(19), c.TG = V(20), c.HG = V(22), c.X = V(23), c.XW = V(25), c.TW = V(26);
    c.XB = V(29), c.HB = V(30), c.LJ = V(32), c.DN = V(33), c.T = V(34), c.DB = V(35), c.DC = V(37);
    for (int k = 1; k <= 15; ++k) c.W[k] = V(37 + k);
    c.DT = V(53);
    if (ring) c.RI = V(54), c.RD = V(55), c.RC = V(56), c.RH = V(58), c.RR = V(59);
    c.KH = V(60), c.DH = V(61), c.N = V(62);
    std::memcpy(c.MC, code.data(), 3);
    return c;
}

void fixed(const char* model, int32_t origin, const Values& V, bool ring) {
    int32_t group = sd2Fixed(model, origin, V, ring), one = 1;
    FIX_ENT(&one, &group);
    CLEAR_TDB();
}

// Both families in IVSYSD2KT's numbering; the code text is PartTexts(k).
bool handOver(const Request& r, const Values& V, bool ring, int32_t k) {
    const int32_t R = r.point2d, W = r.width, F = r.font;
    const char* family = ring ? "IVSYSD2KT" : "IVSYSD2KTO";
    auto name = [family](const char* routine) { return std::string(family) + routine; };
    switch (r.view) {
    case 1:
        if (r.mode == 1)
            colouredDriver(name("_SOLID11").c_str(), "IVSYSD2KT", originPoint(), sd2Coloured(V, codeText(r, k), ring));
        else
            fixed(name("_SOLID13").c_str(), ring ? originPoint() : 0, V, ring);
        return true;
    case 2: sd2Side(name("_VIEW2").c_str(), R, W, F, 1, V, ring); return true;
    case 7: {
        Values seven = V;
        seven.set(38, V(39));  // the fifth screw
        sd2Side(name("_VIEW7").c_str(), R, W, F, -1, seven, ring);
        return true;
    }
    case 3:
    case 6: sd2Plan(name("_VIEW36").c_str(), R, W, F, r.view, V, ring); return true;
    case 4:
    case 5: sd2End(name("_VIEW45").c_str(), R, W, F, r.view, V, ring); return true;
    default: return false;
    }
}

bool handOverSd2(const Request& r) { return handOver(r, r.v, true, 63); }

bool handOverSd2O(const Request& r) {
    Values V = r.v;
    V.set(60, r.V(54)), V.set(61, r.V(55)), V.set(62, r.V(56));
    return handOver(r, V, false, 57);
}

const te::Family kSd2 = sdFamily("IVSYSD2KT ", 62, 36, 15, handOverSd2, true);
const te::Family kSd2O = sdFamily("IVSYSD2KTO", 56, 36, 15, handOverSd2O, true);

}  // namespace

}  // namespace tivrend::sy::sd

void IVSYSD2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd2, control, values, texts, status);
}
void IVSYSD2KTO(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd2O, control, values, texts, status);
}

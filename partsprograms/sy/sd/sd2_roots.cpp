// IVSYSD2KT and IVSYSD2KTO: the roots of the SD2 families on the SD root, and their hand-over to
// the view routines, the 3D driver (code 11, with the motor code text that follows the values)
// and the wrapper (code 13). IVSYSD2KTO is IVSYSD2KT without the ring bolt; its screws' values V54
// to V56 are IVSYSD2KT's V60 to V62, and its model lands in IVSYSD2KT's 3D set.
#include <cstdint>
#include <string>

#include "sd_root.h"
#include "sd_routines.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::sd {

namespace {

bool handOver2KT(const Request& r) {
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            std::string code = codeText(r, 63);
            int32_t P = originPoint();
            IVSYSD2KT_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(23),
                             V(25), V(26), V(29), V(30), V(32), V(33), V(34), V(35), V(37), V(38), V(39), V(40), V(41),
                             V(42), V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53), V(54),
                             V(55), V(56), V(58), V(59), V(60), V(61), V(62), code.data(), 3);
        } else {
            int32_t P = originPoint();
            IVSYSD2KT_VIEW13(&P, V(11), V(13), V(12), V(14), V(15), V(34), V(60), V(23), V(18), V(16), V(20), V(22),
                             V(28), V(26), V(25), V(30), V(29), V(24), V(57), V(56), V(53), V(58), V(59), V(19), V(32),
                             V(33), V(55), V(54));
        }
        return true;
    case 2:
        IVSYSD2KT_VIEW2(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                        V(30), V(32), V(33), V(34), V(38), V(40), V(47), V(48), V(49), V(53), V(54), V(55), V(56),
                        V(57), V(58), V(60), V(61), V(62));
        return true;
    case 3:
    case 6:
        IVSYSD2KT_VIEW36(&R, &W, &F, &view, V(11), V(17), V(18), V(20), V(21), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(31), V(32), V(33), V(34), V(41), V(42), V(50), V(51), V(53), V(55), V(59), V(60), V(61));
        return true;
    case 4:
    case 5:
        IVSYSD2KT_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21),
                         V(22), V(24), V(26), V(27), V(30), V(37), V(38), V(39), V(40), V(41), V(42), V(43), V(44),
                         V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53), V(55), V(56), V(57), V(58),
                         V(59), V(61), V(62));
        return true;
    case 7:
        IVSYSD2KT_VIEW7(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                        V(30), V(32), V(33), V(34), V(39), V(40), V(47), V(48), V(49), V(53), V(54), V(55), V(56),
                        V(57), V(58), V(60), V(61), V(62));
        return true;
    default: return false;
    }
}

bool handOver2KTO(const Request& r) {
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t R = k.R, W = k.W, F = k.F, view = r.view;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            std::string code = codeText(r, 57);
            int32_t P = originPoint();
            IVSYSD2KTO_VIEW11(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(22), V(23),
                              V(25), V(26), V(29), V(30), V(32), V(33), V(34), V(35), V(37), V(38), V(39), V(40), V(41),
                              V(42), V(43), V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53), V(54),
                              V(55), V(56), code.data(), 3);
        } else {
            IVSYSD2KTO_VIEW13(V(11), V(13), V(12), V(14), V(15), V(34), V(54), V(23), V(18), V(16), V(20), V(22), V(28),
                              V(26), V(25), V(30), V(29), V(24), V(53), V(19), V(32), V(33));
        }
        return true;
    case 2:
        IVSYSD2KTO_VIEW2(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(30), V(32), V(33), V(34), V(38), V(40), V(47), V(48), V(49), V(53), V(54), V(55), V(56));
        return true;
    case 3:
    case 6:
        IVSYSD2KTO_VIEW36(&R, &W, &F, &view, V(11), V(17), V(18), V(20), V(21), V(23), V(24), V(25), V(26), V(28),
                          V(29), V(31), V(32), V(33), V(34), V(35), V(41), V(42), V(50), V(51), V(53), V(54), V(55));
        return true;
    case 4:
    case 5:
        IVSYSD2KTO_VIEW45(&R, &W, &F, &view, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20),
                          V(21), V(22), V(24), V(26), V(27), V(30), V(37), V(38), V(39), V(40), V(41), V(42), V(43),
                          V(44), V(45), V(46), V(47), V(48), V(49), V(50), V(51), V(52), V(53), V(55), V(56));
        return true;
    case 7:
        IVSYSD2KTO_VIEW7(&R, &W, &F, V(12), V(15), V(16), V(17), V(18), V(22), V(23), V(24), V(25), V(26), V(28), V(29),
                         V(30), V(32), V(33), V(34), V(39), V(40), V(47), V(48), V(49), V(53), V(54), V(55), V(56));
        return true;
    default: return false;
    }
}

const te::Family kSd2Base = sdFamily("IVSYSD2KT ", 62, 36, 15, handOver2KT, true);
const te::Family kSd2O = sdFamily("IVSYSD2KTO", 56, 36, 15, handOver2KTO, true);

}  // namespace

}  // namespace tivrend::sy::sd

void IVSYSD2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd2Base, control, values, texts, status);
}
void IVSYSD2KTO(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd2O, control, values, texts, status);
}

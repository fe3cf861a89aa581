// The SD3 families IVSYSD3KT and IVSYSD3KTO: the bracket whose eight-cornered plate carries in
// front a hub with four jaws on a neck between two cheeks, a gusset below the hub and a six-cornered
// web above it up to a boss tapering at 45 degrees; IVSYSD3KT with the ring bolt of IVSYVS2KT on
// the boss, IVSYSD3KTO with the boss's bore seen end-on instead. The view routines, drivers and
// models work on the values in IVSYSD3KT's numbering: IVSYSD3KTO hands its V45 to V50 over as V51
// to V56 (screw length and diameter, size, the top edge's end at the boss, the fifth screws).
// The routines by their names take every argument by address.
#pragma once
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::sy::sd {

// Views 2 (side = +1) and 7 (side = -1, drawn along -x), views 3 and 6, views 4 and 5; with the
// ring bolt's drawings when `ring` is set; each screw where its head stands on the plate (`heads`,
// frontHeadsMask of sd.h on sd3FrontHeads of the root's values).
void sd3Side(const char* routine, int32_t R, int32_t W, int32_t F, int side, const Values& V, bool ring, int32_t heads);
void sd3Plan(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring, int32_t heads);
void sd3End(const char* routine, int32_t R, int32_t W, int32_t F, int view, const Values& V, bool ring, int32_t heads);

// The scaling of the coloured model by the size N and the motor code (its first 3 characters,
// compared exactly): the factors of the web's corner above the hub, the gusset's tip, the cheeks'
// thickness and the neck's diameter.
struct NeckFactors {
    double web, tip, cheek, neck;
};
NeckFactors sd3NeckFactors(double N, const std::string& code);

// The screw heads' plate and places (FrontHeads of sd.h, heads 3 to 12) from the values in
// IVSYSD3KT's numbering: the heads DH = V52 across, W1 and W2 (the fifth screws) V55 and V56, W3 to
// W5 V35 to V37, W10 to W15 V38 to V43.
struct FrontHeads;
FrontHeads sd3FrontHeads(const Values& V);

// The coloured model's driver (view code 11) and the fixed-colour model's wrapper (code 13).
void sd3ColouredDriver(const char* model, int32_t origin, const Values& V, const std::string& code, bool ring);
void sd3FixedWrapper(const char* model, int32_t origin, const Values& V, bool ring);

}  // namespace tivrend::sy::sd

void IVSYSD3KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V15, double* V16,
                     double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V27,
                     double* V28, double* V30, double* V31, double* V32, double* V35, double* V38, double* V39,
                     double* V40, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                     double* V51, double* V52, double* V53, double* V54, double* V55, const int32_t* heads);
// View 7 takes V56 in the place of V55.
void IVSYSD3KT_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V15, double* V16,
                     double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V27,
                     double* V28, double* V30, double* V31, double* V32, double* V35, double* V38, double* V39,
                     double* V40, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                     double* V51, double* V52, double* V53, double* V54, double* V56, const int32_t* heads);
void IVSYSD3KT_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                      double* V20, double* V22, double* V24, double* V25, double* V26, double* V27, double* V28,
                      double* V29, double* V30, double* V32, double* V36, double* V37, double* V41, double* V42,
                      double* V43, double* V44, double* V46, double* V50, double* V51, double* V52, double* V54,
                      const int32_t* heads);
void IVSYSD3KT_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                      double* V21, double* V23, double* V25, double* V28, double* V35, double* V36, double* V37,
                      double* V38, double* V39, double* V40, double* V41, double* V42, double* V43, double* V44,
                      double* V46, double* V47, double* V48, double* V49, double* V50, double* V52, double* V53,
                      double* V55, double* V56, const int32_t* heads);
void IVSYSD3KT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19, double* V20, double* V22, double* V24, double* V25,
                      double* V26, double* V27, double* V28, double* V30, double* V31, double* V32, double* V33,
                      double* V35, double* V36, double* V37, double* V38, double* V39, double* V40, double* V41,
                      double* V42, double* V43, double* V44, double* V45, double* V46, double* V47, double* V49,
                      double* V50, double* V51, double* V52, double* V53, double* V54, double* V55, double* V56,
                      char* code, int32_t codeLength);
// The fixed-colour model's values in its own order: the plate (V11, V13, V12, V14, V15, V32, V51),
// the hub's end V22, D = V18, A = V16, the gusset V20, two values it does not read (V21, V26), the
// web (V25, V24, V28, V27), one more it does not read (V48), the ring bolt's collar height V47,
// collar V44, height V49 and half thickness V50, the jaws V19, the ring V46 and V45, the neck V31.
void IVSYSD3KT_VIEW13(int32_t* P, double* V11, double* V13, double* V12, double* V14, double* V15, double* V32,
                      double* V51, double* V22, double* V18, double* V16, double* V20, double* V21, double* V26,
                      double* V25, double* V24, double* V28, double* V27, double* V48, double* V47, double* V44,
                      double* V49, double* V50, double* V19, double* V46, double* V45, double* V31);

void IVSYSD3KTO_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V15, double* V16,
                      double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V27,
                      double* V28, double* V30, double* V31, double* V32, double* V35, double* V38, double* V39,
                      double* V40, double* V44, double* V45, double* V46, double* V47, double* V48, double* V49,
                      const int32_t* heads);
// View 7 takes V50 in the place of V49.
void IVSYSD3KTO_VIEW7(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V15, double* V16,
                      double* V17, double* V18, double* V21, double* V22, double* V24, double* V25, double* V27,
                      double* V28, double* V30, double* V31, double* V32, double* V35, double* V38, double* V39,
                      double* V40, double* V44, double* V45, double* V46, double* V47, double* V48, double* V50,
                      const int32_t* heads);
void IVSYSD3KTO_VIEW36(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V17, double* V18,
                       double* V20, double* V22, double* V24, double* V25, double* V26, double* V27, double* V28,
                       double* V29, double* V30, double* V32, double* V33, double* V36, double* V37, double* V41,
                       double* V42, double* V43, double* V44, double* V45, double* V46, double* V48,
                       const int32_t* heads);
void IVSYSD3KTO_VIEW45(int32_t* R, int32_t* W, int32_t* F, int32_t* view, double* V11, double* V12, double* V13,
                       double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                       double* V21, double* V23, double* V25, double* V28, double* V35, double* V36, double* V37,
                       double* V38, double* V39, double* V40, double* V41, double* V42, double* V43, double* V44,
                       double* V46, double* V47, double* V49, double* V50, const int32_t* heads);
void IVSYSD3KTO_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                       double* V17, double* V18, double* V19, double* V20, double* V22, double* V24, double* V25,
                       double* V26, double* V27, double* V28, double* V30, double* V31, double* V32, double* V33,
                       double* V35, double* V36, double* V37, double* V38, double* V39, double* V40, double* V41,
                       double* V42, double* V43, double* V44, double* V45, double* V46, double* V47, double* V48,
                       double* V49, double* V50, char* code, int32_t codeLength);
void IVSYSD3KTO_VIEW13(double* V11, double* V13, double* V12, double* V14, double* V15, double* V32, double* V45,
                       double* V22, double* V18, double* V16, double* V20, double* V21, double* V26, double* V25,
                       double* V24, double* V28, double* V27, double* V44, double* V19, double* V31);

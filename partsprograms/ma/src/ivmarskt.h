// IVMARSKT: a stepped body of revolution on the x axis from its start face at x = 0: diameter
// V13 to the step face at x = V12, diameter V14 on to x = V11 with a recess of diameter V15 from
// the ring line at x = V11 - V19, and V16 (truncated) pins of diameter V22 and length V21 on the
// step face, on the pitch circle V18, 360/V16 degrees apart (the first half a pitch from +y for
// V20 = 1). The views 2 to 5, the 3D drivers and the models.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::ma {

void IVMARSKT_VIEW2(int32_t* O, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                    double* V16, double* V19, double* V20, double* V18, double* V21, double* V22);
void IVMARSKT_VIEW3(int32_t* O, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                    double* V16, double* V19, double* V20, double* V18, double* V21, double* V22);
void IVMARSKT_VIEW45(int32_t* O, int32_t* width, int32_t* font, int32_t* view, double* V13, double* V14, double* V15,
                     double* V16, double* V20, double* V18, double* V22);
void IVMARSKT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                     double* V19, double* V20, double* V18, double* V21, double* V22);
void IVMARSKT_VIEW13(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V19,
                     double* V21);
// The three solids of revolution and the socket heads of the pins: the group.
int32_t IVMARSKT_SOLID11(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                         double* V19, double* V20, double* V18, double* V21, double* V22, const char* style1,
                         const char* style2);
// The three solids of revolution, the first reaching over the pins' length: the group.
int32_t IVMARSKT_SOLID13(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V19,
                         double* V21, const char* style);

// The pitch 360/V16 of the pins in degrees; no pins (V16 = 0) is refused for the routine.
double PinPitch(const char* routine, double V16);

// The pins stand on the step face, inside the first section's rim V13: pins whose circle V18
// lies wholly past it (V18 - V22 at or beyond V13) would stand in the air beside the part, and
// every code goes without them (the models with a note, OffStepFaceNote).
bool PinsOffStepFace(double V13, double V18, double V22);
std::string OffStepFaceNote(double V13, double V18, double V22);

}  // namespace tivrend::ma

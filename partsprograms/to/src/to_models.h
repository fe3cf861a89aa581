// The 3D models of the IVTOAN1 families and their components, which the families' 3D drivers
// call. Every argument is passed by address; texts are followed by their length. Each routine
// builds its solids in the construction database of the kernel's current part and returns the
// group that gathers them, which the caller fixes. A solid the kernel could not build is left
// out of the group and named in *missing (when given), for the driver to report; a variant code
// a model has no geometry for is refused through the run-time kit's failure path before anything
// is built.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::to {

// The detailed model of IVTOAN1KT1 at the point P: housing, feet, hub, collar, flanges, webs and
// ribs; the variant code picks the holed foot inserts with their red sleeves (gathered) and the
// red flange sleeves (fixed by the routine, outside the group). 52, 56 or 60 solids.
int32_t IVTOAN1KT1_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36, double* a37,
                           const char* style, int32_t styleLength, const char* code, int32_t codeLength,
                           std::string* missing = nullptr);
// The simplified model of IVTOAN1KT1 from absolute points: hub, two collars with flange ends,
// four rib blocks and the housing block less the foot holes of the code; eight solids.
int32_t IVTOAN1KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29, double* a30,
                           const char* code, int32_t codeLength, std::string* missing = nullptr);
// The component of all IVTOAN1 models at the point P: hub, arm and pin, arm and pin swivelled by
// a12 degrees about the hub's axis.
int32_t IVTOAN1KT1_SOLID1_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                const char* style, int32_t styleLength, std::string* missing = nullptr);
// The bracket of the IVTOAN1KT1 detailed model at the point P: a bevelled block with a bore and
// the cylinder in it; fourteen entries (ten solids and two groups of two).
int32_t IVTOAN1KT1_SOLID11_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9, double* a10,
                                 const char* style, int32_t styleLength, std::string* missing = nullptr);
// The detailed model of IVTOAN1KT2 at the point P; 51, 55 or 59 solids, the flange sleeves of
// the code fixed outside the group.
int32_t IVTOAN1KT2_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34,
                           const char* style, int32_t styleLength, const char* code, int32_t codeLength,
                           std::string* missing = nullptr);
// The simplified model of IVTOAN1KT2 from absolute points: housing block less the foot holes of
// the code, shaft, two D-shaped flange bodies and four ribs; eight solids.
int32_t IVTOAN1KT2_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28, double* a29,
                           const char* code, int32_t codeLength, std::string* missing = nullptr);

}  // namespace tivrend::to

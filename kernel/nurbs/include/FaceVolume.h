// The volume a face of a solid adds to the solid's own, as its file output states the face: the
// surface's u x v normal is the side it faces, its trimming loops the region it covers.
#pragma once
#include "CBRepPoint.h"
#include "MRISOExport.h"

class CBRepNURBSTrimmedSurface;
class CMat4;

// The flux of (p - centre) / 3 through the face placed by m: the integral of (p - centre) . n / 3
// over the face, n its surface's u x v normal, over the region its trimming loops wind about (an
// untrimmed face: its whole parameter square). Summed over the faces of a closed shell it is the
// shell's signed volume: positive when the faces face outwards, whatever the centre; a centre
// within the solid keeps the faces' terms, and their rounding, small.
MRISO_API double FaceVolume(const CBRepNURBSTrimmedSurface& face, const CMat4& m, const CBRepPoint& centre);

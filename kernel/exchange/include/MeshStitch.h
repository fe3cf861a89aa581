// Faces meshed one by one into one closed shell: each face's triangles sample its boundary on their
// own, so neighbouring faces meet in cracks (their corners apart, a corner of one on a side of the
// other). The stitch welds the corners that coincide, joins boundary corners of different faces
// that lie within the snap distance, cuts boundary sides where a boundary corner lies on them, and
// turns every triangle the way its neighbours run, each connected piece the way most of its area
// ran as meshed.
#pragma once
#include <vector>

#include "MRISOExport.h"
#include "STEPWriteSolids.h"

namespace mriso::mesh {

struct StitchedShell {
    std::vector<step::Triangle> triangles;
    int openEdges = 0;       // sides with one triangle after the stitch (0: the shell is closed)
    int manifoldFaults = 0;  // sides shared by more than two triangles
};

// faces[i]: the triangles of face i, each turned to the side the shell's outside lies on (a few
// turned wrongly are turned back by their neighbours); snaps[i]: how far face i's boundary may lie
// from the edges it shares (its chord). Corners closer than weld are one vertex; boundary corners
// of two faces closer than both their snap distances are one vertex, and a boundary corner closer
// to a boundary side than its face's snap distance cuts it. Triangles whose inscribed circle is
// smaller than least are mended away (their short side joined, or their long side turned).
MRISO_API StitchedShell StitchFaces(const std::vector<std::vector<step::Triangle>>& faces,
                                    const std::vector<double>& snaps, double weld, double least);

}  // namespace mriso::mesh

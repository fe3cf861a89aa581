// A triangle mesh as one ACIS body: corners welded into shared vertices, triangle sides cut where
// another vertex lies on them, pieces of neighbouring triangles joined into edges with two
// coedges, one planar face per usable triangle, one lump, one shell per boundary of the solid (its
// outside, then each void), a colour and a transform.
#pragma once
#include <vector>

#include "BasisPrimitiv.h"
#include "CMat4.h"
#include "CVec3.h"
#include "MRISOExport.h"

namespace mriso::sat {

// A mesh triangle as the SAT output sees it: its corners and its inscribed-circle radius.
struct MeshTriangle {
    CVec3 p[3];
    double inradius = 0;
    int shell = 0;  // the boundary it lies on: 0 the outside, from 1 on the voids in order
};

enum class MeshResult {
    Written,      // one body appended
    Empty,        // no usable triangle: nothing appended
    NonManifold,  // an edge on more than two triangle sides: nothing appended
};

// Builds the records of one body; on success the body goes to bodies and one CACISMeshRecords
// standing for every other record, in file order, to records (the caller owns them). nonManifoldEdges receives the
// count of edges on more than two triangle sides, folded whether each triangle was left out because its boundary passes
// one vertex twice.
MRISO_API MeshResult BuildBody(const std::vector<MeshTriangle>& triangles, const CMat4& placement, double red,
                               double green, double blue, SATRecords& bodies, SATRecords& records,
                               int* nonManifoldEdges = nullptr, std::vector<bool>* folded = nullptr);

// BuildBody for a solid of the model: a mesh that cannot be written is traced and counted in the
// export's report (ExportReport.h).
MRISO_API void AddBody(const std::vector<MeshTriangle>& triangles, const CMat4& placement, double red, double green,
                       double blue, SATRecords& bodies, SATRecords& records, std::vector<bool>* folded = nullptr);

// Triangles whose inscribed-circle radius is below this take no part in the body.
constexpr double kMinInradius = 0.00001;
// Corners closer than this are one vertex; vertices closer than this to a side cut it.
constexpr double kWeldTolerance = 1e-6;

}  // namespace mriso::sat

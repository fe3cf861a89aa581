// The models of the STEP fixtures, built with OpenCASCADE.
#pragma once
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>
#include <string>
#include <vector>

struct FixtureModel {
    std::string name;    // file name without extension
    TopoDS_Shape shape;  // the part
    // When set: the analytic shape of which the part is a NURBS copy; its box is written, since
    // OpenCASCADE's box of some B-spline faces (a sphere's) is only approximate.
    TopoDS_Shape exact;
    bool coloured = false;
    double rgb[3] = {0, 0, 0};
    // Placements of the part in an assembly; empty: the part is written alone.
    std::vector<gp_Trsf> occurrences;
};

std::vector<FixtureModel> BuildFixtureModels();
// A box of many spline faces for the benchmark (about size megabytes of STEP text).
TopoDS_Shape BuildLargeModel(int count);

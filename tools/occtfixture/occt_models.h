// The models of the STEP fixtures, built with OpenCASCADE.
#pragma once
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>
#include <string>
#include <vector>

struct FixtureModel {
    std::string name;    // file name without extension
    TopoDS_Shape shape;  // the part
    bool coloured = false;
    double rgb[3] = {0, 0, 0};
    // Placements of the part in an assembly; empty: the part is written alone.
    std::vector<gp_Trsf> occurrences;
};

std::vector<FixtureModel> BuildFixtureModels();
// A box of many spline faces for the benchmark (about size megabytes of STEP text).
TopoDS_Shape BuildLargeModel(int count);

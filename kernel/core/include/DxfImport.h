// The DXF reader the kernel imports through. The reader itself lives in the 2D interface's
// library, which the host links once; the host installs a function that reads a file into this
// plain record, and the kernel makes entities of the current part from it.
#pragma once
#include <vector>

#include "CVec3.h"

struct DxfImportEntities {
    struct Line {
        CVec3 start, end;
    };
    // A circle is an arc from 0 to 360 degrees; an arc runs counter-clockwise about its plane's
    // normal from its start angle to its end angle (degrees), measured from the plane's x axis
    // (the world's XY plane and X axis unless the arc lies in another plane).
    struct Arc {
        CVec3 centre;
        double radius = 0, startAngle = 0, endAngle = 360;
        CVec3 normal{0, 0, 1}, xAxis{1, 0, 0};
    };
    struct Polyline {
        std::vector<CVec3> points;
        bool closed = false;
    };
    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Polyline> polylines;
};

// Reads the file into the record; returns the reader's status (0 read, 4 read with warnings).
using DxfImportReader = int (*)(const char* path, DxfImportEntities& out);

// What the NURBS code reads and sets of the kernel facade: the one GLU NURBS renderer of the
// library, the face and curve being drawn (so that the renderer's error report can name them),
// the trace flag, the choice of display-list set and the STEP-import flag. The facade fills it;
// tests fill it themselves.
#pragma once
#include "MRISOExport.h"

struct GLUnurbs;
class CBRepNURBSTrimmedSurface;
class CBRepNURBSCurve;

struct MRISO_API CNURBSEnvironment {
    GLUnurbs* renderer = nullptr;
    CBRepNURBSTrimmedSurface* currentSurface = nullptr;
    CBRepNURBSCurve* currentCurve = nullptr;
    bool logRenderErrors = false;
    bool useOtherDisplayLists = false;
    bool regenDisplayLists = false;
    bool regenOtherDisplayLists = false;
    bool importingSTEP = false;
};

MRISO_API CNURBSEnvironment& NURBSEnvironment();

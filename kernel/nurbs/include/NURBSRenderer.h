// The GLU NURBS renderer that curves, trimming curves and faces draw on: the kernel's shared one,
// unless a host or a test has installed its own.
#pragma once
#include "MRISOExport.h"

struct GLUnurbs;

MRISO_API GLUnurbs* NURBSRenderer();
// Installs a renderer in place of the kernel's (null goes back to the kernel's); returns the
// previously installed one.
MRISO_API GLUnurbs* SetNURBSRenderer(GLUnurbs* renderer);
// The kernel's shared renderer (KernelShared.h sets it while a facade lives), or null.
MRISO_API GLUnurbs* SharedNURBSRenderer();
MRISO_API void ShareNURBSRenderer(GLUnurbs* renderer);

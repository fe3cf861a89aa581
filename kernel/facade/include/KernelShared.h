// The process-wide objects that facades share: the GLU NURBS renderer, the set of solids
// already deleted while CSG trees are destroyed and the image-based CSG display. The first
// facade creates them, the last one destroys them and empties the table of pick handles.
#pragma once

struct GLUnurbs;

namespace mriso {

class KernelShared {
public:
    static void acquire();
    static void release();
    static int users();
    static GLUnurbs* nurbsRenderer();
};

}  // namespace mriso

// A part document without a shell for the 3D view's tests (messages go to a headless UI), and
// small models built straight in its kernel.
#pragma once
#include <gtest/gtest.h>

#include "CMRISO13584.h"
#include "meru/viewer/part_document.h"
#include "meru/viewer/viewer_ui.h"

namespace meru::viewer::testing {

template <class Host = DocumentHost>
struct DocumentFixture {
    HeadlessUi ui{true};
    ScopedViewerUi scoped{ui};
    DocumentInput in;
    CappPrefs prefs;
    Host host;
    CappDoc doc{in, prefs, host};
};

// An axis-parallel block of the size with its lower corner at (x, y, z), in the construction
// database (cad 0) or the CAD database (cad 1); its id.
inline int AddBlock(CMRISO13584& k, double x, double y, double z, double size, int cad) {
    const int o = k.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0), up = k.PNT_CARTESIAN_ABSOLUTE(x, y, z + 1, 0),
              along = k.PNT_CARTESIAN_ABSOLUTE(x + 1, y, z, 0);
    return k.BLK_GEN(size, size, size, k.A2P_3_PNT(o, up, along, 0), cad);
}

// Block minus block in the CAD database: one Boolean operation for the worker.
inline void AddBlockDifference(CMRISO13584& k) {
    ASSERT_NE(k.DIFFERENCE_SLD(AddBlock(k, 0, 0, 0, 4, 0), AddBlock(k, 1, 1, 1, 4, 0), 1), 0);
}

}  // namespace meru::viewer::testing

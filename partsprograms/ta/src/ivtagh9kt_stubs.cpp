// Views of IVTAGH9KT not drawn yet end through the failure path.
#include "ivtagh9kt_views.h"
#include "tivrend/values.h"

namespace tivrend::ta {

#define GH9_NOT_YET(name) \
    void name(const Gh9View&) { Refuse(#name, "this view is not available yet"); }
GH9_NOT_YET(IVTAGH9KT_VIEW3)
GH9_NOT_YET(IVTAGH9KT_VIEW3_63)

}  // namespace tivrend::ta

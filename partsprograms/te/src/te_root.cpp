#include "te_root.h"

#include <algorithm>

#include "part_records.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"

namespace tivrend::te {

void RunTeRoot(const Family& family, int32_t* control, double* values, char* texts, int32_t* status) {
    Request r;
    int32_t code = PartControlAt(control, 2);
    r.view = code / 10;
    r.mode = code - 10 * r.view;
    int32_t setLength = 10;
    SETBGN(&setLength, family.setName, 10);
    for (int32_t k = 11; k <= family.lastValue; ++k)
        if (std::find(family.skippedValues.begin(), family.skippedValues.end(), k) == family.skippedValues.end())
            r.v.set(k, PartValueAt(values, k));
    BomTexts t = ReadBomTexts(texts, family.lastValue + 1);

    if (r.mode == 1 || r.mode == 3) {
        int32_t none = 0, mode = 0;
        WIDENT(&none, nullptr, &r.width);
        FONENT(&none, nullptr, &r.font);
        double zero = 0;
        r.point2d = PNTCAB(&zero, &zero, &zero, &mode);
        if (r.view == 1) {
            Offset3d o = family.bomOffset(r);
            WriteBomPoint(t, o.dx, o.dy, o.dz);
        } else {
            double shift = 0;
            if (r.view == 2 || r.view == 4 || r.view == 5 || r.view == 7) shift = family.offsetA(r);
            if (r.view == 3 || r.view == 6) shift = family.offsetB(r);
            bool move = r.view >= 2 && r.view <= 7;
            WriteInformationEntity(t, r.point2d, move, 0.0, -shift);
        }
        if (!family.handOver(r)) *status = 3;
    } else {
        *status = 3;
    }
    CLRTMP();
    SETEND(&setLength, family.setName, 10);
}

}  // namespace tivrend::te

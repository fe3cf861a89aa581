// Where a contour finds the segments it is given by identifier: an entity, else a group whose own
// entities and child groups are taken in turn (the facade's entity database implements it).
#pragma once
#include <vector>

#include "MRISOExport.h"

class BasisPrimitiv;

namespace mriso {

class MRISO_API SegmentSource {
public:
    virtual BasisPrimitiv* findEntity(int id) const = 0;
    // The identifiers of the group's own entities in their order, then of its child groups; false
    // (ids untouched) when no group has the identifier.
    virtual bool groupMembers(int id, std::vector<int>& ids) const = 0;

protected:
    ~SegmentSource() = default;
};

}  // namespace mriso

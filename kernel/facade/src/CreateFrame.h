// The frame every create operation follows: sources are looked up in the current part's
// construction database only, the new id comes from the part's counter (taken before or after the
// construction), and the entity goes into the open group of the database its CAD flag names.
#pragma once
#include <memory>

#include "BasisPrimitiv.h"
#include "CMRISO13584.h"
#include "Part.h"

namespace mriso {

class CreateFrame {
public:
    explicit CreateFrame(CMRISO13584& engine) : part_(*engine.CurrentPart()) {}

    Part& part() { return part_; }
    BasisPrimitiv* find(int id) const { return part_.m_tdb->findEntity(id); }
    // The entity when it exists and has the type code, else null.
    template <typename T>
    T* findAs(int id, int type) const {
        BasisPrimitiv* e = find(id);
        return e && e->Type() == type ? dynamic_cast<T*>(e) : nullptr;
    }
    int curveStyle() const { return part_.m_curveStyle; }
    // Variant "before": the id is used from here on, whatever follows.
    int takeId() { return part_.takeEntityId(); }
    // Variant "after": the id the next registered entity gets.
    int nextId() const { return part_.m_nextEntityId; }
    // Registers an entity built with nextId() and advances the counter.
    int registerAfter(std::unique_ptr<BasisPrimitiv> entity, int cad) {
        const int id = part_.takeEntityId();
        registerEntity(std::move(entity), cad);
        return id;
    }
    void registerEntity(std::unique_ptr<BasisPrimitiv> entity, int cad) {
        (cad == 0 ? part_.m_tdb : part_.m_cad)->addEntity(std::move(entity));
    }

private:
    Part& part_;
};

}  // namespace mriso

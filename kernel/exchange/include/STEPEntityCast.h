// The reader's casts of its entities: dynamic_cast's answer, remembered per dynamic type. Each
// entity class derives from CSTEPEntity alone, so that whether an entity is a T depends on its
// type only; the passes over every entity of a large file would otherwise spend their time
// comparing type names.
#pragma once
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "STEPReadEntity.h"

// The entity as a T, or null (also for a null entity).
template <class T, class E>
T* STEPEntityAs(E* entity) {
    static_assert(std::is_base_of_v<CSTEPEntity, std::remove_const_t<T>>);
    if (!entity) return nullptr;
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    const auto [it, fresh] = isT.try_emplace(&typeid(*entity), false);
    if (fresh) it->second = dynamic_cast<T*>(entity) != nullptr;
    return it->second ? static_cast<T*>(entity) : nullptr;
}

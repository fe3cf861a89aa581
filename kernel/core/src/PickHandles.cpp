/*
 * Gives objects small integer handles and turns handles back into objects. One static table serves
 * all calls: a handle is an index into its vector, and the map finds the handle of a known object,
 * so both must change together. After clear() numbering restarts at 1, and an old handle may then
 * name another object.
 */
#include "PickHandles.h"

#include <unordered_map>
#include <vector>

namespace mriso {
namespace {
struct Table {
    std::vector<const void*> objects{nullptr};  // handle 0 is null
    std::unordered_map<const void*, uint32_t> handles;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

uint32_t PickHandles::handleOf(const void* object) {
    if (!object) return 0;
    Table& t = table();
    auto [it, inserted] = t.handles.emplace(object, static_cast<uint32_t>(t.objects.size()));
    if (inserted) t.objects.push_back(object);
    return it->second;
}

const void* PickHandles::objectOf(uint32_t handle) {
    const Table& t = table();
    return handle < t.objects.size() ? t.objects[handle] : nullptr;
}

std::size_t PickHandles::size() { return table().objects.size() - 1; }

void PickHandles::clear() {
    Table& t = table();
    t.objects.assign(1, nullptr);
    t.handles.clear();
}

}  // namespace mriso

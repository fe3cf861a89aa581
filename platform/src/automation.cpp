#include "meru/automation.h"

#include <cctype>

namespace meru::automation {

namespace {

std::string foldCase(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void Factory::add(std::string_view className, Creator creator) { classes_[foldCase(className)] = std::move(creator); }

bool Factory::knows(std::string_view className) const { return classes_.count(foldCase(className)) != 0; }

std::unique_ptr<Object> Factory::create(std::string_view className, std::string* error) const {
    auto it = classes_.find(foldCase(className));
    if (it == classes_.end() || !it->second) {
        if (error) *error = "class not registered: " + std::string(className);
        return nullptr;
    }
    try {
        auto object = it->second();
        if (!object && error) *error = "class could not be created: " + std::string(className);
        return object;
    } catch (const std::exception& e) {
        if (error) *error = std::string("class could not be created: ") + e.what();
    } catch (...) {
        if (error) *error = "class could not be created: " + std::string(className);
    }
    return nullptr;
}

Factory& defaultFactory() {
    static Factory factory;
    return factory;
}

}  // namespace meru::automation

// Automation classes created by class name, in place of COM in-process servers.
// A server library registers its classes into a factory; a client creates an object by class
// name and reads and writes its text properties. No C++ exception leaves these calls: a failed
// property read answers false and carries the server's message.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace meru::automation {

class Object {
public:
    virtual ~Object() = default;
    // Writes a property; false (with error set) for an unknown or read-only property.
    virtual bool put(std::string_view property, const std::string& value, std::string* error = nullptr) = 0;
    // Reads a property; false (with error set) when the property is unknown or its read fails.
    virtual bool get(std::string_view property, std::string& value, std::string* error = nullptr) = 0;
};

using Creator = std::function<std::unique_ptr<Object>()>;

// Class names are compared without regard to case, as class names of automation servers are.
class Factory {
public:
    // Registers (or replaces) a class.
    void add(std::string_view className, Creator creator);
    bool knows(std::string_view className) const;
    // A new object, or null (with error set) for an unknown class or a creator that fails.
    std::unique_ptr<Object> create(std::string_view className, std::string* error = nullptr) const;

private:
    std::map<std::string, Creator> classes_;
};

// The process-wide factory of the host program.
Factory& defaultFactory();

}  // namespace meru::automation

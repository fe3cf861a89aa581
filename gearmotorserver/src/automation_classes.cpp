// The server's classes behind the automation factory.
#include <exception>

#include "ivelt/cadview.h"
#include "meru/automation.h"

namespace ivelt {

namespace {

// One adapter serves both view classes, as it needs nothing but their Path, Parameter and Result.
// Path and Parameter can only be put and Result can only be got; other names fail with a message.
template <class View>
class ViewObject : public meru::automation::Object {
public:
    bool put(std::string_view property, const std::string& value, std::string* error) override {
        if (property == "Path")
            view_.Path(value);
        else if (property == "Parameter")
            view_.Parameter(value);
        else
            return fail(property, error);
        return true;
    }
    bool get(std::string_view property, std::string& value, std::string* error) override {
        if (property != "Result") return fail(property, error);
        // Getting the property runs a whole request, which may throw. The exception ends here as a
        // false return with its text in error, and value keeps what it held.
        try {
            value = view_.Result();
            return true;
        } catch (const std::exception& e) {
            if (error) *error = e.what();
        }
        return false;
    }

private:
    static bool fail(std::string_view property, std::string* error) {
        if (error) *error = "no such property: " + std::string(property);
        return false;
    }
    View view_;
};

}  // namespace

void registerAutomationClasses(meru::automation::Factory& factory) {
    // Each call of the stored function makes a new object with its own view, so clients do not
    // share Path or Parameter.
    factory.add("CADView_2D", [] { return std::make_unique<ViewObject<CADView_2D>>(); });
    factory.add("CADView_3D", [] { return std::make_unique<ViewObject<CADView_3D>>(); });
}

}  // namespace ivelt

// GenCAD behind the automation factory: its properties as texts.
#include <cstdio>
#include <functional>
#include <map>

#include "meru/automation.h"
#include "meru/catalog/number_text.h"
#include "mrgendxf/gencad.h"

namespace mrgendxf {
namespace {

// The getter and setter share one overloaded name; the member types here select the right overload
// when the table is filled.
struct IntProperty {
    int32_t (GenCAD::*get)() const;
    Status (GenCAD::*set)(int32_t);
};

// Built on the first call and shared by all objects. std::less<> lets find take a string_view
// without making a std::string. ClipVersion cannot be listed, because its accessors use uint16_t
// and not int32_t.
const std::map<std::string, IntProperty, std::less<>>& intProperties() {
    static const std::map<std::string, IntProperty, std::less<>> p = {
        {"ForceOutput", {&GenCAD::ForceOutput, &GenCAD::ForceOutput}},
        {"ExportConnPoints", {&GenCAD::ExportConnPoints, &GenCAD::ExportConnPoints}},
        {"CADSys", {&GenCAD::CADSys, &GenCAD::CADSys}},
        {"ExportBomPoints", {&GenCAD::ExportBomPoints, &GenCAD::ExportBomPoints}},
        {"ExportAsmBomPoints", {&GenCAD::ExportAsmBomPoints, &GenCAD::ExportAsmBomPoints}},
        {"ExportVEFHeader", {&GenCAD::ExportVEFHeader, &GenCAD::ExportVEFHeader}},
        {"CreateBomPoints", {&GenCAD::CreateBomPoints, &GenCAD::CreateBomPoints}},
    };
    return p;
}

// "0x", eight digits and the terminating null take 11 of the 16 characters; kStatusBase + 5 gives
// "0x80040005".
std::string statusText(Status s) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(s));
    return buf;
}

// Each object owns one GenCAD whose settings last from call to call. Writing Action starts the
// work at once, so the folder, output file and options have to be put before it.
class GenCADObject : public meru::automation::Object {
public:
    // Answers false for a failed Action or an unknown property. The other setters' statuses are
    // not passed on: a problem with BasePath still answers true and is found by reading LastError.
    bool put(std::string_view property, const std::string& value, std::string* error) override {
        if (property == "BasePath") {
            g_.BasePath(value);
        } else if (property == "DxfFile") {
            g_.DxfFile(value);
        } else if (property == "ClipVersion") {
            // The cast keeps the low 16 bits, so 65537 becomes 1.
            g_.ClipVersion(static_cast<uint16_t>(meru::catalog::leadingIntOr0(value)));
        } else if (auto it = intProperties().find(property); it != intProperties().end()) {
            (g_.*(it->second.set))(meru::catalog::leadingIntOr0(value));
        } else if (property == "Action") {
            Status s = g_.Action(value);
            if (s == 0) return true;
            // LastError is empty until something has been published, hence the test before its
            // description is used.
            if (error) *error = statusText(s) + " " + (g_.LastError() ? g_.LastError()->description : std::string());
            return false;
        } else {
            return fail(property, error);
        }
        return true;
    }
    // Action has no branch here, so reading it fails like an unknown name. On failure value stays
    // as the caller passed it.
    bool get(std::string_view property, std::string& value, std::string* error) override {
        if (property == "BasePath")
            value = g_.BasePath();
        else if (property == "DxfFile")
            value = g_.DxfFile();
        else if (property == "ClipVersion")
            value = std::to_string(g_.ClipVersion());
        else if (auto it = intProperties().find(property); it != intProperties().end())
            value = std::to_string((g_.*(it->second.get))());
        else if (property == "LastError")
            value = g_.LastError() ? g_.LastError()->description : std::string();
        else
            return fail(property, error);
        return true;
    }

private:
    // Returns false in every case, so that put and get can return its result directly; error may
    // be null.
    static bool fail(std::string_view property, std::string* error) {
        if (error) *error = "no such property: " + std::string(property);
        return false;
    }
    GenCAD g_;
};

}  // namespace

// Both names share one creator, and each call of it makes a separate GenCADObject. The lambda
// names the base pointer type because make_unique alone would return the derived one.
void registerAutomationClasses(meru::automation::Factory& factory) {
    auto create = [] { return std::unique_ptr<meru::automation::Object>(std::make_unique<GenCADObject>()); };
    factory.add(kVersionIndependentProgId, create);
    factory.add(kProgId, create);
}

}  // namespace mrgendxf

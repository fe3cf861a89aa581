// The geared-motor drawing server: CADView_2D and CADView_3D compose a geared motor's drawing
// from component views found in a view database and answer it as an action string.
//
// A client writes Path (the folder of the database, ending with a separator: the file name is
// appended directly) and Parameter (the type designation), then reads Result. Every read runs one
// complete request. A request that cannot be completed (database missing or in use, a row or a
// value missing where one is needed, a designation that cannot be split) throws
// std::runtime_error carrying the message; a part without a drawing answers "#ERROR#".
#pragma once
#include <string>

#include "ivelt/export.h"

namespace meru::automation {
class Factory;
}

namespace ivelt {

class IVELT_EXPORT CADView_2D {
public:
    static constexpr const char* kDatabaseName = "DB_2D.MDB";
    void Path(std::string path) { path_ = std::move(path); }
    void Parameter(std::string parameter) { parameter_ = std::move(parameter); }
    std::string Result();

private:
    std::string path_, parameter_, result_;
};

class IVELT_EXPORT CADView_3D {
public:
    static constexpr const char* kDatabaseName = "DB_3D.MDB";
    void Path(std::string path) { path_ = std::move(path); }
    void Parameter(std::string parameter) { parameter_ = std::move(parameter); }
    std::string Result();

private:
    std::string path_, parameter_, result_;
};

// Registers "CADView_2D" and "CADView_3D" (properties Path, Parameter, Result).
IVELT_EXPORT void registerAutomationClasses(meru::automation::Factory& factory);

}  // namespace ivelt

/*
 * Answers one 3D request: it refuses a designation with separators before the database is opened,
 * lets Request3D build the answer, and passes failures on as std::runtime_error with the same
 * message.
 */
#include "ivelt/cadview.h"

#include <stdexcept>

#include "action_string.h"
#include "request3d.h"
#include "request_error.h"
#include "view_database.h"

namespace ivelt {

std::string CADView_3D::Result() {
    try {
        if (!isSafeDesignation(parameter_)) throw RequestError("the designation contains a field or line separator");
        ViewDatabase db(path_ + kDatabaseName);  // closed on every path
        Request3D request(db, parameter_);
        result_ = request.run();
        return result_;
    } catch (const std::exception& e) {
        // result_ still holds the previous answer after a failure.
        throw std::runtime_error(e.what());
    }
}

}  // namespace ivelt

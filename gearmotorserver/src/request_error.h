// The one error type of a drawing-server request: the request ends and its message goes to the
// caller of the Result read.
#pragma once
#include <stdexcept>
#include <string>

namespace ivelt {

class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ivelt

#include "ivelt/cadview.h"

#include <stdexcept>

namespace ivelt {

std::string CADView_3D::Result() { throw std::runtime_error("not yet"); }

}  // namespace ivelt

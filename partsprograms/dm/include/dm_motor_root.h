// The motor and motor add-on families run their roots on the shared root frame; their rows are
// the table kMotorRoots (dm_motor_root.cpp).
#pragma once
#include <cstdint>
#include <string_view>

#include "root_frame.h"

namespace tivrend::dm {

using MotorRootRow = RootRow;
using MotorRequest = RootRequest;
using tivrend::Origin3d;
using tivrend::TurnSystem;

// The row of the root, or null.
const MotorRootRow* FindMotorRoot(std::string_view root);

// The frame for the root of the row named `root`.
void RunMotorRoot(std::string_view root, int32_t* control, double* values, char* texts, int32_t* status,
                  void (*prepare)(MotorRequest&), bool (*dispatch)(MotorRequest&));

}  // namespace tivrend::dm

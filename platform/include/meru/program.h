// The edge of a command-line program: a write beyond the file-size limit fails (instead of
// ending the process with SIGXFSZ), and an exception that reaches the edge (a path longer than
// the system allows ...) is reported as "<name>: <what>" with exit code 1.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace meru {

int runProgram(std::string_view name, int argc, char** argv,
               const std::function<int(const std::vector<std::string>& args)>& body);

}  // namespace meru

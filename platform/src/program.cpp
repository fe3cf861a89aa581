/*
 * Runs a program's body with the arguments after argv[0] and turns a std::exception that escapes
 * it into a line on stderr and exit code 1.
 */
#include "meru/program.h"

#include <cstdio>
#include <exception>

#include "meru/atomic_file.h"

namespace meru {

int runProgram(std::string_view name, int argc, char** argv,
               const std::function<int(const std::vector<std::string>& args)>& body) {
    fs::ignoreFileSizeSignal();
    try {
        return body(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(), e.what());
        return 1;
    }
}

}  // namespace meru

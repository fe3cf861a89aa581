// gearmotorview: the command-line front of the geared-motor drawing server.
//   gearmotorview [--3d] --path DIR DESIGNATION
// prints the action string on stdout; a failed request prints its message on stderr and exits 1.
// The server's "#ERROR#" answer is printed as it stands, its reason named on stderr, exit 1.
#include <iostream>
#include <string>
#include <string_view>

#include "ivelt/cadview.h"
#include "meru/automation.h"

namespace {

constexpr const char* kUsage =
    "usage: gearmotorview [--3d] --path DIR DESIGNATION\n"
    "Prints the action string of the geared motor DESIGNATION, drawn in 2D (or 3D with --3d) from the\n"
    "view databases DB_2D.MDB / DB_3D.MDB in DIR. Exit codes: 0 done, 1 failed, 2 bad command line.\n";

int usage() {
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool threeD = false;
    std::string path, designation;
    bool haveDesignation = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--3d")
            threeD = true;
        else if (a == "--path" && i + 1 < argc)
            path = argv[++i];
        else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (!haveDesignation && (a.empty() || a[0] != '-' || a == "-")) {
            designation = std::string(a);
            haveDesignation = true;
        } else if (a == "--" && i + 1 < argc && !haveDesignation) {
            designation = argv[++i];
            haveDesignation = true;
        } else
            return usage();
    }
    if (path.empty() || !haveDesignation) return usage();
    if (path.back() != '/') path += '/';

    auto& factory = meru::automation::defaultFactory();
    ivelt::registerAutomationClasses(factory);
    std::string error;
    auto view = factory.create(threeD ? "CADView_3D" : "CADView_2D", &error);
    std::string result;
    if (!view || !view->put("Path", path, &error) || !view->put("Parameter", designation, &error) ||
        !view->get("Result", result, &error)) {
        std::cerr << "gearmotorview: " << error << "\n";
        return 1;
    }
    std::cout << result << "\n";
    if (result == "#ERROR#") {
        std::cerr << "gearmotorview: no drawing for '" << designation
                  << "': a motor, gear or part of it is not in the view database (no GPart row or no class name)\n";
        return 1;
    }
    return 0;
}

// The surface styles of the TE models as the runner's report names them, and the count of solids
// by style that a table row expects.
#pragma once
#include <map>
#include <string>

namespace te_styles {

inline const std::string kBody = "solid_surface_deepskyblue4";
inline const std::string kScrew = "solid_surface_azure3";
inline const std::string kRing = "solid_surface_red";

// Solids by style: body, red rings and Azure3 screws or plugs (a style with no solid left out).
inline std::map<std::string, int> styles(int body, int rings, int screws) {
    std::map<std::string, int> s{{kBody, body}};
    if (rings) s[kRing] = rings;
    if (screws) s[kScrew] = screws;
    return s;
}

}  // namespace te_styles

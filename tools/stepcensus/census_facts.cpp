#include <sstream>

#include "census_file.h"

namespace meru::census {

namespace {

constexpr const char* kTag = "census";

}  // namespace

std::string FormatFacts(const FileFacts& f) {
    std::ostringstream out;
    out.precision(12);
    out << kTag << '\t' << f.accepted << '\t' << f.solids << '\t' << f.declared << '\t' << f.declaredVolume << '\t'
        << f.checked << '\t' << f.written << '\t' << f.writtenSolids << '\t' << f.writtenVolume << '\t'
        << f.declaredValid << '\t' << f.boxed << '\t' << f.declaredRewrapped;
    for (double c : f.box) out << '\t' << c;
    for (double c : f.declaredBox) out << '\t' << c;
    out << '\t' << f.refusal;
    return out.str();
}

std::optional<FileFacts> ParseFacts(const std::string& text) {
    const auto start = text.rfind(std::string(kTag) + '\t');
    if (start == std::string::npos) return std::nullopt;
    std::istringstream in(text.substr(start + 7));
    FileFacts f;
    in >> f.accepted >> f.solids >> f.declared >> f.declaredVolume >> f.checked >> f.written >> f.writtenSolids >>
        f.writtenVolume >> f.declaredValid >> f.boxed >> f.declaredRewrapped;
    for (double& c : f.box) in >> c;
    for (double& c : f.declaredBox) in >> c;
    if (!in) return std::nullopt;
    in.get();
    std::getline(in, f.refusal);
    return f;
}

}  // namespace meru::census

#include "meru/viewer/part_request.h"

#include <charconv>
#include <cstdio>

#include "meru/catalog/number_text.h"

namespace meru::viewer {
namespace {

constexpr int kHatching = 0x20;
constexpr int kErrorsOnly = 2;

// Reads one comma-separated field as an integer (the whole field must convert).
bool intField(std::string_view f, int& v) {
    while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
    while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
    if (!f.empty() && f.front() == '+') f.remove_prefix(1);
    auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    return !f.empty() && r.ec == std::errc() && r.ptr == f.data() + f.size();
}

bool realField(std::string_view f, double& v) {
    auto n = catalog::parseLeadingNumber(f);
    if (!n) return false;
    v = n->value;
    return true;
}

std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t start = 0;;) {
        size_t c = text.find(',', start);
        out.push_back(text.substr(start, c == std::string_view::npos ? c : c - start));
        if (c == std::string_view::npos) return out;
        start = c + 1;
    }
}

void fillCommon(parthost::PartRequest& r, const Selection& s, const LinkedView& link) {
    int view = link.view != 0 ? link.view : s.view;
    r.C(2) = parthost::ViewCode(view, s.variation);
    r.C(5) = kErrorsOnly;
    r.V(4) = 1.0;
    r.setText(1, "Z" + std::to_string(s.state));
    r.setText(3, std::string(1, parthost::DegreeLetter(s.degree)));
}

}  // namespace

Selection SelectionFromPlacement(std::string_view text) {
    Selection s;
    auto f = splitCommas(text);
    int v[4];
    if (f.size() >= 5 && intField(f[0], v[0]) && intField(f[1], v[1]) && intField(f[2], v[2]) && intField(f[3], v[3])) {
        s.view = v[0], s.variation = v[1], s.state = v[2], s.degree = v[3];
        size_t fourth = 0;
        for (int i = 0; i < 4; ++i) fourth = text.find(',', fourth) + 1;
        s.position = std::string(text.substr(fourth));
    } else {
        s.position = std::string(text);
    }
    return s;
}

std::string PlacementOfSelection(const Selection& s) {
    return std::to_string(s.view) + "," + std::to_string(s.variation) + "," + std::to_string(s.state) + "," +
           std::to_string(s.degree) + "," + s.position;
}

void FillSinglePartRequest(parthost::PartRequest& r, const Placement& p, const Selection& s, const LinkedView& link) {
    fillCommon(r, s, link);
    r.C(4) = kHatching;
    r.V(5) = p.x, r.V(6) = p.y, r.V(7) = p.z;
    r.V(8) = parthost::NormalizeAngle(p.angle + link.angles[0]);
    r.V(9) = link.angles[1];
    r.V(10) = link.angles[2];
}

int32_t GroupMemberFlags(bool first, bool last, bool dashedInGroups) {
    int32_t f = first ? 0x23 : 0x22;
    if (last) f |= 0x4;
    if (!dashedInGroups) f |= 0x10;
    return f;
}

int ParseMemberPlacement(std::string_view line, bool threeD, MemberPlacement& m) {
    m = MemberPlacement{};
    auto f = splitCommas(line);
    size_t want = threeD ? 11 : 8;
    if (f[0].empty()) return 0;
    m.code = f[0].front();
    int* ints[4] = {&m.selection.view, &m.selection.variation, &m.selection.state, &m.selection.degree};
    for (size_t i = 1; i < want; ++i) {
        if (i >= f.size()) return static_cast<int>(i);
        bool ok = i < 5 ? intField(f[i], *ints[i - 1]) : realField(f[i], m.reals[i - 5]);
        if (!ok) return static_cast<int>(i);
    }
    return static_cast<int>(want);
}

void FillGroupMemberRequest(parthost::PartRequest& r, const MemberPlacement& m, bool threeD, const LinkedView& link,
                            int32_t flags) {
    fillCommon(r, m.selection, link);
    r.C(4) = flags;
    if (threeD) {
        for (int i = 0; i < 6; ++i) r.V(5 + i) = m.reals[static_cast<size_t>(i)];
    } else {
        r.V(5) = m.reals[0], r.V(6) = m.reals[1], r.V(7) = 0;
        r.V(8) = link.angles[0] + m.reals[2];
        r.V(9) = link.angles[1];
        r.V(10) = link.angles[2];
    }
}

}  // namespace meru::viewer

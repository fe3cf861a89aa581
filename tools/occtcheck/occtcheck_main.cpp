// meru_occtcheck file.stp...: what OpenCASCADE reads from STEP files, one fact per line:
//   read 1|0, load_fails N, transfer_fails N, unclosed_shells N, solids N, then per solid
//   "solid <valid 1|0> <volume> <faces> <r g b | none>" followed by "box <min x y z> <max x y z>",
//   a line "rewrapped <faces> <volume as read>" after a solid whose faces OpenCASCADE runs more
//   than once round their surface (its volume is then that of the faces taken once round),
//   and "error <text>" on failure. With more than one file, each file's facts follow a line
//   "file <path>"; the exit code is 1 when any file failed. A file with the same bytes as one
//   read before gets that file's facts without being read again.
// meru_occtcheck --why file.stp...: the same, and after each invalid solid a line
//   "fault <kind> #<STEP id> [in <kind> #<id>] <statuses>" for each sub-shape that fails
//   (e.g. "fault wire #488 in face #490 BRepCheck_NotClosed").
// meru_occtcheck --no-box ...: the same without the box lines, for callers that do not compare
//   boxes (after the transfer the box is the costliest fact). --why, --no-box and --groups go in any order.
// meru_occtcheck --groups ...: the same, and after the solids a line "groups N": how many groups
//   of touching solids they fall into (a solid joins each one it touches, overlaps or lies within).
// meru_occtcheck --rewrite in.stp out.stp: OpenCASCADE's own STEP file of what it read.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "occt_step.h"

namespace {

void appendf(std::string& out, const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n > 0) out.append(line, std::min<size_t>(static_cast<size_t>(n), sizeof line - 1));
}

struct Facts {
    std::string text;
    bool ok = false;
};

Facts facts(const char* path, const meru::occt::CheckOptions& options) {
    const auto r = meru::occt::CheckStep(path, options);
    Facts out;
    appendf(out.text, "read %d\nload_fails %d\ntransfer_fails %d\nunclosed_shells %d\nsolids %zu\n", r.read ? 1 : 0,
            r.loadFails, r.transferFails, r.unclosedShells, r.solids.size());
    for (const auto& s : r.solids) {
        appendf(out.text, "solid %d %.9g %d", s.valid ? 1 : 0, s.volume, s.faces);
        if (s.hasColour)
            appendf(out.text, " %.6g %.6g %.6g\n", s.red, s.green, s.blue);
        else
            out.text += " none\n";
        if (options.box)
            appendf(out.text, "box %.9g %.9g %.9g %.9g %.9g %.9g\n", s.box[0], s.box[1], s.box[2], s.box[3], s.box[4],
                    s.box[5]);
        if (s.rewrapped > 0) appendf(out.text, "rewrapped %d %.9g\n", s.rewrapped, s.readVolume);
        for (const auto& f : s.faults) out.text += "fault " + f + "\n";
    }
    if (options.groups) appendf(out.text, "groups %d\n", r.groups);
    if (!r.error.empty()) out.text += "error " + r.error + "\n";
    out.ok = r.read && r.error.empty();
    return out;
}

std::optional<std::string> bytesOf(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The facts of each file, read once per distinct content: a table of rows often writes the same
// model under several names. Files are told apart by a hash of their bytes and, where two hashes
// agree, by the bytes themselves (the earlier file read again), so that only equal files share.
class Checker {
public:
    explicit Checker(const meru::occt::CheckOptions& options) : options_(options) {}

    const Facts& of(const char* path) {
        const auto bytes = bytesOf(path);
        if (!bytes) return keep(path, facts(path, options_));  // CheckStep names what is wrong
        auto& same = byHash_[std::hash<std::string>{}(*bytes)];
        for (const size_t i : same)
            if (bytesOf(seen_[i].path.c_str()) == bytes) return seen_[i].facts;
        same.push_back(seen_.size());
        return keep(path, facts(path, options_));
    }

private:
    struct Seen {
        std::string path;
        Facts facts;
    };
    const Facts& keep(const char* path, Facts f) {
        seen_.push_back({path, std::move(f)});
        return seen_.back().facts;
    }

    meru::occt::CheckOptions options_;
    std::deque<Seen> seen_;
    std::unordered_map<size_t, std::vector<size_t>> byHash_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--rewrite") == 0) return meru::occt::RewriteStep(argv[2], argv[3]) ? 0 : 1;
    meru::occt::CheckOptions options;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--why") == 0)
            options.why = true;
        else if (std::strcmp(argv[first], "--no-box") == 0)
            options.box = false;
        else if (std::strcmp(argv[first], "--groups") == 0)
            options.groups = true;
        else
            break;
    }
    if (argc <= first) {
        std::fprintf(stderr,
                     "usage: meru_occtcheck [--why] [--no-box] [--groups] file.stp... | --rewrite in.stp out.stp\n");
        return 2;
    }
    bool ok = true;
    Checker checker(options);
    for (int i = first; i < argc; ++i) {
        if (argc - first > 1) std::printf("file %s\n", argv[i]);
        const Facts& f = checker.of(argv[i]);
        std::fputs(f.text.c_str(), stdout);
        ok = f.ok && ok;
        std::fflush(stdout);
    }
    return ok ? 0 : 1;
}

// meru_stepcensus [--check] [--jobs N] [--timeout SECONDS] [--tolerance FRACTION] [--declared CENSUS] FOLDER
//   Reads every STEP file under the folder (*.step, *.stp, any case) with the kernel's ImportSTEP,
//   each in a child process of its own (N at once, 4 by default), and prints one line per file
//   (verdict, solids imported / declared, check, path, refusal) and the totals as a table:
//     whole          accepted with at least the solids the file declares (OpenCASCADE's reading)
//     fewer          accepted with fewer
//     refused-class  refused naming a class
//     refused        refused naming none
//     failed         the import crashed or ran out of time
//   With --check the imported solids are written back as STEP (the facade's export of the model)
//   and OpenCASCADE's volume of the write-back is compared with its volume of the file: volume-ok
//   (within the tolerance, 0.001 by default), volume-off, solids-lost, not-written.
//   With --declared CENSUS (the output of an earlier census of the folder) the solids each file
//   declares are taken from it and, without --check, OpenCASCADE reads no file.
// meru_stepcensus --file [--check] [--keep FOLDER] [--declared-solids N] FILE: one file in this
//   process; prints its facts on one line (with --keep the write-back stays in the folder as back.stp).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "census_file.h"
#include "census_table.h"
#include "meru/fs.h"
#include "meru/process.h"

namespace {

namespace fs = std::filesystem;
using namespace meru::census;

struct Options {
    bool check = false;
    bool one = false;
    int jobs = 4;
    int timeout = 600;
    double tolerance = 1e-3;
    std::string target;
    std::string keep;             // --file: the folder the write-back is kept in
    std::string declaredFrom;     // an earlier census
    std::optional<int> declared;  // --file: the solids the file declares
};

int usage() {
    std::fprintf(stderr,
                 "usage: meru_stepcensus [--check] [--jobs N] [--timeout SECONDS] [--tolerance FRACTION] "
                 "[--declared CENSUS] FOLDER\n       meru_stepcensus --file [--check] [--keep FOLDER] "
                 "[--declared-solids N] FILE\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool valued = a == "--jobs" || a == "--timeout" || a == "--tolerance" || a == "--keep" ||
                            a == "--declared" || a == "--declared-solids";
        if (valued && i + 1 >= argc) return false;
        try {
            if (a == "--check")
                o.check = true;
            else if (a == "--file")
                o.one = true;
            else if (a == "--jobs")
                o.jobs = std::stoi(argv[++i]);
            else if (a == "--timeout")
                o.timeout = std::stoi(argv[++i]);
            else if (a == "--tolerance")
                o.tolerance = std::stod(argv[++i]);
            else if (a == "--keep")
                o.keep = argv[++i];
            else if (a == "--declared")
                o.declaredFrom = argv[++i];
            else if (a == "--declared-solids")
                o.declared = std::stoi(argv[++i]);
            else if (!a.empty() && a[0] != '-' && o.target.empty())
                o.target = a;
            else
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return !o.target.empty() && o.jobs > 0 && o.timeout > 0 && o.tolerance > 0;
}

bool isStep(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".step" || ext == ".stp";
}

std::vector<fs::path> stepFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
        if (e.is_regular_file() && isStep(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

int examineOne(const Options& o) {
    // The write-back kept in a folder that is not there went nowhere, reported as not written.
    if (!o.keep.empty() && !fs::is_directory(o.keep)) {
        std::fprintf(stderr, "meru_stepcensus: %s is no folder\n", o.keep.c_str());
        return 2;
    }
    auto folder = meru::fs::RunFolder::create("stepcensus");
    if (!folder) return 1;
    const std::string into = o.keep.empty() ? folder->path().string() : o.keep;
    std::printf("%s\n", FormatFacts(ExamineFile(o.target, o.check, into, o.declared)).c_str());
    return 0;
}

std::map<std::string, int> declaredSolids(const std::string& census) {
    std::ifstream in(census);
    return DeclaredSolids(in);
}

std::optional<FileFacts> runChild(const Options& o, const fs::path& file, std::optional<int> declared) {
    std::vector<std::string> args = {"--file"};
    if (o.check) args.push_back("--check");
    if (declared) args.insert(args.end(), {"--declared-solids", std::to_string(*declared)});
    args.push_back(file.string());
    const auto run = meru::process::run(meru::fs::executablePath(), args, {}, std::chrono::seconds(o.timeout));
    if (!run.status.exitedWith(0)) return std::nullopt;
    return ParseFacts(run.out);
}

int census(const Options& o) {
    std::error_code error;
    if (!fs::is_directory(o.target, error)) {
        std::fprintf(stderr, "meru_stepcensus: %s is no folder\n", o.target.c_str());
        return 2;
    }
    const std::vector<fs::path> files = stepFiles(o.target);
    const std::map<std::string, int> declared =
        o.declaredFrom.empty() ? std::map<std::string, int>() : declaredSolids(o.declaredFrom);
    if (!o.declaredFrom.empty() && declared.empty()) {
        std::fprintf(stderr, "meru_stepcensus: %s holds no census\n", o.declaredFrom.c_str());
        return 2;
    }
    const auto declaredOf = [&](const fs::path& file) -> std::optional<int> {
        const auto it = declared.find(file.lexically_relative(o.target).string());
        if (it == declared.end()) return std::nullopt;
        return it->second;
    };
    std::vector<std::optional<FileFacts>> facts(files.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < o.jobs; ++j)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < files.size();) facts[i] = runChild(o, files[i], declaredOf(files[i]));
        });
    for (std::thread& w : workers) w.join();
    Totals totals;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileResult r = Judge(facts[i], o.tolerance);
        totals.Add(r);
        std::printf("%s\n", FileLine(files[i].lexically_relative(o.target).string(), facts[i], r).c_str());
    }
    std::printf("\n%s", totals.Table(o.check).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    return o.one ? examineOne(o) : census(o);
}

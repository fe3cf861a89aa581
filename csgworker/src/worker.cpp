/*
 * Runs one boolean operation as a process: RunWorker reads ops.txt from the temp folder, hands
 * both meshes to the algorithm and writes the resulting mesh to res.txt beside it. PipeHooks links
 * the running algorithm to the host, with percentages going out over a descriptor named in the
 * first argument and a flag in the same folder coming back as permission to continue. Without a
 * usable descriptor the run is the same, only silent.
 */
#include "meru/csgworker/worker.h"

#include <cctype>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "meru/csgworker/algorithm.h"
#include "meru/csgworker/heap.h"
#include "meru/csgworker/ops_file.h"
#include "meru/fs.h"
#include "meru/msgchannel.h"
#include "meru/trace.h"

namespace meru::csgworker {

namespace {

constexpr const char* kProgressMessage = "CSG_PROGRESS";
constexpr const char* kFinishedMessage = "CSG_FINISHED";

class PipeHooks : public RunHooks {
public:
    PipeHooks(int fd, const std::filesystem::path& flag) : fd_(fd), flag_(flag) {}
    void progress(int percent) override {
        if (fd_ >= 0) msgchannel::post(fd_, kProgressMessage, percent, 0);
    }
    // The flag means continue, not cancel: the run stops once it is no longer set.
    bool keepGoing() override { return flag_.set(); }

private:
    int fd_;
    msgchannel::FlagWatch flag_;
};

// Messages go only to a pipe or socket that is open when the program starts, so that they can
// never land in a file of our own.
int messageChannel(int argc, char** argv) {
    if (argc < 2) return -1;
    long fd = ParseHandleArgument(argv[1]);
    // An overflowing number arrives clamped to LONG_MAX or LONG_MIN and is refused here, before
    // the cast to int could turn it into some other descriptor.
    if (fd < 0 || fd > INT_MAX) return -1;
    struct stat st {};
    if (::fstat(static_cast<int>(fd), &st) != 0) return -1;
    if (!S_ISFIFO(st.st_mode) && !S_ISSOCK(st.st_mode)) return -1;
    return static_cast<int>(fd);
}

void PostFinished(int fd) {
    if (fd >= 0) msgchannel::post(fd, kFinishedMessage, 0, 0);
}

}  // namespace

// Reads leading blanks, one sign and digits up to the first other character: " 12x" gives 12, text
// without digits 0.
long ParseHandleArgument(const char* text) {
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        int digit = *p - '0';
        // Tested before multiplying, since signed overflow is undefined.
        if (value > (LONG_MAX - digit) / 10) return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

int RunWorker(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe must not end the run; posting just fails
    PrepareHeap();
    int fd = messageChannel(argc, argv);
    const std::filesystem::path folder = fs::tempDir();
    const std::filesystem::path opsPath = folder / "ops.txt";
    const std::filesystem::path resPath = folder / "res.txt";

    auto text = fs::readFile(opsPath);
    if (!text) {
        trace::printf("merucadc: cannot read %s", opsPath.c_str());
        return kExitBadInput;
    }
    OpsFile ops;
    std::string error;
    if (!readOpsText(*text, ops, error)) {
        trace::printf("merucadc: %s: %s", opsPath.c_str(), error.c_str());
        return kExitBadInput;
    }
    // The parsed meshes replace the text, so its memory is released before the run.
    text.reset();

    PipeHooks hooks(fd, folder / kSyncFlagName);
    CCSGAlgorithm algorithm(&hooks);
    algorithm.A = &ops.a;
    algorithm.B = &ops.b;
    // A stopped run also exits with kExitDone, but writes no result and posts no finished message.
    if (!algorithm.Run(ops.operation)) return kExitDone;

    std::string out;
    writePolyhedronText(*algorithm.Result(), out);
    out += kLineEnd;
    if (!fs::writeFileAtomic(resPath, out)) {
        trace::printf("merucadc: cannot write %s", resPath.c_str());
        return kExitNoResult;
    }
    // Posted only after the write succeeded, so a host that gets it can read res.txt.
    PostFinished(fd);
    return kExitDone;
}

}  // namespace meru::csgworker

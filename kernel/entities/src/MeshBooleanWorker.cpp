#include "MeshBooleanWorker.h"

#include <unistd.h>

#include <chrono>
#include <string>

#include "CSGMessageWindow.h"
#include "CSGRun.h"
#include "Diagnostics.h"
#include "meru/fs.h"
#include "meru/msgchannel.h"
#include "meru/process.h"

namespace mriso {
namespace {

using namespace std::chrono_literals;
namespace mc = meru::msgchannel;

// How long one turn of the message pump may wait, and how long a worker that was told to stop
// gets before it is killed.
constexpr auto kPumpSlice = 100ms;
constexpr auto kStopGrace = 10s;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The wait: fetch a message, test the flags, dispatch it. Ends when the host has set the finished
// or the aborted flag, or when the worker is gone (its end of the pipe closed, or the process
// ended while the pump only had host events to report).
void WaitForWorker(mriso::CSGRun& run, CSGMessageWindow& window, mc::Reader& reader, meru::process::Child& child) {
    bool workerEnded = false;
    for (;;) {
        mc::Message message;
        const auto slice = workerEnded ? 0ms : kPumpSlice;
        const mc::ReadState state = window.Fetch(reader, message, slice);
        if (run.CSGFinished() || run.CSGAborted()) return;
        if (state == mc::ReadState::Message) {
            window.Dispatch(run, message);
        } else if (state == mc::ReadState::Closed) {
            return;
        } else if (state == mc::ReadState::Timeout) {
            // Messages the pump has not fetched yet are taken before giving up on the worker.
            if (workerEnded) return;
            workerEnded = child.poll().state != meru::process::State::Running;
        }
    }
}

meru::process::Status StopWorker(meru::process::Child& child) {
    const meru::process::Status status = child.wait(kStopGrace);
    if (status.state != meru::process::State::TimedOut) return status;
    LogError("RunMeshBoolean: worker %d did not stop, killed", static_cast<int>(child.pid()));
    child.kill(9);
    return child.wait();
}

}  // namespace

std::optional<std::string> RunMeshBooleanWorker(mriso::CSGRun& run, std::string_view opsText) {
    if (run.CSGAborted()) {  // the run would end at the worker's first message
        run.CSGValid(false);
        return std::nullopt;
    }
    const std::filesystem::path program = meru::fs::installDir() / kWorkerProgram;
    if (::access(program.c_str(), X_OK) != 0) {
        LogError("RunMeshBoolean: worker program %s not found", program.c_str());
        return std::nullopt;
    }
    auto folder = meru::fs::RunFolder::create("merucsg");
    if (!folder) {
        LogError("RunMeshBoolean: cannot create a run folder in %s", meru::fs::tempDir().c_str());
        return std::nullopt;
    }
    const std::filesystem::path flag = *folder / kWorkerSyncFlag;
    if (!meru::fs::writeFileAtomic(*folder / "ops.txt", opsText) || !mc::setFlag(flag)) {
        LogError("RunMeshBoolean: cannot write the operation files in %s", folder->path().c_str());
        return std::nullopt;
    }
    const auto pipe = mc::makePipe();
    if (!pipe) {
        LogError("RunMeshBoolean: cannot create the message pipe");
        return std::nullopt;
    }
    Descriptor readEnd(pipe->readFd);
    Descriptor writeEnd(pipe->writeFd);

    meru::process::SpawnOptions options;
    options.env["TMPDIR"] = folder->path().string();
    options.inheritFds = {writeEnd.get()};
    std::string error;
    auto child = meru::process::spawn(program, {std::to_string(writeEnd.get())}, options, &error);
    writeEnd.close();  // the worker's copy is the only one left: its end closes when it ends
    if (!child) {
        LogError("RunMeshBoolean: cannot start %s: %s", program.c_str(), error.c_str());
        return std::nullopt;
    }

    run.CSGFinished(false);
    CSGMessageWindow defaultWindow;
    CSGMessageWindow& window = run.MsgHWnd() ? *run.MsgHWnd() : defaultWindow;
    mc::Reader reader(readEnd.get());
    WaitForWorker(run, window, reader, *child);

    mc::clearFlag(flag);
    readEnd.close();  // a worker blocked on a full pipe gets an error and reaches its next check
    const meru::process::Status status = StopWorker(*child);

    if (run.CSGAborted()) {
        run.CSGValid(false);
        LogInfo("RunMeshBoolean: aborted");
        return std::nullopt;
    }
    if (!run.CSGFinished()) {
        const bool signaled = status.state == meru::process::State::Signaled;
        LogError("RunMeshBoolean: worker ended without a result (%s %d)", signaled ? "signal" : "exit code",
                 status.code);
        return std::nullopt;
    }
    auto result = meru::fs::readFile(*folder / "res.txt");
    if (!result) LogError("RunMeshBoolean: no result file after the worker finished");
    return result;
}

}  // namespace mriso

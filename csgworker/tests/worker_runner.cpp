/*
 * Starts merucadc with the write end of a message pipe, reads that pipe until it ends, then waits
 * for the child and picks up res.txt. The write end must be closed here right after the spawn, or
 * the pipe would stay open and the read loop would not see its end.
 */
#include "worker_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include "meru/fs.h"
#include "meru/testing/support.h"

namespace meru::csgworker::testing {

namespace {

// Non-blocking mode makes write fail once the pipe is full instead of hanging. The old flags must
// come back, since the child shares them through the inherited descriptor and its own writes have
// to block.
void fillPipe(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const char filler[] = "F 0 0\n";
    while (::write(fd, filler, sizeof filler - 1) > 0) {
    }
    ::fcntl(fd, F_SETFL, flags);
}

}  // namespace

WorkerRun RunMerucadc(const std::filesystem::path& folder, const std::string& opsText, const WorkerOptions& options) {
    WorkerRun run;
    if (!opsText.empty()) meru::fs::writeFileAtomic(folder / "ops.txt", opsText);
    std::filesystem::path flag = folder / "MERU_CSG_SYNC";
    if (options.setFlag) meru::msgchannel::setFlag(flag);
    auto pipe = meru::msgchannel::makePipe();
    if (!pipe) return run;
    if (options.stopAtFirstMessage) fillPipe(pipe->writeFd);
    meru::process::SpawnOptions spawn;
    spawn.env["TMPDIR"] = folder.string();
    spawn.inheritFds = {pipe->writeFd};
    std::vector<std::string> args = options.args;
    if (args.empty()) args.push_back(std::to_string(pipe->writeFd));
    auto child = meru::process::spawn(meru::testing::binDir() / "merucadc", args, spawn);
    ::close(pipe->writeFd);
    if (!child) {
        ::close(pipe->readFd);
        return run;
    }
    if (options.stopAtFirstMessage) meru::msgchannel::clearFlag(flag);
    meru::msgchannel::Reader reader(pipe->readFd);
    meru::msgchannel::Message m;
    for (;;) {
        auto state = reader.read(m, std::chrono::seconds(300));
        if (state == meru::msgchannel::ReadState::Message) {
            // Filler from fillPipe is dropped here, so tests see just the program's own messages.
            if (m.name != "F") run.messages.push_back(m);
            continue;
        }
        // A malformed line is skipped; a timeout or the end of the pipe leaves the loop.
        if (state != meru::msgchannel::ReadState::Malformed) break;
    }
    ::close(pipe->readFd);
    run.status = child->wait(std::chrono::seconds(300));
    if (run.status.state == meru::process::State::TimedOut) child->kill();
    run.result = meru::fs::readFile(folder / "res.txt");
    return run;
}

}  // namespace meru::csgworker::testing

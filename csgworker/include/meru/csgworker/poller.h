// Progress reports and the abort check of a Boolean run.
#pragma once

namespace meru::csgworker {

// What the run tells its host and asks it.
class RunHooks {
public:
    virtual ~RunHooks() = default;
    virtual void progress(int /*percent*/) {}
    // False ends the run at once.
    virtual bool keepGoing() { return true; }
};

// Thrown inside a run when the host says stop; caught by CCSGAlgorithm::Run.
struct RunAborted {};

// One shared count of loop iterations, never reset; a poll comes whenever the count before an
// iteration has all the low bits of the loop's interval set.
class Poller {
public:
    explicit Poller(RunHooks* hooks) : hooks_(hooks) {}
    // interval: a power of two.
    void tick(unsigned interval) {
        if ((counter_ & (interval - 1)) == interval - 1) CheckAbort();
        ++counter_;
    }
    void CheckAbort() {
        if (hooks_ && !hooks_->keepGoing()) throw RunAborted{};
    }
    void PostProgress(int percent) {
        if (hooks_) hooks_->progress(percent);
    }

private:
    RunHooks* hooks_;
    unsigned counter_ = 0;
};

}  // namespace meru::csgworker

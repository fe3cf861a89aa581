/*
 * Serves conversations one after another on its own thread, records each topic and request, and
 * answers as the test has set. The test's thread and the serving thread share the settings and
 * records under mutex_; changed_ wakes a held answer and waitIdle(). Settings are read when a
 * topic or request arrives, so a change takes effect from the next one on.
 */
#include "meru/testing/fake_dde_server.h"

#include <gtest/gtest.h>

namespace meru::testing {

using namespace std::chrono_literals;

std::unique_ptr<FakeDdeServer> FakeDdeServer::start(const std::filesystem::path& folder, std::string service) {
    std::unique_ptr<FakeDdeServer> f(new FakeDdeServer);
    std::string error;
    f->server_ = dde::Server::listen(folder, service, &error);
    if (!f->server_) {
        ADD_FAILURE() << "cannot serve " << service << ": " << error;
        return nullptr;
    }
    f->service_ = std::move(service);
    // The thread keeps a plain pointer to the object; it stays valid when the unique_ptr is moved,
    // and the destructor joins the thread before the members go.
    f->thread_ = std::thread([p = f.get()] { p->run(); });
    return f;
}

FakeDdeServer::~FakeDdeServer() {
    // After a failed start there is neither a server nor a thread to stop.
    if (!server_) return;
    {
        // Both flags are set before the wake-up: released_ lets a held answer() return, and
        // stopping_ makes it end the conversation and run() leave its loop. Without them the join
        // could wait for good.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        released_ = true;
    }
    changed_.notify_all();
    server_->interrupt();
    if (thread_.joinable()) thread_.join();
}

void FakeDdeServer::run() {
    dde::Handlers h;
    h.topic = [this](const std::string& topic) {
        std::lock_guard lock(mutex_);
        topics_.push_back(topic);
        // A refused topic is recorded too but does not count as a conversation for waitIdle().
        inConversation_ = !refuse_;
        return !refuse_;
    };
    h.request = [this](const std::string& topic, dde::Op op, const std::string& bytes) {
        return answer(topic, op, bytes);
    };
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        server_->serveOne(h, -1ms, -1ms);
        {
            std::lock_guard lock(mutex_);
            inConversation_ = false;
        }
        changed_.notify_all();
    }
}

std::optional<dde::Reply> FakeDdeServer::answer(const std::string& topic, dde::Op op, const std::string& bytes) {
    std::unique_lock lock(mutex_);
    calls_.push_back({service_, topic, op, bytes});
    changed_.notify_all();
    // With answerOnly_ set, other operations are processed as usual, whatever answer_ says.
    if (answerOnly_ && *answerOnly_ != op) return dde::Reply{};
    switch (answer_) {
    case Answer::Process: return dde::Reply{};
    case Answer::Fail: return failure_;
    case Answer::HangUp: return std::nullopt;
    case Answer::Hold:
        changed_.wait(lock, [&] { return released_; });
        // One release() lets one held answer go. A release() made before the request is kept, so
        // the next Hold then answers at once.
        released_ = false;
        return stopping_ ? std::nullopt : std::optional(dde::Reply{});
    }
    return std::nullopt;
}

void FakeDdeServer::refuseTopics(bool on) {
    std::lock_guard lock(mutex_);
    refuse_ = on;
}

void FakeDdeServer::setAnswer(Answer a, std::optional<dde::Op> only) {
    std::lock_guard lock(mutex_);
    answer_ = a;
    answerOnly_ = only;
}

void FakeDdeServer::setFailure(uint32_t code, std::string description) {
    std::lock_guard lock(mutex_);
    failure_ = {code, std::move(description)};
}

void FakeDdeServer::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

std::vector<FakeDdeServer::Call> FakeDdeServer::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> FakeDdeServer::topics() const {
    std::lock_guard lock(mutex_);
    return topics_;
}

bool FakeDdeServer::waitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // True at once when no conversation is open, also before the first one; false if the time runs
    // out.
    return changed_.wait_for(lock, timeout, [&] { return !inConversation_; });
}

}  // namespace meru::testing

namespace meru::testing {
// Takes no lock and leaves stopping_ alone, so run() goes on to serve the next conversation.
void FakeDdeServer::hangUp() { server_->interrupt(); }
}  // namespace meru::testing

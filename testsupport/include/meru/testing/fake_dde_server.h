// A fake CAD system for the tests of DDE and automation clients: serves one service in a folder
// on a thread of its own and records every conversation and request. It can refuse topics,
// answer a request late, fail it, or end the conversation instead of answering.
#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "meru/dde.h"

namespace meru::testing {

class FakeDdeServer {
public:
    struct Call {
        std::string service, topic;
        dde::Op op;
        std::string bytes;
    };
    enum class Answer {
        Process,  // code 0
        Fail,     // the failure code and description set below
        Hold,     // answers only after release() (a server busy past the client's time-out)
        HangUp,   // ends the conversation without an answer
    };

    // Null (error in the test's failure) when the service cannot be served.
    static std::unique_ptr<FakeDdeServer> start(const std::filesystem::path& folder, std::string service);
    ~FakeDdeServer();

    void refuseTopics(bool on);
    // The answer to every request, or only to requests of one operation (others are processed).
    void setAnswer(Answer a, std::optional<dde::Op> only = std::nullopt);
    // What Fail answers (automation: an error code and its description).
    void setFailure(uint32_t code, std::string description);
    // Lets a held answer go.
    void release();
    // Ends the open conversation now (as a CAD system that closes).
    void hangUp();

    std::vector<Call> calls() const;
    // Conversations opened (accepted or refused), in order: their topics.
    std::vector<std::string> topics() const;
    // Waits until the server has finished its current conversation (after hangUp() or the
    // client's close).
    bool waitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    FakeDdeServer() = default;
    void run();
    std::optional<dde::Reply> answer(const std::string& topic, dde::Op op, const std::string& bytes);

    std::string service_;
    std::unique_ptr<dde::Server> server_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false, refuse_ = false, released_ = false, inConversation_ = false;
    Answer answer_ = Answer::Process;
    std::optional<dde::Op> answerOnly_;
    dde::Reply failure_{dde::kNotProcessed, {}};
    std::vector<Call> calls_;
    std::vector<std::string> topics_;
};

}  // namespace meru::testing

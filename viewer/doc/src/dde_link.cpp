/*
 * Holds at most one DDE conversation with a CAD system, which Connect opens or reuses and Execute
 * needs before it can send.
 */
#include "meru/viewer/dde_link.h"

#include "meru/trace.h"

namespace meru::viewer {

CDdeLink::CDdeLink(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) {
        if (auto f = dde::defaultFolder()) folder_ = *f;
    }
}

bool CDdeLink::Connect(int cadSystem, std::string_view service, std::string_view topic) {
    // A CAD system that ended the conversation has left us without one.
    if (conversation_ && !conversation_->alive()) conversation_.reset();
    // Only the CAD system's number is compared; a new service or topic alone doesn't reopen a live
    // conversation.
    if (conversation_ && cadSystem_ == cadSystem) return true;
    conversation_.reset();
    cadSystem_ = cadSystem;
    if (!IsInitialized()) return false;
    std::string error;
    conversation_ = dde::Conversation::connect(folder_, service, topic, &error);
    if (!conversation_) trace::printf("DDE: %s\n", error.c_str());
    return conversation_ != nullptr;
}

bool CDdeLink::Execute(std::string_view command) {
    if (!conversation_) return false;
    std::string data(command);
    // The terminating NUL is part of the data, so "ab" goes out as 3 bytes.
    data += '\0';
    return conversation_->execute(data);
}

}  // namespace meru::viewer

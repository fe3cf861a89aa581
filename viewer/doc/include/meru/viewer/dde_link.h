// The viewer's DDE client: one conversation at a time with a running CAD system, kept between
// exports while the CAD-system number stays the same, and ended when the CAD system closes it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "meru/dde.h"

namespace meru::viewer {

class CDdeLink {
public:
    // The bus folder (empty: the user's DDE folder). Not initialised when there is none.
    explicit CDdeLink(std::filesystem::path folder = {});

    bool IsInitialized() const { return !folder_.empty(); }
    // Opens a conversation with the service on the topic for the CAD system, unless one with the
    // same system number is still open. Whether a conversation is open now.
    bool Connect(int cadSystem, std::string_view service, std::string_view topic);
    // Sends the command with its terminating NUL and waits up to 2000 ms for the CAD system;
    // false without a conversation, when the CAD system does not process it or answers late.
    bool Execute(std::string_view command);

private:
    std::filesystem::path folder_;
    std::unique_ptr<dde::Conversation> conversation_;
    int cadSystem_ = -1;
};

}  // namespace meru::viewer

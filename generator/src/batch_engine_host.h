// What the characteristic engine asks of its host, answered as a batch generator must: nobody is
// there to answer a question, so each one is declined (the engine goes on as after a cancelled
// one), and the engine's notes go to the debug trace.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "meru/catalog/characteristic_engine.h"

namespace mrgendxf {

class BatchEngineHost : public meru::catalog::EngineHost {
public:
    int askValue(std::string_view prompt, std::string_view rule, int valueType, std::string_view defaultText,
                 std::string& value) override;
    int askChoice(std::string_view prompt, const std::vector<std::string>& texts) override;
    void engineMessage(std::string_view line) override;
};

}  // namespace mrgendxf

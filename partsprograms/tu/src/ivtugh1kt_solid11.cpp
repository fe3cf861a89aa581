// The detailed model of IVTUGH1KT (view code 11).
#include "tu_models.h"

namespace tivrend::tu {

int32_t IVTUGH1KT_SOLID11(int32_t*, const Values&, const std::string&, const std::string&, std::string_view,
                          std::string_view) {
    Refuse("IVTUGH1KT_SOLID11", "the detailed model of IVTUGH1KT is not built yet");
}

}  // namespace tivrend::tu

#include "ExportReport.h"

namespace mriso::exchange {

ExportReport& CurrentReport() {
    static ExportReport report;
    return report;
}

}  // namespace mriso::exchange

/*
 * Forwards a face's style to its STEP export; null leaves lastId unchanged.
 */
#include "FaceStyleSTEPWrite.h"

#include "CStyleSurface.h"

int WriteFaceStyle(CStyleSurface* style, std::ostream& out, int lastId, std::vector<int>& styledItems) {
    if (!style) return lastId;
    return style->ExportSTEP(out, lastId, 1, styledItems);
}

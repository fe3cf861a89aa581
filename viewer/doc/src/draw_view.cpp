/*
 * Works out scale, offsets and scroll position of the drawing window and stores them in the
 * document's transform for painting. SetZoom drives it: level 0 refits the drawing to the client
 * area, higher levels enlarge that fit, and UpdateTransform runs last.
 */
#include "meru/viewer/draw_view.h"

#include <algorithm>
#include <cmath>

#include "meru/viewer/drawing_transform.h"

namespace meru::viewer {

namespace {

constexpr double kZoomStep = 1.2;

// Too large values are held at the int limits; NaN gives 0.
int roundHalfAway(double v) {
    double r = std::round(v);
    if (!(std::fabs(r) < 2147483647.0)) return r > 0 ? 2147483647 : r < 0 ? -2147483647 : 0;
    return static_cast<int>(r);
}

}  // namespace

void DrawViewCore::SetZoom(int step) {
    int level = step == 0 ? 0 : m_ZoomLevel + step;
    if (level < 0 || level > kMaxZoomLevel) return;
    if (!document_ || !document_->entities) {
        scroll.width = scroll.height = 0;
        m_ZoomLevel = 0;
        m_ZoomFactor = 1.0;
        return;
    }
    double oldFactor = m_ZoomFactor;
    bool wasFitted = m_ZoomLevel == 0;
    m_ZoomLevel = level;
    m_ZoomFactor = 1.0;
    // Rebuilding the factor from 1 avoids drift when stepping in and out.
    for (int i = 0; i < level; ++i) m_ZoomFactor *= kZoomStep;
    if (level > 0) {
        double halfW = m_ViewWidth / 2, halfH = m_ViewHeight / 2;
        // The view's centre stays fixed. From the fitted level at width 1000, one step gives width
        // 1200 and x = 1.2 * 500 - 500 = 100.
        double cx = (wasFitted ? 0 : scroll.x) + halfW, cy = (wasFitted ? 0 : scroll.y) + halfH;
        double ratio = m_ZoomFactor / oldFactor;
        scroll.width = roundHalfAway(m_ZoomFactor * m_ViewWidth);
        scroll.height = roundHalfAway(m_ZoomFactor * m_ViewHeight);
        scroll.x = roundHalfAway(ratio * cx - halfW);
        scroll.y = roundHalfAway(ratio * cy - halfH);
    } else {
        m_ViewWidth = clientWidth_, m_ViewHeight = clientHeight_;
        scroll = {};
        FitDrawing();
    }
    UpdateTransform();
}

void DrawViewCore::FitDrawing() {
    if (!document_) return;
    double dx = document_->viewMax.x - document_->viewMin.x;
    double dy = document_->viewMax.y - document_->viewMin.y;
    double sx = dx > 0 ? m_ViewWidth / dx : 1e-10;
    double sy = dy > 0 ? m_ViewHeight / dy : 1e-10;
    // The factor leaves a margin: 100 x 100 in a 1000 x 500 view scales by 4.75, with offsets
    // 262.5 and 12.5.
    m_Scale = 0.95 * std::min(sx, sy);
    m_OffsetX = (m_ViewWidth - dx * m_Scale) / 2;
    m_OffsetY = (m_ViewHeight - dy * m_Scale) / 2;
}

void DrawViewCore::UpdateTransform() {
    if (!document_) return;
    DrawingTransform& t = DocumentTransform(*document_);
    double s = m_Scale * m_ZoomFactor;
    for (auto& row : t.matrix)
        for (double& v : row) v = 0;
    t.matrix[0][0] = t.matrix[1][1] = t.matrix[2][2] = s;
    t.outer = nullptr;
    t.origin = document_->viewMin;
    // The halves make TransformPoint's truncation round non-negative results.
    t.translation = {0.5, -0.5, 0};
    t.deviceHeight = s * (document_->viewMax.y - document_->viewMin.y);
    t.offsetX = RoundDevice(m_OffsetX * m_ZoomFactor);
    t.offsetY = RoundDevice(m_OffsetY * m_ZoomFactor);
    t.document = document_;
}

}  // namespace meru::viewer

// Runs a drawing body as a part through the part call of libtessaron and describes the nodes
// that the part leaves in the drawing document, one text a node.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tessaron/drawing_document.h"

namespace tivrend::testing {

class PartSession {
public:
    PartSession();
    ~PartSession();
    PartSession(const PartSession&) = delete;
    PartSession& operator=(const PartSession&) = delete;

    // Draws the body as one part with the flag word given (0: no hidden-line removal, the drawing
    // goes on); the part status.
    int draw(std::function<void()> body, int32_t flags = 0);
    // "LINE f5 w2 (x, y)-(x, y)", "CIRCLE f1 w1 (x, y) r", "ARC f1 w1 (x, y) r (x, y)-(x, y)".
    std::vector<std::string> nodes() const;
    // The message text the part session collected ("" for none).
    std::string messages() const;
    // Writes the document as DXF.
    bool write(const std::string& path);

    DrawingDocument doc{};
};

// A construction point at (x, y).
int32_t Point(double x, double y);
// Makes the entity drawn.
void Fix(int32_t id);

}  // namespace tivrend::testing

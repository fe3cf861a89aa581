/*
 * Holds points with a position frame and writes the connection points among them to a text stream.
 * Both exporters share writeFrame but lead with their own code, 20 or 21, and write nothing unless
 * an active engine context has ExportConnPoints on.
 */
#include "InfoPoints.h"

#include <ostream>

#include "EngineContext.h"

namespace {

bool exportSwitch(bool (mriso::EngineContext::*get)() const) {
    const mriso::EngineContext* engine = mriso::ActiveEngineContext();
    return engine && (engine->*get)();
}

}  // namespace

// The position is dereferenced here, so it must not be null.
InfoPoint::InfoPoint(Position* position, int cadFlag, int id) : BasisPrimitiv(cadFlag, id), m_position(*position) {}

// A copy takes over the position but hands -1 to the base for flag and id; copies of the derived
// points pass through here too.
InfoPoint::InfoPoint(const InfoPoint& other) : BasisPrimitiv(-1, -1), m_position(other.m_position) {}

InfoPoint::~InfoPoint() = default;

ConnPoint::ConnPoint(Position* position, int number, int cadFlag, int id)
    : InfoPoint(position, cadFlag, id), m_number(number) {}

ConnPoint::ConnPoint(const ConnPoint& other) : InfoPoint(other), m_number(other.m_number) {}

void ConnPoint::DrawDaten() { BasisPrimitiv::DrawDaten(); }

void ConnPoint::writeFrame(std::ostream& out, int code) const {
    out << code << '\n'
        << m_position.O() << '\n'
        << m_position.DX() << '\n'
        << m_position.DY() << '\n'
        << m_number << '\n';
}

void ConnPoint::_exportSldWorks(std::ostream& out) {
    if (exportSwitch(&mriso::EngineContext::ExportConnPoints)) writeFrame(out, 20);
}

ConnPointMF::ConnPointMF(Position* position, int number, const std::vector<Position>& snaps, int cadFlag, int id)
    : ConnPoint(position, number, cadFlag, id), m_snaps(snaps) {}

ConnPointMF::ConnPointMF(const ConnPointMF& other) : ConnPoint(other), m_snaps(other.m_snaps) {}

ConnPointMF::~ConnPointMF() = default;

void ConnPointMF::_exportSldWorks(std::ostream& out) {
    if (!exportSwitch(&mriso::EngineContext::ExportConnPoints)) return;
    writeFrame(out, 21);
    // The count precedes the snaps, so a reader knows how many origin, DX, DY triples follow; zero
    // snaps still write the count.
    out << m_snaps.size() << '\n';
    for (const Position& p : m_snaps) out << p.O() << '\n' << p.DX() << '\n' << p.DY() << '\n';
}

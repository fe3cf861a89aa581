// Retrieval and style operations of the facade.
#include <cstdio>
#include <string>

#include "CMat4.h"
#include "CStyleSurface.h"
#include "Circle_Arc.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "PartStyles.h"
#include "Point.h"

using mriso::CreateFrame;

namespace {

// A text from a parts program: exactly length characters, not terminated, trailing blanks dropped.
std::string partsProgramText(const char* text, int length) {
    if (!text || length <= 0) return {};
    std::string s(text, static_cast<size_t>(length));
    const size_t nul = s.find('\0');
    if (nul != std::string::npos) s.resize(nul);
    const size_t last = s.find_last_not_of(' ');
    s.resize(last == std::string::npos ? 0 : last + 1);
    return s;
}

// "color rgb r , g , b": a style with these colours.
std::unique_ptr<CStyleSurface> colourStyle(const std::string& name) {
    float r, g, b;
    if (std::sscanf(name.c_str(), "color rgb %f , %f , %f", &r, &g, &b) != 3) return nullptr;
    auto style = std::make_unique<CStyleSurface>(name.c_str());
    style->FrontAmbient(r / 4, g / 4, b / 4, 1);
    style->BackAmbient(r / 4, g / 4, b / 4, 1);
    style->FrontDiffuse(r, g, b, 1);
    style->BackDiffuse(r, g, b, 1);
    style->FrontEmission(r / 4, g / 4, b / 4, 1);
    style->BackEmission(r / 4, g / 4, b / 4, 1);
    return style;
}

}  // namespace

void CMRISO13584::ENT_RETRIEVE_BEGIN(int id, double* x, double* y, double* z) {
    if (const BasisPrimitiv* e = CreateFrame(*this).find(id)) {
        const CVec3 p = e->BeginPoint();
        *x = p.x;
        *y = p.y;
        *z = p.z;
    }
}

void CMRISO13584::ENT_RETRIEVE_END(int id, double* x, double* y, double* z) {
    if (const BasisPrimitiv* e = CreateFrame(*this).find(id)) {
        const CVec3 p = e->EndPoint();
        *x = p.x;
        *y = p.y;
        *z = p.z;
    }
}

void CMRISO13584::ARC_RETRIEVE_SENSE(int id, int* sense) {
    const BasisPrimitiv* e = CreateFrame(*this).find(id);
    if (!e) {
        LogError("ARC_RETRIEVE_SENSE: arc %i not found in TDB", id);
        return;
    }
    if (e->Type() != TYPE_CIRCLE_ARC) {
        LogError("ARC_RETRIEVE_SENSE: entity %i is no arc", id);
        return;
    }
    *sense = static_cast<const Circle_Arc*>(e)->Sense() ? 1 : 0;
    LogInfo("ARC_RETRIEVE_SENSE: arc %i = %i", id, *sense);
}

void CMRISO13584::PNT_RETRIEVE_COORDINATE(int id, double* xyz, int* count) {
    const BasisPrimitiv* e = CreateFrame(*this).find(id);
    if (!e) {
        LogError("PNT_RETRIEVE_COORDINATE: point %i not found in TDB", id);
        return;
    }
    if (e->Type() != TYPE_POINT) {
        LogError("PNT_RETRIEVE_COORDINATE: entity %i is no point", id);
        return;
    }
    const CVec3 q = m_refSystem->inverse() * CVec3(static_cast<const Point&>(*e));
    xyz[0] = q.x;
    xyz[1] = q.y;
    xyz[2] = q.z;
    *count = 3;
    LogInfo("PNT_RETRIEVE_COORDINATE: point %i = <%g , %g , %g>", id, q.x, q.y, q.z);
}

void CMRISO13584::PNT_RETRIEVE_COORDINATE(int id, double* x, double* y, double* z) {
    double xyz[3];
    int count = 0;
    PNT_RETRIEVE_COORDINATE(id, xyz, &count);
    if (count != 3) return;
    *x = xyz[0];
    *y = xyz[1];
    *z = xyz[2];
}

void CMRISO13584::SET_CURVE_STYLE(int, int style) {
    CurrentPart()->m_curveStyle = style;
    LogInfo("SET_CURVE_STYLE: setting current curve style to %i", style);
}

void CMRISO13584::SET_FILL_AREA_STYLE(int, int style) {
    CurrentPart()->m_fillAreaStyle = style;
    LogInfo("SET_FILL_AREA_STYLE: setting current fill area style to %i", style);
}

void CMRISO13584::SET_SURFACE_STYLE(int, char*, int nameLength, char* name) {
    Part& part = *CurrentPart();
    const std::string text = partsProgramText(name, nameLength);
    CStyleSurface* style = mriso::findStyleNoCase(part, text.c_str());
    if (!style) {
        std::unique_ptr<CStyleSurface> made = colourStyle(text);
        if (!made) {
            LogError("SET_SURFACE_STYLE: surface style \"%s\" is undefined", text.c_str());
            return;
        }
        style = made.get();
        part.addSurfaceStyle(std::move(made));
    }
    style->m_used = true;
    part.m_surfaceStyle = style;
    LogInfo("SET_SURFACE_STYLE: setting current surface style to \"%s\"", style->Name().c_str());
}

void CMRISO13584::CHG_SURFACE_STYLE(int id, int, char*, int nameLength, char* name) {
    Part& part = *CurrentPart();
    const std::string text = partsProgramText(name, nameLength);
    CStyleSurface* style = mriso::findStyleNoCase(part, text.c_str());
    if (!style) {
        LogError("CHG_SURFACE_STYLE: surface style \"%s\" is undefined", text.c_str());
        return;
    }
    auto change = [&](BasisPrimitiv& e) {
        e.SetStyle(style);
        LogInfo("CHG_SURFACE_STYLE: surface style of entity %i <%s> changed to \"%s\"", e.Id(), e.TypeName(),
                style->Name().c_str());
    };
    TDB& tdb = *part.m_tdb;
    if (BasisPrimitiv* e = tdb.findEntity(id)) {
        change(*e);
        return;
    }
    ObjectGroup* group = tdb.findGroup(id);
    if (!group) {
        LogError("CHG_SURFACE_STYLE: entity %i not found in TDB", id);
        return;
    }
    group->forEachEntity(change);
}

const char* CMRISO13584::SurfaceStyle(int id) {
    const BasisPrimitiv* e = CreateFrame(*this).find(id);
    if (!e) {
        LogError("SurfaceStyle(): entity %i not found in TDB", id);
        return nullptr;
    }
    return e->Style() ? e->Style()->Name().c_str() : "solid_surface";
}

void CMRISO13584::CHG_ORIENTATION_ENT(int id) {
    BasisPrimitiv* e = CreateFrame(*this).find(id);
    if (!e) {
        LogError("CHG_ORIENTATION_ENT: entity %i not found in TDB", id);
        return;
    }
    if (e->Type() < TYPE_LINE || e->Type() > TYPE_CONTUR) {
        LogError("CHG_ORIENTATION_ENT: entity %i <%s> does not support this operation", id, e->TypeName());
        return;
    }
    LogInfo("CHG_ORIENTATION_ENT: changing orientation of entity %i <%s>", id, e->TypeName());
    e->ChangeOrientation();
}

/*
 * Writes the parts of a STEP file that stand around the solids: the header, and the closing
 * records with units, context, product data and representations. WriteHeader comes first, then the
 * caller writes the solids and gathers their ids, and WriteClosing needs the last id used and
 * those lists. The closing records are templates, which expand fills with ids, item lists,
 * accuracy and time. The protocol number, 0 to 2, picks schema, accuracy and record table.
 */
#include "STEPWriteFrame.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "ExchangeText.h"
#include "WrittenReals.h"

namespace mriso::step {

namespace {

// Indexed by protocol. Protocols 1 and 2 share the kAP214 table and the same accuracy and differ
// in this line alone.
const char* const kSchemas[] = {
    "FILE_SCHEMA(('CONFIG_CONTROL_DESIGN'));",
    "FILE_SCHEMA(('AUTOMOTIVE_DESIGN_CC2 { 1 2 10303 214 -1 1 5 2 }'));",
    "FILE_SCHEMA(('AUTOMOTIVE_DESIGN_CC2 { 1 2 10303 214 0 1 1 1 }'));",
};

// Record templates. "@N" is the id last + N; "{I}" the shape items and "{S}" the styled items,
// one "#id" per line; "{P}" the distance accuracy; "{Y}" "{M}" "{D}" "{h}" "{m}" "{s}" the parts
// of the UTC time; "\n" a line end.
const char* const kAP203[] = {
    "#@3=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));",
    "#@4=DIMENSIONAL_EXPONENTS(0.E0, 0.E0, 0.E0, 0.E0, 0.E0, 0.E0, 0.E0);",
    "#@5=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));",
    "#@6=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(1.745E-2),#@5);",
    "#@7=(CONVERSION_BASED_UNIT('DEGREE',#@6)NAMED_UNIT(#@4)PLANE_ANGLE_UNIT());",
    "#@8=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());",
    "#@9=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE({P}),#@3,'DISTANCE_ACCURACY_VALUE','');",
    "#@10=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#@9))"
    "GLOBAL_UNIT_ASSIGNED_CONTEXT((#@7,#@8,#@3))REPRESENTATION_CONTEXT('none','none'));",
    "#@11=ADVANCED_BREP_SHAPE_REPRESENTATION('ABSR',(\n{I}),#@10);",
    "#@12=APPLICATION_CONTEXT('CONFIGURATION CONTROLLED 3D DESIGNS OF MECHANICAL PARTS AND ASSEMBLIES');",
    "#@13=APPLICATION_PROTOCOL_DEFINITION('international standard', 'config_control_design',1994,#@12);",
    "#@14=DESIGN_CONTEXT('',#@12,'design');",
    "#@15=MECHANICAL_CONTEXT('',#@12,'mechanical');",
    "#@16=PRODUCT('TEST','TEST','NOT SPECIFIED',(#@15));",
    "#@17=PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE('1','LAST_VERSION',#@16,.MADE.);",
    "#@18=PRODUCT_DEFINITION('design','',#@17,#@14);",
    "#@19=PRODUCT_DEFINITION_SHAPE('','SHAPE FOR TEST.',#@18);",
    "#@20=SHAPE_DEFINITION_REPRESENTATION(#@19,#@11);",
    "#@21=PRODUCT_CATEGORY('part','');",
    "#@22=PRODUCT_RELATED_PRODUCT_CATEGORY('detail','',(#@16));",
    "#@23=PRODUCT_CATEGORY_RELATIONSHIP('','',#@21,#@22);",
    "#@24=SECURITY_CLASSIFICATION_LEVEL('unclassified');",
    "#@25=SECURITY_CLASSIFICATION('','',#@24);",
    "#@26=CC_DESIGN_SECURITY_CLASSIFICATION(#@25,(#@17));",
    "#@27=APPROVAL_STATUS('approved');",
    "#@28=APPROVAL(#@27,'');",
    "#@29=CC_DESIGN_APPROVAL(#@28,(#@25,#@17,#@18));",
    "#@30=CALENDAR_DATE({Y},{D},{M});",
    "#@31=COORDINATED_UNIVERSAL_TIME_OFFSET(0,0,.AHEAD.);",
    "#@32=LOCAL_TIME({h},{m},{s}.0,#@31);",
    "#@33=DATE_AND_TIME(#@30,#@32);",
    "#@34=APPROVAL_DATE_TIME(#@33,#@28);",
    "#@35=DATE_TIME_ROLE('creation_date');",
    "#@36=CC_DESIGN_DATE_AND_TIME_ASSIGNMENT(#@33,#@35,(#@18));",
    "#@37=DATE_TIME_ROLE('classification_date');",
    "#@38=CC_DESIGN_DATE_AND_TIME_ASSIGNMENT(#@33,#@37,(#@25));",
    "#@39=PERSON('UNSPECIFIED','UNSPECIFIED',$,$,$,$);",
    "#@40=ORGANIZATION('UNSPECIFIED','UNSPECIFIED','UNSPECIFIED');",
    "#@41=PERSON_AND_ORGANIZATION(#@39,#@40);",
    "#@42=APPROVAL_ROLE('approver');",
    "#@43=APPROVAL_PERSON_ORGANIZATION(#@41,#@28,#@42);",
    "#@44=PERSON_AND_ORGANIZATION_ROLE('creator');",
    "#@45=CC_DESIGN_PERSON_AND_ORGANIZATION_ASSIGNMENT(#@41,#@44,(#@17,#@18));",
    "#@46=PERSON_AND_ORGANIZATION_ROLE('design_supplier');",
    "#@47=CC_DESIGN_PERSON_AND_ORGANIZATION_ASSIGNMENT(#@41,#@46,(#@17));",
    "#@48=PERSON_AND_ORGANIZATION_ROLE('classification_officer');",
    "#@49=CC_DESIGN_PERSON_AND_ORGANIZATION_ASSIGNMENT(#@41,#@48,(#@25));",
    "#@50=PERSON_AND_ORGANIZATION_ROLE('design_owner');",
    "#@51=CC_DESIGN_PERSON_AND_ORGANIZATION_ASSIGNMENT(#@41,#@50,(#@16));",
};

// Ids are fixed offsets from last, so a record put in between means renumbering those after it and
// the references to them. References may point ahead, as @22 does to @23. Lengths are declared
// through a conversion-based MILLIMETRE, one times the SI millimetre, and the context lists that
// unit, @6. Only this table has a list of styled items; protocol 0 writes none.
const char* const kAP214[] = {
    "#@3=DIMENSIONAL_EXPONENTS(1.E0,0.E0,0.E0,0.E0,0.E0,0.E0,0.E0);",
    "#@4=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));",
    "#@5=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E0),#@4);",
    "#@6=(CONVERSION_BASED_UNIT('MILLIMETRE',#@5)LENGTH_UNIT()NAMED_UNIT(#@3));",
    "#@7=DIMENSIONAL_EXPONENTS(0.E0,0.E0,0.E0,0.E0,0.E0,0.E0,0.E0);",
    "#@8=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));",
    "#@9=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(1.745329251994E-2),#@8);",
    "#@10=(CONVERSION_BASED_UNIT('DEGREE',#@9)NAMED_UNIT(#@7)PLANE_ANGLE_UNIT());",
    "#@11=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());",
    "#@12=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE({P}),#@6,\n"
    "'distance_accuracy_value',\n"
    "'Maximum model space distance between geometric entities at asserted connectivities');",
    "#@13=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((\n"
    "#@12))GLOBAL_UNIT_ASSIGNED_CONTEXT((#@6,#@10,#@11))REPRESENTATION_CONTEXT\n"
    "('ID1','3'));",
    "#@14=APPLICATION_CONTEXT('automotive_design');",
    "#@15=APPLICATION_PROTOCOL_DEFINITION('draft international standard',\n'automotive_design',1998,#@14);",
    "#@16=DESIGN_CONTEXT('',#@14,'design');",
    "#@17=MECHANICAL_CONTEXT('',#@14,'mechanical');",
    "#@18=PRODUCT('NOT_SPECIFIED','NOT_SPECIFIED','NOT_SPECIFIED',(#@17));",
    "#@19=PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE('1','LAST_VERSION',#@18,.MADE.);",
    "#@20=PRODUCT_DEFINITION('part_definition','',#@19,#@16);",
    "#@21=PRODUCT_DEFINITION_SHAPE('','NOT_SPECIFIED',#@20);",
    "#@22=SHAPE_DEFINITION_REPRESENTATION(#@21,#@23);",
    "#@23=ADVANCED_BREP_SHAPE_REPRESENTATION('ABSR',(\n{I}),#@13);",
    "#@24=MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(\n{S}),#@13);",
};

// The distance accuracy each protocol declares for a model of the usual size, as a value and as
// its text.
const double kPrecision[] = {2.327E-3, 3.019152814785E-2, 3.019152814785E-2};
// Each text must stand for the same value as its entry in kPrecision: WriteClosing compares the
// number but writes the text, which keeps digits that "%.3E" would drop (3.019152814785E-2 would
// become 3.019E-02).
const char* const kPrecisionText[] = {"2.327E-3", "3.019152814785E-2", "3.019152814785E-2"};

// Holds references to the lists and the time of WriteClosing's caller, so it must not outlive that
// call; only the accuracy text is a copy.
struct Expansion {
    int last;
    std::string precision;
    const std::vector<int>& shapeItems;
    const std::vector<int>& styledItems;
    const std::tm& utc;
};

// The ids 5 and 9 give the lines "#5," and "#9". The last id also ends its line, so the template's
// closing parenthesis starts a new one. An empty list adds nothing.
void appendIdList(std::string& out, const std::vector<int>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        out += '#';
        out += std::to_string(ids[i]);
        if (i + 1 < ids.size()) out += ',';
        out += text::kLineEnd;
    }
}

// A std::tm counts years from 1900 and months from 0, so tm_year 100 with tm_mon 0 is written as
// 2000 and 1. A key without a case of its own gives the seconds.
int timePart(char key, const std::tm& t) {
    switch (key) {
    case 'Y': return t.tm_year + 1900;
    case 'M': return t.tm_mon + 1;
    case 'D': return t.tm_mday;
    case 'h': return t.tm_hour;
    case 'm': return t.tm_min;
    default: return t.tm_sec;
    }
}

// Goes through the template once, copying plain characters and replacing placeholders. Inserted
// text is not searched again, so an '@' or a brace within it would stay as it is.
void expand(std::string& out, const char* tmpl, const Expansion& e) {
    for (const char* p = tmpl; *p; ++p) {
        // The '#' before it has been copied already, so with last = 200 "#@12" becomes "#212". The
        // digit loop stops on the last digit, and the outer loop steps past it.
        if (*p == '@') {
            int n = 0;
            while (std::isdigit(static_cast<unsigned char>(p[1]))) n = 10 * n + (*++p - '0');
            out += std::to_string(e.last + n);
        } else if (*p == '{' && p[1] && p[2] == '}') {
            // A placeholder is exactly one character between braces. The condition above tests
            // p[1] before p[2], so a template ending in '{' is not read past its end.
            const char key = p[1];
            if (key == 'I')
                appendIdList(out, e.shapeItems);
            else if (key == 'P')
                out += e.precision;
            else if (key == 'S')
                appendIdList(out, e.styledItems);
            else
                out += std::to_string(timePart(key, e.utc));
            // Moves to the closing brace; the loop's own step then passes it.
            p += 2;
        } else if (*p == '\n') {
            out += text::kLineEnd;
        } else {
            out += *p;
        }
    }
    // The record's line end is added here, so the templates carry '\n' only where a record is
    // broken over several lines.
    out += text::kLineEnd;
}

}  // namespace

void WriteHeader(std::ostream& out, int protocol, const std::tm& utc) {
    char date[40];
    std::snprintf(date, sizeof date, "%4d-%02d-%02dT", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    const char* end = text::kLineEnd;
    out << "ISO-10303-21;" << end << "HEADER;" << end << "FILE_DESCRIPTION((''),'1');" << end << "FILE_NAME('TEST','"
        << date << "',('Unknown'),('')," << end << "'MRISO13584 BY MERU GMBH'," << end
        << "'MRISO13584 BY MERU GMBH', '');" << end;
    // Any other protocol gets a header without a schema line; the check also keeps the index
    // within the array.
    if (protocol >= 0 && protocol <= 2) out << kSchemas[protocol] << end;
    out << "ENDSEC;" << end << "DATA;" << end;
}

// A protocol out of range gets the accuracy of protocol 0, so the caller has a usable value in any
// case.
double DefaultPrecision(int protocol) { return protocol >= 0 && protocol <= 2 ? kPrecision[protocol] : kPrecision[0]; }

void WriteClosing(std::ostream& out, int protocol, int last, const std::vector<int>& shapeItems,
                  const std::vector<int>& styledItems, const std::tm& utc, double precision) {
    // The number indexes the accuracy tables below. For one out of range nothing is written, the
    // end of the section included.
    if (protocol < 0 || protocol > 2) return;
    std::string accuracy = kPrecisionText[protocol];
    NoteWrittenReal(precision);
    // Zero, a negative value or the protocol's own default keep the stored text; another precision
    // is written with four significant digits, 0.005 as 5.000E-03.
    if (precision > 0 && precision != kPrecision[protocol]) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.3E", precision);
        accuracy = buffer;
    }
    const Expansion e{last, accuracy, shapeItems, styledItems, utc};
    // A representation lists at least one item: without solids there is no shape representation
    // (nor the definition that refers to it), without styled faces no presentation.
    auto skipped = [&](const char* t) {
        // Records are recognised by their keyword in the template text. Leaving one out makes a
        // gap in the numbering but moves no other id, so the remaining references still hold. The
        // representation and the definition that refers to it have to go together, or a reference
        // would lead nowhere.
        const bool shape =
            std::strstr(t, "ADVANCED_BREP_SHAPE_REPRESENTATION") || std::strstr(t, "SHAPE_DEFINITION_REPRESENTATION");
        const bool presentation = std::strstr(t, "PRESENTATION_REPRESENTATION");
        return (shape && shapeItems.empty()) || (presentation && styledItems.empty());
    };
    std::string text;
    // Generic because the two tables have different lengths and so are different array types;
    // passed by reference, they keep their size for the loop.
    const auto write = [&](const auto& table) {
        for (const char* t : table)
            if (!skipped(t)) expand(text, t, e);
    };
    // The range check at the top has left only 1 and 2 for the else branch.
    if (protocol == 0)
        write(kAP203);
    else
        write(kAP214);
    text += "ENDSEC;";
    text += text::kLineEnd;
    text += "END-ISO-10303-21;";
    text += text::kLineEnd;
    out << text;
}

}  // namespace mriso::step

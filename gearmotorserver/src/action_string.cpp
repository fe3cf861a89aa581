/*
 * Builds the answer by appending: the constructor writes the head, then each part() call adds one
 * complete record, so the records stand in call order.
 */
#include "action_string.h"

#include <cmath>

#include "request_error.h"

namespace ivelt {

ActionStringWriter::ActionStringWriter(std::string_view header, std::string_view designation, NumberStyle style)
    : style_(style) {
    text_.append(header).append("|").append(designation).append("|");
}

void ActionStringWriter::part(std::string_view className, std::string_view identNumber,
                              std::initializer_list<std::string_view> digits, std::initializer_list<double> numbers) {
    text_.append("#GPART#|").append(className).append("|").append(identNumber).append("|");
    bool first = true;
    for (std::string_view d : digits) {
        if (!first) text_ += ',';
        text_.append(d);
        first = false;
    }
    // Each number brings its own leading comma, so at least one digit field must come before it:
    // fields "A" and "1" with numbers x and y give "A,1,x,y||". A throw leaves the record half
    // written, and the text is then of no use.
    for (double v : numbers) {
        if (!std::isfinite(v))
            throw RequestError("a placement value of " + std::string(className) + " is not a number");
        text_ += ',';
        text_ += numberText(v, style_);
    }
    text_.append("||");
}

bool isSafeDesignation(std::string_view designation) {
    return designation.find_first_of("|\r\n") == std::string_view::npos;
}

}  // namespace ivelt

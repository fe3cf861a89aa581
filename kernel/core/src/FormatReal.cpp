#include "FormatReal.h"

#include <charconv>
#include <cstring>

#include "WrittenReals.h"

// std::to_chars rounds exactly as printf's "%.5f" does but never follows the process locale.
char* FormatReal(double value, char* buffer) {
    mriso::NoteWrittenReal(value);
    auto result = std::to_chars(buffer, buffer + kFormatRealBufferSize - 1, value, std::chars_format::fixed, 5);
    std::size_t length = result.ec == std::errc() ? std::size_t(result.ptr - buffer) : 0;
    buffer[length] = '\0';
    while (length > 0 && buffer[length - 1] == '0') buffer[--length] = '\0';
    return buffer;
}

std::string FormatReal(double value) {
    char buffer[kFormatRealBufferSize];
    return FormatReal(value, buffer);
}

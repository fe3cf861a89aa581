/*
 * Cuts spaces, though not tabs, from both ends; all-space text becomes empty.
 */
#include "TrimBlanks.h"

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

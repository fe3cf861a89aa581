/*
 * Keeps the messages and prompts shown to the user under fixed numbers and hands out a copy of one
 * by its number.
 */
#include "meru/acad13/tsacad13.h"

#include <map>

namespace meru::acad13 {

// The program's string table. Texts with conversions are formatted with fixed formats only.
std::string TextOf(int id) {
    // Texts 9 and 10 serve as printf formats: 9 takes the int from ads_link, 10 a C string and an
    // unsigned. A changed conversion must still match its caller.
    static const std::map<int, std::string> texts = {
        {2, "Meru Tessaron is not installed on your system!"},
        {3, "Error reading clipboard contents."},
        {5, "Please choose AutoCAD format in Tessaron."},
        {6, "AutoCAD version newer than Tessaron!"},
        {7, "AutoCAD version older than Tessaron!"},
        {8, "Contents of clipboard corrupted."},
        {9, "Error from ads_link: %d"},
        {10, "Can't execute '%s'.\nError code: %u"},
        {11, "Insert Select"},
        {12, "\nInsert/Select (I): "},
        {13, "Error creating part geometry."},
        {14, "Info point position> "},
        {15, "No GENIUS infopoint found! Please create a GENIUS standard part or place an infopoint manually."},
    };
    auto it = texts.find(id);
    // An id without an entry, such as 4, gives an empty string.
    return it == texts.end() ? std::string() : it->second;
}

}  // namespace meru::acad13

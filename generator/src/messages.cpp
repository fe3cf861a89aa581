#include "messages.h"

#include <map>

#include "meru/strings.h"
#include "mrgendxf/gencad.h"

namespace mrgendxf {
namespace {

// Umlauts are bytes of Windows-1252: \xFC u, \xE4 a, \xDC U.
const std::map<int, std::string_view>& table() {
    static const std::map<int, std::string_view> t = {
        {128, "Leseproblem in Datenbankdateien (*.wdb)."},
        {129, "Kein Zugriff auf Datei  '%1'."},
        {130,
         "Datei '%1' ist keine g\xFCltige Datenbank, bitte Installation \xFC"
         "berpr\xFC"
         "fen."},
        {131, "Datenbank '%1' hat \xE4ltere Version als Programm."},
        {132, "Datenbank '%1' hat neuere Version als Programm."},
        {133,
         "Leseproblem in Datenbankdatei  '%1.wdb' , evtl. ist die Datei besch\xE4"
         "digt."},
        {134, "Keine Datenbankdateien (*.wdb) im Katalogpfad."},
        {135, "Norm '%1' nicht in den Datenbankdateien (*.wdb). Grund: %2"},
        {136, "Nicht gen\xFCgend Speicher"},
        {138,
         "Anzahl der Merkmale \xFC"
         "berschreitet Systemlimit (200)"},
        {139, "Fehler beim Einlesen der Normteildaten.\nKlasse: %s Nummer: %d."},
        {256, "Norm '%s' nicht gefunden (Fehlercode: %d)."},
        {257, "ID %d nicht in Norm '%s' enthalten."},
        {260, "FM-Werte f\xFCr Norm '%s' unvollst\xE4ndig oder fehlerhaft."},
        {261, "Syntaxfehler in Zeile %d: '%s'"},
        {262, "Fehler beim Lesen der Geometrieparameter f\xFCr Norm '%s'."},
        {263, "Einbauzustand %d f\xFCr Norm '%s' nicht vorhanden."},
        {264, "Darstellungsgrad %d f\xFCr Norm '%s' nicht vorhanden."},
        {265, "Ansicht %d f\xFCr Norm '%s' nicht vorhanden."},
        {266, "Ansichtsvariante %d f\xFCr Norm '%s' nicht vorhanden."},
        {267, "Komplettteil '%s' nicht vorhanden."},
        {268, "Im Pfad '%s' befinden sich keine Kataloge."},
        {269, "Fehler bei der Geometrieerzeugung f\xFCr Komplettteil '%s'."},
    };
    return t;
}

constexpr std::size_t kMaxFormatted = 512;

}  // namespace

std::string_view MessageText(int number) {
    auto it = table().find(number);
    return it == table().end() ? std::string_view() : it->second;
}

std::string FormatCatalogMessage(int number, std::string_view first, std::string_view second) {
    return meru::strings::replace(MessageText(number), {first, second});
}

std::string FormatMessage(int number, std::initializer_list<std::string_view> args) {
    std::string text = meru::strings::formatLikePrintf(MessageText(number), args);
    if (text.size() > kMaxFormatted) text.resize(kMaxFormatted);
    return text;
}

std::string CodePageToUtf8(std::string_view text) {
    // Windows-1252 agrees with Latin-1 outside 0x80-0x9F; those few are passed on as '?'.
    std::string out;
    out.reserve(text.size() + 8);
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0xA0) {
            out += '?';
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace mrgendxf

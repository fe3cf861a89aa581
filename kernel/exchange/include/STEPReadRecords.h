// Cuts the text of an ISO 10303-21 file into records, one per ";" outside quoted texts. Line
// breaks (LF or CR LF) are dropped and comments outside quoted texts are cut out.
#pragma once
#include <istream>
#include <string>

#include "MRISOExport.h"

class MRISO_API STEPRecordReader {
public:
    explicit STEPRecordReader(std::istream* in = nullptr) : m_in(in) {}
    void SetInput(std::istream* in) {
        m_in = in;
        m_loaded = false;
    }
    // The next record without its ";"; a last piece of text without ";" is handed out once.
    // False, with the record emptied, when the input is exhausted.
    bool ReadRecord(std::string& record);

private:
    // Reads the whole input into the text, its line breaks dropped.
    void load();

    std::istream* m_in;
    std::string m_text;  // the input without its line breaks
    size_t m_at = 0;     // where the next record begins
    bool m_loaded = false;
};

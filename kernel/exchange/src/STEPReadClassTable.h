// Which entity class a record of the data section becomes.
#pragma once
#include <memory>
#include <string>

class CSTEPEntity;

// A simple record: its keyword as written (trimmed) and the text inside its parentheses.
std::unique_ptr<CSTEPEntity> CreateSTEPEntity(int number, const std::string& keyword, std::string parameters);
// A complex record: its text from the opening parenthesis on.
std::unique_ptr<CSTEPEntity> CreateSTEPComplexEntity(int number, const std::string& text);

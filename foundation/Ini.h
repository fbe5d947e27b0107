// Record files: enciphered text files of named sections, each a list of records of
// key=value pairs. The syntax, after deciphering:
//
//   name {                 opens the section "name" (outside a section only)
//   a=1, b = two, c=x|3    one record; pieces split at ",", key and value at the first "="
//   }                      closes the section
//
// Lines are trimmed; blank lines and text outside a section are skipped; a section still
// open at the end of the file is dropped; a later section of the same name replaces an
// earlier one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CRecord {
public:
    CRecord() = default;
    // Parses one record line.
    explicit CRecord(std::string_view line);

    // The key's value, "" when the key is absent.
    std::string ToString(std::string_view key) const;
    // The value read as ParseInt / ParseDouble do; 0 when absent.
    int ToInt(std::string_view key) const;
    double ToDouble(std::string_view key) const;
    // Splits the value at "|": first and second get the integers of the first two pieces (0
    // when missing); returns the number of pieces (0 for an absent or empty value).
    int ToInt(std::string_view key, int& first, int& second) const;
    // Splits the value at "|": text := the first piece, number := the integer of the second;
    // "" and 0 for what is missing.
    void ToStringAndInt(std::string_view key, std::string& text, int& number) const;

    const std::map<std::string, std::string, std::less<>>& GetValues() const { return m_values; }

private:
    const std::string* Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> m_values;
};

class CSection {
public:
    // Feeds one trimmed line while parsing; false when the line closes the section.
    bool AddLine(const std::string& line);

    // Rewinds the cursor: the first record, or null when there is none.
    CRecord* First();
    // Advances the cursor: the next record, or null once past the last.
    CRecord* Next();

    const std::string& GetName() const { return m_name; }
    const std::vector<CRecord>& GetRecords() const { return m_records; }

private:
    std::string m_name;
    std::vector<CRecord> m_records;
    unsigned m_cursor = 0;
};

class CIni {
public:
    // Loads name + ".cpt": a name starting with "/" (or with ":" as its second character) is
    // read from the file system as it stands, any other through the resource lookup. A file
    // that is missing, empty or fails to decipher gives no sections.
    explicit CIni(const char* name);

    // Parses plain record-file text, up to its first zero byte.
    static CIni FromText(std::string_view text);

    // The section of that exact name, or null.
    CSection* GetSection(std::string_view name);

    const std::map<std::string, CSection, std::less<>>& GetSections() const { return m_sections; }

private:
    CIni() = default;
    void Parse(std::string_view text);

    std::map<std::string, CSection, std::less<>> m_sections;
};

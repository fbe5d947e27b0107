/*
 * Turns deciphered text into sections of records. Parse feeds trimmed lines to a working CSection
 * until AddLine reports the closing brace, then files that section under its name; each record
 * line becomes a CRecord that splits itself into keys and values. Loading from a file and FromText
 * both end in Parse. Values stay text until a typed getter converts them, so a malformed number
 * shows only when it is read.
 */
#include "foundation/Ini.h"

#include <cstdint>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "foundation/ContentReport.h"
#include "foundation/Crypt.h"
#include "foundation/Text.h"
#include "platform/ResourceLookup.h"

CRecord::CRecord(std::string_view line) {
    std::vector<std::string> pieces;
    Split(line, ",", pieces);
    for (const std::string& piece : pieces) {
        // Only the first "=" separates, so "a=b=c" gives key "a" the value "b=c"; a piece without
        // one is dropped.
        std::size_t eq = piece.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        // Split trimmed the whole piece but not the spaces beside "=", hence the second trim. A
        // key repeated in the line keeps its last value.
        m_values.insert_or_assign(Trim(std::string_view(piece).substr(0, eq)),
                                  Trim(std::string_view(piece).substr(eq + 1)));
    }
}

const std::string* CRecord::Find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

std::string CRecord::ToString(std::string_view key) const {
    const std::string* value = Find(key);
    return value ? *value : std::string();
}

int CRecord::ToInt(std::string_view key) const {
    const std::string* value = Find(key);
    return value ? ParseInt(*value) : 0;
}

double CRecord::ToDouble(std::string_view key) const {
    const std::string* value = Find(key);
    return value ? ParseDouble(*value) : 0.0;
}

int CRecord::ToInt(std::string_view key, int& first, int& second) const {
    // Both outputs are reset before the lookup, so no earlier value survives an absent key. A
    // value "3|x|5" returns 3 with first 3 and second 0.
    first = 0;
    second = 0;
    const std::string* value = Find(key);
    if (!value) {
        return 0;
    }
    std::vector<std::string> pieces;
    int count = Split(*value, "|", pieces);
    if (count > 0) {
        first = ParseInt(pieces[0]);
    }
    if (count > 1) {
        second = ParseInt(pieces[1]);
    }
    return count;
}

void CRecord::ToStringAndInt(std::string_view key, std::string& text, int& number) const {
    text.clear();
    number = 0;
    const std::string* value = Find(key);
    if (!value) {
        return;
    }
    std::vector<std::string> pieces;
    int count = Split(*value, "|", pieces);
    if (count > 0) {
        text = pieces[0];
    }
    if (count > 1) {
        number = ParseInt(pieces[1]);
    }
}

bool CSection::AddLine(const std::string& line) {
    if (line == "}") {
        return false;
    }
    if (line.empty()) {
        return true;
    }
    // Once the section has a name, a line such as "x {" is taken as a record without values, not
    // as a nested section.
    if (!m_name.empty()) {
        m_records.emplace_back(line);
    } else if (line.back() == '{') {
        m_name = Trim(std::string_view(line).substr(0, line.size() - 1));
    }
    return true;
}

CRecord* CSection::First() {
    m_cursor = 0;
    return m_records.empty() ? nullptr : &m_records[0];
}

CRecord* CSection::Next() {
    // The cursor stops at the record count, so calls past the end keep returning null until First
    // rewinds it. The pointers lead into m_records, and a later AddLine may invalidate them.
    if (m_cursor < m_records.size()) {
        ++m_cursor;
    }
    return m_cursor < m_records.size() ? &m_records[m_cursor] : nullptr;
}

CIni::CIni(const char* name) {
    if (name == nullptr) {
        return;
    }
    std::string file = std::string(name) + ".cpt";
    // Testing name[0] first keeps name[1] from being read beyond the terminator of an empty name.
    bool absolute = name[0] == '/' || (name[0] != '\0' && name[1] == ':');
    if (!absolute) {
        file = engine::FileUtils::fullPathFromRelativePath(
            engine::FileUtils::removeSuffixFromFile(file));
    }
    std::size_t size = 0;
    auto bytes = ReadResourceFile(file.c_str(), "rb", &size);
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        return;
    }
    int plain = DecryptBuffer(reinterpret_cast<char*>(bytes.get()), static_cast<int>(size));
    if (plain < 0) {
        ReportBrokenContent(file, "does not decipher with the data key");
    }
    if (plain <= 0) {
        return;
    }
    Parse(std::string_view(reinterpret_cast<const char*>(bytes.get()),
                           static_cast<std::size_t>(plain)));
    if (m_sections.empty()) {
        ReportBrokenContent(file, "holds no section of records");
    }
}

CIni CIni::FromText(std::string_view text) {
    CIni ini;
    ini.Parse(text);
    return ini;
}

CSection* CIni::GetSection(std::string_view name) {
    auto it = m_sections.find(name);
    return it == m_sections.end() ? nullptr : &it->second;
}

void CIni::Parse(std::string_view text) {
    // Without a zero byte find returns npos, which substr takes as the whole text.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    Split(text, "\n", lines);
    CSection working;
    for (const std::string& line : lines) {
        if (!working.AddLine(line)) {
            // The name is copied out first because the section holding it is moved in the next
            // statement; the fresh CSection then clears name, records and cursor for the following
            // section.
            std::string name = working.GetName();
            m_sections.insert_or_assign(std::move(name), std::move(working));
            working = CSection();
        }
    }
}

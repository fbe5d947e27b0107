// Resource files held in memory, served through the engine's resource hook
// (FileUtils::setFileDataReader) while the object lives; the hook that was installed before
// comes back on destruction. Reads are counted per name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace testsupport {

class MemoryResources {
public:
    MemoryResources();
    ~MemoryResources();
    MemoryResources(const MemoryResources&) = delete;
    MemoryResources& operator=(const MemoryResources&) = delete;

    void add(const std::string& name, std::vector<uint8_t> bytes);
    void add(const std::string& name, const std::string& text);
    void remove(const std::string& name) { m_files.erase(name); }
    // How often a name was asked for, found or not.
    int reads(const std::string& name) const;

private:
    std::map<std::string, std::vector<uint8_t>> m_files;
    std::map<std::string, int> m_reads;
    engine::FileUtils::Reader m_previous;
};

}  // namespace testsupport

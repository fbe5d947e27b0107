/*
 * Installs a reader in the engine's file hook that serves named byte vectors from a map and counts
 * each request. The reader holds a pointer to this object, so it must not outlive it. Each object
 * puts back the reader it found, so nested ones must end in reverse order.
 */
#include "support/MemoryResources.h"

#include <algorithm>
#include <memory>

namespace testsupport {

MemoryResources::MemoryResources() {
    m_previous = engine::FileUtils::setFileDataReader(
        [this](const char* name, const char*, std::size_t* size) {
            // Set first, so that a miss reports 0; callers may pass null for the size.
            if (size != nullptr) {
                *size = 0;
            }
            ++m_reads[name];
            auto found = m_files.find(name);
            if (found == m_files.end()) {
                // Null stands for a missing file, whereas an empty one gets a pointer that is not
                // null.
                return std::unique_ptr<unsigned char[]>();
            }
            // An empty file is found with no bytes, as a plain read of one is; its vector has
            // no data to copy from.
            auto data = std::make_unique<unsigned char[]>(found->second.size());
            std::copy(found->second.begin(), found->second.end(), data.get());
            if (size != nullptr) {
                *size = found->second.size();
            }
            return data;
        });
}

MemoryResources::~MemoryResources() {
    engine::FileUtils::setFileDataReader(m_previous);
}

void MemoryResources::add(const std::string& name, std::vector<uint8_t> bytes) {
    m_files[name] = std::move(bytes);
}

void MemoryResources::add(const std::string& name, const std::string& text) {
    m_files[name] = std::vector<uint8_t>(text.begin(), text.end());
}

int MemoryResources::reads(const std::string& name) const {
    auto found = m_reads.find(name);
    // A lookup with find adds no entry for a name never asked for.
    return found == m_reads.end() ? 0 : found->second;
}

}  // namespace testsupport

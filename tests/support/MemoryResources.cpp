#include "support/MemoryResources.h"

#include <algorithm>
#include <memory>

namespace testsupport {

MemoryResources::MemoryResources() {
    previous_ = engine::FileUtils::setFileDataReader(
        [this](const char* name, const char*, std::size_t* size) {
            if (size != nullptr) {
                *size = 0;
            }
            ++reads_[name];
            auto found = files_.find(name);
            if (found == files_.end()) {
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
    engine::FileUtils::setFileDataReader(previous_);
}

void MemoryResources::add(const std::string& name, std::vector<uint8_t> bytes) {
    files_[name] = std::move(bytes);
}

void MemoryResources::add(const std::string& name, const std::string& text) {
    files_[name] = std::vector<uint8_t>(text.begin(), text.end());
}

int MemoryResources::reads(const std::string& name) const {
    auto found = reads_.find(name);
    return found == reads_.end() ? 0 : found->second;
}

}  // namespace testsupport

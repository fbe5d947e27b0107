// A temporary folder that lives as long as the object: made empty and unique, removed with
// everything in it on destruction.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's absolute path, without a trailing "/".
    const std::string& path() const { return m_path; }
    // path() + "/" + name.
    std::string file(std::string_view name) const;
    // Writes bytes to the file name (folders in it are made as needed); returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    // The whole content of the file name; "" when it cannot be read.
    std::string read(std::string_view name) const;

private:
    std::string m_path;
};

// A test fixture with a fresh temporary folder per test.
class TempDirTest : public ::testing::Test {
protected:
    TempDir temp;
};

}  // namespace testsupport

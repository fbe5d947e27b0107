// The game's folders stand in layers, and a file includes headers of its own layer and of the
// layers below it only: the engine knows no game header, the battle no screen, the sound
// service no saved option. Read from the source tree (IB_SOURCE_DIR).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the bottom up. The start-up hooks stand above them all, and a folder that is not listed
// (host/, tools/, tests/, ...) above those: no game file may include it.
const std::vector<std::string> kLayers = {"engine",  "platform", "foundation", "state",
                                          "content", "ui",       "battle",     "menus"};
const std::string kStartUp = "start-up";

int LayerOfName(const std::string& name) {
    const auto it = std::find(kLayers.begin(), kLayers.end(), name);
    if (it != kLayers.end()) {
        return int(it - kLayers.begin());
    }
    return int(kLayers.size()) + (name == kStartUp ? 0 : 1);
}

// Files that stand on another layer than their folder's, and why.
struct Placed {
    std::string file;
    std::string layer;
    const char* why;
};
const std::vector<Placed> kPlaced = {
    {"content/Globaldef.h", "foundation",
     "plain records: the state hub holds road entries, and a touch converts to a board tile"},
    {"content/Item.h", "foundation", "plain records: the state hub holds the summed skill bonus"},
    {"foundation/TouchHelper.cpp", "content",
     "reads the hub's map position and the loaded map's size at every call"},
    {"platform/GameApp.cpp", kStartUp, "builds the hub and the scene manager"},
    {"platform/Native.cpp", kStartUp, "the entry functions start the game and pass it on calls"},
};

struct Include {
    std::string file;  // relative to the source tree
    int line;
    std::string header;
};

int LayerOf(const std::string& file, const std::vector<Placed>& placed) {
    for (const Placed& p : placed) {
        if (p.file == file) {
            return LayerOfName(p.layer);
        }
    }
    return LayerOfName(file.substr(0, file.find('/')));
}

// Every quoted include of a folder's header in the game's folders, in file and line order.
std::vector<Include> ReadIncludes(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"/]+/[^"]+)\")");
    std::vector<Include> includes;
    for (const std::string& folder : kLayers) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            std::ifstream in(path);
            std::string text;
            std::smatch match;
            for (int line = 1; std::getline(in, text); ++line) {
                if (std::regex_search(text, match, kInclude)) {
                    includes.push_back(
                        {fs::relative(path, root).generic_string(), line, match[1].str()});
                }
            }
        }
    }
    return includes;
}

// Each include of a header that stands above the including file, one line each.
std::vector<std::string> UpwardIncludes(const std::vector<Include>& includes,
                                        const std::vector<Placed>& placed) {
    std::vector<std::string> upward;
    for (const Include& inc : includes) {
        if (LayerOf(inc.header, placed) > LayerOf(inc.file, placed)) {
            upward.push_back(inc.file + ":" + std::to_string(inc.line) + " includes " + inc.header);
        }
    }
    return upward;
}

class IncludeOrderTest : public testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("IB_SOURCE_DIR");
        ASSERT_NE(dir, nullptr) << "IB_SOURCE_DIR names the source tree";
        m_root = dir;
        m_includes = ReadIncludes(m_root);
        ASSERT_FALSE(m_includes.empty());
    }

    fs::path m_root;
    std::vector<Include> m_includes;
};

TEST_F(IncludeOrderTest, NoFileIncludesAHeaderOfALayerAboveIt) {
    for (const std::string& line : UpwardIncludes(m_includes, kPlaced)) {
        ADD_FAILURE() << line;
    }
}

// A placement that no include needs any longer goes, so that the list hides nothing.
TEST_F(IncludeOrderTest, EachPlacedFileExistsAndIsNeeded) {
    for (std::size_t i = 0; i < kPlaced.size(); ++i) {
        EXPECT_TRUE(fs::is_regular_file(m_root / kPlaced[i].file)) << kPlaced[i].file;
        std::vector<Placed> without = kPlaced;
        without.erase(without.begin() + std::ptrdiff_t(i));
        EXPECT_FALSE(UpwardIncludes(m_includes, without).empty())
            << kPlaced[i].file << " (" << kPlaced[i].why << ") is placed for nothing";
    }
}

}  // namespace

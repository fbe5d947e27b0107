/*
 * Streams a property list as text: a fixed head, one dictionary per frame under its name, then the
 * metadata with the texture's file name. An empty frame list still gives a complete document with
 * an empty frames dictionary.
 */
#include "support/SheetWriter.h"

#include <sstream>

namespace testsupport {

std::string writeSheetDescription(const std::vector<engine::SheetFrame>& frames,
                                  const std::string& textureFileName) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const engine::SheetFrame& f : frames) {
        // Geometry is written as brace strings: a frame at (10, 20) sized 30 by 40 becomes
        // {{10,20},{30,40}}. Whole floats of up to six digits print without a decimal point or
        // exponent.
        out << "    <key>" << f.name << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{{" << f.rect.origin.x << "," << f.rect.origin.y
            << "},{" << f.rect.size.width << "," << f.rect.size.height << "}}</string>\n"
            << "      <key>offset</key><string>{" << f.offset.x << "," << f.offset.y
            << "}</string>\n"
            << "      <key>rotated</key>" << (f.rotated ? "<true/>" : "<false/>") << "\n"
            << "      <key>sourceSize</key><string>{" << f.sourceSize.width << ","
            << f.sourceSize.height << "}</string>\n    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
           "    <key>format</key><integer>2</integer>\n"
           "    <key>textureFileName</key><string>"
        << textureFileName << "</string>\n  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

}  // namespace testsupport

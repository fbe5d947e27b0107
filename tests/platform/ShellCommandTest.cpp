// Analytics events: outside text in a field never splits it, and the escapes read back.
#include "platform/ShellCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MessageBoxRecorder.h"

namespace {

using testsupport::ShownMessage;

// Undoes the two escapes, as a reader of the events would.
std::string Unescaped(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field.compare(i, 3, "%25") == 0) {
            text += '%';
            i += 2;
        } else if (field.compare(i, 3, "%2C") == 0) {
            text += ',';
            i += 2;
        } else {
            text += field[i];
        }
    }
    return text;
}

TEST(EventFieldTest, PercentAndCommaAreEscapedAndReadBack) {
    struct Case {
        std::string text;
        std::string field;
    };
    const Case cases[] = {
        {"com.quarn.ironbulwark2.3", "com.quarn.ironbulwark2.3"},
        {"com.quarn,evil.1", "com.quarn%2Cevil.1"},
        {"100%", "100%25"},
        {"%2C", "%252C"},  // an escape in the text is not taken for one
        {",,%,", "%2C%2C%25%2C"},
        {"", ""},
        {"https://x.example/a b?c=1&d=%41", "https://x.example/a b?c=1&d=%2541"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string field = ShellCommand::EventField(c.text);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(field.find(','), std::string::npos);
        EXPECT_EQ(Unescaped(field), c.text);
    }
}

TEST(EventFieldTest, AnEventKeepsItsNumberOfFields) {
    testsupport::MessageBoxRecorder recorder;
    ShellCommand::SendEvent({"inapp", "com.quarn,evil.1%", "1"});
    ShellCommand::SendEvent({"shop", "more", "0"});
    ShellCommand::SendEvent({""});
    EXPECT_EQ(recorder.messages(),
              (std::vector<ShownMessage>{{"@analytics_event@", "inapp,com.quarn%2Cevil.1%25,1"},
                                         {"@analytics_event@", "shop,more,0"},
                                         {"@analytics_event@", ""}}));
}

}  // namespace

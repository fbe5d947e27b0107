/*
 * Checks message box calls through a sink that records title and text instead of showing them.
 */
#include "engine/platform/MessageBox.h"

#include <gtest/gtest.h>

#include "support/MessageBoxRecorder.h"

namespace {

using testsupport::ShownMessage;

TEST(MessageBoxTest, OutsideAJvmTheSinkGetsTitleAndText) {
    testsupport::MessageBoxRecorder recorder;
    // The call takes the text first, while the recorded pair has the title first. A null title
    // becomes empty; a null text drops the message.
    engine::messageBox("show_ad", "@cmd@");
    engine::messageBox("no title", nullptr);
    engine::messageBox(nullptr, "dropped");
    EXPECT_EQ(recorder.messages(),
              (std::vector<ShownMessage>{{"@cmd@", "show_ad"}, {"", "no title"}}));
}

TEST(MessageBoxTest, RecordersNestAndRestore) {
    testsupport::MessageBoxRecorder outer;
    {
        // The inner recorder takes over the sink until its scope ends, so the outer one does not
        // see this message.
        testsupport::MessageBoxRecorder inner;
        engine::messageBox("inner", "t");
        EXPECT_EQ(inner.messages().size(), 1u);
    }
    engine::messageBox("outer", "t");
    EXPECT_EQ(outer.messages(), (std::vector<ShownMessage>{{"t", "outer"}}));
}

TEST(MessageBoxTest, WithoutASinkNothingHappens) {
    engine::MessageBoxSink previous = engine::setMessageBoxSink({});
    engine::messageBox("text", "title");  // must not crash
    // The earlier sink goes back so that this test leaves the shared setting as it found it.
    engine::setMessageBoxSink(std::move(previous));
}

}  // namespace

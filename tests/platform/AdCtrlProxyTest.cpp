/*
 * Checks that ad switching and shell commands go out as message boxes with a title and a text,
 * which a recorder collects in order.
 */
#include "platform/AdCtrlProxy.h"

#include <gtest/gtest.h>

#include "platform/ShellCommand.h"
#include "support/MessageBoxRecorder.h"

namespace {

using testsupport::ShownMessage;

TEST(AdCtrlProxyTest, EveryCallSends) {
    testsupport::MessageBoxRecorder boxes;
    ASSERT_NE(AdCtrlProxy::Instance(), nullptr);
    AdCtrlProxy::Instance()->Enable(true);
    // The repeated call must send again, as the proxy does not filter equal states.
    AdCtrlProxy::Instance()->Enable(true);
    AdCtrlProxy::Instance()->Enable(false);
    EXPECT_EQ(boxes.messages(),
              (std::vector<ShownMessage>{
                  {"@cmd@", "show_ad"}, {"@cmd@", "show_ad"}, {"@cmd@", "hide_ad"}}));
}

TEST(ShellCommandTest, SendsTitleAndText) {
    testsupport::MessageBoxRecorder boxes;
    // The text arrives unchanged, commas included.
    ShellCommand::Send(ShellCommand::kDownload, "http://h/a.zip,/sd/a.zip");
    ShellCommand::Send(ShellCommand::kAnalyticsEvent, "inapp,com.x.1,-3");
    EXPECT_EQ(boxes.messages(),
              (std::vector<ShownMessage>{{"@download@", "http://h/a.zip,/sd/a.zip"},
                                         {"@analytics_event@", "inapp,com.x.1,-3"}}));
}

}  // namespace

#include "platform/DownloadMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/MessageBoxRecorder.h"

namespace {

using testsupport::ShownMessage;

// One line per report ("progress <url> <value>", "complete <url> <result>"), shared by the
// listeners of a test so that their order shows; each line also notes how many messages the
// shell had received by then.
struct Report {
    std::string listener;
    std::string kind;
    std::string url;
    int value;
    std::size_t messagesBefore;
    friend bool operator==(const Report&, const Report&) = default;
};

class Listener : public DownloadCallback {
public:
    Listener(std::string name, std::vector<Report>& log,
             const testsupport::MessageBoxRecorder& boxes)
        : m_name(std::move(name)), m_log(log), m_boxes(boxes) {}

    void OnDownloadProgress(const std::string& url, int progress) override {
        m_log.push_back({m_name, "progress", url, progress, m_boxes.messages().size()});
        if (onReport) {
            onReport();
        }
    }
    void OnDownloadComplete(const std::string& url, int result) override {
        m_log.push_back({m_name, "complete", url, result, m_boxes.messages().size()});
        if (onReport) {
            onReport();
        }
    }

    std::function<void()> onReport;

private:
    std::string m_name;
    std::vector<Report>& m_log;
    const testsupport::MessageBoxRecorder& m_boxes;
};

// The manager is one per process: each test uses URLs of its own and unregisters its listeners.
class DownloadMgrTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (Listener* l : {&a, &b, &c}) {
            mgr->DelCallBack(l);
            mgr->DelCallBack(l);
        }
    }

    CDownloadMgr* mgr = CDownloadMgr::Instance();
    testsupport::MessageBoxRecorder boxes;
    std::vector<Report> log;
    Listener a{"a", log, boxes};
    Listener b{"b", log, boxes};
    Listener c{"c", log, boxes};
};

TEST_F(DownloadMgrTest, PendingUrlIsNeverRequestedTwiceAndCompletionFreesIt) {
    const std::string url = "http://h/a_more.php?app=x";
    EXPECT_EQ(mgr, CDownloadMgr::Instance());
    EXPECT_TRUE(mgr->Download(url, "/sd/More/more.zip"));
    EXPECT_TRUE(mgr->Download(url, "/elsewhere.zip"));
    EXPECT_TRUE(mgr->IsPending(url));
    EXPECT_EQ(boxes.messages(),
              (std::vector<ShownMessage>{{"@download@", url + ",/sd/More/more.zip"}}));

    mgr->OnProgress(url, 50);  // progress changes nothing
    EXPECT_TRUE(mgr->IsPending(url));
    mgr->OnComplete(url, false);
    EXPECT_FALSE(mgr->IsPending(url));
    EXPECT_TRUE(mgr->Download(url, "/elsewhere.zip"));
    EXPECT_EQ(boxes.messages().back(), (ShownMessage{"@download@", url + ",/elsewhere.zip"}));
    mgr->OnComplete(url, true);
}

TEST_F(DownloadMgrTest, ReportsReachTheUrlsListenersInRegistrationOrder) {
    const std::string url = "http://h/reports.zip";
    ASSERT_TRUE(mgr->AddCallBack(&b, url));
    ASSERT_TRUE(mgr->AddCallBack(&a, url));
    ASSERT_TRUE(mgr->AddCallBack(&c, "http://h/other.zip"));

    // Listeners need no request, and they stay registered after a completion.
    mgr->OnProgress(url, -3);
    mgr->OnComplete(url, true);
    mgr->OnComplete(url, false);
    EXPECT_EQ(log, (std::vector<Report>{{"b", "progress", url, -3, 0},
                                        {"a", "progress", url, -3, 0},
                                        {"b", "complete", url, DownloadCallback::kCompleted, 0},
                                        {"a", "complete", url, DownloadCallback::kCompleted, 0},
                                        {"b", "complete", url, DownloadCallback::kFailed, 0},
                                        {"a", "complete", url, DownloadCallback::kFailed, 0}}));

    log.clear();
    mgr->OnComplete("http://h/nobody.zip", true);
    mgr->OnProgress("http://H/reports.zip", 1);  // URLs match byte for byte
    EXPECT_TRUE(log.empty());
}

TEST_F(DownloadMgrTest, CancelTellsTheListenersBeforeItSendsTheCommand) {
    const std::string url = "http://h/cancel.zip";
    mgr->AddCallBack(&a, url);
    mgr->CancelDownload(url);  // not pending
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_TRUE(log.empty());

    mgr->Download(url, "/sd/c.zip");
    mgr->CancelDownload(url);
    EXPECT_FALSE(mgr->IsPending(url));
    EXPECT_EQ(log, (std::vector<Report>{{"a", "complete", url, DownloadCallback::kCancelled, 1}}));
    EXPECT_EQ(boxes.messages(), (std::vector<ShownMessage>{{"@download@", url + ",/sd/c.zip"},
                                                           {"@cancel_download@", url}}));
    mgr->CancelDownload(url);  // no longer pending
    EXPECT_EQ(boxes.messages().size(), 2u);
}

TEST_F(DownloadMgrTest, RegistrationsAreCountedAndRemovedOneAtATime) {
    const std::string first = "http://h/first.zip";
    const std::string second = "http://h/second.zip";
    EXPECT_FALSE(mgr->AddCallBack(&a, ""));
    EXPECT_FALSE(mgr->AddCallBack(nullptr, first));

    mgr->AddCallBack(&a, first);
    mgr->AddCallBack(&a, first);
    mgr->OnProgress(first, 1);
    EXPECT_EQ(log.size(), 2u);  // twice registered, told twice
    mgr->DelCallBack(&a, first);
    mgr->DelCallBack(&b, first);  // not registered: nothing
    log.clear();
    mgr->OnProgress(first, 2);
    EXPECT_EQ(log, (std::vector<Report>{{"a", "progress", first, 2, 0}}));

    // a alone on first, beside b on second: one DelCallBack(a) leaves only b.
    mgr->AddCallBack(&a, second);
    mgr->AddCallBack(&b, second);
    mgr->DelCallBack(&a);
    log.clear();
    mgr->OnProgress(first, 3);
    mgr->OnProgress(second, 4);
    EXPECT_EQ(log, (std::vector<Report>{{"b", "progress", second, 4, 0}}));

    mgr->DelCallBack(second);
    log.clear();
    mgr->OnProgress(second, 5);
    EXPECT_TRUE(log.empty());
}

TEST_F(DownloadMgrTest, ListenersThatLeaveOrJoinDuringAReport) {
    const std::string url = "http://h/churn.zip";
    mgr->AddCallBack(&a, url);
    mgr->AddCallBack(&b, url);
    mgr->AddCallBack(&c, url);
    // a removes b (still to come) and adds itself again (too late for this report); c drops
    // every listener of the URL.
    a.onReport = [&] {
        a.onReport = nullptr;
        mgr->DelCallBack(&b, url);
        mgr->AddCallBack(&a, url);
    };
    c.onReport = [&] {
        c.onReport = nullptr;
        mgr->DelCallBack(url);
        mgr->AddCallBack(&c, url);
    };
    mgr->OnComplete(url, true);
    EXPECT_EQ(log,
              (std::vector<Report>{{"a", "complete", url, 0, 0}, {"c", "complete", url, 0, 0}}));

    log.clear();
    mgr->OnProgress(url, 9);
    EXPECT_EQ(log, (std::vector<Report>{{"c", "progress", url, 9, 0}}));
}

}  // namespace

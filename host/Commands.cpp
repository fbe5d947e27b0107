#include "host/Commands.h"

#include <utility>

#include "platform/Native.h"
#include "platform/ShellCommand.h"

namespace desktop {

Commands::Commands(bool approvePurchases, bool logReports, std::ostream& log)
    : m_approvePurchases(approvePurchases), m_logReports(logReports), m_log(log) {}

void Commands::OnMessage(const std::string& title, const std::string& text) {
    namespace command = ShellCommand;
    if (title == command::kCmd) {
        if (text == "exit") {
            Write("the game asks to end");
            m_exit = true;
        }
    } else if (title == command::kDownload) {
        // The URL ends at the first ","; the local path follows.
        const std::string url = text.substr(0, text.find(','));
        Write("download failed, no server: " + url);
        m_answers.push_back([url] { Native::OnDownloadComplete(url, false); });
    } else if (title == command::kPurchase) {
        const int code = m_approvePurchases ? 0 : 1;
        Write("purchase " + text + (code == 0 ? ": approved" : ": declined"));
        m_answers.push_back([text, code] { Native::OnPurchase(text.c_str(), code); });
    } else if (title == command::kAnalyticsPage || title == command::kAnalyticsEvent) {
        if (m_logReports) {
            Write((title == command::kAnalyticsPage ? "page " : "event ") + text);
        }
    } else if (title == command::kOpenUrl) {
        Write("open " + text);
    } else if (title != command::kCancelDownload) {
        Write("dialog \"" + title + "\": " + text);
    }
}

void Commands::Deliver() {
    // An answer may lead the game to send new commands; they wait for the next frame.
    std::vector<std::function<void()>> answers;
    answers.swap(m_answers);
    for (const auto& answer : answers) {
        answer();
    }
}

void Commands::Write(const std::string& line) {
    m_log << "ironbulwark-desktop: " << line << '\n' << std::flush;
}

}  // namespace desktop

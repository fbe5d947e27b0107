// The desktop shell's side of the command channel: what the phone's shell would do with each
// command, as far as that makes sense on a PC.
//   "@cmd@" "exit"        the shell ends
//   "@download@"          fails (there is no server): the game hears so on the next frame
//   "@purchase@"          the sandbox approves (code 0) or declines (code 1) on the next frame
//   "@analytics_page@", "@analytics_event@"
//                         written to the log when asked for
//   "@openurl@"           written to the log; no browser is opened
//   ad banner, restore, cancelled downloads: nothing to show
//   any other title       an ordinary dialog, written to the log
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace desktop {

class Commands {
public:
    Commands(bool approvePurchases, bool logReports, std::ostream& log);

    // The game's message box: title and text of one command or dialog.
    void OnMessage(const std::string& title, const std::string& text);
    // Hands the answers collected since the last call to the game, oldest first.
    void Deliver();

    bool ExitRequested() const { return m_exit; }

private:
    void Write(const std::string& line);

    bool m_approvePurchases;
    bool m_logReports;
    std::ostream& m_log;
    bool m_exit = false;
    std::vector<std::function<void()>> m_answers;
};

}  // namespace desktop

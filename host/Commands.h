// The desktop shell's side of the command channel: what the phone's shell would do with each
// command, as far as that makes sense on a PC.
//   "@cmd@" "exit"        the shell ends
//   "@download@"          fails (there is no server): the game hears so on the next frame
//   "@purchase@"          the sandbox approves (code 0) or declines (code 1) on the next frame
//   "@openurl@"           written to the log; no browser is opened
//   "@analytics_page@", "@analytics_event@", ad banner, restore, cancelled downloads:
//                         nothing to do (the report log shows them)
//   any other title       an ordinary dialog, written to the log
//
// The report log (--log-reports) writes every command the game sends, one line each, in the
// order sent, in this form:
//
//   ironbulwark-desktop: report <n> <kind> title="<title>" text="<text>" <name>="<part>"...
//
// <n> counts the game's commands from 1; title and text are the command as sent; the named
// parts split the text by kind:
//
//   kind             title                 text               parts
//   page             @analytics_page@      page name          page
//   event            @analytics_event@     fields             field, once per "," field, as sent
//   ad               @cmd@                 show_ad, hide_ad   banner (on, off)
//   exit             @cmd@                 exit               -
//   restore          @cmd@                 inapp.restore      -
//   cmd              @cmd@                 anything else      -
//   download         @download@            url,path           url (up to the first ","), path
//   cancel-download  @cancel_download@     url                url
//   purchase         @purchase@            product id         product
//   link             @openurl@             url or "self"      url
//   dialog           any other title       the dialog's text  -
//
// Every value stands in double quotes; in it \" and \\ are a quote and a backslash, \n, \r and
// \t a line end, return and tab, and \xNN any other byte below 0x20 or 0x7f; other bytes are
// as sent. Lines without "report" are the shell's own notices (its answers, the links it would
// open, the dialogs it would show).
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

    // The report line of one command, without the log's prefix and line end (see above).
    static std::string ReportLine(long number, const std::string& title, const std::string& text);

private:
    void Write(const std::string& line);

    bool m_approvePurchases;
    bool m_logReports;
    std::ostream& m_log;
    bool m_exit = false;
    long m_reported = 0;
    std::vector<std::function<void()>> m_answers;
};

}  // namespace desktop

// The desktop shell's answers to the game's commands and its report log: one line per command,
// all of them, in order, each with the command as sent, its title and the parts of its text.
#include "host/Commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The newline that ends the log adds no empty line, and an empty log gives an empty list. A blank
// line in the middle is kept, so the exact comparison below would notice it.
std::vector<std::string> LinesOf(const std::string& log) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Fixes the exact text of a report line. The log test below builds its expected lines with the
// same function, so a change of format shows up here and not there.
TEST(ReportLineTest, EachKindOfCommandWithItsParts) {
    struct Case {
        const char* title;
        std::string text;
        // The expected line without its "report 7 " prefix, which the loop puts in front.
        std::string line;
    };
    const Case cases[] = {
        {"@analytics_page@", "company",
         R"(page title="@analytics_page@" text="company" page="company")"},
        {"@analytics_event@", "inapp,com.quarn%2Cevil.1,0",
         R"(event title="@analytics_event@" text="inapp,com.quarn%2Cevil.1,0" field="inapp" )"
         R"(field="com.quarn%2Cevil.1" field="0")"},
        {"@analytics_event@", ",", R"(event title="@analytics_event@" text="," field="" field="")"},
        {"@cmd@", "show_ad", R"(ad title="@cmd@" text="show_ad" banner="on")"},
        {"@cmd@", "hide_ad", R"(ad title="@cmd@" text="hide_ad" banner="off")"},
        {"@cmd@", "exit", R"(exit title="@cmd@" text="exit")"},
        {"@cmd@", "inapp.restore", R"(restore title="@cmd@" text="inapp.restore")"},
        {"@cmd@", "rate", R"(cmd title="@cmd@" text="rate")"},
        {"@download@", "http://h/a_more.php?app=x&v=0,/d/storage/p//More/more.zip",
         R"(download title="@download@" text="http://h/a_more.php?app=x&v=0,/d/storage/p//More/more.zip" )"
         R"(url="http://h/a_more.php?app=x&v=0" path="/d/storage/p//More/more.zip")"},
        {"@download@", "http://h/a.zip,/d/a,b.zip",
         R"(download title="@download@" text="http://h/a.zip,/d/a,b.zip" url="http://h/a.zip" )"
         R"(path="/d/a,b.zip")"},
        {"@download@", "no comma",
         R"(download title="@download@" text="no comma" url="no comma" path="")"},
        {"@cancel_download@", "http://h/a.zip",
         R"(cancel-download title="@cancel_download@" text="http://h/a.zip" url="http://h/a.zip")"},
        {"@purchase@", "com.quarn.ironbulwark2.3",
         R"(purchase title="@purchase@" text="com.quarn.ironbulwark2.3" product="com.quarn.ironbulwark2.3")"},
        {"@openurl@", "self", R"(link title="@openurl@" text="self" url="self")"},
        {"com.quarn.ironbulwark2.3", "250 Medals: PURCHASED",
         R"(dialog title="com.quarn.ironbulwark2.3" text="250 Medals: PURCHASED")"},
        {"Notification", "Get data from file(assets/large/x) failed!",
         R"(dialog title="Notification" text="Get data from file(assets/large/x) failed!")"},
        {"", "", R"(dialog title="" text="")"},
        // Bytes that would break the line or the quotes are escaped.
        {"say \"hi\"", std::string("a\\b\nc\rd\te\x01\x7f\xc3\xa9", 13),
         R"(dialog title="say \"hi\"" text="a\\b\nc\rd\te\x01\x7f)" "\xc3\xa9\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The number is the caller's, so any fixed value serves; 7 shows that it is printed as
        // given.
        EXPECT_EQ(desktop::Commands::ReportLine(7, c.title, c.text), "report 7 " + c.line);
    }
}

TEST(CommandsTest, TheReportLogHasOneLinePerCommandInOrder) {
    std::ostringstream log;
    // Both flags are on here and both are off in the last test, where the same kind of messages
    // leave no report lines.
    desktop::Commands commands(true, true, log);
    commands.OnMessage("@download@", "http://h/a.zip,/d/a.zip");
    commands.OnMessage("@analytics_page@", "company");
    commands.OnMessage("@cmd@", "hide_ad");
    commands.OnMessage("@openurl@", "https://x.example");
    commands.OnMessage("@cmd@", "exit");
    std::vector<std::string> reports;
    // The log mixes reports with notices. Only lines with the report prefix are kept, and just the
    // program name is cut off, so that "report 1 ..." remains in the form ReportLine returns.
    for (const std::string& line : LinesOf(log.str())) {
        if (line.rfind("ironbulwark-desktop: report ", 0) == 0) {
            reports.push_back(line.substr(std::string("ironbulwark-desktop: ").size()));
        }
    }
    // Comparing whole lists catches a missing, repeated or reordered report. It also shows that
    // numbering starts at 1 and that notices in between do not use up a number.
    EXPECT_EQ(reports,
              (std::vector<std::string>{
                  desktop::Commands::ReportLine(1, "@download@", "http://h/a.zip,/d/a.zip"),
                  desktop::Commands::ReportLine(2, "@analytics_page@", "company"),
                  desktop::Commands::ReportLine(3, "@cmd@", "hide_ad"),
                  desktop::Commands::ReportLine(4, "@openurl@", "https://x.example"),
                  desktop::Commands::ReportLine(5, "@cmd@", "exit")}));
    // The exit message sets a flag that the caller asks for; the call itself returns as usual.
    EXPECT_TRUE(commands.ExitRequested());
    // The shell's own notices stay beside the reports.
    EXPECT_NE(log.str().find("ironbulwark-desktop: download failed, no server: http://h/a.zip\n"),
              std::string::npos);
    EXPECT_NE(log.str().find("ironbulwark-desktop: the game asks to end\n"), std::string::npos);
}

// Of the five messages, the page, the event and the ad command leave nothing in the log; the
// purchase and the dialog leave one notice each.
TEST(CommandsTest, WithoutTheReportLogOnlyTheNoticesAreWritten) {
    std::ostringstream log;
    desktop::Commands commands(false, false, log);
    commands.OnMessage("@analytics_page@", "company");
    commands.OnMessage("@analytics_event@", "shop,more,0");
    commands.OnMessage("@cmd@", "show_ad");
    commands.OnMessage("@purchase@", "com.quarn.ironbulwark2.1");
    commands.OnMessage("Title", "text");
    // The whole log is compared, so any further line, a report included, fails the test.
    EXPECT_EQ(LinesOf(log.str()),
              (std::vector<std::string>{
                  "ironbulwark-desktop: purchase com.quarn.ironbulwark2.1: declined",
                  "ironbulwark-desktop: dialog \"Title\": text"}));
}

}  // namespace

/*
 * Turns the game's messages into described commands, logs them and queues answers for the game.
 * OnMessage passes title and text through Describe, writes the report line when reports are on,
 * then acts on the kind; downloads and purchases add a closure to m_answers, which Deliver runs
 * later. Because the report and the reaction use the same description, they cannot disagree on a
 * command's kind. Nothing here takes a lock, so OnMessage and Deliver belong on one thread.
 */
#include "host/Commands.h"

#include <cstdio>
#include <utility>

#include "platform/Native.h"
#include "platform/ShellCommand.h"

namespace desktop {

namespace {

namespace command = ShellCommand;

// A value in double quotes, with the bytes that would break the line or the quotes escaped.
std::string Quoted(const std::string& value) {
    std::string out = "\"";
    for (const char c : value) {
        // Where char is signed, a UTF-8 byte such as 0xc3 is negative; without the cast it would
        // pass the test for bytes below 0x20 and be escaped instead of kept.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Backslash, x, two hex digits and the ending null fill the five bytes
                    // exactly.
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

using Parts = std::vector<std::pair<std::string, std::string>>;

// What a command is: its kind and the named parts of its text.
struct Described {
    std::string kind;
    Parts parts;
};

// The one reading of a command's title and text: the report line and the shell's answer both
// go by it.
Described Describe(const std::string& title, const std::string& text) {
    if (title == command::kAnalyticsPage) {
        return {"page", {{"page", text}}};
    }
    if (title == command::kAnalyticsEvent) {
        Parts fields;
        std::size_t start = 0;
        // The text a,,b gives a, an empty field and b. The part after the last comma is added
        // below the loop, so an empty text still yields one empty field.
        for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos;
             start = comma + 1) {
            fields.emplace_back("field", text.substr(start, comma - start));
        }
        fields.emplace_back("field", text.substr(start));
        return {"event", fields};
    }
    if (title == command::kCmd) {
        if (text == "show_ad" || text == "hide_ad") {
            return {"ad", {{"banner", text == "show_ad" ? "on" : "off"}}};
        }
        if (text == "exit") {
            return {"exit", {}};
        }
        return {text == "inapp.restore" ? "restore" : "cmd", {}};
    }
    if (title == command::kDownload) {
        const std::size_t comma = text.find(',');
        // Without a comma, substr(0, npos) takes the whole text as the url. The path needs its own
        // test because npos + 1 wraps to 0 and would repeat the url there.
        return {"download",
                {{"url", text.substr(0, comma)},
                 {"path", comma == std::string::npos ? "" : text.substr(comma + 1)}}};
    }
    if (title == command::kCancelDownload) {
        return {"cancel-download", {{"url", text}}};
    }
    if (title == command::kPurchase) {
        return {"purchase", {{"product", text}}};
    }
    if (title == command::kOpenUrl) {
        return {"link", {{"url", text}}};
    }
    return {"dialog", {}};
}

std::string Report(long number, const std::string& title, const std::string& text,
                   const Described& described) {
    std::string line = "report " + std::to_string(number) + " " + described.kind +
                       " title=" + Quoted(title) + " text=" + Quoted(text);
    for (const auto& [name, value] : described.parts) {
        line += " " + name + "=" + Quoted(value);
    }
    return line;
}

}  // namespace

Commands::Commands(bool approvePurchases, bool logReports, std::ostream& log)
    : m_approvePurchases(approvePurchases), m_logReports(logReports), m_log(log) {}

std::string Commands::ReportLine(long number, const std::string& title, const std::string& text) {
    return Report(number, title, text, Describe(title, text));
}

void Commands::OnMessage(const std::string& title, const std::string& text) {
    const Described described = Describe(title, text);
    if (m_logReports) {
        // The number is raised before use, so the first report is 1; it stands still while reports
        // are off.
        Write(Report(++m_reported, title, text, described));
    }
    const std::string& kind = described.kind;
    if (kind == "exit") {
        Write("the game asks to end");
        m_exit = true;
    } else if (kind == "download") {
        const std::string& url = described.parts.front().second;
        Write("download failed, no server: " + url);
        // The closure holds its own copy of url, since described is gone by the time Deliver runs
        // it.
        m_answers.push_back([url] { Native::OnDownloadComplete(url, false); });
    } else if (kind == "purchase") {
        const int code = m_approvePurchases ? 0 : 1;
        Write("purchase " + text + (code == 0 ? ": approved" : ": declined"));
        m_answers.push_back([text, code] { Native::OnPurchase(text.c_str(), code); });
    } else if (kind == "link") {
        Write("open " + text);
    } else if (kind == "dialog") {
        Write("dialog \"" + title + "\": " + text);
    }
}

void Commands::Deliver() {
    // An answer may lead the game to send new commands; they wait for the next frame.
    std::vector<std::function<void()>> answers;
    // Swapping first leaves m_answers empty, so an answer that queues another one does not change
    // the vector being walked.
    answers.swap(m_answers);
    for (const auto& answer : answers) {
        answer();
    }
}

void Commands::Write(const std::string& line) {
    // Flushed line by line so that the log is complete even if the process ends abruptly.
    m_log << "ironbulwark-desktop: " << line << '\n' << std::flush;
}

}  // namespace desktop

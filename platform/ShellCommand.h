// Commands to the Java shell. Each command is one platform message box whose title is a
// command word between two "@" and whose text carries the arguments (fields joined by ",").
// Nothing answers on this channel.
#pragma once

#include <initializer_list>
#include <string>

namespace ShellCommand {

inline constexpr const char* kCmd = "@cmd@";
inline constexpr const char* kDownload = "@download@";
inline constexpr const char* kCancelDownload = "@cancel_download@";
inline constexpr const char* kOpenUrl = "@openurl@";
inline constexpr const char* kAnalyticsPage = "@analytics_page@";
inline constexpr const char* kAnalyticsEvent = "@analytics_event@";
inline constexpr const char* kPurchase = "@purchase@";

// Sends one command: title (a command word, or a dialog's title) and its text.
void Send(const char* title, const std::string& text);

// One field of an analytics event: "%" written as "%25" and "," as "%2C", so that outside text
// (a product id from the shell, a link from a downloaded list) never splits into two fields.
std::string EventField(const std::string& text);
// Sends "@analytics_event@" with the fields, each escaped, joined by ",".
void SendEvent(std::initializer_list<std::string> fields);

}  // namespace ShellCommand

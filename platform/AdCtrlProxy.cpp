/*
 * Turns the ad banner on or off by sending the shell one text command.
 */
#include "platform/AdCtrlProxy.h"

#include "platform/ShellCommand.h"

AdCtrlProxy* AdCtrlProxy::Instance() {
    static AdCtrlProxy proxy;
    return &proxy;
}

void AdCtrlProxy::Enable(bool on) {
    ShellCommand::Send(ShellCommand::kCmd, on ? "show_ad" : "hide_ad");
}

// The ad switch: shows or hides the shell's ad banner. It keeps no state, so every call sends.
#pragma once

class AdCtrlProxy {
public:
    static AdCtrlProxy* Instance();

    // Sends "@cmd@" with "show_ad" (on) or "hide_ad" (off).
    void Enable(bool on);

private:
    AdCtrlProxy() = default;
};

// The message box that calls a plain function with (the box, button number): the base of the
// options dialog and of the event box.
#pragma once

#include "ui/MessageBox.h"

using MessageBoxCallback = void (*)(void* box, int button);

class CDefMessageBox : public CMessageBox<MessageBoxCallback> {
public:
    using CMessageBox<MessageBoxCallback>::CMessageBox;
};

#include "ui/DefMessageBox.h"

// The plain-function box is built once here for every user.
template class CMessageBox<MessageBoxCallback>;

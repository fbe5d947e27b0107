// The box that tells the player about an event: the "messagebox" picture with the event's
// picture near its top, the event's text at the screen centre and one "Ok" button. It answers
// nothing.
#pragma once

#include <string>

#include "ui/DefMessageBox.h"

class Event;

class CEventInfo : public CDefMessageBox {
public:
    // Shows the event's picture and text on parent; the box is autoreleased, so the parent holds
    // it.
    static CEventInfo* ShowInfo(const Event& event, engine::Node* parent);

    CEventInfo(engine::Node* parent, const std::string& picture, const std::string& info);
};

// A message box with a line or more of text: the "messagebox" picture, the given button 1 and
// "Cancel" as button 2, the text centred on a point of the picture in 12 by 20 glyphs.
#pragma once

#include <string>

#include "ui/DesignPoint.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"

template <class T>
class CInfoDialog : public CMessageBox<T> {
public:
    // Shows the dialog on parent; button1 must be given. Lines of the text are separated by "\n".
    CInfoDialog(engine::Node* parent, const T& callback, const std::string& text,
                const char* button1)
        : CMessageBox<T>(parent, callback, "messagebox", button1, "Cancel") {
        CLabel* label = CLabel::labelWithValue(text);
        if (label == nullptr) {
            return;
        }
        const float glyph = DesignLength(20);
        label->SetSize(0.6f * glyph, glyph);
        this->addChild(label);
        // (150, 150) from the picture's lower-left corner.
        const engine::Size& picture = this->GetPictureRect().size;
        label->setPosition(DesignLength(150) - picture.width / 2,
                           DesignLength(150) - picture.height / 2);
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
};

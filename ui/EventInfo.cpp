#include "ui/EventInfo.h"

#include "content/EventData.h"
#include "ui/Label.h"

namespace {

void NoAnswer(void* /*box*/, int /*button*/) {}

// Screen pixels, whatever the screen scale: where the event's picture stands below the box's
// top edge and left of its middle, and the size of the text's glyphs.
constexpr float kPictureLeft = 20;
constexpr float kPictureDrop = 60;
constexpr float kGlyphWidth = 9.6f;
constexpr float kGlyphHeight = 16;

}  // namespace

CEventInfo* CEventInfo::ShowInfo(const Event& event, engine::Node* parent) {
    return engine::autoreleased(new CEventInfo(parent, event.GetPicture(), event.GetInfo()));
}

CEventInfo::CEventInfo(engine::Node* parent, const std::string& picture, const std::string& info)
    : CDefMessageBox(parent, &NoAnswer, "messagebox", "Ok") {
    const engine::Size& box = GetPictureRect().size;
    AddSprite(picture, engine::Point(box.width / 2 - kPictureLeft, box.height - kPictureDrop));
    if (CLabel* text = CLabel::labelWithValue(info)) {
        text->SetSize(kGlyphWidth, kGlyphHeight);
        addChild(text);
        text->setPosition(0, 0);
    }
}

/*
 * Makes the shared pieces the level popups are put together from: a touch blocker, a level
 * caption, a colour button and a caption size. The label and button helpers pass on a failed
 * creation as null, and with a null parent they return the piece unattached, so callers must check
 * the result before use.
 */
#include "levelflow/PopupParts.h"

#include "data/GlobalRecords.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace popup_parts {

engine::Ptr<engine::EventListenerTouchOneByOne> SwallowTouches(engine::Node* owner) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, which the swallow flag then keeps from listeners behind.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, owner);
    return engine::Ptr<engine::EventListenerTouchOneByOne>(listener);
}

engine::Label* LevelLine(engine::Node* parent, int z, engine::Vec2 position, int size) {
    engine::Label* label = GameControl::GetLabelUtilsNameNum(
        "SelectLevelInfo", size, "Over_Level_Text_%d", LoadingStaticData.LevelId + 1, -1);
    // A label without a parent comes back without this position, colour or outline.
    if (label == nullptr || parent == nullptr) return label;
    parent->addChild(label, z);
    label->setPosition(position);
    label->setColor({252, 192, 66});
    label->enableOutline({69, 32, 0, 255}, 3);
    return label;
}

engine::Button* CaptionButton(engine::Node* parent, DataGame::BtnColorType type,
                              engine::Vec2 position, float scale, float delay,
                              TouchHandler handler) {
    engine::Button* button = GameControl::CreateButtonColour(type, position, scale);
    if (button == nullptr || parent == nullptr) return button;
    parent->addChild(button, 2);
    // Reached only with both button and parent; on the early return the handler is dropped unused.
    button->addTouchEventListener(std::move(handler));
    McAnimation::CreateBtnShowSeq(button, delay, scale);
    return button;
}

int WideCaptionSize() {
    const int language = GameComData.LanguageId;
    return language == 2 || language == 3 || language == 4 ? 44 : 48;
}

}  // namespace popup_parts

// A popup put together the way the game's popups are, from the shipped
// dictionaries and atlases: a board, a name plank, a captioned colour button,
// a close button and a fading hint; it opens, reacts to a press and closes
// on the engine's stepped clock.
#include <gtest/gtest.h>

#include <string>

#include "data/SoundEffects.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Layer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/src/toolkit/ToolkitFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

namespace {

using engine::Node;
using engine::Vec2;

// The test looks the popup up on the scene by this tag to tell whether it is still open.
constexpr int kPopupTag = 7;
constexpr double kFrame = engine::testing::Harness::kFrame;

class DemoPopupTest : public sbtest::ToolkitTest {
protected:
    // The order matters: the shipped assets are chosen before the atlases are read, and both
    // atlases are in the cache before build() asks for their sprites. An atlas that gives no
    // frames ends the set-up, and the test body then doesn't run.
    void SetUp() override {
        ToolkitTest::SetUp();
        useShippedAssets();
        auto& frames = engine::SpriteFrameCache::instance();
        ASSERT_GT(frames.addSpriteFramesWithFile("GameUI/GameUIPlist.plist"), 0u);
        ASSERT_GT(frames.addSpriteFramesWithFile("GameUI/GameBoardUI/GameBoardUIPlist.plist"), 0u);
        build();
    }

    // The popup layer goes on the scene and the board on the layer; plank, buttons and hint hang
    // from the board, so they move and scale with it.
    void build() {
        popup = engine::Layer::create();
        h.scene()->addChild(popup.get(), 2, kPopupTag);
        board = GameControl::CreateSpriteWith("GameUI/GameBoardUI/Shop_Name_Bg.png", popup.get(), 2,
                                              {590, 360}, 1, {0.5f, 0.5f});
        plank = GameControl::CreatePlankNameNode("Setting_Sound_On_Lang_%d", board, 3, {263, 150},
                                                 0.8f, 30);
        ok = GameControl::CreateButtonColour(DataGame::Green, {263, 40}, 1);
        board->addChild(ok, 2);
        okCaption =
            GameControl::CreateButtonTextNode(ok, DataGame::Green, "Free_Info_Lang_%d", 125, 40);
        close = GameControl::AddGeneralButton("GameUI/Btn_Cyan_0.png", board, 5, {500, 140}, false);
        hint =
            GameControl::GetLabelUtilsNameNum("SelectLevelInfo", 24, "Level_Info_Lang_%d", 12, -1);
        // The tag marks the hint to fade along with the closing popup, which the test sees as an
        // opacity below 255.
        board->addChild(hint, 4, kTagFadesWithPopup);

        ok->addTouchEventListener([this](engine::Widget*, engine::TouchEventType type) {
            // True for the start of a touch alone; every other type passes false, which puts the
            // colour and caption back even when the touch doesn't end as a press.
            const bool pressed = type == engine::TouchEventType::Began;
            GameControl::ButtonChangeColourTextPost(pressed, ok, okCaption);
            if (type != engine::TouchEventType::Ended) return;
            McAudio::playEffect(sound_effects::kClick);
            // Disabled before the closing animation starts, so that a second tap while the board
            // leaves can't start it again.
            ok->setEnabled(false);
            McAnimation::CreateExitWin(board, popup.get(), false);
        });
    }

    // Counts the button sounds in the audio record, which the base set-up empties and switches on,
    // so each test counts from zero.
    size_t clicks() const {
        size_t n = 0;
        for (const std::string& call : engine::AudioEngine::instance().calls()) {
            n += call.find("ButtonSound.ogg") != std::string::npos;
        }
        return n;
    }

    // Owned here, unlike the plain pointers below, so the layer can still be asked for its parent
    // after the scene has let it go.
    engine::Ptr<Node> popup;
    engine::Sprite* board = nullptr;
    engine::Sprite* plank = nullptr;
    engine::Button* ok = nullptr;
    Node* okCaption = nullptr;
    engine::Button* close = nullptr;
    engine::Label* hint = nullptr;
};

TEST_F(DemoPopupTest, OpensPressesAndClosesOnTime) {
    // Built from the shipped texts and frames.
    EXPECT_EQ(board->getContentSize(), engine::Size(526, 156));
    EXPECT_EQ(ok->getContentSize(), engine::Size(250, 112));
    EXPECT_EQ(ok->getPressedImage()->getSourceName(), "GameUI/Btn_Green_1.png");
    EXPECT_EQ(hint->getString(), "Level 12");
    auto* plankCaption = dynamic_cast<engine::Label*>(plank->getChildren().front());
    ASSERT_NE(plankCaption, nullptr);
    EXPECT_EQ(plankCaption->getString(), "Sound On");
    auto* okLabel = dynamic_cast<engine::Label*>(okCaption->getChildren().front());
    ASSERT_NE(okLabel, nullptr);
    EXPECT_EQ(okLabel->getString(), "Free");

    McAnimation::CreateOpenWin(board, close, true, 0.5f, 1.0f);
    // The opening sounds a click itself, which is why the press further down brings the count to
    // 2.
    EXPECT_EQ(clicks(), 1u);
    h.advance(0.3);
    EXPECT_EQ(hint->getOpacity(), 255);
    // The close button waits for the board: hidden at 0.3 s, visible by 0.9 s, when the board has
    // its full size, and at full size itself by 1.1 s.
    EXPECT_FALSE(close->isVisible());
    h.advance(0.6);
    EXPECT_FLOAT_EQ(board->getScaleX(), 1.f);
    EXPECT_TRUE(close->isVisible());
    h.advance(0.2);
    EXPECT_FLOAT_EQ(close->getScaleX(), 1.f);

    const Vec2 okCentre = ok->convertToWorldSpace({125, 56});
    // The board's lower left corner is at (590 - 263, 360 - 78) = (327, 282), and the button's
    // centre sits at (263, 40) on it, which gives (590, 322). This holds only once the board has
    // reached full scale.
    EXPECT_EQ(okCentre, Vec2(590, 322));
    h.touchBegin(okCentre);
    EXPECT_EQ(okCaption->getPositionY(), -4.f);
    EXPECT_EQ(ok->getColor(), engine::Color3B(166, 166, 166));
    h.touchEnd(okCentre);
    EXPECT_EQ(okCaption->getPositionY(), 0.f);
    EXPECT_EQ(ok->getColor(), engine::Color3B::white());
    EXPECT_EQ(clicks(), 2u);

    h.advance(0.3);
    EXPECT_LT(hint->getOpacity(), 255);
    EXPECT_NE(h.scene()->getChildByTag(kPopupTag), nullptr);
    // The popup leaves 5/12 s, about 0.417 s, after the release. 0.3 s of that has passed, so this
    // runs the rest and one more frame to be past the end.
    h.advance(5.0 / 12 - 0.3 + kFrame);
    EXPECT_EQ(h.scene()->getChildByTag(kPopupTag), nullptr);
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace

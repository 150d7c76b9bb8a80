// The level popup's next-level button on a party level already played: it
// moves the choice on and drops the flag that kept the last played level.
#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/src/levelflow/LevelInfoFixture.h"

namespace {

class LayerLevelInfoNextLevelTest : public sbtest::LevelInfoFixture {};

TEST_F(LayerLevelInfoNextLevelTest, APlayedPartyLevelsNextButtonMovesOnAndDropsTheKeepFlag) {
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept);
        restartStore();
        infiniteStamina();
        GameInfoStateData.PartyBoolKeepLevel[0] = kept;
        ASSERT_NE(openParty(0, 4, 0, 1), nullptr);  // levels 0-3 played, 4 open
        popup->SelectLevel = 1;
        popup->CreateLevelInfoLayer();
        ASSERT_EQ(popup->LevelState[1], LayerLevelInfo::PartyPlayed);
        ASSERT_NE(popup->PlayButton, nullptr);
        auto* caption = dynamic_cast<engine::Label*>(popup->PlayCaption->getChildren().at(0));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), "Next Level");
        popup->PlayButtonFunc(popup->PlayButton, engine::TouchEventType::Ended);
        h.advance(1);  // the list's scroll
        EXPECT_FALSE(GameInfoStateData.PartyBoolKeepLevel[0]);
        EXPECT_EQ(popup->SelectLevel, 4);
        EXPECT_EQ(blanks, 0) << "nothing starts";
        // The next opening starts from the open level, not the one played.
        popup->removeFromParent();
        ASSERT_NE(openParty(0, 4, 0, 1), nullptr);
        EXPECT_EQ(popup->SelectLevel, 4);
        popup->removeFromParent();
    }
}

}  // namespace

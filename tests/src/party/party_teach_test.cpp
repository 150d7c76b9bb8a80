// The venues' tutorial contract, on the small venue's three-step script:
// the opening, the gated step, the end; and each party's own texts.
#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "tests/src/party/VenueFixture.h"
#include "toolkit/GameControlText.h"

namespace {

using sbtest::kPileGate;
using sbtest::SmallTeach;
using sbtest::SmallVenue;

// Runs one tutorial from build to end by clock and a single tap, then compares the opening texts
// of two parties. The tutorial node, the venue and the scene each hold part of the running state,
// and the end must settle them together: the node stops and both BoolTeach flags fall. The second
// test needs no venue, as it creates the tutorial nodes itself.
class PartyTeachTest : public sbtest::VenueTest {};

TEST_F(PartyTeachTest, TheTutorialStepsFromItsOpeningToItsEnd) {
    LoadingStaticData.LevelId = 0;
    SmallVenue* venue = build();
    // Raises the scene's flag for the run, so that the later check finds it cleared by the
    // tutorial's end.
    scene->BoolTeach = venue->BoolTeach;
    SmallTeach* teach = venue->TeachNode;
    ASSERT_TRUE(teach->Running());
    EXPECT_NE(teach->GetShadowLayer(), nullptr) << "the first script dims the level";
    EXPECT_FALSE(venue->TeachTouchStep(kPileGate)) << "no step before the opening's 4 s";
    h.advance(3.9);
    EXPECT_TRUE(teach->performed.empty());
    // 3.9 s plus 0.2 s makes 4.1 s, just past the opening's 4 s, so step 0 falls between the two
    // checks.
    h.advance(0.2);
    EXPECT_EQ(teach->performed, (std::vector<int>{0}));
    EXPECT_TRUE(venue->TeachTouchStep(kPileGate));
    EXPECT_FALSE(venue->TeachTouchStep(kPileGate + 1)) << "only the kind the step waits for";
    h.tap(centre(venue->pile));
    EXPECT_EQ(teach->performed, (std::vector<int>{0, 2}));
    EXPECT_FALSE(teach->Running());
    EXPECT_FALSE(venue->BoolTeach);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, 0, 0, -1));
    EXPECT_TRUE(venue->TeachTouchStep(kPileGate + 1)) << "every question open again";
    EXPECT_TRUE(scene->isScheduled(kPeopleSpawnKey));
    venue->TeachNode->AddTeachStep();
    EXPECT_EQ(teach->performed.size(), 2u) << "no step without a script";
}

TEST_F(PartyTeachTest, EachPartysTutorialShowsItsOwnTexts) {
    std::string shown[2];
    for (int party : {0, 1}) {
        auto* teach = engine::createObject<SmallTeach>();
        ASSERT_NE(teach, nullptr);
        scene->addChild(teach);
        teach->CreateInitTeach(scene, party, 0);
        shown[party] = teach->TeachTextLabel->getString();
        const std::string key = "Party_Teach_" + std::to_string(party) + "_Step_0_Language_2";
        EXPECT_EQ(shown[party], toolkit::DictionaryText("GameTeach", key)) << party;
        // The dictionary comparison would also hold with both sides empty, so that case is ruled
        // out here.
        EXPECT_FALSE(shown[party].empty()) << party;
    }
    EXPECT_NE(shown[0], shown[1]);
}

}  // namespace

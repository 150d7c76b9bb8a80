// Serving the order, the customer's departure with its payment, and the
// patience refills of the candies and the rescue.
#include <algorithm>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "level/customers/GamePeople.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/orders/NeedFoodBiscuits.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

// Takes an order from its first served dish to the customer's departure, and refills patience
// along the way. A served dish is billed at once, its reaction follows 0.4 s later and its show
// ends 0.8 s after that; the end of the last dish's show calls PeopleLeaveFunc, which hands the
// bill to the status bar and gives up the bubble. WaitTimeNow counts ticks while the bar moves in
// seconds, so run-down times are multiplied by PeopleWaitSpeed. The refills stop the countdown
// before they touch either, and the bar's old actions go before new ones start.
constexpr int kTaskServedWhole = 2;
constexpr int kHeartsLevel = 1;
constexpr float kHeartFlashDelay = 0.7f;
constexpr engine::Vec2 kHeartPosition{8, 67};
constexpr float kHeartFlashScale = 0.8f;

// An id outside the price table is logged and costs 0, so the dish is still served but adds
// nothing to the bill.
int dishPrice(int foodId) {
    if (foodId >= 0 && foodId < kLevelFoodPriceCount) return GameScaneData.FoodPrice[foodId];
    engine::log("GamePeopleNeedFood: food %d has no price", foodId);
    return 0;
}

}  // namespace

bool GamePeopleNeedFood::BoolPeopleFoodTrue(int foodId) {
    // PeopleLeaveFunc clears BoolNeedOpen, so a customer on the way out takes no more dishes.
    return BoolNeedOpen && NeedFoodNode != nullptr && NeedFoodNode->BoolFoodIdNeed(foodId);
}

engine::Vec2 GamePeopleNeedFood::Vec2NeedFoodShort(int foodId) {
    if (!BoolPeopleFoodTrue(foodId)) return {0, 0};
    const engine::Vec2 p = NeedFoodNode->ShortFoodVec2Return(foodId);
    if (GameStatusBar* bar = GameSceneThis->StatusBar) {
        bar->ComboFoodProBar();
        bar->ComboFoodTextShow(p);
    }
    BoolFoodMove = true;
    const int price = dishPrice(foodId);
    // Read only after ShortFoodVec2Return has taken the dish, so a count of 0 means this one
    // completed the order.
    const bool last = NeedFoodNode->NeedFoodNum <= 0;
    if (!last) {
        NeedMoneyNum += price;
    } else {
        GameControl::SetTaskSaveAddData(kTaskServedWhole);
        stopCountdown();
        // The tip is added only here, so a customer who leaves early pays for the served dishes
        // alone. With 20 on the bill, a price of 10 and a tip of 3, the bill ends at 33.
        NeedMoneyNum += price + PeopleSaveLook.GameAddMoney[look()];
        BoolPeopleWait = false;
        SetMoveHeartAct();
    }
    // `last` is captured by value, so both callbacks act on the order as it stood at this serve,
    // even if another dish is served within the 1.2 s.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kServeReaction), engine::CallFunc::create([this, last] {
            if (last) {
                lastDishReaction();
            } else {
                partialServeReaction();
            }
        }),
        engine::DelayTime::create(kServeShown),
        engine::CallFunc::create([this, last] { dishShown(last); })));
    return p;
}

void GamePeopleNeedFood::dishShown(bool last) {
    BoolFoodMove = false;
    // BoolFoodMove is cleared first, so the scene no longer finds this dish being shown when it is
    // called.
    GameSceneThis->PropAllPeopleLeave();
    if (last) PeopleLeaveFunc(false);
}

void GamePeopleNeedFood::partialServeReaction() {
    // The candies freeze holds the bar full, and the run-down started below would break that hold.
    // SetMoveHeartAct clears BoolStateChange once the order is complete in a hearts level.
    if (GameSceneThis->BoolCandiesAll || !BoolStateChange) return;
    // A partial serve gives back 5 ticks, capped at the maximum. With a maximum of 40, 12 becomes
    // 17 and the bar rises to 42.5 percent, while 37 becomes 40 and not 42.
    WaitTimeNow = std::min(WaitTimeNow + kPartialServeTicks, WaitTimeMax);
    ProBarNode->stopAllActions();
    const float percent = WaitTimeMax > 0 ? WaitTimeNow / WaitTimeMax * 100.f : 0.f;
    ProBarNode->runAction(engine::Sequence::create(
        engine::ProgressTo::create(0.3, percent),
        engine::ProgressTo::create(WaitTimeNow * GameSceneThis->PeopleWaitSpeed, 0)));
    if (GamePeople* customer = people()) customer->PeopleEatPlayHappyAct();
    SetProBarStateSprite();
    setMoodFromPatience();
}

// Both limits are strict: with a maximum of 40 the mood is normal above 20, impatient from 20 down
// to just above 10, and angry at 10 or less.
void GamePeopleNeedFood::setMoodFromPatience() {
    GamePeople* customer = people();
    if (customer == nullptr) return;
    if (WaitTimeNow > WaitTimeMax * 0.5f) {
        customer->SetPeopleActMoodId(GamePeople::MoodIdNormal);
    } else if (WaitTimeNow > WaitTimeMax * 0.25f) {
        customer->SetPeopleActMoodId(GamePeople::MoodIdImpatient);
    } else {
        customer->SetPeopleActMoodId(GamePeople::MoodIdAngry);
    }
}

void GamePeopleNeedFood::lastDishReaction() {
    if (GamePeople* customer = people()) {
        customer->SetPeopleActMoodId(GamePeople::MoodIdLeaveHappy);
        customer->PeopleEatPlayHappyAct();
    }
    ProBarNode->stopAllActions();
}

void GamePeopleNeedFood::SetMoveHeartAct() {
    if (GameScaneData.WinConKind != kHeartsLevel) return;
    BoolStateChange = false;
    // Only an order finished on green earns the heart, but BoolStateChange is already cleared for
    // the other colours too.
    if (ProBarState != BarGreen) return;
    NeedFoodNode->PlayMoveHeartNode();
    // The 0.7 s delay ends before dishShown lets the customer go at 1.2 s, so HeartSprite still
    // has its bubble when it flashes.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kHeartFlashDelay), engine::CallFunc::create([this] {
            McAnimation::PutInLogoShowAct(HeartSprite, kHeartPosition, kHeartFlashScale);
        })));
}

void GamePeopleNeedFood::PeopleLeaveFunc(bool sentAway) {
    // A customer goes once: a time-up departure may come first and the end of
    // the last dish's show then finds it gone.
    if (BoolLeft) return;
    BoolLeft = true;
    BoolNeedOpen = false;
    GamePeople* customer = people();
    if (sentAway && customer != nullptr) customer->SetPeopleActMoodId(GamePeople::MoodIdSentAway);
    engine::Vec2 p{0, 0};
    if (NeedBgSprite != nullptr && NeedBgSprite->getParent() != nullptr) {
        // The status bar needs a place outside the bubble's own coordinates. Without an attached
        // background sprite the point stays at (0, 0) before the shift below.
        p = NeedBgSprite->getParent()->convertToWorldSpace(NeedBgSprite->getPosition());
    }
    // Shifts by half the width difference: a game layer 200 wider than the visible area moves x by
    // 100.
    p.x += (GameScene::kGameLayerWidth - VisibleSize.width) / 2;
    const int bill = NeedMoneyNum;
    NeedMoneyNum = 0;
    GameScene* scene = GameSceneThis;
    const int slot = PeopleIndex;
    if (GameStatusBar* bar = scene->StatusBar) {
        // The bill is handed over before PeopleNullOverBool is asked, so it is already paid if the
        // level ends here.
        bar->AddMoneyProBar(bill, p);
        if (bar->PeopleNullOverBool()) scene->WaitTimeBoolGameOverWinOrProp(4);
    }
    // Last: this removes the bubble.
    scene->DeletePeopleNeedNode(slot);
}

void GamePeopleNeedFood::AddPeopleWaitTimeMax() {
    if (ProBarNode == nullptr) return;
    // The old ticks must stop first, or they would go on beside the ones scheduled below.
    stopCountdown();
    WaitTimeNow = WaitTimeMax;
    ProBarNode->stopAllActions();
    // Fills in 0.8 s, then empties over the whole patience: 40 ticks at 0.5 s each take 20 s.
    ProBarNode->runAction(engine::Sequence::create(
        engine::ProgressTo::create(kRefillSeconds, 100),
        engine::ProgressTo::create(WaitTimeNow * GameSceneThis->PeopleWaitSpeed, 0)));
    if (GamePeople* customer = people()) customer->SetPeopleActMoodId(GamePeople::MoodIdNormal);
    SetProBarStateSprite();
    scheduleTicks(kCandyFirstTick);
}

// Fills like AddPeopleWaitTimeMax but starts neither run-down nor ticks, so patience stays full
// until something such as PropCandiesAllTimeOut starts them again.
void GamePeopleNeedFood::AddWaitMaxStopLabel() {
    if (ProBarNode == nullptr) return;
    stopCountdown();
    WaitTimeNow = WaitTimeMax;
    ProBarNode->stopAllActions();
    ProBarNode->runAction(engine::ProgressTo::create(kRefillSeconds, 100));
    if (GamePeople* customer = people()) customer->SetPeopleActMoodId(GamePeople::MoodIdNormal);
    SetProBarStateSprite();
}

void GamePeopleNeedFood::PropCandiesAllTimeOut() {
    if (ProBarNode == nullptr) return;
    ProBarNode->stopAllActions();
    runBarDown();
    scheduleTicks(kFreezeEndFirstTick);
}

void GamePeopleNeedFood::OverUsePropIdPeople(int kind) {
    if (kind == 0) AddPeopleWaitTimeMax();
}

void GamePeopleNeedFood::ClearOverUsePropIdPeople() {
    // A fully served customer has BoolPeopleWait cleared and leaves through dishShown instead.
    if (!BoolPeopleWait || WaitTimeNow > 0) return;
    if (GamePeople* customer = people()) customer->SetPeopleActMoodId(GamePeople::MoodIdLeaveAngry);
    // Passing false keeps the angry mood set above; true would replace it with MoodIdSentAway.
    PeopleLeaveFunc(false);
}

// The bar across the top of a level and the level's scorekeeper: target,
// level type and forbidden event as icons, the progress "%d/%d" with its
// bar, the customers still to come or the seconds left (which raise the
// level's end), and the combo of dishes served within 2.5 s of each other.
#pragma once

#include <string>

#include "data/DataReadGame.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"

namespace engine {
class Label;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

class GameScene;

class GameStatusBar : public engine::Layer, public DataReadGame {
public:
    static constexpr float kComboSeconds = 2.5f;
    static constexpr int kComboMax = 5;

    static GameStatusBar* create(GameScene* scene);
    ~GameStatusBar() override;
    using engine::Layer::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GameStatusBar"; }

    // The level's number of customers.
    int ReturnPeopleSum();
    // Counted level: one customer fewer to come.
    void AutoPeopleNumLabel();
    // Counted level: one customer gone; true when it was the last.
    bool PeopleNullOverBool();
    // Time-limit level: stops (true) or restarts (false) the countdown.
    void OverStopTimeLable(bool stop);
    // Money level: the coins fly from `p` to the bar, then count.
    void AddMoneyProBar(int bill, engine::Vec2 p);
    // The target icon reacts; hearts and dishes count after `delay`.
    void NeedLogoShowAct(float delay);
    void AddXinProBar();
    void AddNeedNumProBar();
    void AddMoneyProBarTime(int n);
    // Every served dish: the combo count, then its text and bonus at `dish`.
    void ComboFoodProBar();
    void ComboFoodTextShow(engine::Vec2 dish);
    void TeachEndInitState();
    // The double-money sparkle follows the prop's switch.
    void BoolUsePropLeaf();
    // Rescue props: n more customers, or more seconds.
    void UsePropAddPeopleLabel(int n);
    void UsePropAddTimeLabel(int seconds);

    GameScene* GameSceneNode = nullptr;
    engine::Sprite* StateBarSprite = nullptr;
    engine::Sprite* TagLogoSprite[3] = {};
    engine::ParticleSystem* MoneyDoubleParticle = nullptr;
    engine::Label* PeopleTimeLabel = nullptr;
    engine::Label* TargetProLabel = nullptr;
    engine::ProgressTimer* TargetProBar = nullptr;
    engine::ProgressTimer* ComboProBar = nullptr;
    int PeopleLeaveNum = 0;
    int ComboNum = 0;
    bool BoolTimeLevel = false;
    int PeopleTimeNum = 0;
    engine::Label* ComboTextLabel[3] = {};
    engine::Label* ComboNumLabelOff = nullptr;
    engine::Label* ComboNumLabelOn = nullptr;
    engine::Sprite* ComboMaxSprite = nullptr;
    engine::Sprite* ComboLightSprite = nullptr;

private:
    void AutoPeopleTimeLabel(float dt);
    void scheduleCountdown();
    void SetComboProBar();
    void PlayComboLightAct();
    void comboExpired();
    void showTargetProgress();
    void createBarSprite();
    void createComboTexts();
    void createPanels();
    void createCounters(engine::Node* targetPanel, engine::Node* counterPanel);
    void createComboRing();
    static std::string ProgressText();
    void moneyArrived(engine::Node* moving, engine::Node* pop, int bill);
    void moneyLaunch(engine::Vec2 p, int bill);
};

/*
 * Plays a three-page story as a small state machine held in PageState: even values mean a page is
 * playing, odd ones that it waits for a tap. playPage starts a page's sounds, animation and timer;
 * the timer moves the state from even to odd, and a tap moves it on to the next page. A skip jumps
 * to 100, which no timer or tap matches, so callbacks still pending cannot advance the story. Both
 * ways out mark the story seen before they leave.
 */
#include "app/GameWelcomeCg.h"

#include <span>

#include "app/GameApplication.h"
#include "app/LoadingBeforeBlank.h"
#include "data/GlobalDataSave.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/McAudio.h"

namespace {

constexpr const char* kSkipText = "Home_CG_Skip_Language_%d";
constexpr int kStoryMusic = 2;
constexpr int kSkipTextSize = 50;
constexpr engine::Color3B kSkipColor{255, 244, 229};
constexpr engine::Color4B kSkipOutline{120, 62, 0, 255};
constexpr float kSkipFromRight = 170.f;
constexpr float kSkipY = 660.f;

// A sound cue: frames of 1/24 s from the page's start, and the effect.
struct Cue {
    int frame;
    int effect;
};
// Frame 18 sounds 0.75 s into the page and frame 166 about 6.9 s in, within the page's 7.6 s. Cues
// added to a page should stay inside its length in kPageSeconds.
constexpr Cue kPage1Cues[] = {
    {18, sound_effects::kMoveFood},       {40, sound_effects::kStoryWa},
    {78, sound_effects::kMoveFood},       {106, sound_effects::kStoryQuestion},
    {138, sound_effects::kStoryAerolite}, {166, sound_effects::kStoryScare}};
constexpr Cue kPage2Cues[] = {{22, sound_effects::kStoryAerolite},
                              {70, sound_effects::kStoryBooming},
                              {174, sound_effects::kMoveFood},
                              {210, sound_effects::kMoveFood}};
constexpr Cue kPage3Cues[] = {{28, sound_effects::kStoryBoxShow},
                              {62, sound_effects::kStoryBoxJump},
                              {90, sound_effects::kStoryBoxOpen},
                              {126, sound_effects::kStoryPleasantly}};
// Indexed by page - 1, as are kPageAnimations and kPageSeconds, so the three must keep the same
// order and length.
constexpr std::span<const Cue> kPageCues[] = {kPage1Cues, kPage2Cues, kPage3Cues};
constexpr const char* kPageAnimations[] = {"1", "2", "3"};

}  // namespace

GameWelcomeCg* GameWelcomeCg::create() {
    return engine::createObject<GameWelcomeCg>();
}

GameWelcomeCg::~GameWelcomeCg() = default;

bool GameWelcomeCg::init() {
    if (!engine::Layer::init()) return false;
    // The loading scene's global pointer is dropped here, so code that tests it no longer finds
    // that scene once the story is up.
    GAME_SCENE_LOADING_THIS = nullptr;
    VisibleSize = engine::Director::instance().getVisibleSize();
    McAudio::playBGM(kStoryMusic);
    PageState = Page1Playing;
    StoryNode =
        GameControl::ReturnStudioNode(kStoryFile, {VisibleSize.width / 2, VisibleSize.height / 2});
    addChild(StoryNode, kZStory);
    // The state is already Page1Playing during this delay, so taps are ignored from the start,
    // though the skip button works.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                       engine::CallFunc::create([this] { playPage(1); })));
    createSkipButton();
    TouchListener = engine::EventListenerTouchOneByOne::create();
    // Swallowing, together with a begin handler that always returns true, keeps touches from
    // listeners behind the story.
    TouchListener->setSwallowTouches(true);
    TouchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    TouchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        onTouchMoved(t, e);
    };
    TouchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        onTouchEnded(t, e);
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        TouchListener.get(), this);
    return true;
}

// An image-less button: the caption is its whole hit area.
void GameWelcomeCg::createSkipButton() {
    SkipButton = engine::Button::create();
    engine::Label* caption =
        GameControl::GetLabelUtilsNameNoXml(kSkipTextSize, kSkipText, -1, -1, -1);
    caption->setColor(kSkipColor);
    caption->enableOutline(kSkipOutline, 3);
    // Measured once the text and outline are set, because the size becomes the button's own and
    // its half the caption's centre.
    const engine::Size size = caption->getContentSize();
    SkipButton->setContentSize(size);
    caption->setPosition(size.width / 2, size.height / 2);
    SkipButton->addChild(caption);
    SkipButton->setPosition({VisibleSize.width - kSkipFromRight, kSkipY});
    SkipButton->addClickEventListener([this](engine::Widget*) { SkipCallback(); });
    addChild(SkipButton, kZSkip);
}

// The caller must have set the page's playing state first, since both the sounds and the closing
// timer compare against it.
void GameWelcomeCg::playPage(int page) {
    schedulePageSounds(page);
    GameControl::StudioNodePlay(kStoryFile, StoryNode, kPageAnimations[page - 1], false);
    // For page 2 the timer runs 9.5 s and turns state 2 into 3. If a skip has set 100 meanwhile,
    // the comparison fails and the state stays put.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPageSeconds[page - 1]),
                                       engine::CallFunc::create([this, page] {
                                           if (PageState == 2 * (page - 1))
                                               PageState = 2 * page - 1;
                                       })));
}

// Only in the page's own state (0, 2 or 4): a page that starts after a skip
// stays silent.
void GameWelcomeCg::schedulePageSounds(int page) {
    if (PageState != 2 * (page - 1)) return;
    for (const Cue& cue : kPageCues[page - 1]) {
        // Copied so that the callback, which fires long after the loop has ended, holds its own
        // value.
        const int effect = cue.effect;
        // Dividing by 24.0 keeps the fraction; with whole numbers, frame 18 would give 0 and sound
        // at once.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(cue.frame / 24.0),
            engine::CallFunc::create([effect] { McAudio::playEffect(effect); })));
    }
}

bool GameWelcomeCg::onTouchBegan(engine::Touch*, engine::Event*) {
    switch (PageState) {
        case Page1Done:
            // Set before playPage, because schedulePageSounds compares the state with 2 for this
            // page and would leave it silent at 1.
            PageState = Page2Playing;
            playPage(2);
            break;
        case Page2Done:
            PageState = Page3Playing;
            playPage(3);
            break;
        case Page3Done:
            // Leaving Page3Done first means a second tap falls to the default case and cannot
            // start the level again.
            PageState = StoryEnded;
            markSeen();
            loadFirstLevel();
            break;
        default: break;
    }
    return true;
}

void GameWelcomeCg::onTouchMoved(engine::Touch*, engine::Event*) {}

void GameWelcomeCg::onTouchEnded(engine::Touch*, engine::Event*) {}

void GameWelcomeCg::SkipCallback() {
    if (PageState > 99) return;
    // Set before anything else, so further taps match no case and another press of the button
    // returns at the check above.
    PageState = StorySkipped;
    markSeen();
    if (!GameApplication::DataStaticStting.BoolDeveloper) {
        loadFirstLevel();
        return;
    }
    // The map's data is set up before SceneLevelMap::scene() builds the screen.
    GlobalDataSave::InitMapSceneData();
    McAudio::stopBGM();
    engine::Director::instance().replaceSceneWithFade(SceneLevelMap::scene(), kMapFadeSeconds);
}

// False under this index means the welcome is no longer pending. Both endings come through here,
// so neither can leave without the mark.
void GameWelcomeCg::markSeen() {
    GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, false, kTeachWelcome, -1, -1);
}

void GameWelcomeCg::loadFirstLevel() {
    // The target, given as zeros for the first level, is recorded before the blank layer is
    // created, because that layer loads by the record.
    GlobalDataSave::GotoGameHouseLoading(false, 0, 0, 0);
    addChild(LoadingBeforeBlank::create(), kZBlank);
}

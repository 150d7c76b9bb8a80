// The welcome story: three animated pages of one editor file with timed
// sounds over its own music, shown once between the data-loading scene and
// the first level. A tap turns the page once the page has played; the skip
// button ends the story at any time. Either way the story is marked seen
// before the first level loads (with the developer switch a skip goes to
// the world map instead).
#pragma once

#include "data/DataGame.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"
#include "engine/input/EventListener.h"

namespace engine {
class Button;
}

class GameWelcomeCg : public engine::Layer, public DataGame {
public:
    // Page states: a page plays (taps ignored), then waits for a tap.
    enum PageStateId : int {
        Page1Playing = 0,
        Page1Done = 1,
        Page2Playing = 2,
        Page2Done = 3,
        Page3Playing = 4,
        Page3Done = 5,
        StoryEnded = 6,
        StorySkipped = 100,
    };
    static constexpr float kStartDelay = 1.5f;
    static constexpr float kPageSeconds[3] = {7.6f, 9.5f, 7.84f};
    static constexpr float kMapFadeSeconds = 1.5f;
    static constexpr int kTeachWelcome = 29;
    static constexpr int kZStory = 2;
    static constexpr int kZSkip = 100;
    static constexpr int kZBlank = 100;
    static constexpr const char* kStoryFile = "GameAction/WelcomeCg/WelcomeNode.csb";

    static GameWelcomeCg* create();
    ~GameWelcomeCg() override;
    bool init() override;
    const char* typeName() const override { return "GameWelcomeCg"; }

    // Always claims the touch; turns the page or ends the story when the
    // page has played.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Ignored once skipped.
    void SkipCallback();

    engine::Size VisibleSize;
    engine::Node* StoryNode = nullptr;
    engine::Button* SkipButton = nullptr;
    int PageState = Page1Playing;
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;

private:
    // Page 1-3: its sounds, its animation and, when it has played, the next state.
    void playPage(int page);
    void schedulePageSounds(int page);
    void createSkipButton();
    void markSeen();
    void loadFirstLevel();
};

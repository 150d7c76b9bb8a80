// The game's toolkit of static helpers. Each concern lives in its own
// implementation file: GameControlSavedValues.cpp, GameControlTexts.cpp and
// GameControlLabels.cpp (dictionary texts and labels), GameControlButtons.cpp
// and GameControlCaptions.cpp, GameControlSprites.cpp and GameControlNodes.cpp
// (editor nodes, particles, colours, hit tests, pause walks, one-shot flags).
#pragma once

#include <string>

#include "data/DataGame.h"
#include "engine/base/Types.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "toolkit/HintInfoType.h"

namespace engine {
class Button;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class GameControl {
public:
    // ---- saved values ------------------------------------------------------
    // These forward to the data layer's SavedValues (data/SavedValues.h).
    // An int or bool in the engine's key-value store under a key built from
    // `format`: every "%d" in it is replaced, in order, by the decimal text of
    // the next argument. -1 means "no argument"; the given arguments must be
    // exactly the first n, n being the number of "%d" in the format (at most
    // three). On a mismatch the format and n are logged, reads give 0 or
    // false (not the default) and writes store nothing. Every call goes to
    // the store; nothing is cached.
    static int GetIntDataInfoValue(const char* format, int defaultValue, int k1, int k2, int k3);
    static void SetIntDataInfoValue(const char* format, int value, int k1, int k2, int k3);
    static bool GetBoolDataInfoValue(const char* format, bool defaultValue, int k1, int k2, int k3);
    static void SetBoolDataInfoValue(const char* format, bool value, int k1, int k2, int k3);
    // Adds `delta` to the int under the key (a missing key counts as 0); the
    // sum saturates at the int range instead of wrapping. Two arguments at most.
    static void SetAddIntDataInfoValue(const char* format, int delta, int k1, int k2);
    // Assigns through the reference (for callbacks that reset a member).
    static void SetVariableValue(int& target, int value);

    // ---- dictionary texts and labels ---------------------------------------
    // Texts come from "GameFonts/<dictionary>.xml", read anew at every call.
    // Keys are built from `keyFormat` with the given ints (-1 = absent) and
    // the language id last; a gap in the ints looks up "null". A missing key
    // or dictionary gives an empty text. Labels use the language's font.
    static engine::Label* GetLabelUtilsName(const char* dictionary, int size, const char* keyFormat,
                                            int k1, int k2, int k3);
    static engine::Label* GetLabelUtilsNameNoXml(int size, const char* keyFormat, int k1, int k2,
                                                 int k3);
    // With no key ints, added to the parent at z 2.
    static engine::Label* AddLabelParentChild(engine::Node* parent, const char* dictionary,
                                              int size, const char* keyFormat);
    // The dictionary text is itself a format: its "%d" (or "%f", "%.Nf") are
    // filled with `first`, and `second` unless it is -1; "%%" gives "%". A
    // text whose directives do not match the values is shown unfilled.
    static engine::Label* GetLabelUtilsNameNum(const char* dictionary, int size,
                                               const char* keyFormat, int first, int second);
    static engine::Label* GetLabelUtilsNameNum(const char* dictionary, int size,
                                               const char* keyFormat, float first, float second);
    // A "SelectLevelInfo" label in one of the ten styles (0-9), added to the
    // parent; width, line height and kerning of 0 keep the defaults.
    static engine::Label* CreateLabelUtilsInfo(const char* keyFormat, int style,
                                               engine::Node* parent, int z, engine::Vec2 position,
                                               int size, int maxLineWidth, int lineHeight,
                                               engine::TextHAlignment alignment, int kerning);
    // A centred "SelectLevelInfo" label in a label kind's look, 2 above the
    // position, added to the parent.
    static engine::Label* CreateLableAddText(const char* keyFormat, DataGame::LabelKindType kind,
                                             engine::Node* parent, engine::Vec2 position, int size,
                                             int z, int maxLineWidth, int lineHeight);
    // The "SelectLevelInfo" text under `key` itself, in the font of `languageId`.
    static engine::Label* GetFontsLangName(int languageId, const char* key, int size);

    // Number labels: "%d" of the value or the given text, in the font
    // "GameFonts/<font>.ttf"; those with a parent are added at z 2, then placed.
    static engine::Label* GetNumKindLabel(int value, DataGame::LabelKindType kind,
                                          engine::Node* parent, engine::Vec2 position, int size);
    static engine::Label* GetNumLabel(int value, const char* font, int size, engine::Color3B color);
    static engine::Label* GetNumLabel(const std::string& text, const char* font, int size,
                                      engine::Color3B color);
    static engine::Label* GetNumLabel(int value, const char* font, int size, engine::Color3B color,
                                      engine::Color4B outline, int outlineWidth);
    static engine::Label* GetNumLabel(const std::string& text, const char* font, int size,
                                      engine::Color3B color, engine::Color4B outline,
                                      int outlineWidth);
    static engine::Label* GetNumLabel(const std::string& text, engine::Node* parent,
                                      engine::Vec2 position, const char* font, int size,
                                      engine::Color3B color, engine::Color4B outline,
                                      int outlineWidth);
    static engine::Label* GetNumLabel(const std::string& text, engine::Node* parent,
                                      engine::Vec2 position, const char* font, int size,
                                      engine::Color3B color, engine::Color4B shadow,
                                      engine::Size shadowOffset);
    static engine::Label* GetNumLabel(int value, engine::Node* parent, engine::Vec2 position,
                                      const char* font, int size, engine::Color3B color,
                                      engine::Color4B shadow, engine::Size shadowOffset);
    static engine::Label* GetNumLabel(int value, engine::Node* parent, engine::Vec2 position,
                                      const char* font, int size, engine::Color3B color,
                                      engine::Color4B outline, int outlineWidth);
    static void SetLablePostColorShadow(engine::Label* label, engine::Vec2 position,
                                        engine::Color3B color);
    static void SetLablePostColorShadow(engine::Label* label, engine::Vec2 position,
                                        engine::Color3B color, engine::Color4B outline,
                                        int outlineWidth);
    static void SetLablePostColorShadow(engine::Label* label, engine::Vec2 position,
                                        engine::Color3B color, engine::Color4B shadow,
                                        engine::Size shadowOffset);
    // "1,234,567"; 0 and negative numbers without separators.
    static std::string GetThousandParseNum(int n);
    // Rises 50 and fades out over 1.2 s, then is removed.
    static void LabelMoveHintTextVanish(engine::Node* node);

    // ---- buttons and captions ----------------------------------------------
    // Count colours.
    static constexpr engine::Color3B ConstClorGreenText{255, 254, 195};
    static constexpr engine::Color4B ConstClorGreenShadow{26, 121, 8, 255};
    static constexpr engine::Color3B ConstClorRedText{255, 234, 225};
    static constexpr engine::Color4B ConstClorRedShadow{159, 77, 0, 255};
    static constexpr engine::Color3B ConstClorBlueText{241, 246, 255};
    static constexpr engine::Color4B ConstClorBlueShadow{0, 99, 195, 255};

    // Buttons use their normal image as disabled image too. `fromFile`:
    // image files (true) or frames of the loaded atlases (false).
    static engine::Button* AddGeneralButton(const std::string& image, engine::Node* parent, int z,
                                            engine::Vec2 position, bool fromFile);
    static engine::Button* AddGeneralButton(const std::string& image, engine::Node* parent, int z,
                                            engine::Vec2 position, float scale, bool fromFile);
    static engine::Button* AddGeneralButton(const std::string& imageFile, engine::Node* parent,
                                            int z, engine::Vec2 position, engine::Size scale);
    static engine::Button* AddGeneralButtonCom(const std::string& normal,
                                               const std::string& pressed, engine::Node* parent,
                                               int z, engine::Vec2 position, engine::Size scale,
                                               bool fromFile);
    // The colour type's two images; positioned, not added.
    static engine::Button* CreateButtonColour(DataGame::BtnColorType type, engine::Vec2 position,
                                              float scale);
    static engine::Button* CreateButtonCommonTexture(const std::string& frame,
                                                     engine::Vec2 position, float scale);
    static engine::Button* CreateButtonCommonTexture(const std::string& image,
                                                     engine::Vec2 position, bool fromFile,
                                                     float scale);

    // Captions in the colours of a button colour type (types without their
    // own colours get the green pair). Those returning a node put the label
    // in a new container on the button at z 2: the node the press look moves.
    static engine::Node* CreateButtonTextNode(engine::Node* button, int type, const char* keyFormat,
                                              float x, int size);
    static engine::Node* CreateButtonTextNode(engine::Node* button, int type, int number, float x,
                                              int size);
    static engine::Label* AddTrueButtonText(engine::Node* button, int type, const char* keyFormat,
                                            float x, int size);
    static engine::Node* AddTrueButtonTextNew(engine::Node* button, int type, const char* keyFormat,
                                              float x, int size);
    static engine::Node* AddTrueButtonTextNew(engine::Node* button, int type,
                                              const char* dictionary, const char* keyFormat,
                                              int number);
    static engine::Node* AddTrueButtonTextNew(engine::Node* button, int type,
                                              const char* dictionary, const char* keyFormat);
    static engine::Label* AddTrueNumButtonText(engine::Node* button, int type,
                                               const std::string& text, float x, int size);
    static engine::Label* AddButtonInfoLabel(const char* keyFormat, engine::Node* button, int kind);
    static engine::Node* CreateLabelAddColourButton(int number, int type, engine::Node* parent,
                                                    float x, int size);
    static engine::Node* CreateLabelAddColourButton(const std::string& text, int type,
                                                    engine::Node* parent, float x, int size,
                                                    float anchorX);
    // A count on a button: colour id 8 red, 9 blue, any other green.
    static engine::Label* GetButtonNumLabel(const std::string& text, engine::Node* parent,
                                            int colourId, float x);
    static engine::Label* GetButtonNumLabel(int number, engine::Node* parent, int colourId,
                                            float x);
    // Recolours a count: id 8 red, any other green.
    static void LabelSetButtonNumColorId(engine::Label* label, int colourId);
    // Pressed: grey and the caption container 4 lower; released: white, at 0.
    static void ButtonChangeColourTextPost(bool pressed, engine::Node* button,
                                           engine::Node* caption);
    static void ButtonChangeColourTextPost(bool pressed, engine::Node* button);
    // A price shadowed green when the player has enough, red-brown if not.
    static void SetAddLabelColour(engine::Label* label, bool enough);
    // The gems that replace a coin shortage (0 when there is none).
    static int MoneyGoodsReturnGemNum(int cost, int coins);

    // ---- sprites and progress bars -----------------------------------------
    // From an image file, or "bai.png" when it cannot be had; added to the
    // parent at z; the anchor is set unless it is (0.5, 0.5).
    static engine::Sprite* CreateSprite(const std::string& file, engine::Node* parent, int z,
                                        engine::Vec2 position, float scale, engine::Vec2 anchor);
    static engine::Sprite* CreateSprite(const std::string& file, engine::Node* parent, int z,
                                        engine::Vec2 position, engine::Size scale,
                                        engine::Vec2 anchor);
    // From an atlas frame, or the file "bai.png" when the frame is missing;
    // added only when a parent is given.
    static engine::Sprite* CreateSpriteWith(const std::string& frame, engine::Node* parent, int z,
                                            engine::Vec2 position, float scale,
                                            engine::Vec2 anchor);
    static engine::Sprite* CreateSpriteWith(const std::string& frame, engine::Node* parent, int z,
                                            engine::Vec2 position, engine::Size scale,
                                            engine::Vec2 anchor);
    // Positioned, not added; a bar fills from left to right.
    static engine::ProgressTimer* CreateProgressTimer(const std::string& image,
                                                      engine::ProgressTimer::Type type,
                                                      engine::Vec2 position, bool fromFile);
    static void GameRunProBarChangeState(float scale, engine::Node* node);
    // Icons of the current map.
    static std::string GetMapMoneyStrPath();
    static std::string GetMapMoneyStrPathLit();
    static std::string GetMapClothStrPath();
    // Name planks with a gold caption looked up with no key ints.
    static engine::Sprite* CreatePlankNameNode(const char* keyFormat, engine::Node* parent, int z,
                                               engine::Vec2 position, float scale, int size);
    static engine::Sprite* CreateBigPlankNameNode(const char* keyFormat, engine::Node* parent,
                                                  int z, engine::Vec2 position, float scale,
                                                  int size);
    static engine::Sprite* CreateBigPlankNameNode(const char* dictionary, const char* keyFormat,
                                                  engine::Node* parent, int z,
                                                  engine::Vec2 position, float scale, int size);
    // The breathing badge of a recommended (or video) offer.
    static engine::Sprite* CreateRecommendLogo(engine::Node* parent, engine::Vec2 position,
                                               bool video);

    // ---- editor nodes ------------------------------------------------------
    // The file's node tree (an empty node, logged, when the file is missing).
    static engine::Node* ReturnStudioNode(const std::string& file, engine::Vec2 position);
    // Each stops the node's actions and plays a new timeline of the file on
    // it; a null node is logged and ignored, an unknown animation plays nothing.
    static void StudioNodePlay(const std::string& file, engine::Node* node, bool loop, float speed);
    static void StudioNodePlay(const std::string& file, engine::Node* node, const char* animation);
    static void StudioNodePlay(const std::string& file, engine::Node* node, const char* animation,
                               bool loop);
    static void StudioNodePlay(const std::string& file, engine::Node* node, int start, int end,
                               bool loop);
    static void StudioNodePlay(const std::string& file, engine::Node* node, int start, int end,
                               int current, bool loop);

    // ---- particles, colours and node operations ----------------------------
    // "Plist/<name>.plist", added at z, removed when it finishes.
    static engine::ParticleSystem* CreateParticle(const std::string& name, engine::Node* parent,
                                                  int z, engine::Vec2 position);
    // After 0.5 s (on `node`) the goods-unlocked particle on the target's
    // centre plus the offset; it goes 5 s later if it has not finished.
    static void CreateClearGoodsParticle(engine::Node* node, engine::Node* target, bool withSound,
                                         engine::Size offset);
    static void SetGoodsColourGray(engine::Node* node, bool grey);
    static void RoastChangeColor(engine::Node* sprite, bool on);
    static void PlayNodeLightAct(engine::Node* sprite, int alpha, float t);
    static void DeleteGoodsNodeChild(engine::Node* node);
    // Whether a world point lies in the node's bounding box (edges included).
    static bool BoolRectTouch(engine::Node* node, engine::Vec2 worldPoint);
    // Pause every node below the root (the running scene by default) but the
    // subtrees tagged 530. The scene-wide resume resumes every node but those
    // tagged 716 (their children are resumed); from a node, every descendant.
    static void PauseNodeFunc();
    static void PauseNodeFunc(engine::Node* root);
    static void ResumeNodeFunc();
    static void ResumeNodeFunc(engine::Node* root);

    // ---- one-shot flags ----------------------------------------------------
    // True the first time they are asked for an item, false ever after.
    static bool GetBoolClearGoodsParticle(int house, int food);
    static bool GetBoolClearMapFood(int id, int food);
    static bool GetBoolClearMapKtichen(int id, int kitchen);

    // ---- device clock, stamina and daily counters --------------------------
    // GameControlClock.cpp, GameControlStamina.cpp. Time stamps are device
    // clock seconds saved in 32 bits; a stamp never written reads as now.
    // Videos are counted per day in daily-ad kinds 0-8.
    static constexpr int kDayAdsKindCount = 9;
    //
    // Seconds since the stamp under a plain key (0 on first use), then
    // stamps now. A key holding "%d" is refused with "%s ==== %d": nothing
    // is read or stored and the result is 0.
    static int TimeGetNowTimeDiffTimeSec(const char* key);
    // The same under the key built from a format with one "%d" and `k`; a
    // format or argument that does not fit is refused the same way.
    static int TimeGetNowTimeDiffTimeSec(const char* keyFormat, int k);
    // Seconds since the stamp under a plain key, without restamping.
    static int GetSaveNameTimeDiffTime(const char* key);
    // Brings stamina up to date (one point per 1800 s, at most 5), spends
    // one point when `consume`, saves, and gives the count.
    static int GetGameVitNum(bool consume);
    static bool BoolGameVitNumHave();
    // Sets the stamina to n; 5 also clears the wait and restamps.
    static void RecoverMaxVit(int n);
    // Brings stamina up to date and adds n points on top, never above 5 (the
    // wait for the next point goes on); gives the new count.
    static int AddGameVit(int n);
    // Counts the infinite-stamina time down; true while some is left.
    static bool GetGameVitFinityBoolTime();
    static bool BoolGameGemsNumTagNum(int n);
    // The candy machine's refill time has passed; stores nothing.
    static bool CandiesInitTimeCount();
    // The daily reset when the local day of the year changed.
    static void TimeBoolNewDay();
    // Day from 06:00 to 17:59 local time.
    static bool TimeBoolDayNight();

    // ---- map tutorials, day tasks, loading hint, table cells ---------------
    // GameControlTeach.cpp, GameControlTables.cpp.
    // Whether a map tutorial starts now; may unlock a prop or show a map button.
    static bool GetTeachBoolRun(int teachId);
    static void SetTaskSaveAddData(int task);
    // Gives the activity points of every day task whose counter reached
    // its target, once per task.
    static void SetTaskBoolAddVitality();
    static void CreateLoadingHintText(engine::Node* node);
    // One cell of a data table, read anew; a missing cell reads as 0.
    static int CsvReadDataIntFile(const char* path, int row, int column);
    static float CsvReadDataFloatFile(const char* path, int row, int column);

    // ---- store channel -----------------------------------------------------
    // GameControlChannel.cpp. Function 0 is always off, 1 always on; others
    // follow the channel's saved flag (on when unset).
    static bool GetChannelSetFunction(int function);

    // ---- rewarded videos: caps, wait shield and hints ----------------------
    // GameControlAds.cpp, GameControlAdsHints.cpp.
    static constexpr int kWaitShieldTag = 404;
    // Today's count of the kind is below its cap (or the developer switch is on).
    static bool GetDayAdsBoolPlay(int kind, bool unused);
    // Counts one watched video of the kind and sends its analytics event.
    static void AddDayAdsPlayNowNum(int kind);
    // The videos-left badge on a video button.
    static void AddMovieNumShow(engine::Node* button, int kind);
    // Removes the running scene's wait shield after the delay, if one is up now.
    static void PayRemoveChildLayerIng(float delay);
    // The running scene for -1, else its direct child with the tag (or null).
    static engine::Node* GetNowGetRunningScene(int tag);
    static void AdsVedioCreateShieldLayer();
    static void AdsVedioWaitTextNode(int seconds);
    static void AdsVedioUpperLimitDay();
    static void AddShowHintText(HINT_INFO_TYPE_ID kind);

    // ---- reward flights to the map's counters ------------------------------
    // GameControlFlights.cpp. Icons burst from `start`, scatter and fly one
    // after another into a counter of the map's top bar, each raising it by
    // its share (the shares add up to the amount). Coins and gems are saved
    // whole when the flight starts, so a map left mid-flight loses nothing;
    // experience and candies are saved by the caller and the flight drives
    // only their display. An amount below 1 does nothing.
    static void RunMoveExpLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount, bool many);
    static void RunMoveMoneyLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount);
    static void RunMoveGemsLogoAct(SceneLevelMap* map, engine::Vec2 start, int amount);
    static void RunMoveCandiesLogoAct(SceneLevelMap* map, engine::Vec2 start, engine::Vec2 target,
                                      int amount);
};

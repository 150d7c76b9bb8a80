/*
 * Fills and empties one customer slot. CreatePeopleEnter takes a free slot, picks a look, builds
 * the figure on a carrier sprite and hands both to a new GamePeopleMove; DeletePeople takes it all
 * down and marks the slot free again. The figure's file name and description are stored while it
 * is built, and playFigure uses them for the later animations. The figure and the pet overlay are
 * children of the carrier, so their raw pointers are valid only as long as the carrier stands and
 * are cleared together with it.
 */
#include "level/customers/GamePeople.h"

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/editor/EditorLoader.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "level/customers/GamePeopleMove.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "toolkit/GameControl.h"

namespace {

constexpr const char* kBodyImage = "bai.png";
constexpr const char* kPetFile = "GameAction/GameSceneAct/CommonAct/PetDebuff.csb";
constexpr engine::Vec2 kPetPosition{10, -20};
constexpr int kScaledLook = 3;
constexpr float kScaledLookScale = 1.03f;

// The current map as an index of the look records; 0 (logged) outside them.
int lookMap() {
    const int m = DataStaticMap.MapId;
    if (m >= 0 && m < kMapCount) return m;
    engine::log("GamePeople: map %d outside 0-%d; 0 taken", m, kMapCount - 1);
    return 0;
}

// "GameAction/PeopleAct/PeopleNode[_Sp]_<look>_<variant>.csb"; the variant
// is built in 64 bits, as a saved outfit id may be any int.
// Each name is formatted once: a level asks for the same few again and
// again (at most a look's outfits per map; the memo is emptied past 64).
const std::string& figureName(bool special, int look, long long variant) {
    static std::map<std::tuple<bool, int, long long>, std::string> names;
    // Emptying the map ends the references handed out earlier, so the callers copy the name
    // instead of keeping the reference.
    if (names.size() >= 64) names.clear();
    auto [it, fresh] = names.try_emplace({special, look, variant});
    if (fresh) {
        char name[96];
        // Special look 4 with variant 2 gives "PeopleNode_Sp_4_2.csb", the ordinary one
        // "PeopleNode_4_2.csb".
        std::snprintf(name, sizeof name, "GameAction/PeopleAct/PeopleNode_%s%d_%lld.csb",
                      special ? "Sp_" : "", look, variant);
        it->second = name;
    }
    return it->second;
}

}  // namespace

GamePeople* GamePeople::create(GameScene* scene) {
    return engine::createObject<GamePeople>(scene);
}

bool GamePeople::init(GameScene* scene) {
    if (!engine::Layer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    GameSceneThis = scene;
    return true;
}

// Every check comes before the first change, so a refused customer leaves the slot, the waiting
// count and the label as they were.
bool GamePeople::CreatePeopleEnter(int slot, int seat) {
    if (!BoolPeopleFree || GameSceneThis == nullptr) return false;
    if (GameSceneThis->StatusBar == nullptr || GameSceneThis->StatusBar->PeopleTimeNum <= 0) {
        return false;
    }
    if (seat < 0 || seat >= GameScene::kPeopleSlots || slot < 0 ||
        slot >= GameScene::kPeopleSlots) {
        engine::log("GamePeople: slot %d or seat %d outside 0-3; no customer", slot, seat);
        return false;
    }
    GameSceneThis->PeopleWaitCreateNum -= 1;
    GameSceneThis->StatusBar->AutoPeopleNumLabel();
    PeoplePost = seat;
    PeopleIndex = slot;
    BoolPeopleSit = false;
    PeopleMoodId = MoodIdNormal;
    BoolActRest = false;
    BoolActRun = true;
    BoolHappyFree = true;
    BoolHappyWait = false;
    // pickLook reads the scene's looks while this slot's old entry still stands there, so the new
    // look must be stored after the pick; a slot therefore does not show the same look twice
    // running.
    PeopleLookId = pickLook();
    GameSceneThis->PeopleLookId[slot] = PeopleLookId;

    PeopleBody = GameControl::CreateSprite(kBodyImage, this, 0, {0, 0}, 1.f, {0.5f, 0.5f});
    // The slot must count as taken, and the carrier must exist, before the pet overlay is asked
    // for: PeoplePlayPetAct returns at once otherwise.
    BoolPeopleFree = false;
    if (GameSceneThis->BoolPetSpeed) {
        PeoplePlayPetAct(true);
    } else if (PetDebuffNode != nullptr) {
        PetDebuffNode->setVisible(false);
    }
    // The outfit's description, looked up once to see it can be built, builds the figure.
    PeopleActNode = nullptr;
    FigureDescription = nullptr;
    FigureFile = figureFile(PeopleActNode);
    if (PeopleActNode == nullptr) PeopleActNode = GameControl::ReturnStudioNode(FigureFile, {0, 0});
    PeopleBody->addChild(PeopleActNode, kFigureZ);
    if (PeopleLookId == kScaledLook) PeopleActNode->setScale(kScaledLookScale);
    playFigure("static_normal");

    PeopleMove = GamePeopleMove::create();
    addChild(PeopleMove);
    // The walk copies the seat, carrier and figure pointers from this object, so it starts only
    // after all three are set.
    PeopleMove->PeopleMovePostId(GameSceneThis, slot, this);
    return true;
}

// Draws again until a look is free. With looks 1, 4, 4 and 0 shown, a draw of 4 is rejected and a
// draw of 2 is returned. The loop ends only if kLookCount is greater than the number of different
// looks shown, which can be four.
int GamePeople::pickLook() const {
    for (;;) {
        const int look = engine::random() % kLookCount;
        bool shown = false;
        for (int k = 0; k < GameScene::kPeopleSlots; ++k) {
            if (GameSceneThis->PeopleLookId[k] == look) shown = true;
        }
        if (!shown) return look;
    }
}

// On map 1, look 2 wearing outfit 3 gives variant 1 + 3 = 4, and outfit 0 gives the plain variant
// 0. In party mode the outfit is ignored and the variant is 1 + 1 = 2. A special outfit uses its
// own id, here 3, in every mode.
std::string GamePeople::GetPeopleActPath() const {
    const int m = lookMap();
    const int look = PeopleLookId >= 0 && PeopleLookId < kLookCount ? PeopleLookId : 0;
    const int outfit = PeopleSaveLook.ClothId[m][look];
    const bool special = PeopleSaveLook.BoolClothSpecial[m][look];
    if (special) return figureName(true, look, outfit);
    if (LoadingStaticData.BoolParty) return figureName(false, look, m + 1LL);
    return figureName(false, look, outfit == 0 ? 0 : m + static_cast<long long>(outfit));
}

std::string GamePeople::figureFile(engine::Node*& built) {
    const std::string file = GetPeopleActPath();
    if (auto description = engine::EditorLoader::loadDescription(file)) {
        built = engine::EditorLoader::createNode(*description);
        built->setPosition({0, 0});
        // Kept for playFigure; moved only after createNode has read it.
        FigureDescription = std::move(description);
        return file;
    }
    // FigureDescription stays null on this path, which makes playFigure go by the file name.
    const std::string plain = figureName(false, PeopleLookId, 0);
    engine::log("GamePeople: outfit figure %s cannot be built; look %d shows %s", file.c_str(),
                PeopleLookId, plain.c_str());
    return plain;
}

void GamePeople::playFigure(const char* animation) {
    if (FigureDescription == nullptr || PeopleActNode == nullptr) {
        GameControl::StudioNodePlay(FigureFile, PeopleActNode, animation, false);
        return;
    }
    // As StudioNodePlay does, from the description the figure was built
    // from rather than the file's name looked up again.
    PeopleActNode->stopAllActions();
    engine::EditorLoader::runTimeline(*FigureDescription, FigureFile, PeopleActNode)
        ->play(animation, false);
}

// Changes only the number; the figure shows the new mood when the loop next plays one. A final
// mood holds until CreatePeopleEnter resets it for the next customer.
void GamePeople::SetPeopleActMoodId(int mood) {
    if (!IsFinalMood(PeopleMoodId)) PeopleMoodId = mood;
}

void GamePeople::PeoplePlayPetAct(bool on) {
    if (BoolPeopleFree || PeopleBody == nullptr) return;
    if (!on) {
        if (PetDebuffNode != nullptr) PetDebuffNode->setVisible(false);
        return;
    }
    // The overlay is built once per customer and afterwards only shown or hidden.
    if (!BoolPetDebuff) {
        PetDebuffNode = GameControl::ReturnStudioNode(kPetFile, kPetPosition);
        PeopleBody->addChild(PetDebuffNode, kPetZ);
        GameControl::StudioNodePlay(kPetFile, PetDebuffNode, true, 1.0f);
        BoolPetDebuff = true;
    }
    PetDebuffNode->setVisible(true);
}

void GamePeople::DeletePeople() {
    BoolPeopleSit = false;
    BoolActRun = false;
    if (PeopleBody != nullptr) {
        // The mood loop's delays run on the carrier, so stopping them keeps their callbacks from
        // reaching an emptied slot.
        PeopleBody->stopAllActions();
        PeopleBody->removeAllChildren();
        PeopleBody->removeFromParent();
    }
    PeopleBody = nullptr;
    PeopleActNode = nullptr;
    FigureDescription = nullptr;
    PetDebuffNode = nullptr;
    BoolPetDebuff = false;
    if (PeopleMove != nullptr) PeopleMove->removeFromParent();
    PeopleMove = nullptr;
    BoolPeopleFree = true;
}

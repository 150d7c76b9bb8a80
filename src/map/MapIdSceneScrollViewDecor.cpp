// The decor of the map pictures: map 0's clouds, animals, trees, cat and
// grass with their schedules and taps, and map 1's grass. Nothing here
// touches the game state.
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "map/MapIdSceneScrollView.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;
using engine::Vec2;

// Passed as the last argument wherever a decor picture is created below, so the positions in this
// file are those of picture centres.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kActDir = "GameAction/MapGoodsAct/Map_Act_0/";
constexpr const char* kCatFile = "GameAction/MapGoodsAct/Map_Act_0/CatNode.csb";
constexpr const char* kRabbitFile = "GameAction/MapGoodsAct/Map_Act_0/RabbitNode.csb";
constexpr const char* kTouchFile = "SceneMap/MapSceneID/Touch_House_Logo.png";
// How long CatCatNodeButton ignores further taps. It is a fixed time, not read from the animation,
// so a longer cat animation needs a larger value here.
constexpr float kCatBusySeconds = 5;
constexpr float kTreeBusySeconds = 1.25f;
// Clouds get z 1000 minus a height, so a lower cloud is drawn over a higher one: the base at y
// -150 gives z 1150, the one at y 220 gives 780.
constexpr float kCloudZ = 1000;

struct Placed {
    Vec2 at;
    int z;
};

constexpr Placed kGrass1[] = {{{1124, 352}, 6}, {{1167, 317}, 6}, {{1074, 285}, 4},
                              {{1058, 30}, 6},  {{742, 61}, 6},   {{524, 437}, 4},
                              {{660, 284}, 6},  {{1257, 367}, 6}};
constexpr Placed kGrass0[] = {
    {{1433, 95}, 6}, {{896, 407}, 6}, {{1107, 306}, 4}, {{295, 349}, 4}, {{780, 186}, 4}};
// The five tree tables run in parallel with TreeIds, TreeNodes and BoolTreeRun: one index means
// the same tree in all of them. A fourth tree needs a new entry in each, and the literal 3 changed
// in the loop and in the range check.
constexpr Vec2 kTreeAt[3] = {{580, 435}, {637, 57}, {1340, 445}};
constexpr int kTreeZ[3] = {4, 6, 4};
constexpr float kTreeScale[3] = {1.0f, 0.7f, 1.0f};
constexpr Vec2 kTreeTouchAt[3] = {{578, 585}, {635, 180}, {1345, 627}};
constexpr engine::Size kTreeTouchScale[3] = {{1.2f, 0.6f}, {0.9f, 0.55f}, {1.2f, 0.8f}};
constexpr Vec2 kBigCloudBase[3] = {{193, 190}, {1097, -150}, {1786, 220}};
constexpr Vec2 kLittleCloudBase[3] = {{820, 216}, {1270, 300}, {1530, -70}};

// `file` is the number that ends the name of the Goods_Grass_ file, not a position in this table.
struct GrassOfMap1 {
    int file;
    Vec2 at;
};
constexpr GrassOfMap1 kGrassMap1[] = {{0, {568, 207}},  {0, {1027, 389}}, {1, {1005, 387}},
                                      {2, {817, 341}},  {2, {300, 481}},  {1, {1622, 543}},
                                      {2, {1551, 201}}, {0, {23, 384}},   {2, {1483, 453}}};

std::string treeFile(int id) {
    return std::string(kActDir) + "TreeNode_" + std::to_string(id) + ".csb";
}

std::string grassFile(int id) {
    return std::string(kActDir) + "GrassNode_" + std::to_string(id) + ".csb";
}

// A random scale for a little cloud: 1.0, 1.1 or 1.2.
float little() {
    return 1.0f + 0.1f * static_cast<float>(std::rand() % 3);
}

// A looping editor node on `parent`.
engine::Node* loop(const std::string& file, engine::Node* parent, int z, Vec2 at) {
    engine::Node* node = GC::ReturnStudioNode(file, at);
    parent->addChild(node, z);
    // The node is already on its parent when the endless animation starts.
    GC::StudioNodePlay(file, node, true, 1);
    return node;
}

}  // namespace

void MapIdSceneScrollView::CreateSandCastleGoodsInfo() {
    // The decor hangs partly on the scroll view's content and partly on MapNode, so both must
    // exist before this runs.
    if (!ScrollView || !MapNode) return;
    buildDecorItems();
    // The flags choose the height band of the next timed cloud. The first little one comes in low
    // and the first big one high, and after that each kind alternates.
    BoolLittleCloudHigh = false;
    BoolBigCloudHigh = true;
    // Must follow buildDecorItems, which makes CloudLayer; without the layer addCloud returns at
    // once and the map would start with an empty sky.
    buildInitialClouds();
    startDecorSchedules();
}

void MapIdSceneScrollView::buildDecorItems() {
    engine::Node* content = ScrollView->getInnerContainer();
    const std::string dir = "SceneMap/MapSceneID/Map_ID_0/";
    engine::Sprite* sign =
        GC::CreateSpriteWith(dir + "Logo_Hero.png", content, 8, {1233, 215}, 1, kCentre);
    // The particle is a child of the sign, so its position counts from the sign and not from the
    // map.
    GC::CreateParticle("map_penquan", sign, 10, {85, 150});
    GC::CreateSpriteWith(dir + "Map_Bg_Base.png", MapNode, -2, {710, 569}, 1, kCentre);
    GC::CreateSpriteWith(dir + "Map_Bg_Middle.png", MapNode, 3, {1165, 656}, 1, kCentre);
    CatNode = GC::ReturnStudioNode(kCatFile, {1940, 550});
    MapNode->addChild(CatNode, 3);
    GC::StudioNodePlay(kCatFile, CatNode, false, 1);
    // The tap area is a separate button on the scroll content, stretched to 2.2 by 1.4, because
    // the cat itself is an animation node under MapNode.
    if (engine::Button* cat =
            GC::AddGeneralButton(kTouchFile, content, 5, {1759, 568}, {2.2f, 1.4f})) {
        cat->addClickEventListener([this](engine::Widget* b) { CatCatNodeButton(b); });
    }
    CloudLayer = engine::Node::create();
    // Cloud positions count from this shifted layer: a cloud at x -66 stands at -266 on the
    // content, and one that ends at 2400 stands at 2200, past the content width of 1891.
    CloudLayer->setPosition({-200, 0});
    content->addChild(CloudLayer, 15);
    RabbitNode = GC::ReturnStudioNode(kRabbitFile, {620, -10});
    RabbitNode->setScale(0.8f);
    content->addChild(RabbitNode, 16);
    GC::StudioNodePlay(kRabbitFile, RabbitNode, 0, 0, false);
    DragonSprite = GC::CreateSprite(dir + "Map_Bg_Dragon.png", MapNode, 0, {270, 650}, 1, kCentre);
    BirdSprite = GC::CreateSprite(dir + "Map_Bg_Bird.png", MapNode, -1, {280, 820}, 1, kCentre);
    for (int j = 0; j < 3; ++j) {
        // TreeIds is {0, 1, 1}, so the second and third trees share one animation file and differ
        // in place, scale and z.
        TreeNodes[j] = GC::ReturnStudioNode(treeFile(TreeIds[j]), kTreeAt[j]);
        TreeNodes[j]->setScale(kTreeScale[j]);
        content->addChild(TreeNodes[j], kTreeZ[j]);
        // Animation "1" is the idle loop; TreeNodeButton plays "2" once on a tap and then returns
        // to "1".
        GC::StudioNodePlay(treeFile(TreeIds[j]), TreeNodes[j], "1", true);
        engine::Button* touch =
            GC::AddGeneralButton(kTouchFile, content, 5, kTreeTouchAt[j], kTreeTouchScale[j]);
        if (touch) {
            // `j` is captured by value, since the tap comes long after the loop has ended.
            touch->addClickEventListener([this, j](engine::Widget* b) { TreeNodeButton(b, j); });
        }
    }
    loop(grassFile(3), content, 14, {200, 308});
    loop(grassFile(2), content, 16, {1314, 0});
    for (const Placed& g : kGrass1) loop(grassFile(1), content, g.z, g.at);
    for (const Placed& g : kGrass0) loop(grassFile(0), content, g.z, g.at);
}

void MapIdSceneScrollView::buildInitialClouds() {
    for (const Vec2& base : kBigCloudBase) {
        const float x = base.x + static_cast<float>(std::rand() % 150);
        const float y = base.y + static_cast<float>(std::rand() % 150);
        // A cloud that starts part of the way across gets the same part of a full crossing's 500
        // to 699 seconds, so its speed matches the timed clouds. At x 200 with a draw of 500 it
        // moves 2200 in 2200 * 500 / 2400, about 458 seconds. The largest x is 1786 + 149 = 1935,
        // so the time stays positive.
        const float seconds = (2400 - x) * static_cast<float>(std::rand() % 200 + 500) / 2400;
        // Depth comes from the base height, not from the random y, so these clouds keep a fixed
        // order among themselves.
        addCloud({x, y}, 2.0f, base.y, {2400 - x, 0}, seconds);
    }
    for (const Vec2& base : kLittleCloudBase) {
        const float x = base.x + static_cast<float>(std::rand() % 300);
        const float y = base.y + static_cast<float>(std::rand() % 200);
        const float scale = little();
        const float seconds = (2360 - x) * static_cast<float>(std::rand() % 100 + 300) / 2360;
        addCloud({x, y}, scale, base.y, {2400 - x, 0}, seconds);
    }
}

void MapIdSceneScrollView::startDecorSchedules() {
    const unsigned forever = engine::Node::kRepeatForever;
    // The numbers are the interval and, after the repeat count, the delay before the first run: a
    // little cloud comes after 1 second and then every 120. Each schedule has its own key, which
    // keeps them apart.
    schedule([this](float dt) { AutoCreateLittleCloud(dt); }, 120, forever, 1, "decor-little");
    schedule([this](float dt) { AutoCreateBigCloud(dt); }, 180, forever, 60, "decor-big");
    schedule([this](float dt) { AutoRabbitNodeShow(dt); }, 90, forever, 60, "decor-rabbit");
    // The 20 seconds between runs exceed the dragon's 4-second flight, as the bird's 30 exceed its
    // 12, so a flight ends before the next one resets it.
    schedule([this](float dt) { RunDragonNodeAct(dt); }, 20, forever, 10, "decor-dragon");
    schedule([this](float dt) { RunBirdNodeAct(dt); }, 30, forever, 15, "decor-bird");
}

void MapIdSceneScrollView::addCloud(Vec2 at, float scale, float zBase, Vec2 by, float seconds) {
    if (!CloudLayer) return;
    const std::string picture =
        "SceneMap/MapAct/CloudNode_" + std::to_string(std::rand() % 3) + ".png";
    engine::Sprite* cloud = GC::CreateSpriteWith(
        picture, CloudLayer, static_cast<int>(kCloudZ - zBase), at, scale, kCentre);
    cloud->setName("cloud");
    // RemoveSelf takes the cloud off the layer when its move ends. Without it the schedules would
    // add clouds for as long as the map is open.
    cloud->runAction(engine::Sequence::create(engine::MoveBy::create(seconds, by),
                                              engine::RemoveSelf::create()));
}

void MapIdSceneScrollView::AutoCreateLittleCloud(float) {
    // The high band is y 285 to 479, the low one -65 to 129.
    const float y = BoolLittleCloudHigh ? static_cast<float>(std::rand() % 195 + 285)
                                        : static_cast<float>(std::rand() % 195 - 65);
    BoolLittleCloudHigh = !BoolLittleCloudHigh;
    const float scale = little();
    // The cloud's own y also serves as its depth, so a lower cloud passes in front.
    addCloud({-66, y}, scale, y, {2360, 0}, static_cast<float>(std::rand() % 100 + 300));
}

void MapIdSceneScrollView::AutoCreateBigCloud(float) {
    // The high band is y 164 to 359, the low one -160 to 27.
    const float y = BoolBigCloudHigh ? static_cast<float>(std::rand() % 196 + 164)
                                     : static_cast<float>(std::rand() % 188 - 160);
    BoolBigCloudHigh = !BoolBigCloudHigh;
    addCloud({-115, y}, 2.0f, y, {2400, 0}, static_cast<float>(std::rand() % 200 + 500));
}

void MapIdSceneScrollView::AutoRabbitNodeShow(float) {
    if (RabbitNode) GC::StudioNodePlay(kRabbitFile, RabbitNode, false, 1);
}

void MapIdSceneScrollView::RunDragonNodeAct(float) {
    if (!DragonSprite) return;
    // A move still running would go on pulling the picture away from the start position set next.
    DragonSprite->stopAllActions();
    DragonSprite->setPosition({270, 650});
    DragonSprite->runAction(engine::MoveTo::create(4, {680, 430}));
}

void MapIdSceneScrollView::RunBirdNodeAct(float) {
    if (!BirdSprite) return;
    BirdSprite->stopAllActions();
    BirdSprite->setPosition({280, 820});
    BirdSprite->runAction(engine::MoveTo::create(12, {780, 360}));
}

void MapIdSceneScrollView::CatCatNodeButton(engine::Ref*) {
    if (BoolCatRun || !CatNode) return;
    BoolCatRun = true;
    GC::StudioNodePlay(kCatFile, CatNode, false, 1);
    // Only the timer clears the flag. A tap in between returns before this line, so the five
    // seconds are never extended.
    scheduleOnce([this](float) { BoolCatRun = false; }, kCatBusySeconds, "decor-cat");
}

void MapIdSceneScrollView::TreeNodeButton(engine::Ref*, int tree) {
    // The range test stands first because the two array reads after it rely on a valid index.
    if (tree < 0 || tree >= 3 || BoolTreeRun[tree] || !TreeNodes[tree]) return;
    BoolTreeRun[tree] = true;
    const std::string file = treeFile(TreeIds[tree]);
    GC::StudioNodePlay(file, TreeNodes[tree], "2", false);
    // After 1.25 seconds the tree accepts taps again and goes back to its idle loop. `file` is
    // captured by value because the local string is gone by then.
    scheduleOnce(
        [this, tree, file](float) {
            BoolTreeRun[tree] = false;
            GC::StudioNodePlay(file, TreeNodes[tree], "1", true);
        },
        kTreeBusySeconds, "decor-tree-" + std::to_string(tree));
}

std::vector<engine::Node*> MapIdSceneScrollView::Clouds() const {
    std::vector<engine::Node*> clouds;
    if (!CloudLayer) return clouds;
    // The pointers are plain and own nothing. A cloud removes itself when its move ends, so use
    // the list at once and don't keep it.
    for (engine::Node* child : CloudLayer->getChildren()) clouds.push_back(child);
    return clouds;
}

void MapIdSceneScrollView::CreateGrassAct() {
    // This grass hangs on MapNode alone, so unlike map 0's decor it does not need the scroll view.
    if (!MapNode) return;
    const std::string dir = "GameAction/MapGoodsAct/Map_Act_1/Goods_Grass_";
    for (const GrassOfMap1& g : kGrassMap1) {
        loop(dir + std::to_string(g.file) + ".csb", MapNode, 3, g.at);
    }
}

/*
 * Plays effect sets against the built resource pack and checks what they draw and report. A list
 * of key and data entries becomes a set on the shared layer, its files load while the loop is
 * stepped, and effects are then started by index or key. Each set made through the fixture pushes
 * the index of an ended effect into a shared list, and a replaceable hook lets a handler call back
 * into the set in the middle of a start, stop or clear. Load before starting if a clip is
 * expected: an effect started without its files has no clip and just ends on the next step.
 * Clearing is final and takes what is left off the layer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SkillFixtures.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/battle/BattleResItem.h"
#include "lumo/skills/effects/EffectSet.h"
#include "lumo/ui/displays/qiyu/tanbao/EffectHolder.h"
#include "lumo/skills/effects/uieffects/ComposingEffects.h"
#include "runtime/filesystem/File.h"
#include "support/ManualLoop.h"
#include "support/StrictMode.h"
#include "vexil/ConvertedMovieClip.h"
#include "../ui/displays/entry/EntryGolden.h"

using lumo::common::Constants;
using runtime::Value;
using Set = lumo::skills::effects::EffectSet;
using Effect = lumo::skills::effects::uieffects::EffectBase;

namespace {

// Without data the field is still written, as null, so the effect sees a "data" entry either way.
Value entry(int key, Value data = Value::null())
{
    Value e = Value::newObject();
    e.set("effectKey", key);
    e.set("data", std::move(data));
    return e;
}

Value object(std::initializer_list<std::pair<const char*, Value>> fields)
{
    Value o = Value::newObject();
    for (const auto& [name, value] : fields)
        o.set(name, value);
    return o;
}

// Effect sets drawing on the test layer, their files read from the built resource pack.
class EffectTest : public skills_test::SkillTest {
protected:
    // The queued addresses are relative, such as resources/effects/uieffects/fightstart.ctf, so
    // the application directory has to point at the unpacked pack before a test loads anything.
    void SetUp() override
    {
        SkillTest::SetUp();
        runtime::filesystem::File::setApplicationDirectoryPath(testing_support::respackPath("unpacked"));
    }

    // Makes a set without loading it, which is enough for settings, queue order and the behaviour
    // of effects that have no clip data.
    runtime::Ref<Set> makeSet(runtime::ValueArray entries)
    {
        auto set = runtime::make<Set>(std::move(entries), layer);
        // The index is recorded before the hook runs, so a handler that restarts or clears the set
        // finds its own report already in the list. The hook is looked up at each report, so a
        // test may assign it after the set is made. The lambda holds the fixture by pointer, so a
        // set must not report once the fixture is gone.
        set->setFuncOneEffectStop([this](int32_t index) { reports.push_back(index); if (onReport) onReport(index); });
        return set;
    }

    // Steps the loop until the load callback fires, giving up after 2000 steps. The check is an
    // EXPECT because an ASSERT needs a function returning void; a failed load is recorded and the
    // unready set still returned.
    runtime::Ref<Set> loaded(runtime::ValueArray entries)
    {
        auto set = makeSet(std::move(entries));
        bool ready = false;
        set->loadRes([&ready] { ready = true; });
        EXPECT_TRUE(stepUntil([&] { return ready; }, 2000, true)) << "never ready";
        return set;
    }

    // Indexes in the order they were reported. Tests compare the whole list, so a doubled or
    // misplaced report shows up as well as a lost one.
    std::vector<int32_t> reports;
    // Empty unless a test sets it; runs inside the set's own call, not on a later step.
    std::function<void(int32_t)> onReport;
};

// Two suites over one fixture: the first looks at single effects and what they build, the second
// at how a set orders, restarts and releases them.
class EffectBase : public EffectTest { };
class EffectSet : public EffectTest { };

struct KeyCase {
    int key;
    Value data;
    // The clip and image the key names under the pack's effects folder.
    const char* clip;
};

// Keys 8, 9, 10 and 12 are not listed. Entries that compose pictures get data they can draw from,
// and key 6 gets a new sprite at each call because the effect takes that sprite into its clip.
std::vector<KeyCase> everyKey()
{
    return {
        { 1, Value(), "fightstart" }, { 2, Value(1), "roundstart" }, { 3, Value(21010001), "canwu" }, { 4, Value(), "chuangong" },
        { 5, object({ { "equipId", 22010002 }, { "level", 2 } }), "qianghua" },
        { 6, Value(runtime::make<engine::display::Sprite>()), "zhaomu" }, { 7, Value(), "canjuan" },
        { 11, object({ { "face1", 1001 }, { "face2", 1002 }, { "face3", 1003 }, { "count", 5 } }), "xuyuan" },
        { 13, object({ { "any", 1 } }), "getjuanzhou" }, { 14, Value(), "loading" }, { 15, Value(), "yuanbaodrop" },
        { 16, object({ { "equipId", 22010002 } }), "equiphecheng" }, { 17, Value(), "suyixiao" }, { 18, Value(), "shaizi" },
        { 19, Value(), "guanghuan" }, { 20, object({ { "x", 10 }, { "y", 20 } }), "gaodengji" },
        { 21, object({ { "left", 0 } }), "caiquanwin" }, { 22, object({ { "left", 1 } }), "caiquaneven" },
        { 23, object({ { "left", 2 } }), "caiquanlose" }, { 24, Value(), "rendao2" }, { 25, Value(), "hengxian" },
        { 26, Value(), "xiulian" }, { 27, Value(), "ChouZhuEffect" }, { 28, Value(), "jinbidiaoluo" },
    };
}

// Every key loads its files from the pack (strict: none may be missing), builds its clip with its
// settings, and ends once by itself unless it loops; a loop ends only when its set stops it.
TEST_F(EffectBase, EveryKeyLoadsFromThePackPlaysAndEndsOnce)
{
    testing_support::StrictModeScope strict;
    for (const auto& [key, data, clip] : everyKey()) {
        SCOPED_TRACE("key " + std::to_string(key));
        // Each key runs at index 0 of its own set, so a report left from the previous key would
        // end the wait below at once and pass for this one's.
        reports.clear();
        auto set = loaded({ entry(key, data) });
        // The set hands out a weak handle. Locking it keeps the effect alive here, so its clip can
        // still be inspected after the effect has ended.
        runtime::Ref<Effect> effect = set->effectAt(0).lock();
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->effectKey(), key);
        EXPECT_EQ(effect->effectName(), clip);
        set->startByIndex(0);
        ASSERT_TRUE(effect->mc) << "no clip";
        EXPECT_EQ(effect->mc->frameRate, effect->frameRate());
        EXPECT_DOUBLE_EQ(effect->mc->x(), effect->positionX());
        EXPECT_DOUBLE_EQ(effect->mc->scaleY(), effect->mcScaleY());
        EXPECT_EQ(effect->mc->parent(), layer.get());
        const bool loops = key == 17 || key == 19 || key == 20;
        // The result is ignored on purpose: for a looping key running out the 360 steps is the
        // expected outcome, and for the others a missing report fails the comparison below.
        stepUntil([&] { return !reports.empty(); }, 60 * 6);
        if (loops) {
            EXPECT_TRUE(reports.empty());
            // The report comes before stop returns, so looping and ending keys share the checks
            // that follow.
            set->stop(0);
        }
        EXPECT_EQ(reports, std::vector<int32_t> { 0 });
        EXPECT_FALSE(effect->mc);
        // Clearing after the end must not report a second time. The layer is counted only now
        // because key 6 leaves its background there until the clear.
        set->clear();
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_EQ(layer->numChildren(), 0) << "left on the layer";
    }
}

// The settings table read at two stage sizes: scales, positions, rates and loops follow the stage.
TEST_F(EffectBase, SettingsFollowTheStageOfEachStart)
{
    // The last field tells whether the effect has a background image before it is started.
    struct Row {
        int key;
        double scaleX, scaleY, x, y;
        int rate;
        bool loop, shade;
    };
    auto check = [&](const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE("key " + std::to_string(row.key));
            // Nothing is loaded or started, so these settings must be available from the entry
            // alone. The same x and y go to each key, but only key 20 is expected to stand on
            // them, at 10, 20.
            auto set = makeSet({ entry(row.key, object({ { "x", 10 }, { "y", 20 } })) });
            runtime::Ref<Effect> effect = set->effectAt(0).lock();
            EXPECT_NEAR(effect->mcScaleX(), row.scaleX, 1e-9);
            EXPECT_NEAR(effect->mcScaleY(), row.scaleY, 1e-9);
            EXPECT_NEAR(effect->positionX(), row.x, 1e-9);
            EXPECT_NEAR(effect->positionY(), row.y, 1e-9);
            EXPECT_EQ(effect->frameRate(), row.rate);
            EXPECT_EQ(effect->loop(), row.loop);
            EXPECT_EQ(effect->backgroundImage() != nullptr, row.shade);
            set->clear();
        }
    };
    // Here the middle of the stage is 320, 480. Key 6 stands 100 above it and key 24 is 15 to its
    // right, while 17, 19 and 25 have fixed places near the corner.
    check({
        { 1, 1, 1, 320, 480, 12, false, false },
        { 6, 1, 1, 320, 380, 12, false, true },
        { 11, 1, 1, 320, 480, 6, false, false },
        { 17, 1, 1, 53, 53, 12, true, false },
        { 19, 0.5, 0.5, 50, 50, 12, true, false },
        { 20, 1, 1, 10, 20, 12, true, false },
        { 21, 1, 1, 320, 480, 6, false, true },
        { 24, 1, 1, 335, 125, 12, false, false },
        { 25, 0.6, 1, 50, 50, 12, false, false },
        { 28, 1, 1, 320, 480, 8, false, false },
    });
    // A wide stage: width ratio 2, height ratio 1.
    Constants::setStageWidth(1280);
    Constants::StageHeight = 960;
    // The ratios derive from the stage size, so they are refreshed after both sides are set and
    // before new effects are made.
    Constants::refreshRatioScreen();
    // Centred effects move to x 640, and key 24 to 640 + 15 = 655. Keys 1 and 4 scale by 2 on both
    // axes although the height ratio is 1, which keeps their proportions; key 6 moves but keeps
    // scale 1, and 19 and 25 do not change.
    check({
        { 1, 2, 2, 640, 480, 12, false, false },
        { 4, 2, 2, 640, 480, 12, false, true },
        { 6, 1, 1, 640, 380, 12, false, true },
        { 19, 0.5, 0.5, 50, 50, 12, true, false },
        { 24, 1, 1, 655, 125, 12, false, false },
        { 25, 0.6, 1, 50, 50, 12, false, false },
    });
}

// The texture a one-picture replacement shows, "" when its sprite is empty.
std::string shown(const runtime::Ref<engine::display::DisplayObject>& object)
{
    // Tells only whether the first child is an Image, not which texture it has. A null object,
    // another type, an empty sprite and a first child of another kind all give "".
    auto sprite = std::dynamic_pointer_cast<engine::display::Sprite>(object);
    if (!sprite || sprite->numChildren() == 0)
        return "";
    auto image = std::dynamic_pointer_cast<engine::display::Image>(sprite->getChildAt(0));
    return image ? "image" : "";
}

TEST_F(EffectBase, HandsFollowTheOutcomeAndRocksAreMirrored)
{
    struct Row {
        int key, left;
        const char* leftName;
        const char* rightName;
        std::vector<std::string> mirrored;
    };
    // The data picks the left hand (0 scissors, 1 rock, -1 paper) and the key picks the right one
    // to suit the outcome: 21 lets the left win, 22 ties, 23 lets it lose. So key 23 with left 0
    // needs rock on the right. A side showing rock is the one mirrored, hence both sides for key
    // 22 with left 1.
    for (const auto& row : std::vector<Row> {
             { 21, 0, "scissors", "paper", {} },
             { 22, 0, "scissors", "scissors", {} },
             { 23, 0, "scissors", "rock", { "right" } },
             { 22, 1, "rock", "rock", { "left", "right" } },
             { 21, 1, "rock", "scissors", { "left" } },
             { 23, -1, "paper", "scissors", {} },
         }) {
        SCOPED_TRACE(std::to_string(row.key) + " left " + std::to_string(row.left));
        auto set = loaded({ entry(row.key, object({ { "left", row.left } })) });
        auto hands = std::dynamic_pointer_cast<lumo::skills::effects::uieffects::EffectCaiQuan>(set->effectAt(0).lock());
        ASSERT_TRUE(hands);
        // The effect is never started here: once the files are in, the replacements can be built
        // straight from the data.
        auto pictures = hands->replaceObj();
        EXPECT_EQ(hands->leftTextName(), row.leftName);
        EXPECT_EQ(hands->rightTextName(), row.rightName);
        EXPECT_EQ(shown(pictures["left"]), "image");
        EXPECT_EQ(shown(pictures["right"]), "image");
        std::vector<std::string> names;
        // A horizontal scale of -1 flips the picture. The names are compared in order, left before
        // right.
        for (const auto& scale : hands->scaleObj()) {
            names.push_back(scale.name);
            EXPECT_EQ(scale.value.scaleX, -1);
        }
        EXPECT_EQ(names, row.mirrored);
        set->clear();
    }
}

TEST_F(EffectBase, ComposedPicturesFollowTheirData)
{
    // Strengthening: the digit of the levels gained, the badge by level, shifted for level 1.
    for (int level : { 1, 3 }) {
        auto set = loaded({ entry(5, object({ { "equipId", 22010002 }, { "level", level } })) });
        auto pictures = set->effectAt(0).lock()->replaceObj();
        EXPECT_EQ(shown(pictures["shuzi"]), "image");
        EXPECT_EQ(shown(pictures["zb"]), "image");
        auto badge = std::dynamic_pointer_cast<engine::display::Sprite>(pictures["q002"]);
        ASSERT_EQ(badge->numChildren(), 1);
        // The shift is multiplied by the width ratio, so at ratio 1 the level 1 badge stands at x
        // 15; the level 3 badge stays at 0.
        EXPECT_DOUBLE_EQ(badge->getChildAt(0)->x(), level == 1 ? 15 * Constants::RationScreenWidth : 0);
        EXPECT_EQ(badge->getChildAt(0)->width(), 120) << "the wide badge texture, success or critical";
        set->clear();
    }
    // Round digit: an index outside 0 to 2 and no number leave the element empty or count as 0.
    for (auto [data, drawn] : std::vector<std::pair<Value, bool>> { { Value(2), true }, { Value(5), false },
             { Value("x"), true }, { Value(-1), false } }) {
        auto set = loaded({ entry(2, data) });
        EXPECT_EQ(shown(set->effectAt(0).lock()->replaceObj()["yi"]) == "image", drawn) << data.toString();
        set->clear();
    }
    // Merge: the icon stands on the origin.
    auto merge = loaded({ entry(16, object({ { "equipId", 22010002 } })) });
    // With y equal to minus its height, the icon's lower edge lies on the sprite's origin: a
    // picture 80 high would stand at y -80.
    auto icon = std::dynamic_pointer_cast<engine::display::Sprite>(merge->effectAt(0).lock()->replaceObj()["zb"]);
    ASSERT_EQ(icon->numChildren(), 1);
    EXPECT_DOUBLE_EQ(icon->getChildAt(0)->y(), -icon->getChildAt(0)->height());
    merge->clear();
    // Data without numbers reads 0 and draws empty elements, never fails.
    auto bare = loaded({ entry(5), entry(11, Value("nonsense")), entry(16, Value::newArray()) });
    for (int i = 0; i < 3; ++i)
        bare->startByIndex(i);
    EXPECT_TRUE(bare->effectAt(0).lock()->mc);
    bare->clear();
}

TEST_F(EffectBase, RecruitBackgroundFadesAndStaysUntilTheSetIsCleared)
{
    auto card = runtime::make<engine::display::Sprite>();
    // The caller's own sprite is the data; starting the effect gives it a parent inside the clip.
    auto set = loaded({ entry(6, Value(card)) });
    auto recruit = std::dynamic_pointer_cast<lumo::skills::effects::uieffects::EffectZhaoMu>(set->effectAt(0).lock());
    set->startByIndex(0);
    ASSERT_TRUE(recruit->background());
    // Held here so that its alpha and parent can still be read after the effect has ended and
    // after the set is cleared.
    auto background = recruit->background();
    // One place above the shade, so the background covers it.
    EXPECT_EQ(layer->getChildIndex(background.get()), layer->getChildIndex(recruit->backgroundImage().get()) + 1);
    EXPECT_TRUE(card->parent()) << "the card is drawn in the clip";
    ASSERT_TRUE(stepUntil([&] { return !reports.empty(); }, 60 * 4));
    // Faded out but still a child of the layer: the end of the effect does not remove it, the
    // clear below does.
    EXPECT_EQ(background->alpha(), 0);
    EXPECT_EQ(background->parent(), layer.get());
    set->clear();
    EXPECT_FALSE(background->parent());
    EXPECT_EQ(layer->numChildren(), 0);
}

// The composing effects side by side, each held on its second frame: a contact sheet of the
// pictures they build from their data.
TEST_F(EffectBase, ComposedPicturesOnAFixedFrame)
{
    auto card = runtime::make<engine::display::Quad>(100, 140, 0x3060A0);
    const std::vector<Value> entries {
        entry(5, object({ { "equipId", 22010002 }, { "level", 1 } })),
        entry(5, object({ { "equipId", 22010002 }, { "level", 3 } })),
        entry(11, object({ { "face1", 1001 }, { "face2", 1002 }, { "face3", 1003 }, { "count", 5 } })),
        entry(6, Value(card)),
        entry(2, Value(1)),
        entry(3, Value(21010001)),
        entry(16, object({ { "equipId", 22010002 } })),
        entry(21, object({ { "left", 0 } })),
        entry(22, object({ { "left", 1 } })),
        entry(23, object({ { "left", 2 } })),
    };
    std::vector<runtime::Ref<Set>> sets;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Each set draws on a sprite of its own at quarter size, four to a row in cells of 160 by
        // 240, which holds a 640 by 960 stage. Entry 5 lands in column 1 of row 1, at 160, 240.
        auto sheet = runtime::make<engine::display::Sprite>();
        sheet->setScaleX(0.25);
        sheet->setScaleY(0.25);
        sheet->setX(160.0 * static_cast<double>(i % 4));
        sheet->setY(240.0 * static_cast<double>(i / 4));
        engine->stage()->addChild(sheet);
        // Made directly, since the fixture's helper would put each set on the shared layer.
        auto set = runtime::make<Set>(runtime::ValueArray { entries[i] }, sheet);
        bool ready = false;
        set->loadRes([&ready] { ready = true; });
        ASSERT_TRUE(stepUntil([&] { return ready; }, 2000, true)) << i;
        set->startByIndex(0);
        // Loading the later sets steps the loop while the earlier ones are already on stage.
        // Stopping the clip keeps the picture independent of how many steps those loads take.
        set->effectAt(0).lock()->gotoAndStop(2);
        sets.push_back(set);
    }
    // An empty string means no difference. The sets are cleared only after the comparison, as
    // clearing takes their pictures away.
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "effects", "lumo/golden/fight_screens"), "");
    for (auto& set : sets)
        set->clear();
}

// An effect without its clip data (or started before the load) ends on the next frame with one
// report, never inside start(), so an owner restarting it from the report cannot recurse.
TEST_F(EffectBase, WithoutClipDataEndsNextFrameWithOneReport)
{
    auto set = makeSet({ entry(4) });
    int restarts = 0;
    // Restarts on the first and second report and lets the third pass, so three reports are due in
    // all.
    onReport = [&](int32_t index) {
        if (++restarts < 3)
            set->startByIndex(index);
    };
    set->startByIndex(0);
    EXPECT_TRUE(reports.empty()) << "reported inside start";
    // The effect counts as running while its end is pending, even though it has no clip.
    EXPECT_TRUE(set->isRunning(0));
    // One report per step: each restart made inside a report ends on the following step, not in
    // the same one. The three extra steps further down show that nothing is still pending.
    step(1, true);
    EXPECT_EQ(reports, std::vector<int32_t> { 0 });
    step(1, true);
    step(1, true);
    EXPECT_EQ(reports, (std::vector<int32_t> { 0, 0, 0 }));
    step(3, true);
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(EffectBase, ARestartAfterTheClipEndedPlaysFromItsFirstFrameWithoutShade)
{
    auto set = loaded({ entry(4) });
    // Kept beside the strong reference to see at the end whether the set has released the effect.
    // The strong one must be dropped before that check, or it would keep the effect alive by
    // itself.
    runtime::WeakRef<Effect> handle = set->effectAt(0);
    runtime::Ref<Effect> effect = handle.lock();
    set->startByIndex(0);
    EXPECT_EQ(effect->backgroundImage()->parent(), layer.get());
    ASSERT_TRUE(stepUntil([&] { return !reports.empty(); }, 60 * 3));
    // The shade goes with the first end and the restart does not bring it back, which is why the
    // layer then holds a single child.
    EXPECT_FALSE(effect->backgroundImage());
    set->startByIndex(0);
    ASSERT_TRUE(effect->mc);
    EXPECT_EQ(effect->mc->currentFrame(), 1);
    EXPECT_EQ(layer->numChildren(), 1) << "the clip only";
    effect->gotoAndStop(3);
    EXPECT_EQ(effect->mc->currentFrame(), 3);
    effect = nullptr;
    set->clear();
    EXPECT_FALSE(handle.lock()) << "the set let its effect go";
}

// The fight page's list: shared files are queued once, in effect order.
TEST_F(EffectSet, QueuesEachAddressOnceInEffectOrder)
{
    auto set = makeSet({ entry(1), entry(2, 0), entry(2, 1), entry(2, 2) });
    // The queue is read before the loop is stepped, so no file has to arrive.
    set->loadRes([] { });
    std::vector<std::string> queue;
    for (const auto& item : set->battleRes()->items())
        queue.push_back(item->resUrl);
    const std::string f = "resources/effects/uieffects/";
    // Four entries give six addresses: two for key 1, then four shared by the three entries of key
    // 2.
    EXPECT_EQ(queue, (std::vector<std::string> { f + "fightstart.ctf", f + "fightstart-clipData.xml", f + "roundstart.ctf",
                         f + "roundstart-clipData.xml", f + "roundnum.ctf", f + "roundnum.xml" }));
    set->clear();
}

TEST_F(EffectSet, StartsByKeyAtTheLowestIndexAndRestartsAfterTheReport)
{
    auto set = loaded({ entry(1), entry(2, 0), entry(2, 1), entry(2, 2) });
    set->startByEffectKey(2);
    EXPECT_TRUE(set->isRunning(1));
    EXPECT_FALSE(set->isRunning(2));
    EXPECT_FALSE(set->isRunning(3));
    // Lets the first clip run on, so that a restart from frame 1 can be told from a clip that
    // simply continued.
    step(5);
    auto first = set->effectAt(1).lock()->mc;
    // Runs inside the startByIndex call below: the running effect is ended and reported first, and
    // only then is the new clip built.
    onReport = [&](int32_t) { EXPECT_FALSE(set->effectAt(1).lock()->mc) << "the report comes before the new start"; };
    set->startByIndex(1);
    EXPECT_EQ(reports, std::vector<int32_t> { 1 });
    ASSERT_TRUE(set->effectAt(1).lock()->mc);
    EXPECT_NE(set->effectAt(1).lock()->mc, first);
    EXPECT_EQ(set->effectAt(1).lock()->mc->currentFrame(), 1);
    // No entry has key 9, and indexes 4 and -1 lie outside 0 to 3. Such calls are ignored without
    // a report.
    set->startByEffectKey(9);
    set->startByIndex(4);
    set->startByIndex(-1);
    EXPECT_EQ(reports.size(), 1u);
    set->clear();
}

TEST_F(EffectSet, ReportsEachRunningEffectInIndexOrder)
{
    auto set = loaded({ entry(17), entry(19), entry(14), entry(20, object({ { "x", 1 } })) });
    set->startByIndex(1);
    set->startByIndex(3);
    // Indexes 0 and 2 were never started, so they are passed over.
    set->stopAll();
    EXPECT_EQ(reports, (std::vector<int32_t> { 1, 3 }));
    set->stop(1);
    EXPECT_EQ(reports.size(), 2u) << "not running";
    // Started as 3, 0, 1 but reported below as 0, 1, 3: the order follows the index, not the
    // start.
    for (int i : { 3, 0, 1 })
        set->startByIndex(i);
    reports.clear();
    set->clear();
    EXPECT_EQ(reports, (std::vector<int32_t> { 0, 1, 3 }));
    EXPECT_EQ(layer->numChildren(), 0);
    // Spent: every call is ignored.
    set->clear();
    set->startByIndex(0);
    set->stopAll();
    bool ready = false;
    set->loadRes([&] { ready = true; });
    // Gives a deferred callback or report the chance to appear; a spent set must stay silent on
    // later steps too.
    step(3, true);
    EXPECT_FALSE(ready);
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(layer->numChildren(), 0);
}

// The loading indicator restarts its effect from every report: stopAll restarts it, clear()
// refuses the restart and leaves nothing playing.
TEST_F(EffectSet, ARestartFromTheReportDuringClearIsRefused)
{
    auto set = loaded({ entry(14), entry(17) });
    onReport = [&](int32_t index) { set->startByIndex(index); };
    set->startByIndex(0);
    set->startByIndex(1);
    // Each effect is reported once although its handler starts it again at once, so a restart made
    // during the sweep is not stopped by that same sweep.
    set->stopAll();
    EXPECT_EQ(reports, (std::vector<int32_t> { 0, 1 }));
    EXPECT_TRUE(set->isRunning(0));
    set->clear();
    // The clear adds one more 0 and 1. The handler asks for a restart both times and is refused,
    // otherwise the count would go on growing.
    EXPECT_EQ(reports, (std::vector<int32_t> { 0, 1, 0, 1 }));
    EXPECT_TRUE(set->isSpent());
    EXPECT_EQ(layer->numChildren(), 0);
    step(30, true);
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(EffectSet, AClearFromTheReportEndsTheOuterClear)
{
    auto set = loaded({ entry(17), entry(19) });
    set->startByIndex(0);
    set->startByIndex(1);
    // The outer clear reports 0, whose handler clears again and so reports 1 from within. When
    // control returns to the outer clear, nothing may be left for it to report.
    onReport = [&](int32_t) { set->clear(); };
    set->clear();
    EXPECT_EQ(reports, (std::vector<int32_t> { 0, 1 })) << "the inner clear reports the second effect once";
    EXPECT_TRUE(set->isSpent());
    EXPECT_EQ(layer->numChildren(), 0);
}

// Entries without an effect class (crew creation's key 12) keep their position and end next frame.
TEST_F(EffectSet, AnEntryWithoutAnEffectKeepsItsPlace)
{
    // Keys 12 and 99 and the bare number have no effect to load, yet the set still becomes ready
    // and all four positions stay in use.
    auto set = loaded({ entry(12), entry(99), entry(14), Value(3) });
    EXPECT_EQ(set->effectKeyAt(0), 12);
    EXPECT_EQ(set->effectKeyAt(2), 14);
    set->startByIndex(0);
    set->startByIndex(3);
    EXPECT_TRUE(reports.empty());
    step(1, true);
    EXPECT_EQ(reports, (std::vector<int32_t> { 0, 3 }));
    // Key 14 is still found at index 2, so the entries before it were not dropped from the list.
    set->startByIndex(2);
    EXPECT_TRUE(set->effectAt(2).lock()->mc);
    set->clear();
}

TEST_F(EffectSet, AnEmptyListIsReadyInsideLoadRes)
{
    auto set = makeSet({});
    bool ready = false;
    // With nothing to load the callback runs before loadRes returns, so a caller needs its own
    // state in place before the call.
    set->loadRes([&] { ready = true; });
    EXPECT_TRUE(ready);
    set->stopAll();
    set->clear();
    EXPECT_TRUE(set->isSpent());
}

}

// The training pane starts its line when its first circle ends, which may come before the
// line's own files are in: that start waits for them instead of drawing nothing and ending.
TEST_F(EffectSet, AHolderStartedBeforeItsFilesAreInPlaysOnceTheyAre)
{
    lumo::ui::displays::qiyu::tanbao::EffectHolder holder(layer.get());
    bool loaded = false;
    // The callback stops the effect as soon as the files are in. That must not cancel the start
    // already waiting: the effect is expected to be running once the load is over.
    holder.play(25, Value(), layer, [&] {
        loaded = true;
        holder.set()->stop(0);
    });
    // Asked for while the files are still loading, so the holder has to remember it and start
    // later.
    holder.start();
    ASSERT_TRUE(holder.set());
    EXPECT_FALSE(holder.set()->isRunning(0)) << "started before its files were in";
    ASSERT_TRUE(stepUntil([&] { return loaded; }, 2000, true)) << "never loaded";
    EXPECT_TRUE(holder.set()->isRunning(0));
    // A clip without its files ends after one step, so three steps are enough to tell real playing
    // from that.
    step(3, true);
    EXPECT_TRUE(holder.set()->isRunning(0)) << "ended at once, as a clip without its files does";
    EXPECT_TRUE(reports.empty());
}

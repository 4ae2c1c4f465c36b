// The skill details: mode buttons, attribute and bonus lines, engraving slots by level and
// entry, slot taps, refreshes and the registration the managers refresh through.

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/taben/TaBenSelectPopWindow.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/displays/skill/SkillTestBase.h"
#include "toolkit/controls/ScrollContainer.h"

using lumo::common::Constants;
using lumo::ui::displays::skill::SkillInfoPanel;
using runtime::Value;

namespace {

// Each test builds a panel from a JSON skill with panel(), then reads its widgets, the slot states
// from states(), the notices on view or the messages sent. The fleet level, the stored bag, the
// GlobalVars::setting switches and Constants::currentSkillInfoPanel are shared outside the panel,
// so a test sets the ones it depends on before the panel is made. Loops close each panel and run
// two frames before the next case. Where a tap leads to another page, the page change is waited
// for and not read at once.
class SkillInfoPanelTest : public skill_test::SkillTestBase {
protected:
    // The defaults describe the plainest opening: mode 0, no training bonus, the player's own
    // skill and engraving slots allowed. A test names only the arguments it varies.
    runtime::Ref<SkillInfoPanel> panel(const std::string& json, int32_t mode = 0, Value biguan = Value::null(),
        bool isMe = true, bool showTaBen = true)
    {
        return show(runtime::make<SkillInfoPanel>(skill(json), mode, "技能信息", biguan, isMe, showTaBen));
    }
    // Reads one number for each slot, in slot order: 0 is open and empty, 1 is locked, 2 holds an
    // entry. A panel that drew no slots gives an empty list.
    static std::vector<int> states(const SkillInfoPanel& p)
    {
        std::vector<int> out;
        for (size_t i = 0; i < p.slotCount(); ++i)
            out.push_back(p.slots()[i].state);
        return out;
    }
};

}

TEST_F(SkillInfoPanelTest, ModesChooseTheButtonsAndWhoMaySeeThem)
{
    // The column second says whether a second button exists at all, while shown is about the first
    // button's visibility. A null golden skips the picture.
    struct Case {
        int32_t mode;
        bool isMe;
        bool second;
        bool shown;
        bool centred;
        const char* golden = nullptr;
    } cases[] = {
        { 0, true, true, true, false },
        { 3, true, true, true, false },
        { 3, false, true, false, false },
        // A skill just gained: one accept button.
        { 100, true, false, true, true, "skill_info_gained" },
        { 101, false, false, true, true },
    };
    for (const auto& c : cases) {
        auto p = panel(R"({"uid": "s1", "itemid": 21010001, "level": 1})", c.mode, Value::null(), c.isMe);
        // The first button is made in each mode here. Mode 3 on another player's skill only hides
        // it, so existence and visibility are checked apart.
        ASSERT_TRUE(p->firstButton()) << c.mode;
        EXPECT_EQ(p->secondButton() != nullptr, c.second) << c.mode;
        EXPECT_EQ(p->firstButton()->visible(), c.shown) << c.mode << " " << c.isMe;
        if (c.centred) {
            frames(2);
            // The button is centred when its middle falls on half the content width, give or take
            // 1. With x 100 and width 80 the middle is 140, which suits a content 280 wide.
            double middle = p->firstButton()->x() + p->firstButton()->width() / 2;
            EXPECT_NEAR(middle, p->content()->width() / 2, 1) << c.mode << " x " << p->firstButton()->x() << " w "
                                                               << p->firstButton()->width();
        }
        if (c.golden)
            expectGolden(c.golden);
        p->closeWindow();
        frames(2);
    }
}

TEST_F(SkillInfoPanelTest, TheAttributeLineFollowsTheSkillKindAndLevel)
{
    // The number depends on the skill's level, and a space stands only before the percent sign,
    // not before the attack names. Skill 21010003 reads 5 at level 1 in the bag's rows and 9 here
    // at level 3, which fits 2 more for each level: 5 + 2 * 2.
    struct Case {
        const char* skill;
        const char* text;
        bool icon;
    } cases[] = {
        { R"({"itemid": 21010001, "level": 1})", "120单体攻击", true },
        { R"({"itemid": 21010002, "level": 2})", "85群体攻击", true },
        { R"({"itemid": 21010003, "level": 3})", "(全体)9 %", true },
        // An attribute key outside the four shows no icon.
        { R"({"itemid": 21010004, "level": 1})", "3 %", false },
        // No record: numbers read 0, never NaN.
        { R"({"itemid": 99, "level": 4})", "0单体攻击", true },
    };
    for (const auto& c : cases) {
        auto p = panel(c.skill, 101);
        // The label is asserted before its text is read, because the next lines dereference it.
        ASSERT_TRUE(p->attrLabel());
        EXPECT_EQ(p->attrLabel()->text(), c.text);
        // Only the presence of an icon is compared, so a wrong picture on the right line would
        // pass here.
        EXPECT_EQ(p->attrLabel()->icon() != nullptr, c.icon) << c.text;
        p->closeWindow();
        frames(2);
    }
}

TEST_F(SkillInfoPanelTest, WorthAndTrainingLinesShowOnlyWithTheirValues)
{
    // A worth of 0 and a null bonus each leave their label unmade, not blank, so the tests look
    // for a missing pointer.
    auto plain = panel(R"({"uid": "s1", "itemid": 21010001, "level": 1, "shenjia": 0})", 101);
    EXPECT_FALSE(plain->priceLabel());
    EXPECT_FALSE(plain->biguanLabel());
    EXPECT_EQ(plain->descText()->text(), "strikes one");
    plain->closeWindow();
    frames(2);

    // The bonus counts the levels above the first: 10.5 + 2 * (3 - 1) = 14.5. The fraction is
    // dropped for the label, which therefore reads 14 and not 15.
    auto bonus = Value(runtime::JSON::parse(R"({"biguan_level": 3, "biguan": {"attrType": "BSK", "base": 10.5, "inc": 2}})"));
    auto rich = panel(R"({"uid": "s1", "itemid": 21010001, "level": 1, "shenjia": 350})", 101, bonus);
    ASSERT_TRUE(rich->priceLabel());
    EXPECT_EQ(rich->priceLabel()->text(), "350");
    ASSERT_TRUE(rich->biguanLabel());
    EXPECT_EQ(rich->biguanLabel()->text(), "14");
    expectGolden("skill_info_crew");
    rich->closeWindow();
    frames(2);

    // A bonus record with training level 0 counts as no training, although its base is 1. This
    // skill has no worth field either.
    auto idle = panel(R"({"itemid": 21010001, "level": 1})", 101,
        Value(runtime::JSON::parse(R"({"biguan_level": 0, "biguan": {"attrType": "BSK", "base": 1, "inc": 1}})")));
    EXPECT_FALSE(idle->biguanLabel());
}

TEST_F(SkillInfoPanelTest, SlotsFollowTheFleetLevelAndTheSkillsEntries)
{
    // The expected states show the level steps: no slots at 19, the first open from 20, the second
    // at 25, and the last two still locked there. The lines are the kind label, a colon and the
    // description.
    struct Case {
        int32_t level;
        const char* tuoBen;
        std::vector<int> states;
        std::vector<std::string> lines;
    } cases[] = {
        { 19, "[]", {}, {} },
        { 20, "[]", { 0, 1, 1, 1 }, {} },
        { 25, "[]", { 0, 0, 1, 1 }, {} },
        // An entry overrides the lock of its slot.
        { 20, R"([{"id": 28010003, "pos": 2}])", { 0, 1, 2, 1 }, { "群伤:all" } },
        // Lines follow the list, not the slots.
        { 25, R"([{"id": 28010002, "pos": 1}, {"id": 28010001, "pos": 0}])", { 2, 2, 1, 1 }, { "攻击:hits", "增强:more" } },
        // Drawing stops at an entry it cannot draw: a slot outside 0 to 3, no id, no record.
        { 25, R"([{"id": 28010001, "pos": 0}, {"id": 28010002, "pos": 7}, {"id": 28010003, "pos": 1}])", { 2, 0, 1, 1 },
            { "增强:more" } },
        { 25, R"([{"pos": 0}, {"id": 28010001, "pos": 1}])", { 0, 0, 1, 1 }, {} },
        { 25, R"([3, {"id": 99, "pos": 1}])", { 0, 0, 1, 1 }, {} },
        // Grade and kind outside the tables: no background, no badge, no label.
        { 25, R"([{"id": 28010004, "pos": 0}])", { 2, 0, 1, 1 }, { "odd" } },
    };
    for (const auto& c : cases) {
        // The level has to be set before the panel is made, since the slots are read straight
        // after.
        setLevel(c.level);
        auto p = panel(std::string(R"({"uid": "s1", "itemid": 21010001, "level": 1, "tuoBen": )") + c.tuoBen + "}");
        // In the case with pos 7, the first entry fills slot 0, the second ends the drawing, and
        // the valid third never reaches slot 1, which stays open and empty at 0.
        EXPECT_EQ(states(*p), c.states) << c.level << " " << c.tuoBen;
        EXPECT_EQ(p->descriptionTexts(), c.lines) << c.tuoBen;
        p->closeWindow();
        frames(2);
    }
}

TEST_F(SkillInfoPanelTest, NoSlotsWithoutTheSwitchOrWhenTheOpenerHidesThem)
{
    // The last argument is the opener's choice to hide the slots. It wins even though the skill is
    // the player's own.
    auto hidden = panel(R"({"itemid": 21010001, "level": 1})", 101, Value::null(), true, false);
    EXPECT_EQ(hidden->slotCount(), 0u);
    hidden->updateTabenData(Value(runtime::JSON::parse(R"([{"itemid": 21010001, "tuoBen": []}])")));
    EXPECT_EQ(hidden->slotCount(), 0u);
    hidden->closeWindow();
    frames(2);

    lumo::game::GlobalVars::setting->openXBD = false;
    // Counting from here leaves out whatever the fixture sent earlier, so a difference can only
    // come from the panel.
    size_t before = sent().size();
    auto off = panel(R"({"uid": "s1", "itemid": 21010001, "level": 1})");
    EXPECT_EQ(off->slotCount(), 0u);
    EXPECT_FALSE(Constants::currentSkillInfoPanel) << "never registered";
    settle();
    EXPECT_EQ(sent().size(), before) << "no bag asked for";
}

TEST_F(SkillInfoPanelTest, SlotTapsChooseExplainOrRemove)
{
    // Level 22 lies between the two steps, which gives one slot of each sort to tap: slot 0 open,
    // slot 1 waiting for level 25, slot 2 locked and slot 3 filled by its entry in spite of the
    // lock.
    setLevel(22);
    // The stored bag keeps the panel from asking for one, and it holds no engravings to choose
    // from.
    storeBag(R"({"skills": [], "tuobens": []})");
    auto p = panel(R"({"uid": "s1", "itemid": 21010001, "level": 1, "teamMember": 2, "memberPos": 1,
        "tuoBen": [{"id": 28010001, "pos": 3}]})");
    ASSERT_EQ(states(*p), (std::vector<int> { 0, 1, 1, 2 }));

    tapOn(*p->slots()[1].cell);
    tapOn(*p->slots()[2].cell);
    // The two locked slots explain themselves differently: slot 1 names the level that opens it,
    // slot 2 says it is not available yet.
    EXPECT_EQ(noticeTexts(), (std::vector<std::string> { "需要船队等级25级开启", "暂未开放，敬请期待。" }));

    tapOn(*p->slots()[0].cell);
    ASSERT_EQ(open<lumo::ui::displays::taben::TaBenSelectPopWindow>().size(), 1u);
    // The chooser is taken away by hand, so that it does not lie over the panel when slot 3 is
    // tapped.
    toolkit::core::PopUpManager::removePopUp(open<lumo::ui::displays::taben::TaBenSelectPopWindow>()[0].get(), true);
    frames(2);

    // A filled slot asks before it removes anything, and the request goes out only from the OK of
    // the notice.
    tapOn(*p->slots()[3].cell);
    auto confirm = open<lumo::ui::displays::pop::NoticePopWindow>();
    ASSERT_EQ(confirm.size(), 1u);
    EXPECT_TRUE(sentOf(6, 16).empty()) << "nothing before the confirmation";
    expectGolden("engraving_remove");
    confirm[0]->clickOk();
    // The request finds the engraving by the skill's place in the team, the skill's uid, sent as
    // suid, and the slot number. The values differ from each other, so two swapped fields would
    // show up.
    auto removes = sentOf(6, 16);
    ASSERT_EQ(removes.size(), 1u);
    EXPECT_EQ(removes[0]["teamMember"].toInt32(), 2);
    EXPECT_EQ(removes[0]["memberPos"].toInt32(), 1);
    EXPECT_EQ(removes[0]["suid"].toString(), "s1");
    EXPECT_EQ(removes[0]["pos"].toInt32(), 3);
    EXPECT_TRUE(Constants::currentSkillInfoPanel) << "the panel stays open";
}

TEST_F(SkillInfoPanelTest, AnotherPlayersSkillShowsSlotsThatTakeNoTaps)
{
    // The same taps on the player's own panel would bring a notice from locked slot 1 and the
    // chooser from open slot 0. Here both must stay silent.
    auto p = panel(R"({"itemid": 21010001, "level": 1})", 3, Value::null(), false);
    ASSERT_EQ(p->slotCount(), 4u);
    tapOn(*p->slots()[1].cell);
    tapOn(*p->slots()[0].cell);
    EXPECT_TRUE(noticeTexts().empty());
    EXPECT_TRUE(open<lumo::ui::displays::taben::TaBenSelectPopWindow>().empty());
}

TEST_F(SkillInfoPanelTest, ARefreshRedrawsFromItsOwnSkillOnly)
{
    // Wraps each JSON text through skill(), so the list holds skill records. The plain parsed
    // objects used further down are not such records and are ignored.
    auto list = [](std::initializer_list<const char*> skills) {
        Value out = Value::newArray();
        for (const char* json : skills)
            out.push(Value(skill(json)));
        return out;
    };
    auto p = panel(R"({"uid": "s1", "itemid": 21010001, "level": 1, "tuoBen": [{"id": 28010001, "pos": 0}]})");
    EXPECT_EQ(p->descriptionTexts(), (std::vector<std::string> { "增强:more" }));
    // This skill shares the itemid but has another uid, so the panel must match by uid. Matching
    // by itemid would empty slot 0 here.
    p->updateTabenData(list({ R"({"uid": "s2", "itemid": 21010001, "tuoBen": []})" }));
    EXPECT_EQ(p->descriptionTexts(), (std::vector<std::string> { "增强:more" }));
    p->updateTabenData(list({ R"({"uid": "s1", "itemid": 21010001, "tuoBen": [{"id": 28010002, "pos": 0}]})" }));
    EXPECT_EQ(p->descriptionTexts(), (std::vector<std::string> { "攻击hits" })) << "no colon once refreshed";
    EXPECT_EQ(states(*p), (std::vector<int> { 2, 1, 1, 1 }));
    // Malformed refreshes change nothing; a record without engravings empties the slots.
    p->updateTabenData(Value(3));
    // The last element carries the right uid and a drawable entry, yet it is a bare JSON object,
    // so slot 1 stays locked and slot 0 keeps its engraving.
    p->updateTabenData(runtime::JSON::parse(R"([1, null, {"uid": "s1", "tuoBen": [{"id": 28010001, "pos": 1}]}])"));
    EXPECT_EQ(states(*p), (std::vector<int> { 2, 1, 1, 1 }));
    p->updateTabenData(list({ R"({"uid": "s1", "itemid": 21010001})" }));
    EXPECT_EQ(states(*p), (std::vector<int> { 0, 1, 1, 1 }));
    // The level falls while the panel is open. The refresh then leaves the four drawn slots as
    // they were and does not clear them, even though a new panel at 19 would have none.
    setLevel(19);
    p->updateTabenData(list({ R"({"uid": "s1", "tuoBen": [{"id": 28010002, "pos": 0}]})" }));
    EXPECT_EQ(states(*p), (std::vector<int> { 0, 1, 1, 1 })) << "below level 20 nothing changes";
}

TEST_F(SkillInfoPanelTest, ClosingAPanelClearsOnlyItsOwnRegistration)
{
    // Showing a panel puts it into the single global place, so the second panel pushes out the
    // first while both are open.
    auto older = panel(R"({"uid": "s1", "itemid": 21010001, "level": 1})");
    EXPECT_EQ(Constants::currentSkillInfoPanel.get(), older.get());
    auto newer = panel(R"({"uid": "s2", "itemid": 21010002, "level": 1})");
    EXPECT_EQ(Constants::currentSkillInfoPanel.get(), newer.get()) << "the newest shown replaces the older";
    // The older panel closes after losing its place. It has to compare the registration with
    // itself before clearing it, or the newer panel would miss its refreshes.
    older->closeWindow();
    frames(2);
    EXPECT_EQ(Constants::currentSkillInfoPanel.get(), newer.get()) << "the panel on view keeps its refreshes";
    newer->closeWindow();
    frames(2);
    EXPECT_FALSE(Constants::currentSkillInfoPanel);
}

TEST_F(SkillInfoPanelTest, ButtonsLeadToComprehensionOrTheSkillChoice)
{
    // A reference to the shared manager, so the checks below see what the buttons write into it.
    auto& manager = *center()->skillData;
    auto p = panel(R"({"uid": "s1", "itemid": 21010003, "level": 3, "shenjia": 40, "teamMember": -1, "memberPos": 0})", 0);
    expectGolden("skill_info");
    // The comprehension button fills selectThinkSkill for the next page. The line "(全体)9 %" is
    // stored in two parts: the number with its prefix in attr, the percent sign in skillTypeName.
    tapOn(*p->secondButton());
    EXPECT_EQ(manager.selectThinkSkill["skill_id"].toInt32(), 21010003);
    EXPECT_EQ(manager.selectThinkSkill["attr"].toString(), "(全体)9");
    EXPECT_EQ(manager.selectThinkSkill["skillType"].toString(), "define+");
    EXPECT_EQ(manager.selectThinkSkill["skillTypeName"].toString(), "%");
    EXPECT_EQ(manager.selectThinkSkill["uid"].toString(), "s1");
    EXPECT_EQ(manager.thinkFromPage, "02");
    // The page change takes time, so it is waited for. The panel itself must be gone by then.
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "02010301"; }));
    EXPECT_TRUE(open<SkillInfoPanel>().empty());

    // In mode 3 the first button stores the panel's skill as the current selection before it goes
    // to page 0205.
    auto slot = panel(R"({"uid": "s9", "itemid": 21010001, "level": 1})", 3);
    tapOn(*slot->firstButton());
    ASSERT_TRUE(manager.selectSkill);
    EXPECT_EQ(manager.selectSkill->uid.value_or(""), "s9");
    EXPECT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "0205"; }));

    // The uid differs from the earlier s9, so a selection written by mistake would be noticed.
    auto bag = panel(R"({"uid": "s8", "itemid": 21010001, "level": 1})", 0);
    tapOn(*bag->firstButton());
    EXPECT_EQ(manager.selectSkill->uid.value_or(""), "s9") << "mode 0 only closes";
    EXPECT_TRUE(open<SkillInfoPanel>().empty());
}

TEST_F(SkillInfoPanelTest, APanelWithoutAStoredBagAsksForItOnce)
{
    // An empty Value takes the place of the stored bag, which is the state the panel must answer
    // with a request.
    center()->saveClintData("SkillBagData", Value());
    auto p = panel(R"({"itemid": 21010001, "level": 1})", 100);
    EXPECT_EQ(sentOf(6, 1).size(), 1u);
    p->closeWindow();
    storeBag(R"({"skills": []})");
    panel(R"({"itemid": 21010001, "level": 1})", 100);
    // The count covers the whole test, so 1 here means the second panel sent nothing once a bag
    // was stored.
    EXPECT_EQ(sentOf(6, 1).size(), 1u);
    // A panel made without a skill draws an empty one.
    show(runtime::make<SkillInfoPanel>(nullptr, 0));
}

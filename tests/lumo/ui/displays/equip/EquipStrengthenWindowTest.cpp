// The strengthen window "02010201" and its result page "02010202": the numbers they show, the
// level cap, silver and unpriced pieces, the automatic run's start by VIP, and one request at
// a time; where the rows stand.

#include "EquipDialogTest.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/equip/EquipStrengthResultPage.h"
#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"

using lumo::ui::displays::equip::EquipStrengthResultPage;
using lumo::ui::displays::equip::EquipStrengthSheet;
using lumo::ui::displays::equip::EquipStrengthenWindow;
using runtime::Value;

namespace {

// A grade-B weapon (4.5 times the base cost, base 5 per level; 3 attack per level).
std::string record(int32_t level, int32_t apt = 3, int32_t equipId = 22010005)
{
    // The attribute follows the level: 60 at level 1 and 3 more per level, so record(5) carries 60
    // + 3 * 4 = 72. The defaults give the priced grade-B weapon, and other grades or item ids are
    // passed in to leave the price table.
    return R"({"equip_id": )" + std::to_string(equipId) + R"(, "level": )" + std::to_string(level) + R"(, "attr": )"
        + std::to_string(60 + 3 * (level - 1)) + R"(, "apt": )" + std::to_string(apt)
        + R"(, "attrType": "attack", "teamMember": 1, "memberPos": 0, "uid": "w"})";
}

// Shared ground for the window and the result page. A test sets the player and the chosen piece
// first and opens the page afterwards, as the numbers and buttons are worked out from that data.
class StrengthSheetTest : public equip_test::EquipDialogTest {
protected:
    // Changes the live player object, so it can also alter what an open page sees. Without a third
    // argument the VIP level goes back to 0.
    void setPlayer(int32_t level, double silver, int32_t vip = 0)
    {
        auto& player = hub()->data()->player;
        player->level = level;
        player->yinbi = silver;
        player->vip = vip;
    }
    template <class Page>
    runtime::Ref<Page> open(const char* code)
    {
        if (!openPage(code))
            return nullptr;
        frames(3);
        return page<Page>();
    }
    // A missing field reads as "?", so a comparison fails with a readable message instead of
    // dereferencing null.
    static std::string text(const EquipStrengthSheet::Handle<engine::text::TextField>& field) { return field ? field->text() : "?"; }
    // A missing button counts as disabled.
    static bool enabled(const EquipStrengthSheet::Handle<lumo::ui::components::VQButton>& button)
    {
        return button && button->isEnabled();
    }
    // Strengthen steps answer with the piece one level up.
    void answerSteps(int32_t level) { server.replyAction(5, 2, R"({"uid": "w", "itemid": 22010005, "strength": )" + std::to_string(level) + R"(, "teamMember": 1})"); }
    void TearDown() override
    {
        // The running automatic job is held in a static member, which outlives the window. Left
        // set, it would carry over into the next test.
        EquipStrengthenWindow::autoStrengthObj = Value::null();
        EquipDialogTest::TearDown();
    }
};

// The two empty classes only give the tests of each page a suite name of their own.
class EquipStrengthenWindowTest : public StrengthSheetTest {};
class EquipStrengthResultPageTest : public StrengthSheetTest {};

}

TEST_F(EquipStrengthenWindowTest, ShowsTheNextLevelAndItsCostWithItsFraction)
{
    setPlayer(20, 1000);
    selectEquip() = runtime::JSON::parse(record(1));
    auto w = open<EquipStrengthenWindow>("02010201");
    ASSERT_TRUE(w && w->price());
    EXPECT_EQ(text(w->preview().attrLeft), "60");
    EXPECT_EQ(text(w->preview().attrRight), "63");
    EXPECT_EQ(text(w->preview().levelLeft), "1");
    EXPECT_EQ(text(w->preview().levelRight), "2");
    // The cost is base 5 times the level times 4.5 for grade B, so level 1 gives 22.5. The label
    // keeps the fraction.
    EXPECT_EQ(w->price()->text(), "22.5");
    EXPECT_TRUE(enabled(w->strengthButton()));
}

TEST_F(EquipStrengthenWindowTest, TheCapSilverAndUnpricedPiecesDisableBothButtons)
{
    struct Case {
        const char* what;
        int32_t playerLevel;
        double silver;
        std::string piece;
        bool enabled;
        const char* price;
    };
    // The cap is three times the player's level: player 10 may strengthen a piece at 29 but not at
    // 30, and player 11 stops at 33. Silver is compared with the cost cut to a whole number, so 22
    // is enough for 22.5 and 21 is not. An unpriced piece shows an empty price, while a capped one
    // still shows its cost.
    const Case cases[] = {
        { "below the cap", 10, 10000, record(29), true, "652.5" },
        { "at the cap", 10, 10000, record(30), false, "675" },
        { "past the cap", 11, 10000, record(34), false, "765" },
        { "silver at the truncated cost", 20, 22, record(1), true, "22.5" },
        { "a unit less", 20, 21, record(1), false, "22.5" },
        { "a grade past the table", 20, 10000, record(1, 7), false, "" },
        { "a kind past the table", 20, 10000, record(1, 3, 22050001), false, "" },
        { "a level the table does not price", 40, 1e9, record(61), false, "" },
    };
    for (const auto& c : cases) {
        setPlayer(c.playerLevel, c.silver);
        selectEquip() = runtime::JSON::parse(c.piece);
        // Going to page "01" in between makes the window open again for each case, so it takes up
        // the new player and piece.
        ASSERT_TRUE(openPage("01"));
        auto w = open<EquipStrengthenWindow>("02010201");
        ASSERT_TRUE(w) << c.what;
        EXPECT_EQ(enabled(w->strengthButton()), c.enabled) << c.what;
        EXPECT_EQ(enabled(w->autoButton()), c.enabled) << c.what;
        EXPECT_EQ(w->price()->text(), c.price) << c.what;
        // Only the case "at the cap" has player level 10 and disabled buttons, so the picture is
        // compared once.
        if (c.playerLevel == 10 && !c.enabled)
            expectPageGolden("strengthen_capped");
    }
}

TEST_F(EquipStrengthenWindowTest, AutomaticNeedsVipThreeAndOneTapSendsOneStep)
{
    connect();
    // The reply is prepared before any tap: a step on the level 5 piece is answered with level 6.
    answerSteps(6);
    setPlayer(20, 1e6, 2);
    selectEquip() = runtime::JSON::parse(record(5));
    auto w = open<EquipStrengthenWindow>("02010201");
    ASSERT_TRUE(w);
    // Older banners have to be gone first, because the check after the tap expects the VIP notice
    // to be the only one.
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    tapOn(*w->autoButton());
    EXPECT_EQ(notices(), (std::vector<std::string> { EquipStrengthenWindow::VIP_NOTICE }));
    EXPECT_TRUE(EquipStrengthenWindow::autoStrengthObj.isNull());
    // Leaves a few frames for a message to arrive, so that the empty result means something.
    frames(5);
    EXPECT_TRUE(sent(5, 2).empty());

    // The level is raised on the live player while the window stays open, so the second tap shows
    // that VIP is read at the tap and not when the window opens.
    hub()->data()->player->vip = 3;
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    tapOn(*w->autoButton());
    EXPECT_FALSE(enabled(w->autoButton()));
    // An ASSERT is used because the next line reads a key from this object.
    ASSERT_TRUE(EquipStrengthenWindow::autoStrengthObj.isObject());
    EXPECT_EQ(EquipStrengthenWindow::autoStrengthObj["uid"].toString(), "w");
    ASSERT_TRUE(waitFor([&] { return sent(5, 2).size() == 1; }));
    Value step = sent(5, 2).back();
    EXPECT_EQ(step["teamMember"].toInt32(), 1);
    EXPECT_EQ(step["uid"].toString(), "w");
}

TEST_F(EquipStrengthenWindowTest, OpeningClearsTheLastResult)
{
    setPlayer(20, 1000);
    selectEquip() = runtime::JSON::parse(record(1));
    // Leaves behind a result at level 4 for the same uid, as an earlier strengthening would.
    hub()->data()->equipData->strengthResult = piece(R"({"uid": "w", "itemid": 22010005, "strength": 4})");
    auto w = open<EquipStrengthenWindow>("02010201");
    ASSERT_TRUE(w);
    EXPECT_FALSE(hub()->data()->equipData->strengthResult);
    // The badge shows level 1 from the chosen piece, not level 4 from the result that was dropped.
    EXPECT_EQ(w->badge(), 1);
}

TEST_F(EquipStrengthResultPageTest, SeveralLevelsGainedAddOneStepEachAndThePreviewAddsOne)
{
    setPlayer(20, 1000);
    // The chosen piece holds the state before (level 2, attack 63) and the result only the level
    // reached, 5. The three levels gained add 3 each, which makes 72, and the preview adds one
    // more step for 75 at level 6.
    selectEquip() = runtime::JSON::parse(record(2));
    hub()->data()->equipData->strengthResult = piece(R"({"uid": "w", "itemid": 22010005, "strength": 5})");
    auto p = open<EquipStrengthResultPage>("02010202");
    ASSERT_TRUE(p);
    EXPECT_EQ(text(p->result().attrLeft), "63");
    EXPECT_EQ(text(p->result().attrRight), "72");
    EXPECT_EQ(text(p->result().levelLeft), "2");
    EXPECT_EQ(text(p->result().levelRight), "5");
    EXPECT_EQ(text(p->preview().attrLeft), "72");
    EXPECT_EQ(text(p->preview().attrRight), "75");
    EXPECT_EQ(text(p->preview().levelRight), "6");
    // The price belongs to the level reached: 5 * 5 * 4.5 = 112.5.
    EXPECT_EQ(p->price()->text(), "112.5");
    EXPECT_EQ(p->badge(), 5);
}

TEST_F(EquipStrengthResultPageTest, CapAndSilverDisableAndGradeZeroCostsNothing)
{
    struct Case {
        const char* what;
        int32_t playerLevel, grade, reached;
        double silver;
        bool enabled;
    };
    // Player level 10 again puts the cap at 30, and the large silver sum keeps the cost out of
    // those cases. Grade 4 at level 5 costs 75, so 75 is enough and 74 is not. Grade 0 is free, so
    // the button works even with no silver.
    const Case cases[] = {
        { "a level under the cap", 10, 3, 29, 1e6, true },
        { "reached the cap", 10, 3, 30, 1e6, false },
        { "past the cap", 10, 3, 31, 1e6, false },
        { "silver equal to the cost", 20, 4, 5, 75, true },
        { "a unit under the cost", 20, 4, 5, 74, false },
        { "grade 0 costs nothing", 20, 0, 5, 0, true },
    };
    for (const auto& c : cases) {
        setPlayer(c.playerLevel, c.silver);
        selectEquip() = runtime::JSON::parse(record(2, c.grade));
        // Cap and cost follow this reached level, not level 2 of the chosen piece.
        hub()->data()->equipData->strengthResult =
            piece(R"({"uid": "w", "itemid": 22010005, "strength": )" + std::to_string(c.reached) + "}");
        // Leaves the result page so that the next case opens it anew with its own data.
        ASSERT_TRUE(openPage("01"));
        auto p = open<EquipStrengthResultPage>("02010202");
        ASSERT_TRUE(p) << c.what;
        EXPECT_EQ(enabled(p->strengthButton()), c.enabled) << c.what;
    }
}

TEST_F(EquipStrengthResultPageTest, ContinueWaitsForTheRedrawAndARedrawNeverEnables)
{
    connect();
    answerSteps(4);
    setPlayer(20, 1e6, 0);
    selectEquip() = runtime::JSON::parse(record(2));
    hub()->data()->equipData->strengthResult = piece(R"({"uid": "w", "itemid": 22010005, "strength": 3})");
    auto p = open<EquipStrengthResultPage>("02010202");
    ASSERT_TRUE(p);
    ASSERT_TRUE(waitFor([&] { return notices().empty(); }));
    // The event is sent directly and twice in a row, with no frame in between, so the second one
    // meets the page while it is still waiting.
    p->strengthButton()->dispatchEventWith("triggered");
    p->strengthButton()->dispatchEventWith("triggered");
    EXPECT_TRUE(p->waiting());
    ASSERT_TRUE(waitFor([&] { return !sent(5, 2).empty(); }));
    // A second request would need a moment to reach the server, so it gets five frames before the
    // count is checked.
    frames(5);
    EXPECT_EQ(sent(5, 2).size(), 1u) << "a second tap before the redraw sends nothing";

    // The redraw is called by hand. It ends the waiting state and takes the loading display down
    // with it.
    p->refreshData();
    EXPECT_FALSE(p->waiting());
    EXPECT_FALSE(lumo::ui::common::Loading::isLoading());

    // Out of silver: the redraw disables, and a later one with silver does not enable again.
    hub()->data()->player->yinbi = 0;
    p->refreshData();
    EXPECT_FALSE(enabled(p->strengthButton()));
    // Enough silver for a step is there again, so only the rule that a redraw never enables can
    // keep the button disabled.
    hub()->data()->player->yinbi = 1e6;
    p->refreshData();
    EXPECT_FALSE(enabled(p->strengthButton()));
}

namespace {

// Edges in stage coordinates, where y grows downwards and top is therefore the smaller number.
struct Span {
    double top, bottom, left, right;
};

// What a player reads of a number: its letters, in the stage's space.
Span letters(engine::text::TextField& field, engine::display::DisplayObject* stage)
{
    // The field's box can be larger than its text, so the text's own bounds are added to the box's
    // corner. A box at y 100 with letters from 4 and 20 high gives 104 to 124.
    auto box = field.getBounds(stage);
    auto ink = field.textBounds();
    return { box.y + ink.y, box.y + ink.y + ink.height, box.x + ink.x, box.x + ink.x + ink.width };
}

}

// Each row's numbers stand between the separator above and the one below it, in dark letters
// on the light sheet; the piece's level and attribute stay on its picture's panel.
TEST_F(EquipStrengthResultPageTest, EachRowStandsBetweenItsSeparatorsInDarkLetters)
{
    setPlayer(20, 1000);
    selectEquip() = runtime::JSON::parse(record(2));
    hub()->data()->equipData->strengthResult = piece(R"({"uid": "w", "itemid": 22010005, "strength": 5})");
    auto p = open<EquipStrengthResultPage>("02010202");
    ASSERT_TRUE(p && p->price() && p->attrLabel());
    auto* stage = engine->stage().get();
    // Set before the loop, where region() names each child by its picture.
    atlases = { p->getAtlas(EquipStrengthSheet::ATLAS) };
    std::vector<double> lineTops, lineBottoms;
    Span panel {};
    bool havePanel = false;
    // Collects the separators and the panel by picture name from the page's direct children. Other
    // children are passed over.
    for (int32_t i = 0; i < p->numChildren(); ++i) {
        auto child = p->getChildAt(i);
        const std::string name = region(child);
        auto box = child->getBounds(stage);
        if (name == "line") {
            lineTops.push_back(box.y);
            lineBottoms.push_back(box.y + box.height);
        } else if (name == "info_bg") {
            panel = { box.y, box.y + box.height, box.x, box.x + box.width };
            havePanel = true;
        }
    }
    // Fatal on a wrong count, because the checks below index the lines up to 4.
    ASSERT_EQ(lineTops.size(), 5u) << "two separators under each row, and one under the cost";
    ASSERT_TRUE(havePanel);
    // Child order need not match the order on the screen. After sorting, index 0 is the line under
    // the first row and index 4 the one under the cost.
    std::sort(lineTops.begin(), lineTops.end());
    std::sort(lineBottoms.begin(), lineBottoms.end());

    // The rows in reading order, each with the separator index under it.
    struct RowOf {
        const char* what;
        std::vector<engine::text::TextField*> fields;
        size_t lineUnder;
    };
    // Takes plain pointers out of the handles. The page held in p keeps the fields alive while the
    // table is used.
    auto f = [](const EquipStrengthSheet::Handle<engine::text::TextField>& h) { return h.get(); };
    const RowOf rows[] = {
        { "result attribute", { f(p->result().attrLeft), f(p->result().attrRight) }, 0 },
        { "result level", { f(p->result().levelLeft), f(p->result().levelRight) }, 1 },
        { "preview attribute", { f(p->preview().attrLeft), f(p->preview().attrRight) }, 2 },
        { "preview level", { f(p->preview().levelLeft), f(p->preview().levelRight) }, 3 },
    };
    for (const auto& row : rows) {
        for (auto* field : row.fields) {
            ASSERT_TRUE(field) << row.what;
            const Span s = letters(*field, stage);
            EXPECT_LE(s.bottom, lineTops[row.lineUnder]) << row.what << " " << field->text();
            // The first row has no separator above it, so only its lower edge is checked.
            if (row.lineUnder > 0) {
                EXPECT_GE(s.top, lineBottoms[row.lineUnder - 1]) << row.what << " " << field->text();
            }
            // Dark on the cream sheet: no channel above half.
            const uint32_t colour = field->color();
            // The colour is split into red, green and blue and the largest is compared, so a
            // single bright channel is enough to fail.
            EXPECT_LT(std::max({ (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF }), 0x80u) << row.what;
        }
    }
    // The cost is set after the rows are placed: its letters still end above the last separator.
    const Span cost = letters(*p->price()->txt(), stage);
    // The cost stands between the fourth separator, index 3, and the last one, index 4.
    EXPECT_GE(cost.top, lineBottoms[3]);
    EXPECT_LE(cost.bottom, lineTops[4]);

    const Span attr = letters(*p->attrLabel()->txt(), stage);
    // The number under the picture is the attribute reached, 63 + 3 * 3 = 72, which is also the
    // right-hand figure of the result row.
    EXPECT_EQ(p->attrLabel()->txt()->text(), "72");
    EXPECT_GE(attr.left, panel.left);
    EXPECT_LE(attr.right, panel.right) << "the attribute under the picture stays on its panel";
}

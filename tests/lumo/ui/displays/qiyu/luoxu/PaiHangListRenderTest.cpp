// The world boss's ranking rows (head, last blow, ranked fleets with their line-up button) and
// the live damage panel of its fight page.

#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/qiyu/luoxu/DamageRankPanel.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuFightPage.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuManager.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuPaiHangWindow.h"
#include "lumo/ui/displays/qiyu/luoxu/PaiHangListRender.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "lumo/ui/fonts/FontSize.h"
#include "../../entry/EntryGolden.h"
#include "support/ManagerTest.h"

using namespace lumo::ui::displays::qiyu::luoxu;
using lumo::common::Constants;
namespace worldboss = lumo::net::data::worldboss;

namespace {

template <class T>
runtime::Value paiHangRecord(const char* json)
{
    auto r = runtime::make<T>();
    r->fromObject(runtime::JSON::parse(json));
    return runtime::Value(r);
}

// Walks down through nested containers, as the list keeps its rows somewhere below itself. A row
// that is found is not searched further, and the order is that of the display tree, not of the
// list.
void collectPaiHangRows(engine::display::DisplayObjectContainer& parent, std::vector<runtime::Ref<PaiHangListRender>>& rows)
{
    for (int32_t i = 0; i < parent.numChildren(); ++i) {
        auto child = parent.getChildAt(i);
        if (auto row = std::dynamic_pointer_cast<PaiHangListRender>(child))
            rows.push_back(row);
        else if (auto inner = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(child))
            collectPaiHangRows(*inner, rows);
    }
}

std::string pieceText(const runtime::Ref<engine::display::DisplayObject>& piece)
{
    auto field = std::dynamic_pointer_cast<engine::text::TextField>(piece);
    return field ? field->text() : "<none>";
}

// The fleets are not sent in order of damage, so the rows must be sorted: head, last blow, then
// 12000, 8800 and 500. The first of these has no server and a level of three digits, which later
// tests rely on.
constexpr const char* PAIHANG_RANKING = R"({"lastHit":{"serverid":1,"playerid":31,"level":28,"damage":8800,"name":"风行者"},
    "paihang":[{"serverid":1,"playerid":31,"level":28,"damage":8800,"name":"风行者"},
    {"serverid":0,"playerid":32,"level":100,"damage":12000,"name":"铁锚号"},
    {"serverid":1,"playerid":33,"level":7,"damage":500,"name":"老渔夫"}]})";

class PaiHangListRenderTest : public testing_support::ManagerTest {
protected:
    // The last battle's ranking window, its rows in list order.
    std::vector<runtime::Ref<PaiHangListRender>> openRanking(const char* json = PAIHANG_RANKING)
    {
        serverPush(27, 5, json);
        runtime::Ref<LuoXuPaiHangWindow> window;
        // The result of the wait is not looked at. After a timeout the check below returns no
        // rows, and the caller's assertion on their number fails.
        waitFor([&] {
            window = lumo::ui::common::VQPopUpManager::getPopUpByClassName<LuoXuPaiHangWindow>();
            return window && window->atlasLoadComplete() && window->list();
        });
        frames(5);
        std::vector<runtime::Ref<PaiHangListRender>> rows;
        if (window && window->list())
            collectPaiHangRows(*window->list(), rows);
        // Sorted by index, because the order in which rows hang in the display tree need not be
        // that of the list.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        return rows;
    }
    // The banners are looked for among the stage's direct children only, with their texts in
    // display order.
    std::vector<std::string> notices()
    {
        std::vector<std::string> found;
        auto& stage = *engine->stage();
        for (int32_t i = 0; i < stage.numChildren(); ++i)
            if (auto banner = std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage.getChildAt(i)))
                found.push_back(banner->text());
        return found;
    }
    // Counts the requests for a fleet's line-up among all that were sent, so a test can compare
    // before and after a tap.
    size_t lineUps() const
    {
        size_t n = 0;
        for (const auto& s : sent())
            n += s.mod == 9 && s.act == 5;
        return n;
    }
};

TEST_F(PaiHangListRenderTest, TheLastBlowHasItsMarkAndRankedFleetsTheirPlaceOnABadge)
{
    // A phone's screen whose unit is not 1, so a length left unscaled shows.
    useScreen(720, 1280);
    const double u = 1.125;
    auto rows = openRanking();
    // One head, one last blow and three ranked fleets.
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_TRUE(rows[0]->piece("descBg"));
    EXPECT_FALSE(rows[0]->piece("bg"));
    // The row is exactly as high as its background, which leaves no gap or overlap to the next
    // one.
    EXPECT_DOUBLE_EQ(rows[0]->height(), rows[0]->piece("descBg")->height());

    const auto& last = rows[1];
    EXPECT_TRUE(last->piece("rank"));
    EXPECT_FALSE(last->piece("rank2")) << "the last blow shows no number";
    EXPECT_FALSE(last->piece("indexBg"));
    EXPECT_EQ(pieceText(last->piece("name")), "风行者");
    EXPECT_EQ(pieceText(last->piece("hurt")), "伤害：8800");
    EXPECT_DOUBLE_EQ(last->height(), last->piece("bg")->height());

    const auto& first = rows[2];
    EXPECT_FALSE(first->piece("rank"));
    EXPECT_EQ(pieceText(first->piece("rank2")), "1");
    EXPECT_EQ(pieceText(first->piece("name")), "铁锚号");
    ASSERT_TRUE(first->piece("indexBg"));
    // Children are drawn in order, so the lower index lies underneath.
    EXPECT_LT(first->getChildIndex(first->piece("indexBg").get()), first->getChildIndex(first->piece("rank2").get())) << "the badge lies under its number";
    EXPECT_EQ(pieceText(rows[4]->piece("rank2")), "3");

    // Level 100: three digit pictures 20 units apart, right of the level's icon.
    const auto& digits = first->digits();
    ASSERT_EQ(digits.size(), 3u);
    auto& icon = *first->piece("levelIcon");
    // The lengths grow with the unit: 10 become 11.25 and the step of 20 becomes 22.5.
    EXPECT_DOUBLE_EQ(digits[0]->x(), icon.x() + icon.width() + 10 * u);
    for (size_t i = 1; i < digits.size(); ++i) {
        EXPECT_DOUBLE_EQ(digits[i]->x() - digits[i - 1]->x(), 20 * u);
        EXPECT_DOUBLE_EQ(digits[i]->y(), icon.y());
    }
    EXPECT_EQ(rows[4]->digits().size(), 1u);
    // Keeps the larger screen from being left behind for the tests that follow.
    useScreen(640, 960);
}

// Reused rows keep nothing of their earlier record; records with missing or mistyped fields,
// of another type or none at all leave a row empty or with empty name and zeros.
TEST_F(PaiHangListRenderTest, AReusedRowKeepsNothingOfItsEarlierRecord)
{
    auto rows = openRanking();
    ASSERT_EQ(rows.size(), 5u);
    // The fleet of level 100, whose three digits make leftovers visible when a smaller level
    // follows.
    auto row = rows[2];
    // The atlas travels in the row's data, so each new record needs it put back for the row to
    // draw its pictures.
    const auto atlas = row->data()["atlas"];
    const auto children = row->numChildren();
    EXPECT_EQ(row->digits().size(), 3u);

    struct Case {
        const char* json;
        size_t digits;
        const char* name;
        const char* hurt;
        bool empty;
    };
    // A level or damage that is missing its number is read as 0, which is still drawn as one
    // digit. An unknown type, or a value that is no record, empties the row completely.
    const Case cases[] = {
        { R"({"type":"content","index":2,"level":7,"hurt":5,"playerName":"乙"})", 1, "乙", "伤害：5", false },
        { R"({"type":"content","index":2,"level":"高","hurt":null})", 1, "", "伤害：0", false },
        { R"({"type":"ranking","index":2,"level":7})", 0, "<none>", "<none>", true },
        { R"("not a row")", 0, "<none>", "<none>", true },
    };
    for (const auto& c : cases) {
        auto value = runtime::JSON::parse(c.json);
        // Only an object can take the atlas as a key; the plain string is passed on as it is.
        if (value.isObject())
            value.set("atlas", atlas);
        row->setData(value);
        EXPECT_EQ(row->digits().size(), c.digits) << c.json;
        EXPECT_EQ(pieceText(row->piece("name")), c.name) << c.json;
        EXPECT_EQ(pieceText(row->piece("hurt")), c.hurt) << c.json;
        if (c.empty)
            EXPECT_EQ(row->numChildren(), 0) << c.json;
        else
            EXPECT_EQ(row->numChildren(), children - 2) << c.json << ": the earlier level's extra digits are gone";
    }
}

TEST_F(PaiHangListRenderTest, TheLineUpButtonAsksForTheFleetsCrewOnlyWithAServer)
{
    auto rows = openRanking();
    ASSERT_EQ(rows.size(), 5u);
    settle();
    const size_t before = lineUps();
    ASSERT_TRUE(rows[2]->button());
    // This fleet has serverid 0, so the button shows the notice in place of a request.
    rows[2]->button()->dispatchEventWith("triggered");
    settle();
    EXPECT_EQ(lineUps(), before) << "a fleet without a server is not asked for";
    EXPECT_EQ(notices(), (std::vector<std::string> { PaiHangListRender::NO_LINEUP }));

    rows[3]->button()->dispatchEventWith("triggered");
    settle();
    const auto all = sent();
    // Must stop the test on failure: it also guarantees that the search below finds a request,
    // since its result is dereferenced unchecked.
    ASSERT_EQ(lineUps(), before + 1);
    // Searches from the end to get the newest request, in case an earlier one of the same kind
    // exists.
    const auto& asked = *std::find_if(all.rbegin(), all.rend(), [](const auto& s) { return s.mod == 9 && s.act == 5; });
    EXPECT_EQ(asked.data["serverid"].toInt32(), 1);
    EXPECT_EQ(asked.data["playerid"].toInt32(), 31);
}

TEST_F(PaiHangListRenderTest, PictureOfTheRankingRows)
{
    // Stored before the window opens, because the head row takes its text from this reply: 754
    // seconds give 12 minutes.
    center()->saveClintData("luoXuLaiXiOpen", paiHangRecord<worldboss::WorldBossOpenInfo>(R"({"bossLevel":30,"totalSec":754,"lastHitName":"风行者"})"));
    auto rows = openRanking();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(PaiHangListRender::headText(rows[0]->data()), "30级海军，经过12分钟被风行者击杀。伤害榜前十名可获得秘制朱玉球和苏兰。");
    frames(10);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "boss_ranking_rows", "lumo/golden/campaign"), "");
}

TEST_F(PaiHangListRenderTest, EveryDamageRecordIsALineStackedWithoutAGap)
{
    // Without rows the panel draws nothing, not even a heading.
    EXPECT_TRUE(DamageRankPanel({}).drawn().empty());
    runtime::ValueArray rows;
    for (int i = 1; i <= 12; ++i)
        rows.push_back(runtime::JSON::parse(R"({"index":)" + std::to_string(i) + R"(,"playerName":"Lin","level":)" + std::to_string(i * 9)
            + R"(,"hurt":)" + std::to_string(1000 - i) + "}"));
    // A value that is no record gets no line, so the count stays at 12.
    rows.push_back(runtime::Value("not a row"));
    DamageRankPanel panel(rows);
    ASSERT_EQ(panel.lineCount(), 12u);
    // Each line is made of four pieces, so twelve lines draw 48 and the last line starts at 11 * 4
    // = 44.
    ASSERT_EQ(panel.drawn().size(), 48u);
    const double h = lumo::common::VQUtil::getTextHeight(Constants::StageWidth(), "12.Lin", lumo::ui::fonts::FontSize::NORMAL());
    const auto& last = panel.drawn();
    // In the last line piece 44 is place and name, 46 the level 12 * 9 = 108 and 47 the damage
    // 1000 - 12 = 988.
    EXPECT_EQ(pieceText(last[44]), "12.Lin");
    EXPECT_EQ(pieceText(last[46]), "108");
    EXPECT_EQ(pieceText(last[47]), "988");
    // Eleven lines lie above, each as high as its text and with nothing between them. The second
    // piece sits 5 units lower within its line.
    EXPECT_DOUBLE_EQ(last[44]->y(), 11 * h);
    EXPECT_DOUBLE_EQ(last[45]->y(), 11 * h + 5 * Constants::uiScale());
    // Piece 8 opens the third line, which shows that the step of four holds within the list as
    // well.
    EXPECT_EQ(pieceText(last[8]), "3.Lin");
    EXPECT_GT(last[47]->x(), last[46]->x());
}

// The fight page's live ranking of twelve fleets under its ranking title.
TEST_F(PaiHangListRenderTest, PictureOfTheDamagePanel)
{
    ASSERT_TRUE(openPage("0502"));
    auto page = this->page<LuoXuFightPage>();
    ASSERT_TRUE(page);
    std::string ranks;
    // Damage falls by 1000 a fleet, from 12000 to 1000, so the order sent is already the ranked
    // one.
    for (int i = 1; i <= 12; ++i)
        ranks += std::string(ranks.empty() ? "" : ",") + R"({"serverid":1,"playerid":)" + std::to_string(40 + i) + R"(,"name":"船队)"
            + std::to_string(i) + R"(","level":)" + std::to_string(20 + i) + R"(,"damage":)" + std::to_string(13000 - i * 1000) + "}";
    page->setData("luoXuLaiXiActivePaiHang", paiHangRecord<worldboss::WorldBossActivePaiHang>(("{\"ranks\":[" + ranks + "]}").c_str()));
    // The panel is created when the ranking arrives, so it is checked before its lines are
    // counted.
    ASSERT_TRUE(page->rankPanel());
    EXPECT_EQ(page->rankPanel()->lineCount(), 12u);
    frames(10);
    EXPECT_EQ(entry_test::compareStageAtHalfSize(*engine, "boss_damage_panel", "lumo/golden/campaign"), "");
}

}

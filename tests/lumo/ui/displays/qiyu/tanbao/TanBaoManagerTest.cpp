// The dice board's data: prize grades from the table, and the gains summed per line.

#include <gtest/gtest.h>

#include "lumo/ui/displays/qiyu/tanbao/TanBaoItemInfo.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "runtime/JSON.h"

using lumo::ui::displays::qiyu::tanbao::TanBaoItemInfo;
using lumo::ui::displays::qiyu::tanbao::TanBaoManager;
using runtime::Value;

namespace {

runtime::Ref<TanBaoItemInfo> prize(int32_t index, int32_t type, int32_t level, int32_t count)
{
    auto info = runtime::make<TanBaoItemInfo>();
    info->index = index;
    info->itemid = info->type = type;
    info->level = level;
    info->count = count;
    return info;
}

TEST(TanBaoManagerGrades, EachKindTakesItsGradeAndCode)
{
    struct Case {
        const char* type;
        int32_t index, count, level, code;
    };
    // Each limit is tested on both sides: silver up to 22500 is grade 1 and 22501 is grade 2; gold
    // changes from 2 to 3 between 30 and 31. Dice take their count as the grade, capped at 2, so 9
    // gives 2. A skill's grade is its index less 8 for 9 to 11, a material's is its index less 11
    // for 12 to 17, and 0 outside those ranges. An unknown kind gets grade 0 and code 0.
    const Case cases[] = {
        { "yinbi", 0, 22500, 1, -2 },
        { "yinbi", 0, 22501, 2, -2 },
        { "yuanbao", 0, 30, 2, -1 },
        { "yuanbao", 0, 31, 3, -1 },
        { "die", 0, 0, 0, -6 },
        { "die", 0, 1, 1, -6 },
        { "die", 0, 2, 2, -6 },
        { "die", 0, 9, 2, -6 },
        // Skill and material grades follow the index, whatever the amount.
        { "skill", 8, 5, 0, -3 },
        { "skill", 9, 5, 1, -3 },
        { "skill", 10, 5, 2, -3 },
        { "skill", 11, 5, 3, -3 },
        { "skill", 12, 5, 0, -3 },
        { "skill", 2, 5, 0, -3 },
        { "jinlian", 12, 5, 1, -4 },
        { "jinlian", 17, 5, 6, -4 },
        { "jinlian", 18, 5, 0, -4 },
        { "jinlian", 11, 5, 0, -4 },
        { "jinlian", 3, 5, 0, -4 },
        { "biguan", 0, 1, 2, 24000053 },
        { "xuyuan", 0, 1, 2, 24000043 },
        { "prize", 0, 1, 5, -5 },
        { "dragon", 0, 1, 0, 0 },
    };
    for (const auto& c : cases) {
        auto grade = TanBaoManager::gradeOf(c.type, c.index, c.count);
        EXPECT_EQ(grade.level, c.level) << c.type << " " << c.index << " " << c.count;
        EXPECT_EQ(grade.type, c.code) << c.type;
    }
}

TEST(TanBaoManagerGrades, ABrokenTableGivesWhatItCanAndNeverThrows)
{
    // No value, an object without "prize" and a "prize" that is an array all give an empty list.
    EXPECT_TRUE(TanBaoManager::itemsOf(Value()).empty());
    EXPECT_TRUE(TanBaoManager::itemsOf(runtime::JSON::parse(R"({"other": 1})")).empty());
    EXPECT_TRUE(TanBaoManager::itemsOf(runtime::JSON::parse(R"({"prize": [1, 2]})")).empty());
    // Keys that are no square numbers are skipped; a gap stays empty; a missing amount is 0.
    auto items = TanBaoManager::itemsOf(runtime::JSON::parse(
        R"({"prize": {"a": {"type": "yinbi", "quantity": 5}, "-1": {"type": "die"}, "1.5": {"type": "die"}, "99999999": {"type": "die"},
            "0": {"type": "yuanbao", "quantity": "x"}, "2": {"type": 7, "quantity": 3}, "3": "nothing"}})"));
    // The length comes from the highest usable key, 2, plus one. Key 99999999 must not size the
    // list, and key 3, whose value is a text, doesn't lengthen it.
    ASSERT_EQ(items.size(), 3u);
    ASSERT_TRUE(items[0]);
    EXPECT_EQ(items[0]->type, TanBaoManager::TYPE_YUANBAO);
    EXPECT_EQ(items[0]->count, 0);
    EXPECT_FALSE(items[1]);
    ASSERT_TRUE(items[2]);
    // A type that is no text gives code 0, but the record stays and keeps its amount.
    EXPECT_EQ(items[2]->type, 0);
    EXPECT_EQ(items[2]->count, 3);
}

TEST(TanBaoManagerGains, NoReplyGivesNoLinesAndZerosGiveEveryLine)
{
    TanBaoManager manager;
    // The position in this list is what ties a prize to its count in gains: gains[i] holds the
    // wins of tanbaoItems[i].
    manager.tanbaoItems = std::vector<runtime::Ref<TanBaoItemInfo>> { prize(0, -1, 2, 50), prize(1, -3, 2, 1), prize(2, -4, 4, 1), prize(3, -4, 1, 1), prize(4, -6, 1, 1) };
    // With the prizes set but no gains yet, the result is empty, not a set of zero lines.
    EXPECT_TRUE(manager.gainsEntries(nullptr, 3).empty());
    manager.gains = runtime::ValueArray { Value(0), Value(0), Value(0), Value(0), Value(0) };
    auto lines = manager.gainsEntries(nullptr, 3);
    // Gold, silver and the two items get a line even though this table holds no silver and neither
    // item. Skills and materials follow the table's order, so grade 4 comes before grade 1, and
    // the dice prize gets no line.
    const int32_t types[] = { -1, -2, -3, -4, -4, 24000043, 24000053 };
    // The grade picks each line's frame: money 1, the prizes their own, the two items 2.
    const int32_t levels[] = { 1, 1, 2, 4, 1, 2, 2 };
    // Stops the test on a wrong length, since the loop below indexes both arrays by line.
    ASSERT_EQ(lines.size(), std::size(types));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["type"].toInt32(), types[i]) << i;
        EXPECT_EQ(lines[i]["level"].toInt32(), levels[i]) << i;
        EXPECT_EQ(lines[i]["count"].toNumber(), 0) << i;
        EXPECT_EQ(lines[i]["poolid"].toInt32(), 3);
    }
}

TEST(TanBaoManagerGains, MoneyCountsAmountsTheRestCountsWins)
{
    TanBaoManager manager;
    // The empty slot at 7 stands for a gap in the table and must be passed over without shifting
    // the prizes behind it.
    manager.tanbaoItems = std::vector<runtime::Ref<TanBaoItemInfo>> { prize(0, -1, 2, 50), prize(1, -2, 1, 20000), prize(2, -4, 4, 7), prize(3, -4, 4, 9),
        prize(4, 24000043, 2, 1), prize(5, 24000053, 2, 1), prize(6, -6, 2, 2), nullptr, prize(8, -5, 5, 1) };
    // Fewer counts than prizes: the rest were never won; a count that is no number neither.
    manager.gains = runtime::ValueArray { Value(3), Value(2), Value(3), Value("x"), Value(4), Value(5), Value(9) };
    auto lines = manager.gainsEntries(nullptr, 0);
    // Gold, silver, two materials and two items make six; the dice prize adds no line despite its
    // 9 wins, nor does the -5 prize.
    ASSERT_EQ(lines.size(), 6u);
    // Money is wins times amount: 3 wins of 50 give 150, and 2 wins of 20000 give 40000.
    EXPECT_EQ(lines[0]["count"].toNumber(), 150);
    EXPECT_EQ(lines[1]["count"].toNumber(), 40000);
    // Two materials of one grade: each line takes the wins of both.
    EXPECT_EQ(lines[2]["count"].toNumber(), 3);
    // Prize 2 has 3 wins and prize 3 counts as 0 for its "x", so both lines show 3 + 0 = 3; the
    // amounts 7 and 9 play no part.
    EXPECT_EQ(lines[3]["count"].toNumber(), 3);
    EXPECT_EQ(lines[4]["count"].toNumber(), 4);
    EXPECT_EQ(lines[5]["count"].toNumber(), 5);
}

}

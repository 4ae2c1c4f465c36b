/*
 * Checks how guild records become display text and list rows, mostly by calling the manager
 * directly with hand-built records. Event sentences and their ages are joined with a separator and
 * split again for display, while member and event lists are turned into collections whose rows are
 * read by key. Missing or out-of-range input is expected to give empty text, zeros or an empty
 * collection instead of a failure.
 */
#include <gtest/gtest.h>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/net/data/banghui/BangMemberSimpleInfo.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/ui/displays/family/FamilyCurLevelInfo.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "support/PageTest.h"
#include "toolkit/data/ListCollection.h"

namespace {

using lumo::net::data::banghui::BangEvent;
using lumo::net::data::banghui::BangMemberSimpleInfo;
using lumo::net::data::banghui::BanghuiMember;
using lumo::net::data::banghui::BanghuiMemberList;
namespace family = lumo::ui::displays::family;

class FamilyDataManager : public testing_support::PageTest {
protected:
    family::FamilyDataManager& manager() { return *hub()->data()->familyData; }

    // Null names leave the fields unset, which is how the nameless cases are built.
    static runtime::Ref<BangEvent> event(int32_t type, int32_t value, int32_t seconds, const char* member = "甲",
        const char* other = "乙")
    {
        auto e = runtime::make<BangEvent>();
        e->type = type;
        e->value = value;
        e->seconds = seconds;
        if (member)
            e->memberName = member;
        if (other)
            e->otherName = other;
        return e;
    }
    // The level doubles as the player id, so a sorted row can be traced back to its member without
    // extra parameters.
    static runtime::Ref<BanghuiMember> member(const char* name, int32_t level, int32_t arena, int32_t post = 4,
        int32_t lastLogin = 0)
    {
        auto m = runtime::make<BanghuiMember>();
        m->name = name;
        m->level = level;
        m->arena_rank = arena;
        m->rank = post;
        m->last_login = lastLogin;
        m->server_id = 1;
        m->player_id = level;
        return m;
    }
    // Pulls one key out of every row, so that a whole sort order can be compared in a single
    // check.
    static std::vector<double> column(const runtime::Ref<toolkit::data::ListCollection>& rows, const char* key)
    {
        std::vector<double> values;
        for (int32_t i = 0; i < rows->length(); ++i)
            values.push_back(rows->getItemAt(i)[key].toNumber());
        return values;
    }
};

TEST_F(FamilyDataManager, NamesEveryPostAndNothingElse)
{
    // Codes 5 and -1 lie just outside the known posts and must give an empty name.
    const std::pair<int32_t, const char*> posts[] = {
        { 0, "见习成员" }, { 1, "盟主" }, { 2, "副盟主" }, { 3, "精英" }, { 4, "普通成员" }, { 5, "" }, { -1, "" },
    };
    for (auto [code, name] : posts)
        EXPECT_EQ(manager().getFamilyMemberPost(code), name) << code;
    EXPECT_EQ(manager().MEMBER_POST_ZUZHANG, 1);
    EXPECT_EQ(manager().MEMBER_POST_PUTONG, 4);
}

TEST_F(FamilyDataManager, AgesFollowTheBounds)
{
    // Each unit starts exactly at its bound and the remainder is dropped: 3599 seconds is 59
    // minutes, 3600 is one hour, and 200000 is 2 days because 200000 / 86400 is about 2.3.
    const std::pair<int32_t, const char*> ages[] = {
        { 0, "刚刚" }, { 59, "刚刚" }, { 60, "1分钟前" }, { 3599, "59分钟前" }, { 3600, "1小时前" },
        { 86399, "23小时前" }, { 86400, "1天前" }, { 200000, "2天前" },
    };
    for (auto [seconds, text] : ages)
        EXPECT_EQ(family::FamilyDataManager::ageText(seconds), text) << seconds;
}

TEST_F(FamilyDataManager, SentencesByEventType)
{
    // The age is appended whatever the type, so an unknown type, or a duel with value -1, still
    // gives the separator and the age after an empty sentence.
    const struct {
        runtime::Ref<BangEvent> event;
        const char* text;
    } cases[] = {
        { event(1, 100, 10), "甲 建设了联盟，联盟经验增加100&&刚刚" },
        { event(2, 300, 120), "甲 建设了联盟，联盟经验增加300&&2分钟前" },
        { event(3, 0, 10), "甲 报名了闯关&&刚刚" },
        { event(4, 5, 10), "甲 使用了5个参战令&&刚刚" },
        { event(5, 0, 10), "甲 加入了本联盟&&刚刚" },
        { event(6, 0, 10), "甲 退出了本联盟&&刚刚" },
        { event(7, 0, 10), "甲 在猜拳中和 乙 平局&&刚刚" },
        { event(7, 1, 10), "甲 在猜拳中赢了 乙 获得奖励&&刚刚" },
        { event(7, -1, 3600), "&&1小时前" },
        { event(8, 2, 10), "盟主给 甲 分配了2个参战宝箱&&刚刚" },
        { event(9, 2, 10), "&&刚刚" },
        { event(0, 2, 10), "&&刚刚" },
        // A nameless event reads as an empty name, never "null".
        { event(5, 0, 10, nullptr, nullptr), " 加入了本联盟&&刚刚" },
        { event(7, 0, 10, nullptr, nullptr), " 在猜拳中和  平局&&刚刚" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager().getFamilyEventStr(*c.event), c.text) << c.text;
}

TEST_F(FamilyDataManager, SplitsAnEventAtTheLastSeparatorSoANameMayHoldOne)
{
    // The line holds two separators, one from the name and one before the age. Splitting at the
    // first would tear the name apart and put the rest of the sentence into the time.
    auto line = manager().getFamilyEventStr(*event(5, 0, 60, "A&&B"));
    EXPECT_EQ(family::FamilyDataManager::splitEvent(line), std::make_pair(std::string("A&&B 加入了本联盟"), std::string("1分钟前")));
    EXPECT_EQ(family::FamilyDataManager::splitEvent("no separator"), std::make_pair(std::string("no separator"), std::string()));
}

TEST_F(FamilyDataManager, LevelRowsComeFromTheGuildTable)
{
    // Levels 0, 6 and -1 have no row in the table. They still return an object, with zeros, so
    // callers needn't test for null.
    const struct {
        int32_t level, exp, members;
    } rows[] = { { 1, 1000, 20 }, { 3, 6000, 30 }, { 5, 15000, 40 }, { 0, 0, 0 }, { 6, 0, 0 }, { -1, 0, 0 } };
    for (auto row : rows) {
        auto info = manager().getCurLevelFamilyInfoByCurFamilyLevel(row.level);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->exp, row.exp) << row.level;
        EXPECT_EQ(info->maxMemmber, row.members) << row.level;
    }
}

TEST_F(FamilyDataManager, ApplicationsSortByLevelOrByArenaRank)
{
    // The members go in unsorted, and level and arena rank disagree on the order, so the two sorts
    // can't be mistaken for each other.
    family::FamilyDataManager::Members list;
    list.push_back(member("三十", 30, 5));
    list.push_back(member("十", 10, 9));
    list.push_back(member("二十", 20, 1));
    auto byLevel = manager().getFamilyShenQingList(nullptr, list);
    EXPECT_EQ(column(byLevel, "level"), (std::vector<double> { 10, 20, 30 }));
    // The row's rank key holds the arena rank, not the guild post that the member record itself
    // calls rank.
    auto byRank = manager().getFamilyShenQingList(nullptr, list, "rank");
    EXPECT_EQ(column(byRank, "rank"), (std::vector<double> { 1, 5, 9 }));
    // An unknown sort key falls back to the level order.
    auto other = manager().getFamilyShenQingList(nullptr, list, "name");
    EXPECT_EQ(column(other, "level"), (std::vector<double> { 10, 20, 30 }));

    auto first = byLevel->getItemAt(0);
    EXPECT_EQ(first["sname"].toString(), "十");
    EXPECT_EQ(first["server_id"].toInt32(), 1);
    EXPECT_EQ(first["player_id"].toInt32(), 10);
    // The key is present even though null was passed as the first argument.
    EXPECT_TRUE(first.has("atlas"));
    EXPECT_EQ(manager().getFamilyShenQingList(nullptr, {})->length(), 0);
}

TEST_F(FamilyDataManager, MemberPickerSortsByLoginThenLevelThenPost)
{
    // Later logins come first, then higher levels, then lower post codes. b leads with login 200;
    // c and d beat a by level 25 to 20; d precedes c because post 1 comes before 3.
    auto list = runtime::make<BanghuiMemberList>();
    list->members.push_back(member("a", 20, 0, 4, 100));
    list->members.push_back(member("b", 30, 0, 4, 200));
    list->members.push_back(member("c", 25, 0, 3, 100));
    list->members.push_back(member("d", 25, 0, 1, 100));
    auto rows = manager().getMemberInfo(list, nullptr, 7);
    std::vector<std::string> names;
    for (int32_t i = 0; i < rows->length(); ++i)
        names.push_back(rows->getItemAt(i)["name"].toString());
    EXPECT_EQ(names, (std::vector<std::string> { "b", "d", "c", "a" }));
    EXPECT_EQ(rows->getItemAt(0)["poolid"].toInt32(), 7);
    // A null list gives an empty collection, not a null one.
    EXPECT_EQ(manager().getMemberInfo(nullptr, nullptr, 0)->length(), 0);
}

TEST_F(FamilyDataManager, DetailAndEventRowsKeepTheirOrder)
{
    family::FamilyDataManager::SimpleMembers members;
    // Post 7 is unknown, so its row keeps its place and index but has an empty zhiwu.
    for (auto [name, post] : { std::pair { "甲", 1 }, { "乙", 7 } }) {
        auto m = runtime::make<BangMemberSimpleInfo>();
        m->name = name;
        m->rank = post;
        m->arena_rank = 3;
        members.push_back(m);
    }
    auto detail = manager().getFamilyInfoList(nullptr, members);
    ASSERT_EQ(detail->length(), 2);
    EXPECT_EQ(detail->getItemAt(1)["index"].toInt32(), 1);
    EXPECT_EQ(detail->getItemAt(0)["zhiwu"].toString(), "盟主");
    EXPECT_EQ(detail->getItemAt(1)["zhiwu"].toString(), "");
    EXPECT_EQ(detail->getItemAt(1)["rank"].toInt32(), 3);

    family::FamilyDataManager::Events events;
    events.push_back(event(5, 0, 10));
    events.push_back(event(6, 0, 70));
    // The last argument is copied into each row's zhanji, the flag that marks it as a duel record.
    auto rows = manager().getEventsInfoList(nullptr, events, 1);
    ASSERT_EQ(rows->length(), 2);
    EXPECT_EQ(rows->getItemAt(1)["text"].toString(), "甲 退出了本联盟&&1分钟前");
    EXPECT_EQ(rows->getItemAt(0)["zhanji"].toInt32(), 1);
}

}

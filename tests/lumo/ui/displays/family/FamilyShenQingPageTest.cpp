/*
 * Tests the guild's application list on page "0508": its two sort orders, who may decide on
 * applicants, and how the list shrinks after a decision. openApplications goes through the guild
 * page first, so that the server's post for the player is in place before a test overrides it.
 * column reads the data behind the list and rows collects the drawn rows; after a decision both
 * have to be read again, because the list has changed.
 */
#include <gtest/gtest.h>

#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/family/FamilyPage.h"
#include "lumo/ui/displays/family/FamilyShenQingPage.h"
#include "lumo/ui/displays/family/FamilyShenQingRender.h"
#include "toolkit/data/ListCollection.h"
#include "GuildTest.h"

namespace {

namespace family = lumo::ui::displays::family;
using lumo::game::dataCenter::ClientDataType;

class ApplicationsTest : public guild_test::GuildTest {
protected:
    runtime::Ref<family::FamilyShenQingPage> openApplications(int32_t post = 1)
    {
        // Waits for the server's own answer, post 1, before setting the post under test. Set
        // earlier, it could be overwritten when that answer arrives.
        if (!openSettled<family::FamilyPage>("0506") || !waitFor([&] { return family().myRank == 1; }))
            return nullptr;
        family().myRank = post;
        auto shown = openSettled<family::FamilyShenQingPage>("0508");
        waitFor([&] { return shown && shown->memberList() && shown->memberList()->dataProvider(); });
        settle();
        return shown;
    }
    // Reads one field from the list's data in its current order, whether or not a row is drawn for
    // it. A missing provider gives an empty result, the same as an empty list.
    static std::vector<int32_t> column(family::FamilyShenQingPage& shown, const char* key)
    {
        std::vector<int32_t> values;
        auto provider = shown.memberList()->dataProvider();
        for (int32_t i = 0; provider && i < provider->length(); ++i)
            values.push_back(provider->getItemAt(i)[key].toInt32());
        return values;
    }
    std::vector<runtime::Ref<family::FamilyShenQingRender>> rows(family::FamilyShenQingPage& shown)
    {
        frames(2);
        std::vector<runtime::Ref<family::FamilyShenQingRender>> all;
        // The number of drawn rows is not known beforehand, so this asks index by index until
        // there is no row. The two frames before let the list draw.
        for (int32_t i = 0;; ++i) {
            auto row = std::dynamic_pointer_cast<family::FamilyShenQingRender>(shown.memberList()->getRenderByIndex(i));
            if (!row)
                break;
            all.push_back(row);
        }
        return all;
    }
};

class FamilyShenQingPage : public ApplicationsTest {};
class FamilyShenQingRender : public ApplicationsTest {};

TEST_F(FamilyShenQingPage, ShowsApplicantsByLevelOrByArenaRank)
{
    auto shown = openApplications();
    ASSERT_TRUE(shown);
    EXPECT_EQ(column(*shown, "level"), (std::vector<int32_t> { 12, 25, 33, 40 }));
    expectGolden("applications", "lumo/golden/guild/pages");
    tapOn(*shown->jingjiButton());
    frames(2);
    // Both orders ascend: level 12 comes first by level, arena rank 5 first by rank.
    EXPECT_EQ(column(*shown, "rank"), (std::vector<int32_t> { 5, 22, 90, 310 }));
    expectGolden("applications_by_rank", "lumo/golden/guild/pages");
    tapOn(*shown->levelButton());
    frames(2);
    EXPECT_EQ(column(*shown, "level"), (std::vector<int32_t> { 12, 25, 33, 40 }));

    hub()->sendDataToUI(ClientDataType::FAMILY_SHENGQING, runtime::make<lumo::net::data::banghui::BanghuiMemberList>());
    frames(2);
    EXPECT_TRUE(column(*shown, "level").empty());
    // Sorting an empty list must leave it empty.
    tapOn(*shown->jingjiButton());
    frames(2);
    EXPECT_TRUE(column(*shown, "level").empty());
}

TEST_F(FamilyShenQingPage, OnlyTheLeaderAndTheDeputyRejectEveryApplication)
{
    // The posts without the right come first, so their checks run before any request to reject
    // everyone has gone out.
    for (int32_t post : { 0, 3, 4, 2, 1 }) {
        auto shown = openApplications(post);
        ASSERT_TRUE(shown);
        // Requests add up over the rounds, so each round compares with its own starting count.
        const size_t before = sentCount(24);
        tapOn(*shown->jujueButton());
        frames(2);
        if (post == 1 || post == 2) {
            EXPECT_TRUE(waitFor([&] { return sentCount(24) == before + 1; })) << post;
        } else {
            EXPECT_EQ(lastNotice(), "你没有权限") << post;
            EXPECT_EQ(sentCount(24), before) << post;
        }
    }
}

TEST_F(FamilyShenQingRender, DecisionsAreForTheLeaderAndTheDeputyAndTheListShowsTheOutcome)
{
    for (int32_t post : { 0, 3, 4 }) {
        auto shown = openApplications(post);
        ASSERT_TRUE(shown);
        // Visible on either button fails the check, so both have to be hidden in each row.
        for (auto& row : rows(*shown))
            EXPECT_FALSE(row->pizhunButton()->visible() || row->jujueButton()->visible()) << post;
    }
    auto shown = openApplications(2);
    ASSERT_TRUE(shown);
    auto all = rows(*shown);
    ASSERT_EQ(all.size(), 4u);
    // The list opens sorted by level, so index 0 is the level 12 applicant, who has arena rank
    // 310.
    EXPECT_EQ(all[0]->columns(), (std::vector<std::string> { "海鸥", "12", "310" }));
    EXPECT_TRUE(all[0]->pizhunButton()->visible() && all[0]->jujueButton()->visible());
    tapOnControl(*all[0]->pizhunButton());
    // Nothing is removed by the test itself: the list going from 4 to 3 is the outcome of the
    // decision.
    ASSERT_TRUE(waitFor([&] { return column(*shown, "level").size() == 3; }));
    EXPECT_EQ(lastSent(6)["player_id"].toInt32(), 3002);
    expectGolden("application_accepted", "lumo/golden/guild/pages");
    // Rows are fetched again because index 0 now stands for the next applicant, 3003. A reference
    // kept from before could show another record.
    all = rows(*shown);
    tapOnControl(*all[0]->jujueButton());
    ASSERT_TRUE(waitFor([&] { return column(*shown, "level").size() == 2; }));
    EXPECT_EQ(lastSent(7)["player_id"].toInt32(), 3003);
    expectGolden("application_refused", "lumo/golden/guild/pages");
}

TEST_F(FamilyShenQingRender, ARecycledRowShowsOnlyItsNewRecordAndANullKeepsIt)
{
    auto shown = openApplications();
    ASSERT_TRUE(shown);
    // Takes a row the list has already filled, so texts left over from its old record would show
    // up in the comparison.
    auto row = rows(*shown)[0];
    auto record = runtime::Value::newObject();
    record.set("atlas", runtime::Value(shown->getAtlas("ui2_family_shenqing")));
    record.set("sname", "ABCDEFG");
    record.set("level", 9);
    record.set("rank", 3);
    row->setData(record);
    // Seven letters are cut to four plus "…", a longer limit than the three characters kept on the
    // guild card.
    EXPECT_EQ(row->columns(), (std::vector<std::string> { "ABCD…", "9", "3" }));
    row->setData(runtime::Value::null());
    EXPECT_EQ(row->columns(), (std::vector<std::string> { "ABCD…", "9", "3" }));
}

}

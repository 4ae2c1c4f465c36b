// The fragment owners page and its rows: three owners at most, their fragment number and
// heads, and what a tap on an owner or on the last row sends.

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/FaceCell.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/qiyu/CanJuanOwnerListRender.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "support/ManagerTest.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

using lumo::ui::components::listRender::CanJuanOwnerListRender;
using lumo::ui::displays::qiyu::CanjuanOwnerListView;

namespace {

TEST(CanJuanOwnerRows, TheFragmentNumberIsTheIdsThirdDigitAndOneWithoutAnId)
{
    // The digit is counted from the left: 12310001 reads 1, 2, 3 and gives 3. An id of 0 has no
    // third digit and is treated like a missing one, as fragment 1.
    const std::pair<const char*, const char*> cases[] = {
        { R"({"canjuan_id":12310001})", "碎片:3" },
        { R"({"canjuan_id":12110005})", "碎片:1" },
        { R"({"canjuan_id":0})", "碎片:1" },
        { R"({})", "碎片:1" },
    };
    for (auto& [json, text] : cases)
        EXPECT_EQ(CanJuanOwnerListRender::fragmentText(runtime::JSON::parse(json)), text) << json;
}

// Each of the first three owners covers its own case: server 0 with five faces, another server
// with one head, and one with no name, no faces and fragment id 0. The last two exist only to be
// cut off.
constexpr const char* FIVE_OWNERS = R"({"owner_list":[
    {"sid":0,"pid":11,"name":"甲","level":20,"faces":"1,2,3,4,5","canjuan_id":12310001},
    {"sid":2,"pid":12,"name":"乙","level":21,"faces":"52010001","canjuan_id":12210001},
    {"sid":2,"pid":13,"level":22,"faces":"","canjuan_id":0},
    {"sid":2,"pid":14,"name":"丁","level":23},{"sid":2,"pid":15,"name":"戊","level":24}]})";

class CanjuanOwnerListViewTest : public testing_support::ManagerTest {
protected:
    // Sets the chosen skill that the rob button would otherwise have stored, and prepares the
    // answer to 6/10 before the page opens, since the page sends that query on opening. It then
    // waits for three drawn rows, so tests may index rows 0 to 2 directly.
    void SetUp() override
    {
        ManagerTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!center()->player)
            center()->player = runtime::make<lumo::net::data::player::PlayerData>();
        center()->canjuanData->selectSkillId = 21010001;
        reply(6, 10, FIVE_OWNERS);
        ASSERT_TRUE(openPage("0401"));
        settle();
        view = page<CanjuanOwnerListView>();
        ASSERT_TRUE(view && view->list());
        ASSERT_TRUE(waitFor([&] { return rows().size() >= 3; }));
    }
    void TearDown() override
    {
        view = nullptr;
        ManagerTest::TearDown();
    }
    // The rows drawn now, by index.
    std::vector<runtime::Ref<CanJuanOwnerListRender>> rows()
    {
        std::vector<runtime::Ref<CanJuanOwnerListRender>> found;
        for (int32_t i = 0; i < view->list()->viewPort()->numChildren(); ++i)
            if (auto row = std::dynamic_pointer_cast<CanJuanOwnerListRender>(view->list()->viewPort()->getChildAt(i)))
                found.push_back(row);
        // The order of children in the view port need not be the order of the data, so the rows
        // are sorted by index before tests address them by position.
        std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a->index() < b->index(); });
        return found;
    }
    // The last row need not be drawn until the list has scrolled to it. Call rows() again
    // afterwards, as a list taken earlier describes the old position.
    void scrollToEnd()
    {
        view->list()->setVerticalScrollPosition(view->list()->maxVerticalScrollPosition());
        frames(3);
    }
    void tapRow(const runtime::Ref<CanJuanOwnerListRender>& row)
    {
        frames(2);
        auto bounds = row->getBounds(engine->stage().get());
        // The tap lands near the row's top left corner, 60 across and 20 down. The same point
        // serves for owner rows and for the button row.
        tap(bounds.x + 60, bounds.y + 20);
        frames(2);
    }
    runtime::Ref<CanjuanOwnerListView> view;
};

TEST_F(CanjuanOwnerListViewTest, ThreeOwnersAtMostWithTheirHeadsAndTheButtonRowLast)
{
    const auto requests = sent();
    // The query is searched for and not taken from the end, because opening the page may send
    // other requests too. Its skill_id has to be the one SetUp stored.
    auto query = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.mod == 6 && r.act == 10; });
    ASSERT_NE(query, requests.end());
    EXPECT_EQ(query->data["skill_id"].toInt32(), 21010001);
    EXPECT_EQ(view->list()->dataProvider()->length(), 4) << "three owners of five, then the button row";
    auto list = rows();
    EXPECT_EQ(list[0]->headCount(), 3) << "only the first three of five faces";
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::ui::components::FaceCell>(list[0]->piece("head0"))) << "server 0: faces";
    // The owner from server 2 gets a role head where the owner from server 0 gets faces, so the
    // server id decides which kind of cell is made.
    EXPECT_TRUE(std::dynamic_pointer_cast<lumo::ui::components::RoleHeadCell>(list[1]->piece("head0")));
    EXPECT_EQ(list[2]->headCount(), 0);
    scrollToEnd();
    EXPECT_TRUE(rows().back()->piece("change"));
}

// The robbery result names its opponent from what the row's tap remembered.
TEST_F(CanjuanOwnerListViewTest, AnOwnerTapRemembersTheNameAndRobsOrOffersEnergyWithoutAny)
{
    auto list = rows();
    // The case without energy comes first on purpose: once a robbery has gone out the name is
    // remembered, and the check that it is still empty would no longer prove anything.
    center()->player->yuanqi = 0;
    tapRow(list[1]);
    settle();
    // With yuanqi at 0 the tap sends 13/8 in place of the robbery and leaves the opponent's name
    // unset.
    EXPECT_EQ(sentActions().back(), (std::pair { 13, 8 }));
    EXPECT_TRUE(center()->curSelectPlayerNameCanquan.empty());

    center()->player->yuanqi = 3;
    tapRow(list[1]);
    settle();
    // The same row with yuanqi at 3 now sends the robbery 6/6 for pid 12, the second owner, and
    // stores that owner's name.
    EXPECT_EQ(sentActions().back(), (std::pair { 6, 6 }));
    EXPECT_EQ(sent().back().data["pid"].toInt32(), 12);
    EXPECT_EQ(center()->curSelectPlayerNameCanquan, "乙");

    scrollToEnd();
    tapRow(rows().back());
    settle();
    // The button row asks for owners again with the same 6/10 query as the page's opening. As the
    // last request before this tap was 6/6, a 6/10 at the end must be a new one.
    EXPECT_EQ(sentActions().back(), (std::pair { 6, 10 }));
}

}

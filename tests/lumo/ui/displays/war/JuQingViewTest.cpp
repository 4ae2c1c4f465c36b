#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/image/RIFaceBody.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/displays/war/JuQingView.h"
#include "../pop/DialogTest.h"

// The story talk on the pack's "QuestTalk": 101 has four lines (the leader, face 52010004, the
// leader, face 52010002), 102 only the leader's, 103 a gap after line 1 whose other face names
// no role.

using lumo::ui::displays::war::JuQingView;
using runtime::Ref;

namespace {

class JuQingViewTest : public dialog_test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        if (!HasFatalFailure())
            leader(10010001);
    }

    void leader(int roleId)
    {
        using namespace lumo::net::data::player;
        auto res = runtime::make<TeamRes>();
        auto member = runtime::make<TeamMember>();
        member->role->role_id = roleId;
        res->team->members.push_back(member);
        hub()->data()->saveClintData("teamRes", runtime::Value(res));
    }

    Ref<JuQingView> show(int talkId)
    {
        auto view = runtime::make<JuQingView>(talkId);
        lumo::ui::common::VQPopUpManager::addPopUp(view, true);
        waitFor([&] { return view->atlasLoadComplete() || view->isDisposed(); });
        frames(2);
        return view;
    }

    // On the talk's panel, which rests on the bottom menu's top.
    void tapView()
    {
        tap(320, 780);
        frames(1);
    }

    static std::string said(const Ref<JuQingView>& view) { return view->nameText()->text() + view->dialogText()->text(); }
};

TEST_F(JuQingViewTest, EachTapShowsTheNextLineAndTheLastTapCloses)
{
    auto view = show(101);
    ASSERT_TRUE(view->nameText());
    EXPECT_EQ(said(view), "林风:前面就是海盗盘踞的港口了，大家小心。");
    EXPECT_EQ(view->speaker(), view->myFace());
    EXPECT_EQ(view->myFace()->parent() != nullptr, true);
    EXPECT_LT(view->myFace()->scaleX(), 0) << "the leader faces right";
    tapView();
    EXPECT_EQ(said(view), "叶青:哼，又来了一群不知天高地厚的家伙。") << "face 52010004 is role 10010004";
    EXPECT_EQ(view->speaker(), view->npcFace());
    EXPECT_FALSE(view->myFace()->parent()) << "one picture at a time";
    tapView();
    tapView();
    EXPECT_EQ(said(view), "叶青:想要货物？先问问我手里的刀！") << "every other face speaks as the first";
    EXPECT_FALSE(view->isDisposed());
    tapView();
    EXPECT_TRUE(view->isDisposed()) << "four lines, four taps";
}

TEST_F(JuQingViewTest, AGapEndsTheTalkAndANamelessFaceSpeaksWithoutAName)
{
    auto view = show(103);
    tapView();
    EXPECT_EQ(said(view), ":你们终于来了。");
    tapView();
    EXPECT_TRUE(view->isDisposed());
}

// A side without a picture is left out; without the leader's record there is nothing to talk
// with, and the view goes as soon as it shows.
TEST_F(JuQingViewTest, MissingSpeakersAreLeftOutOrCloseTheTalk)
{
    auto alone = show(102);
    EXPECT_FALSE(alone->npcFace());
    EXPECT_EQ(said(alone), "林风:风浪越来越大了。");
    tapView();
    tapView();
    EXPECT_TRUE(alone->isDisposed());

    hub()->data()->saveClintData("teamRes", runtime::Value());
    auto leaderless = show(101);
    EXPECT_TRUE(leaderless->isDisposed());
    const auto all = notices();
    EXPECT_NE(std::find(all.begin(), all.end(), JuQingView::NO_LEADER), all.end());

    auto unknown = show(999);
    EXPECT_TRUE(unknown->isDisposed()) << "a talk without lines closes at once";
}

}

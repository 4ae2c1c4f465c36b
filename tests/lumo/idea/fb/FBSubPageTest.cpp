#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "FBTestSupport.h"
#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/idea/fb/FBSubListCell.h"
#include "lumo/idea/fb/FBSubPage.h"
#include "lumo/idea/fb/protocol/FBSubMission.h"
#include "lumo/ui/components/VQButton.h"
#include "toolkit/controls/ScrollContainer.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::idea::fb::FBSubListCell;
using lumo::idea::fb::FBSubPage;
using lumo::idea::fb::protocol::FBSubData;
using lumo::idea::fb::protocol::FBSubMission;
using runtime::Ref;

namespace {

class FBSubPageTest : public fb_test::FBTest {
protected:
    Ref<FBSubPage> open(int id, const std::vector<std::pair<int, int>>& progress)
    {
        // As the reply of the dungeon's query does: kept, then shown (or refreshed when shown).
        fb().receiveSubFBResult(record<FBSubData>(missions(id, progress)));
        Ref<FBSubPage> shown;
        EXPECT_TRUE(waitFor([&] {
            shown = page<FBSubPage>();
            return shown && shown->scroll() && !shown->cells().empty() && ui()->nowPageIndex() == "9902" && !Loading::isLoading();
        }));
        frames(2); // the container lays its rows out
        return shown;
    }

    static std::vector<int> states(const Ref<FBSubPage>& subPage)
    {
        std::vector<int> found;
        for (const auto& cell : subPage->cells())
            found.push_back(cell->data()["state"].toInt32());
        return found;
    }

    // A touch on the row's left part, ended `dy` pixels lower.
    void touchRow(const Ref<FBSubListCell>& cell, double dy = 0)
    {
        const double u = lumo::common::Constants::uiScale();
        const auto at = cell->localToGlobal({ 120 * u, 30 * u });
        touch("began", at.x, at.y);
        if (dy != 0)
            touch("moved", at.x, at.y + dy / 2);
        touch("ended", at.x, at.y + dy);
        frames(2);
    }

    void press(const Ref<FBSubListCell>& cell)
    {
        ASSERT_TRUE(cell->button());
        cell->button()->dispatchEventWith("triggered");
        frames(2);
    }
};

// A mission's button shows whether today's fights are spent; its stars sit above it. Only a
// mission with fights left sends one; a spent one with stars tells to reset, a spent starless
// one does nothing.
TEST_F(FBSubPageTest, MissionRowsShowAndGateTheirFights)
{
    connect();
    auto subPage = open(1, { { 3, 3 }, { 2, 1 }, { 0, 0 } });
    ASSERT_TRUE(subPage);
    ASSERT_EQ(states(subPage), (std::vector<int> { 1, 2, 2, 2, 4 }));
    struct Row {
        const char* skin;
        bool star;
    };
    const Row rows[] = { { "qe_ui_btn_wardisabel", true }, { "qe_ui_btn_warstart", true }, { "qe_ui_btn_warstart", false } };
    for (size_t i = 0; i < 3; ++i) {
        const auto& cell = subPage->cells()[i + 1];
        EXPECT_EQ(cell->buttonSkin(), rows[i].skin) << "mission " << i;
        EXPECT_EQ(bool(cell->starImage()), rows[i].star) << "mission " << i;
        EXPECT_TRUE(cell->icon()) << "the monster's head";
        EXPECT_EQ(cell->height(), FBSubListCell::MISSION_HEIGHT * lumo::common::Constants::uiScale());
    }
    EXPECT_FALSE(subPage->cells()[0]->button());
    EXPECT_FALSE(subPage->cells()[4]->button());

    press(subPage->cells()[1]);
    EXPECT_TRUE(noticedText(FBSubListCell::USED_UP));
    EXPECT_TRUE(fbRequests().empty());

    press(subPage->cells()[3]);
    ASSERT_TRUE(waitFor([&] { return !fbRequests().empty() && !Loading::isLoading(); }));
    EXPECT_EQ(fbRequests().back().first, 3);
    EXPECT_EQ(runtime::JSON::stringify(fbRequests().back().second), R"({"chapter":1,"mission":2})");
    EXPECT_EQ(fb().selectMission, 2);
    EXPECT_EQ(fb().selectExtendMission, -1);

    // A first visit: the header, the first mission to clear, the return row.
    subPage = open(2, {});
    EXPECT_EQ(states(subPage), (std::vector<int> { 1, 2, 4 }));
    EXPECT_EQ(subPage->cells()[1]->buttonSkin(), "qe_ui_btn_warstart");
    EXPECT_FALSE(subPage->cells()[1]->starImage());

    // Spent and never cleared: the spent look, and a tap sends nothing and tells nothing.
    subPage = open(3, { { 0, 3 } });
    EXPECT_EQ(subPage->cells()[1]->buttonSkin(), "qe_ui_btn_wardisabel");
    const size_t before = notices().size();
    press(subPage->cells()[1]);
    EXPECT_EQ(fbRequests().size(), 1u);
    EXPECT_EQ(notices().size(), before);
}

// The pack allows three fights a day on each mission: the third is still offered and sent,
// and at none left (or fewer than none) the button looks spent and a tap only tells to reset.
TEST_F(FBSubPageTest, TheDaysLastFightIsOfferedAndNoneLeftIsRefused)
{
    connect();
    struct Case {
        int spent;
        const char* skin;
        bool fights;
    } cases[] = {
        { 2, "qe_ui_btn_warstart", true },
        { 3, "qe_ui_btn_wardisabel", false },
        { 4, "qe_ui_btn_wardisabel", false },
    };
    std::vector<std::pair<int, int>> progress;
    for (const auto& c : cases)
        progress.push_back({ 2, c.spent });
    auto subPage = open(1, progress);
    ASSERT_TRUE(subPage);
    ASSERT_EQ(subPage->cells().size(), std::size(cases) + 3) << "the header, the missions, the next to clear, the return row";
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(subPage->cells()[i + 1]->buttonSkin(), cases[i].skin) << cases[i].spent << " of 3 spent";
    // The refusals first: a sent fight leaves the page.
    for (size_t i = std::size(cases); i-- > 0;) {
        const size_t notes = notices().size();
        press(subPage->cells()[i + 1]);
        if (cases[i].fights) {
            ASSERT_TRUE(waitFor([&] { return !fbRequests().empty() && !Loading::isLoading(); })) << cases[i].spent;
            EXPECT_EQ(fbRequests().back().first, 3);
            EXPECT_EQ(runtime::JSON::stringify(fbRequests().back().second), R"({"chapter":1,"mission":)" + std::to_string(i) + "}");
            EXPECT_EQ(fb().selectMission, int(i));
        } else {
            EXPECT_TRUE(fbRequests().empty()) << cases[i].spent << " of 3 spent";
            ASSERT_EQ(notices().size(), notes + 1) << cases[i].spent << " of 3 spent";
            EXPECT_EQ(notices().back(), FBSubListCell::USED_UP);
        }
    }
}

// The push after a fight redraws the rows in place: the list keeps its scroll position.
TEST_F(FBSubPageTest, APushRefreshesTheRowsWhereTheyAre)
{
    auto subPage = open(1, { { 3, 0 }, { 1, 0 }, { 2, 0 }, { 0, 0 } });
    ASSERT_EQ(subPage->cells().size(), 6u);
    auto& scroll = *subPage->scroll();
    scroll.setVerticalScrollPosition(scroll.maxVerticalScrollPosition());
    const double position = scroll.verticalScrollPosition();
    ASSERT_GT(position, 0);
    const auto first = subPage->cells()[4];
    fb().onUpdateMission(record<FBSubMission>(R"({"mission": 3, "star": 3, "challenge": 1})"));
    frames(2);
    EXPECT_EQ(subPage->cells()[4], first) << "rows are reused";
    EXPECT_EQ(subPage->cells()[4]->data()["star"].toInt32(), 3);
    EXPECT_TRUE(subPage->cells()[4]->starImage());
    EXPECT_EQ(scroll.verticalScrollPosition(), position);
}

// The return row leads back to the list, also after a drag on it; the header does nothing.
TEST_F(FBSubPageTest, TheReturnRowAsksForTheList)
{
    connect();
    auto subPage = open(2, {});
    expectPicture("missions_first_visit");
    touchRow(subPage->cells()[0]);
    EXPECT_TRUE(fbRequests().empty());
    touchRow(subPage->cells()[2], 40);
    ASSERT_TRUE(waitFor([&] { return !fbRequests().empty(); }));
    EXPECT_EQ(fbRequests().back().first, 1);
}

// Back from a fight the page comes from the cache: the push that came while it was parked
// shows. Rows no longer listed are disposed; the page's texture pool goes with it.
TEST_F(FBSubPageTest, TheCachedPageRefreshesAndReleasesWhatItHolds)
{
    auto subPage = open(1, { { 1, 1 }, { 0, 0 } });
    ASSERT_EQ(subPage->cells().size(), 4u);
    ASSERT_TRUE(openPage("01"));
    fb().onUpdateMission(record<FBSubMission>(R"({"mission": 1, "star": 2, "challenge": 1})"));
    ASSERT_TRUE(openPage("9902"));
    auto back = page<FBSubPage>();
    ASSERT_TRUE(back);
    frames(2);
    EXPECT_EQ(states(back), (std::vector<int> { 1, 2, 2, 2, 4 })) << "the mission cleared meanwhile and the next one";
    EXPECT_EQ(back->cells()[2]->data()["star"].toInt32(), 2);

    fb().fbSubData = record<FBSubData>(missions(1, {}));
    const auto surplus = back->cells()[3];
    lumo::ui::data::support::push(ClientDataType::FBSUB_DATA, fb().fbSubData);
    EXPECT_EQ(back->cells().size(), 3u);
    EXPECT_TRUE(surplus->isDisposed());

    auto& pools = lumo::common::image::ResTexturePool::getInstance();
    const int32_t pool = back->poolid();
    ASSERT_TRUE(pools.getPoolByIndex(pool));
    back->dispose();
    EXPECT_FALSE(pools.getPoolByIndex(pool));
}

}

// The player taps the word itself: the middle of the return row's picture.
TEST_F(FBSubPageTest, ATapOnTheReturnWordAsksForTheList)
{
    connect();
    auto subPage = open(2, {});
    ASSERT_EQ(states(subPage), (std::vector<int> { 1, 2, 4 }));
    auto& word = *subPage->cells()[2]->background();
    const auto centre = word.localToGlobal({ word.width() / word.scaleX() / 2, word.height() / word.scaleY() / 2 });
    tap(centre.x, centre.y);
    frames(2);
    ASSERT_TRUE(waitFor([&] { return !fbRequests().empty(); })) << "tapped at " << centre.x << ", " << centre.y;
    EXPECT_EQ(fbRequests().back().first, 1);
}

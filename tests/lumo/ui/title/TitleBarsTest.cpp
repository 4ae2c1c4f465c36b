#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/data/InfoPopDataManager.h"
#include "lumo/ui/displays/pop/InfoPopWindow.h"
#include "lumo/ui/displays/title/BaseInfoView.h"
#include "lumo/ui/displays/title/NoticeUI.h"
#include "lumo/ui/displays/title/TitleInfoForFamily.h"
#include "lumo/ui/displays/title/TitleInfoPk.h"
#include "lumo/ui/displays/title/TitleInfoUI.h"
#include "lumo/ui/displays/title/TitleInfoUI2.h"
#include "lumo/ui/displays/title/TitleInfoUI3.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"
#include "support/ManagerTest.h"
#include "toolkit/core/PopUpManager.h"

using lumo::net::data::player::PlayerData;
using runtime::Value;
using namespace lumo::ui::displays::title;

namespace {

class TitleBars : public testing_support::ManagerTest {
protected:
    static runtime::Ref<PlayerData> player(double yinbi = 1000001, int32_t level = 5)
    {
        auto p = runtime::make<PlayerData>();
        p->name = "船长";
        p->level = level;
        p->vip = 3;
        p->tili = 20;
        p->yuanqi = 8;
        p->yuanbao = 2000000;
        p->yinbi = yinbi;
        p->weiwang = 150;
        return p;
    }
    // The data centre's level row and a push of the record, as a level change and an update do.
    void push(const runtime::Ref<PlayerData>& p)
    {
        center()->playerDat = lumo::common::dat::DatTool::getDatObj("Exp", Value("Player"))[std::to_string(p->level)];
        if (center()->playerDat.isUndefined())
            center()->playerDat = Value::null();
        hub()->sendDataToUI("playerData", Value(p));
    }
    template <class T>
    runtime::Ref<T> shown(double y = 0)
    {
        auto bar = hub()->getUiFromCache<T>();
        bar->setY(y);
        engine->stage()->addChild(bar);
        EXPECT_TRUE(waitFor([&] { return bar->atlasLoadComplete(); }));
        return bar;
    }
    size_t infoPops() const
    {
        size_t n = 0;
        for (auto& p : toolkit::core::PopUpManager::popUps())
            n += std::dynamic_pointer_cast<lumo::ui::displays::pop::InfoPopWindow>(p) != nullptr;
        return n;
    }
};

TEST_F(TitleBars, HomeBarShowsThePlayerAgainstTheLevelRow)
{
    ASSERT_EQ(ui()->nowPageIndex(), "01");
    auto bar = hub()->getUiFromCache<TitleInfoUI>();
    ASSERT_TRUE(waitFor([&] { return bar->atlasLoadComplete(); }));
    EXPECT_EQ(bar->strengthLabel()->text(), "0/30");
    push(player());
    Value row = center()->playerDat;
    EXPECT_EQ(bar->strengthLabel()->text(), "20/" + row["max_tili"].toString());
    EXPECT_EQ(bar->breathLabel()->text(), "8/" + row["max_yuanqi"].toString());
    EXPECT_EQ(bar->goldLabel()->text(), "2000000");
    EXPECT_EQ(bar->infoView()->nameText()->text(), "船长");
    EXPECT_EQ(bar->infoView()->levelText()->text(), "5");
    EXPECT_EQ(bar->infoView()->expBar()->textField()->text(), "150/" + row["weiwang"].toString());
    EXPECT_TRUE(bar->infoView()->vipImage());

    struct Silver {
        double yinbi;
        const char* shown;
    } silver[] = { { 1000000, "1000000" }, { 1000001, "100万" }, { 2000000, "200万" }, { 999, "999" } };
    for (const Silver& s : silver) {
        push(player(s.yinbi));
        EXPECT_EQ(bar->silverLabel()->text(), s.shown) << s.yinbi;
    }

    // A level whose row the table lacks reads maxima of 0: no NaN, a full experience bar.
    push(player(10, 99));
    EXPECT_EQ(bar->strengthLabel()->text(), "20/0");
    EXPECT_EQ(bar->infoView()->expBar()->textField()->text(), "150/0");
    EXPECT_DOUBLE_EQ(bar->infoView()->expBar()->value(), 1);
}

// The home bar's four values stand in two rows 35 design units apart: each value with its
// icon keeps to its own row, so none covers another.
TEST_F(TitleBars, HomeBarValuesEachKeepToTheirOwnRow)
{
    auto bar = shown<TitleInfoUI>();
    push(player());
    auto* stage = engine->stage().get();
    std::vector<std::pair<const char*, runtime::geom::Rectangle>> boxes;
    for (auto [name, label] : { std::pair("gold", bar->goldLabel()), { "silver", bar->silverLabel() }, { "strength", bar->strengthLabel() },
             { "breath", bar->breathLabel() } }) {
        ASSERT_TRUE(label) << name;
        // The icon and the drawn text, not the text field's whole box.
        runtime::geom::Rectangle box;
        for (int32_t i = 0; i < label->numChildren(); ++i) {
            auto child = label->getChildAt(i);
            runtime::geom::Rectangle r = child->getBounds(stage);
            if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(child)) {
                runtime::geom::Rectangle t = field->textBounds();
                auto m = field->getTransformationMatrix(stage);
                r = { m.tx + t.x * m.a, m.ty + t.y * m.d, t.width * m.a, t.height * m.d };
            }
            box = box.width == 0 ? r : box.unionWith(r);
        }
        boxes.emplace_back(name, box);
    }
    for (size_t a = 0; a < boxes.size(); ++a) {
        for (size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(boxes[a].second.intersects(boxes[b].second)) << boxes[a].first << " covers " << boxes[b].first;
    }
}

TEST_F(TitleBars, AnOffStagePushWaitsForTheNextAddition)
{
    auto bar = shown<TitleInfoUI3>();
    push(player(500));
    EXPECT_EQ(bar->silverLabel()->text(), "500");
    bar->removeFromParent(false);
    push(player(700));
    EXPECT_EQ(bar->silverLabel()->text(), "500");
    engine->stage()->addChild(bar);
    EXPECT_EQ(bar->silverLabel()->text(), "700");

    // The guild bar is not pushed to: it shows the current record when added again.
    auto family = shown<TitleInfoForFamily>();
    push(player(900));
    EXPECT_EQ(family->silverLabel()->text(), "700");
    family->removeFromParent(false);
    engine->stage()->addChild(family);
    EXPECT_EQ(family->silverLabel()->text(), "900");
    EXPECT_EQ(family->infoView()->nameText()->color(), 0xFFFFFFu);
}

TEST_F(TitleBars, ArenaBarCountsTheLineUpAndIgnoresOtherValues)
{
    auto bar = shown<TitleInfoPk>();
    push(player());
    Value row = center()->playerDat;
    EXPECT_EQ(bar->zhenLabel()->text(), "0/" + row["team_limit"].toString());
    EXPECT_EQ(bar->breathLabel()->text(), "8/" + row["max_yuanqi"].toString());
    bar->receiveData("playerData", Value("not a player"));
    bar->receiveData("playerData", Value(42));
    EXPECT_EQ(bar->breathLabel()->text(), "8/" + row["max_yuanqi"].toString());
}

TEST_F(TitleBars, InfoBlockExperienceAndVip)
{
    auto info = runtime::make<BaseInfoView>(hub()->getUiFromCache<TitleInfoUI>()->getAtlas("ui_title"));
    engine->stage()->addChild(info);
    // Before the player's record comes the name stays empty: no stand-in name shows.
    ASSERT_TRUE(info->nameText());
    EXPECT_EQ(info->nameText()->text(), "");
    // The experience line still keeps a line of the name's words clear under it.
    ASSERT_TRUE(info->expBar());
    EXPECT_GE(info->expBar()->y() - info->nameText()->y(), info->nameText()->fontSize() * 0.8);
    struct Exp {
        uint32_t current, needed;
        double value;
        const char* text;
    } cases[] = { { 150, 300, 0.5, "150/300" }, { 0, 300, 0, "0/300" }, { 5, 0, 1, "5/0" }, { 0, 0, 0, "0/0" } };
    for (const Exp& c : cases) {
        info->setExp(c.current, c.needed);
        EXPECT_DOUBLE_EQ(info->expBar()->value(), c.value) << c.text;
        EXPECT_EQ(info->expBar()->textField()->text(), c.text);
    }
    info->setVip(3);
    info->setVip(3);
    int badges = 0;
    for (int32_t i = 0; i < info->numChildren(); ++i)
        badges += info->getChildAt(i).get() == info->vipImage().get();
    EXPECT_EQ(badges, 1);
    info->setVip(0);
    EXPECT_FALSE(info->vipImage());
    auto empty = runtime::make<BaseInfoView>(nullptr);
    empty->setLevel(3);
    empty->setVip(2);
    empty->setExp(1, 2);
    EXPECT_EQ(empty->numChildren(), 0);
    // Disposing the view leaves the shared atlas to the bars that still draw from it.
    info->dispose();
    auto bar = hub()->getUiFromCache<TitleInfoUI>();
    EXPECT_TRUE(bar->getAtlas("ui_title")->texture());
}

TEST_F(TitleBars, TouchAsksForRecoveryTimesAndOpensOneWindow)
{
    auto bar = hub()->getUiFromCache<TitleInfoUI>();
    ASSERT_TRUE(waitFor([&] { return bar->atlasLoadComplete() && bar->visible(); }));
    reply(3, 14, R"({"nextTiliInc":5,"tiliFullSec":50,"nextYizhiInc":6,"YizhiFullSec":60})");
    reply(3, 14, R"({"nextTiliInc":1})");
    // The bar's top right, over the energy label. A second tap while the query is on its way
    // meets the loading indicator, which takes every touch: the second query is sent directly.
    tap(560, 140);
    tap(560, 140);
    center()->infoPopData->requestTiliRecoverQuery();
    settle();
    auto actions = sentActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), std::pair { 3, 14 }), 2);
    EXPECT_EQ(infoPops(), 1u);
    EXPECT_EQ(center()->infoPopData->_atlas, bar->getAtlas("ui_title"));
}

TEST_F(TitleBars, TitleBarsGolden)
{
    // A plain board over the home page, then the five bars one under the other.
    auto board = runtime::make<engine::display::Quad>(640, 960, 0x506070);
    engine->stage()->addChild(board);
    push(player());
    auto home = shown<TitleInfoUI>(0);
    shown<TitleInfoUI2>(170);
    shown<TitleInfoForFamily>(300);
    shown<TitleInfoUI3>(430);
    shown<TitleInfoPk>(520);
    push(player());
    auto ticker = runtime::make<NoticeUI>();
    ticker->setY(900);
    engine->stage()->addChild(ticker);
    ASSERT_TRUE(waitFor([&] { return ticker->atlasLoadComplete(); }));
    auto notice = runtime::make<lumo::net::data::message::MessageChat>();
    notice->message = "欢迎来到游戏，祝您游戏愉快！";
    ticker->addNotice(notice);
    frames(120);
    hub()->addSystemNotice("体力不足");
    loop().advance(1000);
    frames(2);
    // The shell hides the home page's bar while pages switch; here it stands alone.
    home->setVisible(true);
    engine->render();
    auto bitmap = runtime::make<runtime::display::BitmapData>(640, 960, true, 0);
    engine->context()->drawToBitmapData(*bitmap);
    EXPECT_EQ(testing_support::compareWithGolden(*bitmap, "lumo/golden/cells/title_bars.png", 4), "");
}

}

/*
 * Exercises the guild construction page, from the two build buttons and the replies down to the
 * rows that show the guild's events. A status record decides both the used-up look and the
 * contents of the event list, so pushing one through the hub replaces what the page shows. Further
 * tests measure the header layout, the cost of many pushes in one frame, a table without a price,
 * and the event row by itself.
 */
#include <gtest/gtest.h>

#include <malloc.h>

#include "engine/text/TextField.h"
#include "TableWriter.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/net/data/banghui/BangContribRes.h"
#include "lumo/net/data/banghui/BangContribStatus.h"
#include "lumo/net/data/banghui/BangEvent.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/displays/family/FamilyEventsInfoRender.h"
#include "lumo/ui/displays/family/FamilyJianShePage.h"
#include "lumo/ui/displays/title/TitleInfoForFamily.h"
#include "runtime/gpu/textures/TextureBase.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"
#include "GuildTest.h"
#include "../../title/TitleBarPictures.h"

namespace {

namespace family = lumo::ui::displays::family;
using lumo::game::dataCenter::ClientDataType;

class ConstructionTest : public guild_test::GuildTest {
protected:
    // Waits for the list's data and not just for the page, because the rows arrive with the first
    // status. The result is null if the page didn't open.
    runtime::Ref<family::FamilyJianShePage> openConstruction()
    {
        if (!openPage("0511"))
            return nullptr;
        auto shown = page<family::FamilyJianShePage>();
        waitFor([&] { return shown && shown->eventList() && shown->eventList()->dataProvider(); });
        settle();
        return shown;
    }
    // The record carries no events, so pushing it also empties the list.
    void status(int32_t contrib)
    {
        auto record = runtime::make<lumo::net::data::banghui::BangContribStatus>();
        record->contrib = contrib;
        hub()->sendDataToUI(ClientDataType::FAMILY_JIANSHE, record);
        frames(2);
    }
};

class FamilyJianShePage : public ConstructionTest {};
class FamilyEventsInfoRender : public ConstructionTest {};

TEST_F(FamilyJianShePage, BuildsOnceADayNormallyOrQuickly)
{
    auto shown = openConstruction();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->contrib(), 0);
    EXPECT_FALSE(shown->usedUp());
    EXPECT_EQ(shown->goldLabel()->text(), "50");
    EXPECT_EQ(shown->eventList()->dataProvider()->length(), 6);
    expectGolden("construction", "lumo/golden/guild/pages");
    // The quick build is type 1 and the plain one type 0. This one raises the contribution to 300
    // and adds its own event, taking the list from six rows to seven.
    tapOn(*shown->ksjsButton());
    ASSERT_TRUE(waitFor([&] { return shown->contrib() == 300; }));
    EXPECT_EQ(lastSent(12)["type"].toInt32(), 1);
    EXPECT_TRUE(shown->usedUp());
    EXPECT_EQ(notices().front(), "成功建设联盟，联盟经验增加了");
    EXPECT_EQ(shown->eventList()->dataProvider()->length(), 7);
    settle();
    expectGolden("construction_done", "lumo/golden/guild/pages");
    // Once the day's build is used, the page answers a tap with a notice by itself; the unchanged
    // count shows that no request went out.
    const size_t sent = sentCount(12);
    tapOn(*shown->jiansheButton());
    frames(2);
    EXPECT_EQ(lastNotice(), "你今天已经建设过联盟了");
    EXPECT_EQ(sentCount(12), sent);
}

// The guild bar's level badge, experience bar and its icon lie on the page's header band,
// which reaches down to the page's background.
TEST_F(FamilyJianShePage, TheGuildBarLiesOnTheHeaderBand)
{
    auto shown = openConstruction();
    ASSERT_TRUE(shown);
    auto bar = hub()->getUiFromStage<lumo::ui::displays::title::TitleInfoForFamily>();
    ASSERT_TRUE(bar);
    // The pictures can only be measured once the atlas has loaded.
    ASSERT_TRUE(waitFor([&] { return bar->atlasLoadComplete(); }));
    frames(2);
    auto& stage = *engine->stage();
    ASSERT_TRUE(shown->headerBand() && shown->background());
    // Both the band and the pictures are measured in stage coordinates; otherwise bounds taken
    // from different parents couldn't be compared.
    const auto band = shown->headerBand()->getBounds(&stage);
    const auto strip = title_test::picturesIn(*bar, stage);
    ASSERT_GE(strip.size(), 4u) << "the badge, the bar's two pictures, its icon";
    for (const auto& piece : strip)
        EXPECT_TRUE(title_test::holds(band, piece)) << title_test::text(piece) << " reaches out of the band " << title_test::text(band);
    // Half a unit of slack absorbs rounding in the bounds.
    EXPECT_GE(band.bottom(), shown->background()->getBounds(&stage).top() - 0.5) << "no gap between the band and the background";
}

TEST_F(FamilyJianShePage, AStatusDecidesTheLookAndARefusedBuildChangesNothing)
{
    auto shown = openConstruction();
    ASSERT_TRUE(shown);
    status(0);
    EXPECT_FALSE(shown->usedUp());
    EXPECT_EQ(shown->eventList()->dataProvider()->length(), 0);
    tapOn(*shown->jiansheButton());
    EXPECT_TRUE(waitFor([&] { return sentCount(12) == 1; }));
    EXPECT_EQ(lastSent(12)["type"].toInt32(), 0);
    auto refused = runtime::make<lumo::net::data::banghui::BangContribRes>();
    refused->contrib = 0;
    // A refused build carries a contribution of 0 and must pass silently, so the number of notices
    // is compared and not the last text.
    const size_t shownNotices = notices().size();
    hub()->sendDataToUI(ClientDataType::FAMILY_JIANSHE_RES, refused);
    frames(2);
    EXPECT_EQ(notices().size(), shownNotices);
    status(1);
    EXPECT_TRUE(shown->usedUp());
}

// The guild's events pushed a thousand times in one frame (each status a reply's own
// records) leave the list as one push does: the same rows, drawn from textures of the same
// bytes, and the C library's heap where it was.
TEST_F(FamilyJianShePage, AThousandStatusesInOneFrameHoldWhatOneDoes)
{
    auto shown = openConstruction();
    ASSERT_TRUE(shown);
    // The names contain n, so each push brings new text and an unchanged list can't be explained
    // by equal data.
    auto push = [&](int n) {
        auto record = runtime::make<lumo::net::data::banghui::BangContribStatus>();
        for (int i = 0; i < 6; ++i) {
            auto event = runtime::make<lumo::net::data::banghui::BangEvent>();
            event->type = 1;
            event->memberName = "成员" + std::to_string(n) + "-" + std::to_string(i);
            event->value = 100 + i;
            event->seconds = 60 * i;
            record->events.push_back(event);
        }
        hub()->sendDataToUI(ClientDataType::FAMILY_JIANSHE, record);
    };
    // One push is drawn before measuring, so the baselines already include the rows and textures
    // that a single status needs.
    push(0);
    frames(3);
    auto renderers = [&] {
        // Weak pointers remember which renderers existed without keeping them alive, so holding
        // them doesn't distort the memory figures.
        std::vector<std::weak_ptr<engine::display::DisplayObject>> out;
        auto* port = shown->eventList()->items();
        for (int32_t i = 0; port && i < port->numChildren(); ++i)
            out.push_back(port->getChildAt(i));
        return out;
    };
    const auto before = renderers();
    ASSERT_FALSE(before.empty());
    const size_t textures = runtime::gpu::textures::TextureBase::liveBytes();
    // Adds the heap's main area to the blocks mapped separately; large allocations would be missed
    // if only the first were counted.
    const size_t heap = mallinfo2().arena + mallinfo2().hblkhd;
    // No frame runs between the pushes, so the page has to cope with all thousand before it next
    // draws.
    for (int n = 1; n <= 1000; ++n)
        push(n);
    frames(3);
    EXPECT_EQ(shown->eventList()->dataProvider()->length(), 6);
    const auto after = renderers();
    ASSERT_EQ(after.size(), before.size());
    // Ownership is compared instead of the pointers, which also works if a row has expired: when
    // neither side orders before the other, both refer to the same object.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_FALSE(before[i].owner_before(after[i]) || after[i].owner_before(before[i])) << "row " << i << " was built again";
    // A quarter more is allowed because the texts differ in length and so may their textures.
    EXPECT_LE(runtime::gpu::textures::TextureBase::liveBytes(), textures + textures / 4);
    // The allowance is 16 MiB for the whole process; growth in step with the thousand records
    // should stand out against it.
    EXPECT_LT(mallinfo2().arena + mallinfo2().hblkhd, heap + (16u << 20));
}

// The price comes from the guild table; a table without it leaves the label empty.
class FamilyJianShePageWithoutPrice : public ConstructionTest {
protected:
    // Leaves out the info block that holds the price. As the page reads the table, the file has to
    // be in place before the base SetUp.
    void SetUp() override
    {
        auto bytes = respack::TableWriter::write(runtime::JSON::parse(R"({"levelup":{}})"), {});
        testing_support::TempDir::write(dir / "vqResources/dat/Banghui.dat", std::string(bytes.begin(), bytes.end()));
        ConstructionTest::SetUp();
    }
};

TEST_F(FamilyJianShePageWithoutPrice, StillBuildsWithAnEmptyPrice)
{
    auto shown = openConstruction();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->goldLabel()->text(), "");
}

TEST_F(FamilyEventsInfoRender, SplitsTheTextIntoTwoLinesAndRecordRowsAreNarrowAndGrey)
{
    auto shown = openConstruction();
    ASSERT_TRUE(shown);
    const double u = lumo::common::Constants::uiScale();
    auto row = runtime::make<family::FamilyEventsInfoRender>();
    EXPECT_DOUBLE_EQ(row->height(), 55 * u);
    auto data = runtime::Value::newObject();
    data.set("text", "A&&B 加入了本联盟&&3分钟前");
    row->setData(data);
    EXPECT_EQ(row->infoText(), "A&&B 加入了本联盟");
    EXPECT_EQ(row->timeText(), "3分钟前");
    EXPECT_DOUBLE_EQ(row->width(), lumo::common::Constants::StageWidth());
    // Null data is ignored, so the row keeps the text it had.
    row->setData(runtime::Value::null());
    EXPECT_EQ(row->infoText(), "A&&B 加入了本联盟");
    // Text without a separator goes wholly into the first line, and the time left from the earlier
    // data must be cleared.
    auto plain = runtime::Value::newObject();
    plain.set("text", "没有分隔");
    row->setData(plain);
    EXPECT_EQ(row->timeText(), "");
    // The record flag may arrive as a number or as a boolean, and both must give the narrow grey
    // row. A new row is made for each, so neither inherits the look of the one before.
    for (auto zhanji : { runtime::Value(1), runtime::Value(true) }) {
        auto record = runtime::make<family::FamilyEventsInfoRender>();
        auto recordData = runtime::Value::newObject();
        recordData.set("text", "x&&y");
        recordData.set("zhanji", zhanji);
        record->setData(recordData);
        EXPECT_DOUBLE_EQ(record->width(), lumo::common::Constants::StageWidth() - 60 * u);
        EXPECT_DOUBLE_EQ(record->infoField()->x(), 2 * u);
        EXPECT_EQ(record->infoField()->color(), 0xCCCCCCu);
        // These rows were never put on the stage, so the test disposes of them itself.
        record->dispose();
    }
    row->dispose();
}

}

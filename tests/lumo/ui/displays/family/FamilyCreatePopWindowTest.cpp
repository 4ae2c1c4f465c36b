/*
 * Checks founding a guild from its window against a table written for the test, so the price and
 * the VIP level are known numbers. Each attempt ends either in a notice with the window still
 * open, or in message 2 with the name and the window closed.
 */
#include <gtest/gtest.h>

#include "TableWriter.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/family/FamilyCreatePopWindow.h"
#include "toolkit/controls/TextInput.h"
#include "GuildTest.h"

namespace {

namespace family = lumo::ui::displays::family;

// Founding on a table that asks for VIP 3 and 100 gold.
class FamilyCreatePopWindow : public guild_test::GuildTest {
protected:
    // The table has to be on disk before the base SetUp runs; written afterwards, it could come
    // too late to be the one in use.
    void SetUp() override
    {
        auto table = runtime::JSON::parse(R"({"info":{"createCost":100,"createReqVip":3},"levelup":{}})");
        auto bytes = respack::TableWriter::write(table, {});
        testing_support::TempDir::write(dir / "vqResources/dat/Banghui.dat", std::string(bytes.begin(), bytes.end()));
        GuildTest::SetUp();
    }
    runtime::Ref<family::FamilyCreatePopWindow> openWindow()
    {
        auto window = runtime::make<family::FamilyCreatePopWindow>();
        if (!showPopUp(window))
            return nullptr;
        frames(2);
        return window;
    }
};

TEST_F(FamilyCreatePopWindow, ChecksInputThenVipThenGoldThenLengthBeforeFounding)
{
    // Rows that break several rules pin the order: VIP 2 with 10 gold fails both checks, yet only
    // the VIP notice appears. For length, a Chinese character weighs two and a Latin letter one
    // against a limit of ten, so five characters or ten letters pass while eleven letters fail.
    const struct {
        const char* name; // null: leave the hint
        int32_t vip;
        double gold;
        const char* notice; // null: sent
    } cases[] = {
        { "", 5, 1000, "请输入联盟名称" },
        { "海上联盟", 2, 10, "VIP等级不足" },
        { "海上联盟", 3, 99.9, "元宝不足" },
        { "六个汉字名字", 3, 100, "联盟名最长为五个汉字" },
        { "abcdefghijk", 3, 100, "联盟名最长为五个汉字" },
        { nullptr, 3, 100, "联盟名最长为五个汉字" },
        { "五个汉字名", 3, 100, nullptr },
        { "abcdefghij", 3, 100, nullptr },
    };
    for (const auto& c : cases) {
        auto window = openWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->yuanbaoNum(), "100");
        EXPECT_EQ(window->vipNeed(), "3");
        // The player is changed after the window has opened, so the checks must read VIP and gold
        // at the tap.
        auto& player = hub()->data()->player;
        player->vip = c.vip;
        player->yuanbao = c.gold;
        // An untouched hint counts as a typed name and is turned down for its length, not as empty
        // input.
        if (c.name)
            window->inputField()->setText(c.name);
        else
            EXPECT_EQ(window->inputField()->text(), family::FamilyCreatePopWindow::defaultStr);
        const size_t before = sentCount(2);
        tapOn(*window->okButton());
        frames(2);
        if (c.notice) {
            EXPECT_EQ(lastNotice(), c.notice) << (c.name ? c.name : "hint");
            EXPECT_EQ(sentCount(2), before);
            EXPECT_TRUE(window->stage()) << "the window stays open";
            window->closeWindow();
        } else {
            EXPECT_TRUE(waitFor([&] { return sentCount(2) == before + 1; })) << c.name;
            EXPECT_EQ(lastSent(2)["bangName"].toString(), c.name);
            EXPECT_FALSE(window->stage());
        }
        frames(2);
    }
}

// Only an empty field gets its hint back on leaving; a typed name survives.
TEST_F(FamilyCreatePopWindow, TheHintLeavesOnFocusAndComesBackOnAnEmptyExit)
{
    auto window = openWindow();
    ASSERT_TRUE(window);
    window->inputField()->dispatchEventWith("focusIn");
    EXPECT_EQ(window->inputField()->text(), "");
    window->inputField()->dispatchEventWith("focusOut");
    EXPECT_EQ(window->inputField()->text(), family::FamilyCreatePopWindow::defaultStr);
    window->inputField()->setText("名");
    window->inputField()->dispatchEventWith("focusOut");
    EXPECT_EQ(window->inputField()->text(), "名");
    expectGolden("create_window", "lumo/golden/guild/pages");
}

}

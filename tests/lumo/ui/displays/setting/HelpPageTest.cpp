/*
 * Checks that the help page fills itself with entries over successive frames, keeps them in the
 * order of the entry list, and can be left halfway through. The page is reached through the
 * settings page, so the return button and the settings list are at hand when it goes away. Tests
 * run frames by hand and follow the build through building() and numElements(). A stored picture
 * covers the finished look.
 */
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/layerScrollController/Layer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/setting/HelpItemRender.h"
#include "lumo/ui/displays/setting/HelpPage.h"
#include "SettingFixture.h"

namespace {

using lumo::common::Constants;
using Entry = lumo::ui::displays::setting::HelpItemRender;
using View = lumo::ui::displays::setting::HelpPage;

class HelpPage : public setting_test::SettingFixture {
protected:
    // Runs no frame after the help page is shown, so tests see the build from its start. Gives
    // null if the content is not a help page.
    runtime::Ref<View> openHelp()
    {
        settings = openSettings();
        settings->showHelpPage();
        return std::dynamic_pointer_cast<View>(settings->content());
    }
    runtime::Ref<setting_test::SettingPage> settings;
};

TEST_F(HelpPage, BuildsOneEntryAFrameInOrderThenFlattensAllButTheText)
{
    auto help = openHelp();
    ASSERT_TRUE(help);
    const double u = Constants::uiScale();
    const auto entries = Entry::GetHelpItemDatas();
    ASSERT_EQ(entries.size(), 24u);
    int32_t built = 0;
    // The limit of 40 frames ends the loop if the build stalls; 24 entries at one a frame fit well
    // within it.
    for (int frame = 0; frame < 40 && help->numElements() < 24; ++frame) {
        frames(1);
        EXPECT_LE(help->numElements(), built + 1) << "more than one entry in a frame";
        built = help->numElements();
    }
    ASSERT_EQ(help->numElements(), 24);
    for (int32_t i = 0; i < 24; ++i) {
        auto entry = std::dynamic_pointer_cast<Entry>(help->getElementAt(i));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->itemName(), entries[size_t(i)]["name"].toString());
        EXPECT_EQ(entry->nameField()->text(), entries[size_t(i)]["name"].toString());
        EXPECT_EQ(entry->contentField()->text(), entries[size_t(i)]["content"].toString());
        // Entries are stacked with a gap of 5 scaled units, so entry 2 starts at two heights plus
        // 10 units.
        EXPECT_DOUBLE_EQ(entry->y(), i * (entry->renderHeight() + 5 * u));
    }
    EXPECT_FALSE(help->building());
    for (const std::string& name : help->layerNames()) {
        EXPECT_FALSE(help->getLayerTouchable(name)) << name;
        EXPECT_EQ(help->getLayer(name)->scrollFlatten(), name != "LayerText") << name;
    }
    EXPECT_DOUBLE_EQ(help->height(), Constants::MainBoardHeight() - help->y() - 44 * u);
}

TEST_F(HelpPage, EveryCallGivesANewListOfTheEntries)
{
    auto first = Entry::GetHelpItemDatas();
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(first.front()["name"].toString(), "战船等级");
    EXPECT_EQ(first.back()["name"].toString(), "活动-掠夺技能");
    // Changes the first list, then asks for another: a shared list would now begin with "changed".
    first.front().set("name", runtime::Value("changed"));
    EXPECT_EQ(Entry::GetHelpItemDatas().front()["name"].toString(), "战船等级");
}

TEST_F(HelpPage, ReturningWhileTheEntriesAreBuiltStopsTheBuild)
{
    auto help = openHelp();
    // At one entry a frame, three frames leave most of the 24 unbuilt, so the return comes
    // mid-build.
    frames(3);
    ASSERT_TRUE(help->building());
    tapOn(*settings->returnButton());
    EXPECT_FALSE(help->stage());
    EXPECT_FALSE(help->building());
    // More frames than there are entries, so a build that went on after the return would show.
    frames(30);
    EXPECT_EQ(help->numElements(), 0);
    EXPECT_TRUE(list(*settings));
}

TEST_F(HelpPage, Golden)
{
    auto help = openHelp();
    ASSERT_TRUE(waitFor([&] { return !help->building(); }));
    frames(4);
    expectGolden("help");
}

}

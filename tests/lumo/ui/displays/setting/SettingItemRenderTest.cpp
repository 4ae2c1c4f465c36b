/*
 * Checks which rows the settings list offers and how a row answers touches. The set of rows
 * depends on the channel and the server's switches, so those are set before GetTypes() is asked or
 * a page is opened. Switch rows are tapped on the stage, and each result is compared in three
 * places: the visible face, the setting in memory and the parameter file. Touch sequences given
 * step by step mark where a tap ends and a drag begins.
 */
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include <fstream>
#include <iterator>

#include "runtime/JSON.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/ui/components/VQButton.h"
#include "SettingFixture.h"

namespace {

using setting_test::PlatformConstants;
using Row = setting_test::SettingItemRender;

class SettingItemRender : public setting_test::SettingFixture {
protected:
    // Where a row's background is on the stage.
    runtime::geom::Point rowCentre(const std::string& type)
    {
        // Needs an open settings page whose list holds the type, since neither is checked.
        auto settings = page<setting_test::SettingPage>();
        return centreOf(*row(*settings, type)->background());
    }
};

TEST_F(SettingItemRender, GetTypesFollowTheChannelTheStoreBridgeAndTheServerSwitches)
{
    const std::vector<std::string> always { "typeBgm", "typeSound", "typePassiveSkill", "systemNotice", "typeHelp" };
    // Adds the optional types behind the five fixed ones. The vectors are compared whole, so the
    // order of the rows is tested too.
    auto with = [&](std::vector<std::string> more) {
        auto all = always;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // With login false the switches are not applied, whatever the row says. The cdKey row also
    // appears on some channels with its switch off: 1001, 0, 41, 9002 and 7 list it, while 1503
    // needs the switch.
    struct Case {
        int32_t channel;
        bool login, cdKey, inv, feedback;
        std::vector<std::string> expected;
    } cases[] = {
        { 1001, true, false, false, false, with({ "cdKey", "userCenter" }) },
        { 1503, true, false, false, false, with({ "changePassword", "bindingEmail" }) },
        { 1503, true, true, false, false, with({ "changePassword", "bindingEmail", "cdKey" }) },
        // Before the login reply no switch is on.
        { 1503, false, true, true, true, with({ "changePassword", "bindingEmail" }) },
        { 0, true, false, true, true, with({ "changePassword", "bindingEmail", "cdKey", "invprizeKey", "Feedback" }) },
        { 41, true, false, false, false, with({ "changePassword", "bindingEmail", "cdKey" }) },
        { 9002, true, false, false, true, with({ "changePassword", "bindingEmail", "cdKey", "Feedback" }) },
        { 7, true, false, true, false, with({ "cdKey", "invprizeKey" }) },
    };
    for (const Case& c : cases) {
        onChannel(c.channel);
        // Cleared for each case, so a case without a login does not see the switches of the one
        // before.
        lumo::game::GlobalVars::setting = nullptr;
        if (c.login)
            switches(c.cdKey, c.inv, c.feedback);
        EXPECT_EQ(Row::GetTypes(), c.expected) << "channel " << c.channel;
    }
}

TEST_F(SettingItemRender, EveryRowShowsItsLabelAndOnlyTheThreeSettingsHaveSwitches)
{
    // Channel 0 with these switches lists the optional rows as well, save the store's user centre,
    // so their labels are covered too.
    switches(true, true, true);
    auto settings = openSettings(0);
    for (const std::string& type : Row::GetTypes()) {
        auto r = row(*settings, type);
        ASSERT_TRUE(r) << type;
        bool switched = type == "typeBgm" || type == "typeSound" || type == "typePassiveSkill";
        // The two faces come as a pair: a row has both or neither.
        EXPECT_EQ(bool(r->openButton()), switched) << type;
        EXPECT_EQ(bool(r->offButton()), switched) << type;
        EXPECT_FALSE(r->label()->text().empty()) << type;
    }
    EXPECT_EQ(row(*settings, "typeSound")->label()->text(), "游戏音效");
    EXPECT_EQ(row(*settings, "bindingEmail")->label()->text(), "绑定邮箱");
}

TEST_F(SettingItemRender, TappingTheShownFaceFlipsFaceAndStoredSettingTogether)
{
    auto& settings = lumo::common::VQGameSetting::getInstance();
    // Fixed starting values, as the settings object is shared. Music and sound begin on and the
    // third setting off, so both faces get tapped first.
    settings.setBgm_mute(false);
    settings.setClickSoundOpen(true);
    settings.setClickBuffOpen(false);
    auto page = openSettings();
    // What the parameter file holds, as the next start reads it.
    auto stored = [&](const char* key) {
        // The file is read again on each call, so a value is seen only once it has been written.
        std::ifstream file(dir / "localParams.json");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return runtime::JSON::parse(text)[key].toInt32();
    };
    struct Case {
        const char* type;
        const char* key;
        // The music is stored as muted, the others as open, so the same face gives opposite
        // numbers in the file.
        bool storedIsMute;
        std::function<bool()> on;
    } cases[] = {
        { "typeBgm", "bgmMute", true, [&] { return !settings.bgm_mute(); } },
        { "typeSound", "btnSoundOpen", false, [&] { return settings.clickSoundOpen(); } },
        { "typePassiveSkill", "buffOpen", false, [&] { return settings.clickBuffOpen(); } },
    };
    for (const Case& c : cases) {
        auto r = row(*page, c.type);
        ASSERT_TRUE(r) << c.type;
        // Two flips cover both directions and bring the setting back to where it began.
        for (int flip = 0; flip < 2; ++flip) {
            const bool wasOn = c.on();
            ASSERT_EQ(r->openButton()->visible(), wasOn) << c.type;
            ASSERT_EQ(r->offButton()->visible(), !wasOn) << c.type;
            // Only the shown face can be tapped, so the target depends on the state before the
            // flip.
            tapOn(wasOn ? *r->openButton() : *r->offButton());
            EXPECT_EQ(c.on(), !wasOn) << c.type;
            EXPECT_EQ(r->openButton()->visible(), !wasOn) << c.type;
            EXPECT_EQ(r->offButton()->visible(), wasOn) << c.type;
            // Turning music off: wasOn and storedIsMute are both true, so 1 is stored. Turning
            // sound off: wasOn is true and storedIsMute false, so 0 is stored.
            EXPECT_EQ(stored(c.key), c.storedIsMute == wasOn ? 1 : 0) << c.key;
        }
    }
    // A fresh list reads the stored values.
    tapOn(*row(*page, "typeBgm")->openButton());
    // Music was on after its two flips, so the tap above turned it off. Rebuilding the list shows
    // that the face comes from the setting and not from the old row.
    page->showSettingView();
    EXPECT_TRUE(row(*page, "typeBgm")->offButton()->visible());
    EXPECT_FALSE(row(*page, "typeBgm")->openButton()->visible());
}

TEST_F(SettingItemRender, OnlyATouchThatStaysWithinTenPixelsSidewaysIsATap)
{
    // Enough rows for the list to scroll.
    switches(true, true, true);
    auto page = openSettings(0);
    std::vector<std::string> tapped;
    for (const std::string& type : Row::GetTypes())
        row(*page, type)->touchFun = [&](const std::string& t) { tapped.push_back(t); };
    auto at = rowCentre("typeHelp");
    // Sideways beyond 10 while moving, even when it comes back.
    touch("began", at.x, at.y);
    // The finger is back at its start on release, so only the move of 11 can rule out the tap.
    touch("moved", at.x + 11, at.y);
    touch("ended", at.x, at.y);
    EXPECT_TRUE(tapped.empty());
    // Released 10 or more sideways.
    touch("began", at.x, at.y);
    // Exactly 10 is already too far, while the 9 further down still counts.
    touch("ended", at.x + 10, at.y);
    EXPECT_TRUE(tapped.empty());
    // A little vertical movement that does not scroll the list is still a tap.
    touch("began", at.x, at.y);
    touch("moved", at.x + 4, at.y + 3);
    touch("ended", at.x + 9, at.y + 3);
    EXPECT_EQ(tapped, std::vector<std::string> { "typeHelp" });
    // A drag that scrolls the list is no tap of the row it ends on.
    tapped.clear();
    at = rowCentre("systemNotice");
    touch("began", at.x, at.y);
    // The finger goes up in steps as in a real drag, 120 in all, with just 1 sideways, so the
    // sideways limit cannot be what stops the tap.
    touch("moved", at.x + 1, at.y - 20);
    touch("moved", at.x + 1, at.y - 70);
    touch("moved", at.x + 1, at.y - 120);
    touch("ended", at.x + 1, at.y - 120);
    // Lets the list come to rest, and gives a late tap the chance to show up.
    frames(30);
    EXPECT_GT(list(*page)->verticalScrollPosition(), 0);
    EXPECT_TRUE(tapped.empty());
}

TEST_F(SettingItemRender, TapsOnAnySwitchRowOutsideItsButtonsChangeNothing)
{
    auto& settings = lumo::common::VQGameSetting::getInstance();
    auto page = openSettings();
    // Whatever values earlier tests left are taken as the reference, so no starting state is
    // needed.
    const bool music = settings.bgm_mute(), sound = settings.clickSoundOpen(), buff = settings.clickBuffOpen();
    for (const char* type : { "typeBgm", "typeSound", "typePassiveSkill" }) {
        auto bg = row(*page, type)->background();
        // A point 20 in from the left edge at half height, away from the buttons; the tap needs it
        // in stage coordinates.
        auto left = bg->localToGlobal({ 20, bg->height() / 2 });
        tap(left.x, left.y);
    }
    // Still the same list: the tap neither changed the view nor opened a popup.
    EXPECT_EQ(page->content(), std::static_pointer_cast<engine::display::DisplayObject>(list(*page)));
    EXPECT_EQ(settings.bgm_mute(), music);
    EXPECT_EQ(settings.clickSoundOpen(), sound);
    EXPECT_EQ(settings.clickBuffOpen(), buff);
    EXPECT_TRUE(toolkit::core::PopUpManager::popUps().empty());
}

}

/*
 * Gives the settings tests a page opened on a chosen channel, with the server's switches under
 * their control. The channel and the switches live in static state, which openSettings() and
 * switches() set and TearDown() puts back. Rows are found by type in the list the page currently
 * shows. Switches must be set before the page opens or its list is rebuilt, as the rows are chosen
 * then.
 */
#pragma once

// The settings page on a channel, its rows by type, and the switches the server would send.

#include <string>
#include <vector>

#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/displays/setting/HelpPage.h"
#include "lumo/ui/displays/setting/SettingItemRender.h"
#include "lumo/ui/displays/setting/SettingPage.h"
#include "platforms/PlatformBase.h"
#include "platforms/PlatformConfig.h"
#include "platforms/PlatformConstants.h"
#include "toolkit/core/PopUpManager.h"
#include "../entry/EntryPageTest.h"

namespace setting_test {

using lumo::ui::common::layerScrollController::LayerScrollContainer;
using lumo::ui::displays::setting::SettingItemRender;
using lumo::ui::displays::setting::SettingPage;
using platforms::PlatformConstants;

class SettingFixture : public entry_test::EntryPageTest {
protected:
    // The popups go first, while the page's world still stands; the static channel and switches
    // are then reset so that they do not reach the next test, and the base is torn down last.
    void TearDown() override
    {
        toolkit::core::PopUpManager::removeAllPopup();
        lumo::game::GlobalVars::setting = nullptr;
        PlatformConstants::platformFlag = 0;
        EntryPageTest::TearDown();
    }

    // The channel of the build; 1001 starts the store SDK, whose bridge offers its user centre.
    static void onChannel(int32_t channel)
    {
        // Set before the reset, so that the platform fetched afterwards belongs to the new
        // channel.
        PlatformConstants::platformFlag = channel;
        platforms::PlatformConfig::reset();
        if (channel == PlatformConstants::PLATFORM_PP)
            platforms::PlatformConfig::platform()->platformInit();
    }
    // Replaces the whole setting object. Until this is called the setting may be null, which
    // stands for the time before the login reply.
    static void switches(bool cdKey, bool inv, bool feedback)
    {
        auto setting = runtime::make<lumo::net::data::SwitchSetting>();
        setting->openCDKEY = cdKey;
        setting->openInv = inv;
        setting->openFeedback = feedback;
        lumo::game::GlobalVars::setting = setting;
    }

    runtime::Ref<SettingPage> openSettings(int32_t channel = 7)
    {
        onChannel(channel);
        // EXPECT and not ASSERT, because a fatal assertion cannot return from a function that
        // gives a value.
        EXPECT_TRUE(openPage("0108"));
        auto settings = page<SettingPage>();
        frames(2);
        return settings;
    }
    // The settings list, when it is the content shown.
    runtime::Ref<LayerScrollContainer> list(const SettingPage& settings) const
    {
        // Ruled out first, so that the help page is not taken for the settings list.
        if (std::dynamic_pointer_cast<lumo::ui::displays::setting::HelpPage>(settings.content()))
            return nullptr;
        return std::dynamic_pointer_cast<LayerScrollContainer>(settings.content());
    }
    // Closes every dialog, also those still waiting for their atlases (and their indicator).
    static void closeDialogs()
    {
        toolkit::core::PopUpManager::removeAllPopup();
        Loading::hideLoading();
    }
    // Types in display order, or an empty list when the help or about view is shown. The elements
    // must be setting rows, as the cast is not checked.
    std::vector<std::string> rowTypes(const SettingPage& settings) const
    {
        std::vector<std::string> types;
        if (auto rows = list(settings))
            for (int32_t i = 0; i < rows->numElements(); ++i)
                types.push_back(std::dynamic_pointer_cast<SettingItemRender>(rows->getElementAt(i))->type());
        return types;
    }
    // The first row of that type; null when there is none or when another view is shown. Tests
    // that dereference the result rely on the row being listed.
    runtime::Ref<SettingItemRender> row(const SettingPage& settings, const std::string& type) const
    {
        if (auto rows = list(settings))
            for (int32_t i = 0; i < rows->numElements(); ++i)
                if (auto r = std::dynamic_pointer_cast<SettingItemRender>(rows->getElementAt(i)); r && r->type() == type)
                    return r;
        return nullptr;
    }
};

}

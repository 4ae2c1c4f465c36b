#pragma once

#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/UIWindow.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::setting {

// The settings page "0108": a title strip over one content view at a time, the list of the
// build's setting rows (the default), the help view or the about view. Rows open sub-pages,
// dialogs, web pages or the store platform's screens; on the own channel 0 a button leads to
// the game's WeChat page.
class SettingPage : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.setting::SettingPage";

    // Configuration values: the game's WeChat account shown beside the WeChat button, and the
    // product's announcement web page of the builds without an announcement window.
    static inline std::string weiXinAccount = "lumo_voyage";
    static std::string noticePageUrl();

    SettingPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void showSettingView();
    void showHelpPage();
    void showAboutPage();
    void clearContent();
    void onTouchItem(const std::string& type);
    // What the store platform runs when the player logs out in its screens.
    void logoutCallback();
    void dispose() override;

    runtime::Ref<engine::display::DisplayObject> content() const { return _content.ref(); }
    const components::layout::Handle<components::VQTitlePanel>& titlePanel() const { return _tabPanel; }
    const components::layout::Handle<components::VQButton>& returnButton() const { return _btnReturn; }
    const components::layout::Handle<components::VQButton>& weixinButton() const { return _weixinBtn; }

protected:
    void initialize() override;
    void ontouchBtnReturn();
    void openWinXinHandler();

private:
    struct ItemAction {
        const char* type;
        void (SettingPage::*action)();
    };
    static const ItemAction ITEM_ACTIONS[];

    void showTitle(const char* image, bool withReturn);
    double contentHeight(double y) const;
    void openPasswordPage();
    void openCDKey();
    void openInvitation();
    void openNotice();
    void openUserCenter();
    void openSwitchAccount();
    void openBBS();
    void openFeedback();
    void openBindingEmail();
    void giveLogoutCallback();

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<engine::textures::TextureAtlas> _subAtlas;
    static const components::layout::Row<SettingPage> kLayout[];
    static const components::layout::Row<SettingPage> kSettingView[];
    static const components::layout::Row<SettingPage> kHelpView[];
    static const components::layout::Row<SettingPage> kAboutView[];

    components::layout::Handle<components::VQTitlePanel> _tabPanel;
    components::layout::Handle<engine::display::DisplayObject> _content;
    components::layout::Handle<components::VQButton> _btnReturn;
    components::layout::Handle<components::VQButton> _weixinBtn;
    components::layout::Handle<engine::text::TextField> _weixinText;
};

}

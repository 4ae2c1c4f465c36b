/*
 * Declares the window that takes a player from signing in to choosing a server. Static row tables
 * describe what can be built, and handles and the built form keep the results, so switching
 * between login and registration can place existing controls again. The outcome of a platform
 * sign-in comes in through the callbacks, the player's own actions through the protected handlers,
 * and showChanelView receives the server data that ends the form. A table's maker gets no
 * arguments beyond page and context, so the page keeps the atlas and the server data in members
 * for it to read.
 */
#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::login {

// This header names the panel only as the argument of a handle, so a declaration is enough. Code
// that calls into the panel through channelPanel() must include the panel's own header.
class SelectetChanelPage;

// The login page (page code "00"). Store builds sign in through the store's own login; the
// own-account channels show a form with an account and a password field and a registration
// mode. Either road ends with the server list, shown by the server choice panel.
class LoginPage2 : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::LoginPage2";
    // The channel ids that use the page's own form.
    static const std::vector<int32_t> needSelfLoginViewPlatformFlagArr;

    LoginPage2();
    std::string className() const override { return NAME; }

    void initUI() override;

    // The server list arrived: the form goes and the server choice panel shows.
    virtual void showChanelView(const runtime::Value& data);

    // These callbacks are virtual, like the handlers below, so a derived page can replace one step
    // of the flow and keep the rest.
    virtual void platformInitCompleteCallback();
    virtual void loginCallback(const runtime::ValueArray& values);
    virtual void logoutCallback();

    virtual bool validateInput();

    bool isTouchToLoginEnabled = false;
    // Prompt for the account: 6 to 23 letters or digits, beginning with a letter. The prompts are
    // const members of each page, not statics, which also means one page cannot be assigned to
    // another.
    const std::string defaultName = "字母开头6-23个字母或数字";
    // Prompt for the password: any 6 to 20 letters or digits, with no demand on the first
    // character.
    const std::string defaultPassword = "任意6-20个字母或数字";
    // The two personal prompts ask for the player's real name and identity card number.
    const std::string _defaultPersonName = "请输入您的真实姓名";
    const std::string _defaultPersonCode = "请输入您的身份证号";
    const std::string defaultLogoName = "logo_8";

    // For tests and the end-to-end road.
    template <class T>
    using Handle = components::layout::Handle<T>;
    // The accessors return references to the page's own handles, so a caller sees a later
    // rebinding too, but must not keep the reference longer than the page lives.
    const Handle<toolkit::controls::TextInput>& nameInput() const { return _nameInput; }
    const Handle<toolkit::controls::TextInput>& passwordInput() const { return _passwordInput; }
    const Handle<toolkit::controls::TextInput>& personNameInput() const { return _personNameInput; }
    const Handle<toolkit::controls::TextInput>& personCodeInput() const { return _personCodeInput; }
    const Handle<engine::text::TextField>& namePrompt() const { return _namePrompt; }
    const Handle<engine::text::TextField>& passwordPrompt() const { return _passwordPrompt; }
    const Handle<components::VQButton>& loginBtn() const { return _loginBtn; }
    const Handle<components::VQButton>& registerBtn() const { return _registerBtn; }
    const Handle<components::VQButton>& submitBtn() const { return _submitBtn; }
    const Handle<components::VQButton>& returnBtn() const { return _returnBtn; }
    const Handle<components::VQButton>& forgetBtn() const { return _forgetBtn; }
    const Handle<components::VQButton>& switchBtn() const { return _switchBtn; }
    const Handle<SelectetChanelPage>& channelPanel() const { return _channelPanel; }

protected:
    void initialize() override;
    virtual void createLoginView(const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    virtual void createSelfLoginView(const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    virtual void setLoginBtnVisible(bool show);
    virtual void setPos(bool isRegister);
    virtual void initInput();
    virtual void clearLoginView();
    virtual void onTouchStage(engine::events::TouchEvent& event);
    virtual void onLoginHandler();
    virtual void onRegisterHandler();
    virtual void onSubmitHandler();
    virtual void onReturnHandler();
    virtual void onForgetAccountHandler();
    virtual void onSwitchAccountHandler();

private:
    runtime::Ref<toolkit::controls::TextInput> getTextInput(const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    // The object comes by reference, so the caller must already hold a real one and cannot pass
    // null.
    runtime::Ref<engine::text::TextField> getTextField(engine::display::DisplayObject& field, const std::string& text);
    runtime::Ref<engine::text::TextField> promptOf(const toolkit::controls::TextInput* input) const;
    // One handler covers gaining and losing focus; focusIn tells which of the two happened.
    void focusEventHandle(toolkit::controls::TextInput* input, bool focusIn);
    void keyDownHandler(toolkit::controls::TextInput* input);
    void reenableTouchLogin();

    // The tables are shared by all pages of this class, so a row cannot hold anything that differs
    // from page to page. Such state belongs in a member that the row's functions read through the
    // page they are given.
    static const components::layout::Row<LoginPage2> kPage[];
    static const components::layout::Row<LoginPage2> kSelfLogin[];
    static const components::layout::Row<LoginPage2> kChannel[];
    static const components::layout::Row<LoginPage2> kLoginMode[];
    static const components::layout::Row<LoginPage2> kRegisterMode[];
    static const components::layout::Row<LoginPage2> kModeHints[];
    // What the tables' makers read while they build.
    runtime::Ref<engine::textures::TextureAtlas> _formAtlas;
    runtime::Value _channelData;

    // The own form as built, for the modes to place again.
    components::layout::Built _form;
    Handle<toolkit::controls::TextInput> _nameInput;
    Handle<toolkit::controls::TextInput> _passwordInput;
    Handle<toolkit::controls::TextInput> _personNameInput;
    Handle<toolkit::controls::TextInput> _personCodeInput;
    Handle<engine::text::TextField> _personNameTips;
    Handle<engine::text::TextField> _personCodeTips;
    Handle<components::VQButton> _loginBtn;
    Handle<components::VQButton> _registerBtn;
    Handle<components::VQButton> _submitBtn;
    Handle<components::VQButton> _returnBtn;
    Handle<engine::text::TextField> _namePrompt;
    Handle<engine::text::TextField> _passwordPrompt;
    Handle<SelectetChanelPage> _channelPanel;
    Handle<components::VQButton> _switchBtn;
    Handle<components::VQButton> _forgetBtn;
    // Starts false, as a new page has not yet attached anything to the stage.
    bool _listeningToStage = false;
};

}

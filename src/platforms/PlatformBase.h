/*
 * Supplies a neutral implementation of the whole interface, used as it stands for channels without
 * a bridge of their own and as the base class for Platform_PP. The setters only store callbacks in
 * protected members; a derived bridge invokes them from its SDK events and overrides just the
 * operations it supports. The menu and button queries report flags that a derived bridge raises,
 * so they answer false until it does.
 */
#pragma once

#include "platforms/IPlatform.h"
#include "runtime/Object.h"

namespace platforms {

// Every store operation with its neutral default: nothing happens and no callback is called,
// except exit, which runs the game's exit at once.
class PlatformBase : public runtime::Object, public IPlatform {
public:
    std::string className() const override { return "platforms::PlatformBase"; }

    // Resets the feature flags. An override that does not call it relies on their false initial
    // values, as Platform_PP does before raising _needUserCenterMenu.
    void platformInit() override;
    // Stays false unless a subclass sets the flag, because platformInit does not touch it.
    bool initialized() const override { return _initialized; }
    // Taken by value and moved in, so a temporary is not copied; passing an empty callback clears
    // the stored one.
    void setInitCallback(Callback callback) override { _initCallback = std::move(callback); }
    const Callback& initCallback() const override { return _initCallback; }
    void login() override {}
    void setLoginCallback(Callback callback) override { _loginCallback = std::move(callback); }
    const Callback& loginCallback() const override { return _loginCallback; }
    // Empty until a subclass assigns _uid.
    const std::string& uid() const override { return _uid; }
    void logout() override {}
    void setLogoutCallback(Callback callback) override { _logoutCallback = std::move(callback); }
    const Callback& logoutCallback() const override { return _logoutCallback; }
    void pay(const runtime::Value&) override {}
    void setPayCallback(Callback callback) override { _payCallback = std::move(callback); }
    const Callback& payCallback() const override { return _payCallback; }
    void pause() override {}
    void exit(const std::function<void()>& gameExitFunc) override;
    void setExitCallback(Callback callback) override { _exitCallback = std::move(callback); }
    void switchAccount() override {}
    bool needSwitchAccountMenu() const override { return _needSwitchAccountMenu; }
    void userCenter() override {}
    bool needUserCenterMenu() const override { return _needUserCenterMenu; }
    bool needSwitchAccountBtn() const override { return _needSwitchAccountBtn; }
    // Independent of _payCallback: storing a callback with setPayCallback leaves this answer
    // unchanged.
    bool hasPayCallback() const override { return _hasPayCallback; }
    void showDropzone() override {}
    void hideDropzone() override {}
    void showUI() override {}
    void hideUI() override {}
    void bbs() override {}
    bool needBBSMenu() const override { return _needBBSMenu; }
    void antiAddictionQuery(const std::string&, const runtime::Value&) override {}
    void setAntiAddictionQueryCallback(Callback callback) override { _antiAddictionQueryCallback = std::move(callback); }
    const Callback& antiAddictionQueryCallback() const override { return _antiAddictionQueryCallback; }
    void realNameRegister(const std::string&, const runtime::Value&) override {}
    void bindPhone() override {}
    void setPlatformData(const runtime::Value&) override {}
    void setValidUser(const runtime::Value&) override {}
    void sendUserInfo(const runtime::Value&) override {}
    void sendChannelInfo(const runtime::Value&) override {}
    void destroy() override {}
    void onPause() override {}
    void onResume() override {}

protected:
    bool _initialized = false;
    bool _needSwitchAccountMenu = false;
    bool _needUserCenterMenu = false;
    bool _needBBSMenu = false;
    bool _needSwitchAccountBtn = false;
    bool _hasPayCallback = false;
    std::string _uid;
    // Each callback is empty until set, so a subclass tests it before the call. Calling a local
    // copy, as Platform_PP does for logout and payment, keeps the running function alive even if
    // it replaces or clears its own slot.
    Callback _initCallback;
    Callback _loginCallback;
    Callback _logoutCallback;
    Callback _payCallback;
    Callback _exitCallback;
    Callback _antiAddictionQueryCallback;
};

}

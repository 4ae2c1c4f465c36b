/*
 * Keeps game code apart from the store SDK behind one abstract interface. Callers store callbacks
 * and request operations such as login or pay, and an implementation reports outcomes through the
 * callbacks it holds. The boolean queries let a caller ask what the bridge offers before showing a
 * menu or button for it.
 */
#pragma once

#include <functional>
#include <string>

#include "runtime/Value.h"

namespace platforms {

// The game's view of a store platform's account and payment SDK. Callbacks take the values
// the store passes (the login callback gets the account login form, the others nothing).
class IPlatform {
public:
    using Callback = std::function<void(const runtime::ValueArray& args)>;

    // Virtual, so deleting an implementation through an IPlatform pointer runs its own destructor.
    virtual ~IPlatform() = default;

    virtual void platformInit() = 0;
    virtual bool initialized() const = 0;
    virtual void setInitCallback(Callback callback) = 0;
    // May be empty when no callback was set; calling an empty std::function throws
    // std::bad_function_call, so test it first.
    virtual const Callback& initCallback() const = 0;
    virtual void login() = 0;
    virtual void setLoginCallback(Callback callback) = 0;
    virtual const Callback& loginCallback() const = 0;
    virtual const std::string& uid() const = 0;
    virtual void logout() = 0;
    virtual void setLogoutCallback(Callback callback) = 0;
    virtual const Callback& logoutCallback() const = 0;
    // Loosely typed, so each bridge picks the fields it needs; Platform_PP reads "CooOrderSerial"
    // and "amount".
    virtual void pay(const runtime::Value& data) = 0;
    virtual void setPayCallback(Callback callback) = 0;
    virtual const Callback& payCallback() const = 0;
    virtual void pause() = 0;
    // The game's own exit is handed in, so the implementation decides when it runs, for instance
    // after a dialog of the store.
    virtual void exit(const std::function<void()>& gameExitFunc) = 0;
    // Has no matching getter, so callers of this interface cannot read the stored callback back.
    virtual void setExitCallback(Callback callback) = 0;
    virtual void switchAccount() = 0;
    virtual bool needSwitchAccountMenu() const = 0;
    virtual void userCenter() = 0;
    virtual bool needUserCenterMenu() const = 0;
    virtual bool needSwitchAccountBtn() const = 0;
    virtual bool hasPayCallback() const = 0;
    virtual void showDropzone() = 0;
    virtual void hideDropzone() = 0;
    virtual void showUI() = 0;
    virtual void hideUI() = 0;
    virtual void bbs() = 0;
    virtual bool needBBSMenu() const = 0;
    virtual void antiAddictionQuery(const std::string& userId, const runtime::Value& extData) = 0;
    virtual void setAntiAddictionQueryCallback(Callback callback) = 0;
    virtual const Callback& antiAddictionQueryCallback() const = 0;
    virtual void realNameRegister(const std::string& userId, const runtime::Value& extData) = 0;
    virtual void bindPhone() = 0;
    virtual void setPlatformData(const runtime::Value& data) = 0;
    virtual void setValidUser(const runtime::Value& data) = 0;
    virtual void sendUserInfo(const runtime::Value& data) = 0;
    virtual void sendChannelInfo(const runtime::Value& data) = 0;
    virtual void destroy() = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
};

}

#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace lumo::ui::displays::login {

// The login page (page code "00").
class LoginPage2 : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.login::LoginPage2";
    std::string className() const override { return NAME; }

    // Shows the server list built from the server-list reply.
    virtual void showChanelView(const runtime::Value& reply) { serverList = reply; }

    // The store bridge's login callback: the values become the account login form.
    void loginCallback(const runtime::ValueArray& values);

    // The last server list shown.
    runtime::Value serverList;
};

}

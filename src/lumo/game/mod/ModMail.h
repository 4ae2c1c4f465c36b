/*
 * Declares the listener for the mail list, a single pushed mail and a mail count. The latter two
 * both feed the new-mail count.
 */
#pragma once

#include "lumo/net/client/listeners/IMailListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

class ModMail : public runtime::Object, public net::client::listeners::IMailListener {
public:
    std::string className() const override { return "lumo.game.mod::ModMail"; }

    void onMailList(const runtime::Ref<lumo::net::data::mail::MailList>& record) override;
    void onPushMail(const runtime::Ref<lumo::net::data::mail::MailItem>& record) override;
    void onMailLen(const runtime::Ref<lumo::net::data::mail::MailLen>& record) override;};

}

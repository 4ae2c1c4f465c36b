#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the mail module.
class IMailListener {
public:
    virtual ~IMailListener() = default;

    virtual void onMailList(const runtime::Ref<lumo::net::data::mail::MailList>& data) = 0;
    virtual void onPushMail(const runtime::Ref<lumo::net::data::mail::MailItem>& data) = 0;
    virtual void onMailLen(const runtime::Ref<lumo::net::data::mail::MailLen>& data) = 0;
};

}

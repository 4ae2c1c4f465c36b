#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/listeners/IMailListener.h"

namespace lumo::net::client::handlers {

// The mail module: the mail list, pushed mails and the new-mail count.
class MailProcessor : public AbstractProcessor {
public:
    static constexpr int32_t ACT_QUERY_MAILS = 1;
    static constexpr int32_t ACT_SEND_MAIL = 2;
    static constexpr int32_t ACT_UPDATE_MAIL_LEN = 4;
    static constexpr int32_t ACT_GAIN_PRIZE = 5;

    MailProcessor();

    std::string className() const override { return "lumo.net.client.handlers::MailProcessor"; }
    void onInit() override;

    void requestQueryMails();
    void requestSendMail(int32_t serverid, int32_t playerid, const std::string& content);
    void requestQueryPrize(int32_t serverid, int32_t playerid);

    void handleMailList(int32_t act, const runtime::Value& data);
    void handlePushMail(int32_t act, const runtime::Value& data);
    void handleMailLen(int32_t act, const runtime::Value& data);

    std::shared_ptr<listeners::IMailListener> listener;
};

}

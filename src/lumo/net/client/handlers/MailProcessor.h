/*
 * Declares four mail actions, of which one is received without being requested and one is sent
 * without a reply being wired.
 */
#pragma once

#include <memory>
#include <string>

#include "lumo/net/client/ModuleProcessor.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::handlers {

// The mail module: the mail list, pushed mails and the new-mail count.
class MailProcessor : public ModuleProcessor<listeners::IMailListener> {
public:
    static constexpr int32_t ACT_QUERY_MAILS = 1;
    static constexpr int32_t ACT_SEND_MAIL = 2;
    // The count is only received: no request method sends this code. The values jump from 2 to 4,
    // so they can't be worked out by counting.
    static constexpr int32_t ACT_UPDATE_MAIL_LEN = 4;
    static constexpr int32_t ACT_GAIN_PRIZE = 5;

    MailProcessor();

    std::string className() const override { return "lumo.net.client.handlers::MailProcessor"; }
    void onInit() override;

    void requestQueryMails();
    void requestSendMail(int32_t serverid, int32_t playerid, const std::string& content);
    void requestQueryPrize(int32_t serverid, int32_t playerid);

};

}

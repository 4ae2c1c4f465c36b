/*
 * Requests the mail list, sends mails and claims mail prizes, and decodes three kinds of incoming
 * mail data for the listener.
 */
#include "lumo/net/client/handlers/MailProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IMailListener.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailLen.h"
#include "lumo/net/data/mail/MailList.h"

namespace lumo::net::client::handlers {

using lumo::net::data::mail::MailItem;
using lumo::net::data::mail::MailLen;
using lumo::net::data::mail::MailList;

MailProcessor::MailProcessor()
    : ModuleProcessor(ModuleCodes::MOD_MAIL)
{
}

void MailProcessor::onInit()
{
    reply<MailList>(ACT_QUERY_MAILS, &listeners::IMailListener::onMailList);
    // What arrives under the sending code goes to onPushMail as one MailItem, not as a status of
    // the mail sent.
    reply<MailItem>(ACT_SEND_MAIL, &listeners::IMailListener::onPushMail);
    reply<MailLen>(ACT_UPDATE_MAIL_LEN, &listeners::IMailListener::onMailLen);
}

void MailProcessor::requestQueryMails()
{
    sendFields(ACT_QUERY_MAILS);
}

void MailProcessor::requestSendMail(int32_t serverid, int32_t playerid, const std::string& content)
{
    sendFields(ACT_SEND_MAIL, {{"serverid", serverid}, {"playerid", playerid}, {"content", content}});
}

void MailProcessor::requestQueryPrize(int32_t serverid, int32_t playerid)
{
    // Despite the method's name, this sends ACT_GAIN_PRIZE, a code for which onInit ties no
    // listener method.
    sendFields(ACT_GAIN_PRIZE, {{"serverid", serverid}, {"playerid", playerid}});
}

}

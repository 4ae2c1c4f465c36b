#include "lumo/net/client/handlers/MailProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailLen.h"
#include "lumo/net/data/mail/MailList.h"

namespace lumo::net::client::handlers {

using lumo::net::data::mail::MailItem;
using lumo::net::data::mail::MailLen;
using lumo::net::data::mail::MailList;

MailProcessor::MailProcessor()
    : AbstractProcessor(ModuleCodes::MOD_MAIL)
{
}

void MailProcessor::onInit()
{
    registerAction(ACT_QUERY_MAILS, &MailProcessor::handleMailList);
    registerAction(ACT_SEND_MAIL, &MailProcessor::handlePushMail);
    registerAction(ACT_UPDATE_MAIL_LEN, &MailProcessor::handleMailLen);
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
    sendFields(ACT_GAIN_PRIZE, {{"serverid", serverid}, {"playerid", playerid}});
}

void MailProcessor::handleMailList(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MailList>(data);
    if (auto target = listener)
        target->onMailList(record);
}

void MailProcessor::handlePushMail(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MailItem>(data);
    if (auto target = listener)
        target->onPushMail(record);
}

void MailProcessor::handleMailLen(int32_t, const runtime::Value& data)
{
    auto record = fillRecord<MailLen>(data);
    if (auto target = listener)
        target->onMailLen(record);
}

}

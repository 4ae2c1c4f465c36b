/*
 * Keeps the mail list and the new-mail count current as mail replies arrive.
 */
#include "lumo/game/mod/ModMail.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailLen.h"
#include "lumo/net/data/mail/MailList.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModMail::onMailList(const runtime::Ref<lumo::net::data::mail::MailList>& record)
{
    trace("ModMail.onMailList ", record);
    hub()->sendDataToUI(ClientDataType::MAIL_DATA, record);
}

void ModMail::onPushMail(const runtime::Ref<lumo::net::data::mail::MailItem>& record)
{
    trace("ModMail.onPushMail ", record);
    // The new mail goes to the front, so pushed mail is listed newest first. Without a stored list
    // the insert is skipped, yet the count below still rises.
    if (auto list = center()->getDataByType(ClientDataType::MAIL_DATA))
        list->mails.insert(list->mails.begin(), record);
    int32_t unread = center()->getDataByType(ClientDataType::MAIL_NEW_MESSEGE).toInt32();
    // Adds one to the count held by the data center: a stored 4 is sent as 5.
    hub()->sendDataToUI(ClientDataType::MAIL_NEW_MESSEGE, unread + 1);
}

// Sends the record's count as it is, replacing the running count instead of adding to it.
void ModMail::onMailLen(const runtime::Ref<lumo::net::data::mail::MailLen>& record)
{
    trace("ModMail.onMailLen ", record);
    hub()->sendDataToUI(ClientDataType::MAIL_NEW_MESSEGE, record->count);
}

}

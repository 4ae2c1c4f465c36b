#include "lumo/game/mod/ModMail.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailLen.h"
#include "lumo/net/data/mail/MailList.h"

namespace lumo::game::mod {

void ModMail::onMailList(const runtime::Ref<lumo::net::data::mail::MailList>& record)
{
    trace("ModMail.onMailList ", record);
    hub()->sendDataToUI("MailData", record);
}

void ModMail::onPushMail(const runtime::Ref<lumo::net::data::mail::MailItem>& record)
{
    trace("ModMail.onPushMail ", record);
    if (auto list = center()->getDataByType("MailData").template as<net::data::mail::MailList>())
        list->mails.insert(list->mails.begin(), record);
    int32_t unread = center()->getDataByType("mailNewMessege").toInt32();
    hub()->sendDataToUI("mailNewMessege", unread + 1);
}

void ModMail::onMailLen(const runtime::Ref<lumo::net::data::mail::MailLen>& record)
{
    trace("ModMail.onMailLen ", record);
    hub()->sendDataToUI("mailNewMessege", record->count);
}

}

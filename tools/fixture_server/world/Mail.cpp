// Mail module (15): the mailbox and its prizes claimed.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// 15/5 {serverid, playerid}: that sender's first claimable system mail is claimed.
Value claimMail(Turn& turn)
{
    Value mails = turn.kept("mails");
    for (auto& mail : mails.asArray()) {
        if (mail["type"].toInt32() == 4 && mail["status"].toInt32() == 1 && mail["serverid"].toInt32() == turn.request()["serverid"].toInt32()
            && mail["playerid"].toInt32() == turn.request()["playerid"].toInt32()) {
            mail.set("status", 2);
            break;
        }
    }
    return turn.file(15, 5);
}

// 15/2 {serverid, playerid, content}: the server log records it; nothing comes back.
Value sendMail(Turn&)
{
    Value reply = Value::newObject();
    reply.set("_list", Value::newArray());
    return reply;
}

}

const Registrar MAIL_MODULE { { { 15, 5, claimMail }, { 15, 2, sendMail } }, { { "mails", 15, 1, "mails" } } };

}

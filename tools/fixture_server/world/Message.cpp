// Message module (10): the horn item (with the horns bought), chat lines echoed as the server's records, and the
// guild line (34/14) echoed to its sender.
#include "world/Handlers.h"

namespace fixture::world {

using runtime::Value;

namespace {

// The crew's name as the player's files give it.
Value crewNameOf(Turn& turn)
{
    Value player = turn.file(3, 1);
    return player["name"].isString() ? player["name"] : Value("");
}

Value echoLine(Turn& turn, int position)
{
    Value line = Value::newObject();
    line.set("position", position);
    line.set("name", crewNameOf(turn));
    Value player = turn.file(3, 1);
    line.set("vip", player["vip"].isNumber() ? player["vip"] : Value(0));
    line.set("message", turn.request()["message"].isString() ? turn.request()["message"] : Value(""));
    return line;
}

// 10/1: the horn record; the first of a run also brings the player's chat history (the
// file's `_with`), which is then spent.
Value hornItem(Turn& turn)
{
    Value reply = copyOf(turn.file(10, 1));
    // Horns bought in the shop are in the bag.
    if (turn.isKept("items"))
        if (Value held = findBy(turn.kept("items"), "itemid", reply["itemid"]); held.isObject())
            reply.set("quantity", held["quantity"]);
    if (turn.isKept("chatHistoryGiven"))
        reply.asObject().remove("_with");
    turn.kept("chatHistoryGiven");
    return reply;
}

// 10/0 {message}: the line comes back as the world channel's record; the first also brings
// what the file's `_with` holds (another player's line, a friend's mail).
Value worldLine(Turn& turn)
{
    Value reply = echoLine(turn, 2);
    Value extra = copyOf(turn.file(10, 0)["_with"]);
    if (!turn.isKept("chatExtraGiven") && extra.isArray() && !extra.asArray().empty()) {
        reply.set("_with", copyOf(extra));
        // A mail that comes with it joins the front of the mailbox.
        Value mails = turn.kept("mails");
        for (auto& message : extra.asArray()) {
            if (message["mod"].toInt32() == 15 && message["act"].toInt32() == 2 && mails.isArray())
                mails.asArray().insert(mails.asArray().begin(), copyOf(message["data"]));
        }
    }
    turn.kept("chatExtraGiven");
    return reply;
}

// 34/14 {message}: the guild line comes back to its sender as the guild channel's record.
Value guildLine(Turn& turn)
{
    Value list = Value::newArray();
    Value message = Value::newObject();
    message.set("mod", 10);
    message.set("act", 0);
    message.set("data", echoLine(turn, 3));
    list.push(message);
    Value reply = Value::newObject();
    reply.set("_list", list);
    return reply;
}

}

const Registrar MESSAGE_MODULE { { { 10, 1, hornItem }, { 10, 0, worldLine }, { 34, 14, guildLine } } };

}

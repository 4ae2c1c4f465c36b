#include "lumo/ui/data/MessageDataManager.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/index/FirstPage.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

void MessageDataManager::onMessageChat(const runtime::Value& record)
{
    append(record, chatList, chatListAndTime, false);
}

void MessageDataManager::onMessageFamilyChat(const runtime::Value& record)
{
    append(record, familyChatList, familyChatListAndTime, true);
}

void MessageDataManager::onUpdateMessageItem(const runtime::Value& record)
{
    support::hub()->sendDataToUI(ClientDataType::CHAT_ITEM, record);
}

// The line list holds {"content": record} for the same record objects as the record list.
// Both channels push under one key. The home page hears of every line while it shows; a guild
// line that arrives then keeps the guild prefix in its stored record.
void MessageDataManager::append(const runtime::Value& record,
    std::vector<runtime::Ref<net::data::message::MessageChat>>& records, const runtime::Value& lines, bool guild)
{
    auto msg = record.as<net::data::message::MessageChat>();
    if (!msg)
        return;
    auto& entries = lines.asArray();
    if (records.size() > MAX_LINES - 1) {
        records.erase(records.begin());
        if (!entries.empty())
            entries.erase(entries.begin());
    }
    records.push_back(msg);
    auto line = runtime::Value::newObject();
    line.set("content", record);
    lines.push(line);
    support::hub()->sendDataToUI(ClientDataType::CHAT_LIST, lines);
    auto home = support::hub()->getUiFromStage<displays::index::FirstPage>();
    if (!home)
        return;
    if (guild)
        msg->name = "[联盟]" + msg->name.value_or("");
    home->onMessageChat(msg);
}

}

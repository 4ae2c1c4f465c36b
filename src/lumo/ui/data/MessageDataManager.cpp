#include "lumo/ui/data/MessageDataManager.h"

#include "lumo/game/handlers/GameHandle.h"

namespace lumo::ui::data {


namespace {

const runtime::Ref<lumo::game::handlers::GameHandle>& hub()
{
    return lumo::game::handlers::GameHandle::getInstance();
}

}

void MessageDataManager::onMessageChat(const runtime::Value&)
{
}

void MessageDataManager::onMessageFamilyChat(const runtime::Value&)
{
}

void MessageDataManager::onUpdateMessageItem(const runtime::Value& record)
{
    hub()->sendDataToUI("MessageChatItem", record);
}

}

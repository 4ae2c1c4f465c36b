/*
 * Keeps the store in one static object that starts empty: reads and writes touch just this local
 * copy, and nothing leaves the client until sendToServer.
 */
#include "lumo/ui/common/DataPersistenceServer.h"

#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"

namespace lumo::ui::common {

// Only an object replaces the store: a damaged reply must not wipe the saved progress.
void DataPersistenceServer::onInit(const runtime::Value& obj)
{
    // Any other kind of value leaves the present store as it was, including keys set before the
    // reply came.
    if (obj.isObject())
        data_ = obj;
}

// Changes the local copy only; call sendToServer afterwards to have the change saved.
void DataPersistenceServer::setKeyValue(const std::string& key, const std::string& value)
{
    if (data_.isObject())
        data_.set(key, value);
}

std::string DataPersistenceServer::getValueForKey(const std::string& key)
{
    if (!data_.isObject())
        return "";
    const auto& value = data_[key];
    // A missing key and a stored null both end here, and a stored "" reads the same, so callers
    // cannot tell these cases apart.
    if (value.isNullish())
        return "";
    return value.toString();
}

// Sends all keys, not just the changed ones, so the store should have been filled by onInit first.
// Without a client nothing is sent and the local copy keeps its changes.
void DataPersistenceServer::sendToServer()
{
    auto& client = game::GameClient::inst().client();
    if (client)
        client->modPlayer()->requestUserDataSave(data_);
}

}

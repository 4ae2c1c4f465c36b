/*
 * Sends item requests and passes item replies on to the listener. Most replies map straight to one
 * record type in onInit, but an update is decoded by handleUpdate, because the record's class
 * depends on the item id inside the reply.
 */
#include "lumo/net/client/handlers/ItemProcessor.h"

#include "lumo/net/client/ModuleCodes.h"
#include "lumo/net/client/listeners/IItemListener.h"
#include "lumo/net/client/handlers/ReplyData.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/ExpCardUseRes.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/net/data/player/SkillData.h"

namespace lumo::net::client::handlers {

using lumo::net::data::player::EquipData;
using lumo::net::data::player::ExpCardUseRes;
using lumo::net::data::player::ItemBagData;
using lumo::net::data::player::ItemData;
using lumo::net::data::player::LibaoData;
using lumo::net::data::player::SkillData;

ItemProcessor::ItemProcessor()
    : ModuleProcessor(ModuleCodes::MOD_ITEM)
{
}

void ItemProcessor::onInit()
{
    reply<ItemBagData>(ACTION_OPEN, &listeners::IItemListener::onOpenBag);
    registerAction(ACTION_UPDATE, &ItemProcessor::handleUpdate);
    reply<LibaoData>(ACTION_OPEN_LIBAO, &listeners::IItemListener::onOpenLibao);
    reply<LibaoData>(ACTION_OPEN_BOXES, &listeners::IItemListener::onOpenBoxes);
    reply<ExpCardUseRes>(ACTION_USE_EXPCARD, &listeners::IItemListener::onUseExpCardRes);
}

void ItemProcessor::requestOpenBag()
{
    sendFields(ACTION_OPEN);
}

void ItemProcessor::requestUseItem(int32_t itemid, const runtime::Value& data)
{
    // onInit ties no listener method to ACTION_USE, so a caller should not wait for a direct
    // answer to this request.
    sendFields(ACTION_USE, {{"itemid", itemid}, {"data", data}});
}

void ItemProcessor::requestOpenBoxes(int32_t itemid, int32_t count)
{
    sendFields(ACTION_OPEN_BOXES, {{"itemid", itemid}, {"count", count}});
}

void ItemProcessor::requestUseExpCard(int32_t itemid, int32_t roleid, int32_t num)
{
    sendFields(ACTION_USE_EXPCARD, {{"itemid", itemid}, {"roleid", roleid}, {"num", num}});
}

void ItemProcessor::handleUpdate(int32_t act, const runtime::Value& data)
{
    if (!hasReplyData(data, moduleId(), act))
        return;
    // The id is read from the raw reply before any record exists, since it decides which class to
    // create.
    int32_t itemid = data["itemid"].toInt32();
    runtime::Ref<ItemData> record;
    // The skill test comes first, so an id accepted by both tests would become SkillData; an id
    // accepted by neither falls back to plain ItemData.
    if (common::enum_::ItemType::isItemASkill(itemid))
        record = runtime::make<SkillData>();
    else if (common::enum_::ItemType::isItemAEquip(itemid))
        record = runtime::make<EquipData>();
    else
        record = runtime::make<ItemData>();
    record->fromObject(data);
    // The listener receives a Ref<ItemData> in all three cases and has to find out for itself
    // whether it holds a skill or an equip.
    if (auto target = listener.lock())
        target->onItemUpdate(record);
}

}

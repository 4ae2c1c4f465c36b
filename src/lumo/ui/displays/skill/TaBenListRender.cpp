/*
 * Keeps a row's selected state in step with the list of engraving uids marked for selling, which
 * it reaches through the game hub.
 */
#include "lumo/ui/displays/skill/TaBenListRender.h"

#include <algorithm>

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/SkillDataManager.h"

namespace lumo::ui::displays::skill {

void TaBenListRender::setIsSelected(bool selected)
{
    // The flag is set before the checks, so a row without an object record or a string uid still
    // reports its selection.
    _selected = selected;
    const auto& hub = game::handlers::GameHandle::getInstance();
    const runtime::Value& uid = _data.isObject() ? _data["uid"] : runtime::Value::undefined();
    if (!hub || !hub->data() || !hub->data()->skillData || !uid.isString())
        return;
    auto& marked = hub->data()->skillData->tanbenToBeSoldIds;
    auto found = std::find(marked.begin(), marked.end(), uid.asString());
    if (selected && found == marked.end())
        marked.push_back(uid.asString());
    else if (!selected && found != marked.end())
        marked.erase(found);
}

}

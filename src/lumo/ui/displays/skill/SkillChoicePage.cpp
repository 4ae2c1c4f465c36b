/*
 * Keeps the newest skill bag routed to the page and turns its arrival, the sort toggle and the
 * page buttons into calls of the derived page's drawBag and showPage.
 */
#include "lumo/ui/displays/skill/SkillChoicePage.h"

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/pop/RankPopWindow.h"

namespace lumo::ui::displays::skill {

using lumo::game::dataCenter::ClientDataType;
using runtime::Value;

SkillChoicePage::SkillChoicePage(size_t pageRows, bool order) : UIWindow(1), _isOrder(order), _pager(pageRows)
{
    forward(ClientDataType::SKILL_BAG_DATA, &SkillChoicePage::onBag);
}

void SkillChoicePage::onBag(const Value& data)
{
    if (data.isNullish())
        return;
    // Stored even when it cannot be drawn yet, so onRank can still work on it; drawing waits for
    // both the stage and the atlases.
    _data = data;
    if (inStage && atlasLoadComplete())
        drawBag(false);
}

void SkillChoicePage::onRank()
{
    // Before the first bag there is nothing to sort.
    if (_data.isNullish())
        return;
    _isOrder = !_isOrder;
    drawBag(true);
}

void SkillChoicePage::onSelect()
{
    common::VQPopUpManager::addPopUp(runtime::make<pop::RankPopWindow>(SKILL_RANK), true);
}

void SkillChoicePage::onPre()
{
    showPage(_pager.current() - 1);
}

void SkillChoicePage::onNext()
{
    showPage(_pager.current() + 1);
}

}

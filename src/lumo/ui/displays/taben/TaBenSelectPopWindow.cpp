/*
 * Shows a list of engravings for one skill slot and turns the selected entry into an equip
 * request. The constructor stores the values that name the slot and opens an image pool;
 * initialize() registers the atlas; configUI() then builds the parts and fills the list from the
 * stored skill bag. Both buttons end in closeWindow(), and onOk() first sends the selected entry's
 * uid together with the stored slot values. _skillId is not sent: it picks which engravings the
 * list gets.
 */
#include "lumo/ui/displays/taben/TaBenSelectPopWindow.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SkillProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/taben/TaBenSelectListRender.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::taben {

using namespace components::layout::vocabulary;
using components::layout::px;
using lumo::common::Constants;

// The x of "ok" is counted from "quit", so moving "quit" moves the pair, while both take their y
// from the window's bottom edge.
const TaBenSelectPopWindow::Row TaBenSelectPopWindow::kLayout[] = {
    { .name = "list", .kind = Kind::List, .width = fill, .height = 600, .y = 100,
        .bind = to<&TaBenSelectPopWindow::_list> },
    { .name = "quit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_close", .x = towardZero(wholeHalf(widthOf(owner, -430))), .y = topFromBottom(167, owner), .tap = &TaBenSelectPopWindow::onQuit,
        .bind = to<&TaBenSelectPopWindow::_quitBtn> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok", .x = alignLeft("quit", 230),
        .y = topFromBottom(167, owner), .tap = &TaBenSelectPopWindow::onOk, .bind = to<&TaBenSelectPopWindow::_okBtn> },
};

TaBenSelectPopWindow::TaBenSelectPopWindow(int32_t teamMember, int32_t memberPos, std::string suid, int32_t pos, int32_t skillId)
    : VQPopupWindow(true)
    , _teamMember(teamMember)
    , _memberPos(memberPos)
    , _suid(std::move(suid))
    , _pos(pos)
    , _skillId(skillId)
{
    // The pool id is taken here because configUI() hands it on with the list data;
    // faceLoadComplete() is the pool's listener.
    _poolid = bag().pool(runtime::listener(this, &TaBenSelectPopWindow::faceLoadComplete));
}

void TaBenSelectPopWindow::initialize()
{
    // The name must match the one configUI() passes to getAtlas().
    addAtlas("ui3_taben_select_popup");
    VQPopupWindow::initialize();
}

void TaBenSelectPopWindow::configUI()
{
    VQPopupWindow::configUI();
    auto atlas = getAtlas("ui3_taben_select_popup");
    setTitle("选择刻印");
    components::layout::build(*this, kLayout);
    if (!_list)
        return;
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<TaBenSelectListRender>());
    auto& center = hub()->data();
    runtime::Value bag = storedValue(game::dataCenter::ClientDataType::SKILL_BAG_DATA);
    // Without a data centre, a skill manager or a stored bag the list gets no data provider and
    // stays empty; the window still opens and can be closed.
    if (center && center->skillData && !bag.isNullish()) {
        _list->setDataProvider(center->skillData->getUnequipedTaBenBagListDataBySkillID(
            bag, runtime::Value(std::static_pointer_cast<runtime::Object>(atlas)), _poolid, _skillId));
    }
    components::choice::verticalColumn(*_list, lumo::common::VQUtil::numberDPITransPC(2), toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
}

void TaBenSelectPopWindow::faceLoadComplete()
{
    // The pool exists from the constructor on but the list only from configUI(), so the handle is
    // tested before use.
    if (_list)
        _list->childrenFlatten();
}

void TaBenSelectPopWindow::onOk()
{
    runtime::Value item = _list ? _list->selectedItem() : runtime::Value::null();
    // With no row selected, or an entry without a uid, nothing is sent and OK acts like quit.
    if (item.isObject() && !item["uid"].isNullish()) {
        std::string tuid = item["uid"].toString();
        data::support::send([&](net::client::VQClient& client) {
            client.modSkill()->requestEquipTuoben(_teamMember, _memberPos, _suid, tuid, _pos);
        });
    }
    // The window closes without waiting for an answer to the request.
    closeWindow();
}

void TaBenSelectPopWindow::onQuit()
{
    closeWindow();
}

void TaBenSelectPopWindow::closeWindow()
{
    VQPopupWindow::closeWindow();
}

}

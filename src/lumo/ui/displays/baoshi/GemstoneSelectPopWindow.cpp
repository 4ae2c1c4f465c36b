/*
 * Lets the player pick a gem from the bag and asks the server to inlay it into one slot of a piece
 * of equipment. The list is filled once, at build time, from the stored bag reply. Confirming
 * reads the selected entry, compares the piece's strengthen level with what the gem's level needs,
 * and either shows a notice or sends the request and closes.
 */
#include "lumo/ui/displays/baoshi/GemstoneSelectPopWindow.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/net/data/player/StoneBagData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/baoshi/GemstoneSelectRender.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::baoshi {

using components::layout::alignLeft;
using components::layout::Ctx;
using components::layout::Kind;
using components::layout::Row;
using components::layout::to;
using components::layout::owner;
using components::layout::topFromBottom;
using components::layout::wholeHalf;
using components::layout::widthOf;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;

namespace {

using PopRef = runtime::Ref<engine::display::DisplayObject>;

// The strengthen level a gem level needs; 0 when the table does not say.
int32_t levelNeeded(int32_t gemLevel)
{
    // The table is keyed by the gem level as text, so level 5 is looked up as "5". A level without
    // an entry also converts to 0, which lets the gem pass the check in onOk for any strengthen
    // level from 0 up.
    Value levels = lumo::common::dat::DatTool::getDatObj("Stone", Value("level"));
    return levels.isObject() ? levels[std::to_string(gemLevel)].toInt32() : 0;
}

}

struct GemstoneSelectPopWindow::Layout {
    static GemstoneSelectPopWindow& pop(const Ctx& c) { return c.owner<GemstoneSelectPopWindow>(); }

    // The two buttons are placed as a pair, with ok starting 230 after the left edge of quit. For
    // an owner 640 wide and u at 1, quit lands at (640 - 430) / 2 = 105 and ok at 335.
    static constexpr Row<GemstoneSelectPopWindow> kRows[] = {
        { .name = "list", .kind = Kind::Custom, .y = 100, .bind = to<&GemstoneSelectPopWindow::_list>,
            .make = [](GemstoneSelectPopWindow& w, const Ctx& c) -> PopRef {
                auto list = runtime::make<components::VQList>();
                list->setWidth(Constants::StageWidth());
                list->setHeight(600 * c.u);
                // The list creates its rows from this type, each showing one entry of the data
                // provider set below.
                list->setItemRendererType(toolkit::controls::ItemRendererType::of<GemstoneSelectRender>());
                list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("off"));
                list->scrollerProperties()->setProperty("verticalScrollPolicy", Value("on"));
                auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
                layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
                layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
                list->setLayout(layout);
                auto& center = components::VQToolkitControl::center();
                // Uses the last bag reply kept by the client and sends no request of its own, so
                // the gems offered are as recent as that reply.
                auto bag = data::support::stored(ClientDataType::BAOSHI_OPEN_RES);
                // Without gem data the list gets no provider; onOk allows for that and treats it
                // as no selection.
                if (center && center->gemStoneData)
                    list->setDataProvider(center->gemStoneData->getStoneInfo(bag,
                        Value(std::static_pointer_cast<runtime::Object>(w.getAtlas(ATLAS))), w._poolid, false));
                return list;
            } },
        { .name = "quit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
            .down = "btn_upSkin2_down", .icon = "text_close",
            .x = wholeHalf(widthOf(owner, -430)),
            .y = topFromBottom(167, owner), .tap = &GemstoneSelectPopWindow::onQuit, .bind = to<&GemstoneSelectPopWindow::_quitBtn> },
        { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
            .down = "btn_upSkin2_down", .icon = "text_ok", .x = alignLeft("quit", 230),
            .y = topFromBottom(167, owner), .tap = &GemstoneSelectPopWindow::onOk, .bind = to<&GemstoneSelectPopWindow::_okBtn> },
    };
};

// Keeps what onOk needs later: the strengthen level for the check, and the equipment uid and slot
// position for the request.
GemstoneSelectPopWindow::GemstoneSelectPopWindow(int32_t qianghuaLv, std::string equipUid, int32_t pos)
    : PickerWindow(true), _pos(pos), _qianghuaLv(qianghuaLv), _equipUid(std::move(equipUid))
{
}

// The atlas is registered before the base class initializes, so that it is among those known when
// the base starts its work; configUI fetches it by the same key.
void GemstoneSelectPopWindow::initialize()
{
    addAtlas(ATLAS);
    VQPopupWindow::initialize();
}

// The base sets up the window first, then the title and the rows are added to it.
void GemstoneSelectPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("选择宝石");
    components::layout::build(*this, Layout::kRows, { .atlas = getAtlas(ATLAS) });
}

// Closing may release the last reference to the window while its tap handler is still running, so
// one is held until the method returns.
void GemstoneSelectPopWindow::onQuit()
{
    auto self = selfRef();
    closeWindow();
}

// Ends in one of three ways: with nothing selected it just closes, with too low a strengthen level
// it shows a notice and stays open for another choice, and otherwise it sends the inlay request
// and closes.
void GemstoneSelectPopWindow::onOk()
{
    auto self = selfRef();
    // The index is negative when nothing is selected. That, a missing list and a missing provider
    // all give an empty value, which the isObject test below catches.
    Value chosen = _list && _list->selectedIndex() >= 0 && _list->dataProvider() ? _list->dataProvider()->getItemAt(_list->selectedIndex())
                                                                                 : Value();
    if (!chosen.isObject()) {
        closeWindow();
        return;
    }
    const int32_t stoneId = chosen["itemid"].toInt32();
    // An equal level is enough: if the gem needs 20, a piece at 20 passes and one at 19 is
    // refused.
    if (_qianghuaLv < levelNeeded(GemStoneDataManger::levelOf(stoneId))) {
        if (auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(TOO_LOW);
        return;
    }
    // Copied to locals so that the lambda captures plain values. Naming the members inside it
    // would capture the window's pointer instead, tying the request to a window that is about to
    // close.
    const std::string uid = _equipUid;
    const int32_t pos = _pos;
    data::support::send([=](net::client::VQClient& client) { client.modEquip()->requestInlayStone(stoneId, uid, pos); });
    closeWindow();
}

// True once the texture pool no longer has an entry for the index this window holds.
bool GemstoneSelectPopWindow::poolReleased() const
{
    return !::lumo::common::image::ResTexturePool::getInstance().getPoolByIndex(_poolid);
}

}

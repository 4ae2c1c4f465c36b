/*
 * Builds the cross-server arena tab from a table of layout rows and refreshes it whenever a
 * ranking panel arrives. The constructor routes KUAFU_PK_PLAYER data to show(), and request() asks
 * the handle for that data. show() keeps the payload in _data, then writes the state line, fills
 * the list and sets the encouragement button's visibility. A tap on that button sends a world
 * status query and changes nothing in the view itself.
 */
#include "lumo/ui/displays/kuafu/KuaFuPkView.h"

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/kuafu/KuaFuPkListRender.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::kuafu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using runtime::Value;

namespace kuafu_view {

// The strip is a whole row's background: shown above the list it read as a blank row over the
// first rivals, so it only marks where the list begins.
double listTop(const Ctx& c) { return c["strip"].y(); }

}

using namespace kuafu_view;

const KuaFuPkView::Row<KuaFuPkView> KuaFuPkView::kLayout[] = {
    { .name = "skull", .region = "kulou", .x = rw(120), .y = 0 },
    titleRow<KuaFuPkView>(),
    { .name = "desc", .region = "kuafupk_desc", .x = wholeCentred, .y = below("title") },
    hintRow<KuaFuPkView>(below("desc", 30)),
    stateRow<KuaFuPkView>(),
    { .name = "strip", .region = "qe_ui_list_pk_other", .x = wholeCentred,
        .y = [](const Ctx& c) {
            // The strip follows the measured text, not the field's box: with the state at 200,
            // text 60 high and a scale of 1 it lands at 265. If the element is no text field, the
            // height counts as 0.
            auto* state = dynamic_cast<engine::text::TextField*>(&c["state"]);
            return c["state"].y() + (state ? state->textBounds().height : 0) + 5 * c.u;
        },
        .detached = true },
    { .name = "jili", .kind = Kind::Button, .region = "btn_jili_click", .down = "btn_jili_clicked",
        .x = fromRight(70), .y = alignTop("title"),
        .hidden = true, .tap = &KuaFuPkView::jiliHandler, .bind = to<&KuaFuPkView::_jiliBtn> },
    listRow<KuaFuPkView, listTop>(),
};

KuaFuPkView::KuaFuPkView()
{
    forward(ClientDataType::KUAFU_PK_PLAYER, &KuaFuPkView::show);
}

void KuaFuPkView::request()
{
    if (_handle)
        _handle->requestKuaFuPkOpen();
}

void KuaFuPkView::buildTable() { components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) }); }

void KuaFuPkView::show(const Value& value)
{
    // A payload of another type is dropped before _data is touched, so the last good panel stays.
    auto panel = value.as<net::data::arena::ArenaPanel>();
    if (!panel)
        return;
    _data = value;
    if (drawable() && _handle) {
        if (_stateTxt)
            _stateTxt->setText(stateText(panel->rank, panel->challenge));
        // An unranked player's own row does not scroll the list.
        fill(_handle->getArenaKuaFuListData(_data, Value(), _poolid),
            toolkit::controls::ItemRendererType::of<KuaFuPkListRender>(),
            [](const Value& row) { return row["type"].isString() && row["type"].toString() == "me" && row["rank"].toNumber() > 0; });
    }
    // Stands outside the drawable test, so the button follows the open flag even when the list
    // could not be filled.
    if (_jiliBtn)
        _jiliBtn->setVisible(panel->open != 0);
}

void KuaFuPkView::jiliHandler()
{
    data::support::send([](net::client::VQClient& client) { client.modArena()->requestQueryWorldStatus(); });
}

}

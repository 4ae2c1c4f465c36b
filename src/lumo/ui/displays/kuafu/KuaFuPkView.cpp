#include "lumo/ui/displays/kuafu/KuaFuPkView.h"

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ArenaProcessor.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/kuafu/KuaFuPkListRender.h"
#include "lumo/ui/displays/pk/ArenaRowBase.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::kuafu {

using components::layout::Ctx;
using components::layout::Kind;
using components::layout::rw;
using components::layout::to;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using runtime::Value;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

namespace kuafu_view {

double viewBottom(const Ctx& c, const char* name) { return c[name].y() + c[name].height(); }
double viewCentredX(const Ctx& c) { return double(int32_t(c.W - c.it().width()) >> 1); }

}

using namespace kuafu_view;

const KuaFuPkView::Row KuaFuPkView::kLayout[] = {
    { .name = "skull", .region = "kulou", .x = rw(120), .y = 0 },
    { .name = "title", .region = "title", .x = [](const Ctx& c) { return c["skull"].x() + c["skull"].width() + 50 * c.u; },
        .y = 0 },
    { .name = "desc", .region = "kuafupk_desc", .x = viewCentredX, .y = [](const Ctx& c) { return viewBottom(c, "title"); } },
    { .name = "hint", .kind = Kind::Text, .text = "排名越高，积分奖励越多", .size = FontSize::LITTLE_SMALL, .color = 0xFFFFFE,
        .hAlign = "center", .vAlign = "top", .width = [](const Ctx& c) { return c.W; }, .height = 40, .x = 0,
        .y = [](const Ctx& c) { return viewBottom(c, "desc") + 30 * c.u; } },
    { .name = "state", .kind = Kind::Text, .text = "当前排名：0         当前剩余挑战次数：0", .size = FontSize::LITTLE_SMALL,
        .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top", .width = [](const Ctx& c) { return c.W; }, .height = 40, .x = 0,
        .y = [](const Ctx& c) { return c["hint"].y() + 30 * c.u; }, .bind = pk::bindBase<KuaFuPkView, &KuaFuPkView::_stateTxt> },
    { .name = "strip", .region = "qe_ui_list_pk_other", .x = viewCentredX,
        .y = [](const Ctx& c) {
            auto* state = dynamic_cast<engine::text::TextField*>(&c["state"]);
            return c["state"].y() + (state ? state->textBounds().height : 0) + 5 * c.u;
        } },
    { .name = "jili", .kind = Kind::Button, .region = "btn_jili_click", .down = "btn_jili_clicked",
        .x = [](const Ctx& c) { return c.W - c.it().width() - 70 * c.u; }, .y = [](const Ctx& c) { return c["title"].y(); },
        .hidden = true, .tap = &KuaFuPkView::jiliHandler, .bind = to<&KuaFuPkView::_jiliBtn> },
    { .name = "list", .kind = Kind::Custom, .width = [](const Ctx& c) { return c.W; },
        .height = [](const Ctx& c) { return listHeight(viewBottom(c, "strip") + 5 * c.u); }, .x = 0,
        .y = [](const Ctx& c) { return viewBottom(c, "strip") + 5 * c.u; }, .bind = pk::bindBase<KuaFuPkView, &KuaFuPkView::_list>,
        .make = [](KuaFuPkView&, const Ctx&) -> DisplayRef { return makeList(0); } },
};

KuaFuPkView::KuaFuPkView()
{
    if (const auto& data = center())
        _handle = data->pkData;
    forward(ClientDataType::KUAFU_PK_PLAYER, &KuaFuPkView::show);
}

void KuaFuPkView::request()
{
    if (_handle)
        _handle->requestKuaFuPkOpen();
}

void KuaFuPkView::initUI()
{
    components::VQToolkitControl::initUI();
    components::listRender::ArenaRowBase::atlas = getAtlas(ATLAS);
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
}

void KuaFuPkView::show(const Value& value)
{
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
    if (_jiliBtn)
        _jiliBtn->setVisible(panel->open != 0);
}

void KuaFuPkView::updateChallenge(const Value& challenge)
{
    auto panel = _data.as<net::data::arena::ArenaPanel>();
    auto count = challenge.as<net::data::arena::ArenaChallenge>();
    if (!panel || !count)
        return;
    panel->challenge = count->remainCount;
    if (_stateTxt)
        _stateTxt->setText(stateText(panel->rank, panel->challenge));
}

void KuaFuPkView::jiliHandler()
{
    data::support::send([](net::client::VQClient& client) { client.modArena()->requestQueryWorldStatus(); });
}

}

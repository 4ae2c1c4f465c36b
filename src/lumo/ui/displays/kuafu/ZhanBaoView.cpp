/*
 * Fills the reports tab: request() asks the server side for the list, and the reply arrives
 * through the data type forwarded in the constructor to show(). That stores the list and fills the
 * view with ZhanBaoListRender rows. The layout table places the notice and the point below it
 * where the list begins.
 */
#include "lumo/ui/displays/kuafu/ZhanBaoView.h"

#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/displays/kuafu/ZhanBaoListRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::kuafu {

using namespace components::layout::vocabulary;
using components::layout::px;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using runtime::Value;

namespace report_view {

// The header is a whole row's background: shown above the list it read as a blank row over the
// first reports, so it only marks where the list begins.
double listTop(const Ctx& c) { return c["header"].y(); }

}

const ZhanBaoView::Row<ZhanBaoView> ZhanBaoView::kLayout[] = {
    { .name = "notice", .kind = Kind::Text, .text = NOTICE, .size = FontSize::LITTLE_SMALL, .color = components::kOnLightGround, .hAlign = "center",
        .vAlign = "top", .width = components::layout::fill, .height = 40, .x = 0, .y = r(10),
        .bind = to<&ZhanBaoView::_stateTxt> },
    { .name = "header", .region = "qe_ui_list_pk_other", .x = centred,
        .y = [](const Ctx& c) {
            // Uses the height of the text itself, not the field's 40 units, so the list follows
            // the notice closely. With the notice at 10, text 24 high and a unit of 1, the header
            // stands at 39.
            auto* notice = dynamic_cast<engine::text::TextField*>(&c["notice"]);
            return c["notice"].y() + (notice ? notice->textBounds().height : 0) + 5 * c.u;
        },
        .detached = true },
    listRow<ZhanBaoView, report_view::listTop>(),
};

ZhanBaoView::ZhanBaoView()
{
    forward(ClientDataType::KUAFU_PK_ZHANBAO, &ZhanBaoView::show);
}

void ZhanBaoView::request()
{
    if (_handle)
        _handle->requestKuaFuZhanBaoOpen();
}

void ZhanBaoView::buildTable() { components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) }); }

void ZhanBaoView::show(const Value& list)
{
    // Anything but a ReportList is ignored and the list shown so far stays.
    if (!list.as<net::data::arena::ReportList>())
        return;
    // Stored before the check below, so the data is kept even when the view cannot draw yet.
    _data = list;
    if (drawable() && _handle)
        fill(_handle->getZhanBaoListData(_data, Value(), _poolid), toolkit::controls::ItemRendererType::of<ZhanBaoListRender>(), nullptr);
}

}

/*
 * Draws the ranked arena tab from the panel record. The constructor routes ARENA_PANEL_DATA to
 * show, which keeps the record and draws it once the view is drawable; drawPanel then writes the
 * state line and fills the list with PkListRender rows made by the arena manager. The layout table
 * places the header from top to bottom, and the list starts at the separator, whose own place
 * depends on the state text.
 */
#include "lumo/ui/displays/pk/PkListView.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/PkDataManager.h"
#include "lumo/ui/displays/pk/PkListRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformConstants.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::pk {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using runtime::Value;

namespace {

// The separator is a whole row's background: shown above the list it read as a blank row over
// the first rivals, so it only marks where the list begins.
double listTop(const Ctx& c) { return c["separator"].y(); }

// The separator stands 25 units under the state line's top, and never over its drawn text.
double separatorTop(const Ctx& c)
{
    // The lower of two places wins. With c.u at 1, a state line at 100 and text ending 38 below
    // its top, the separator goes to 138; text ending 18 below gives 118, so the minimum of 125
    // holds. If the element is not a text field, its drawn height counts as 0.
    auto& state = c["state"];
    auto* field = dynamic_cast<engine::text::TextField*>(&state);
    return std::max(state.y() + 25 * c.u, state.y() + (field ? field->textBounds().y + field->textBounds().height : 0));
}

}

const PkListView::Row<PkListView> PkListView::kLayout[] = {
    { .name = "skull", .kind = Kind::Custom, .x = rw(120), .y = 0,
        .make = [](PkListView& view, const Ctx& c) -> DisplayRef {
            // The App Store build shows a different picture in the same place.
            bool appStore = platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_AppStore;
            auto skull = components::layout::image(view.getAtlas(ATLAS), appStore ? "kulou_appstore" : "kulou");
            // The picture can be missing from the atlas; the scale is then skipped and the entry
            // yields null.
            if (skull)
                skull->setScale(c.u);
            return skull;
        } },
    titleRow<PkListView>(),
    { .name = "titleDesc", .kind = Kind::Text, .text = TITLE_DESC, .size = FontSize::LITTLE_SMALL, .color = components::kOnLightGround,
        .hAlign = "left", .vAlign = "top", .width = 300, .height = 40,
        .x = rightOf("skull"), .y = below("skull"),
        .bind = to<&PkListView::_titleDesc> },
    hintRow<PkListView>(alignTop("titleDesc", 30)),
    stateRow<PkListView>(),
    { .name = "separator", .region = "qe_ui_list_pk_other",
        .x = wholeCentred,
        .y = separatorTop, .detached = true },
    listRow<PkListView, listTop>(),
};

PkListView::PkListView()
{
    forward(ClientDataType::ARENA_PANEL_DATA, &PkListView::show);
}

void PkListView::request()
{
    if (_handle)
        _handle->requestOpen();
}

void PkListView::buildTable() { components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) }); }

void PkListView::show(const Value& panel)
{
    // An empty delivery leaves the last record and the drawn list as they are.
    if (panel.isNullish())
        return;
    // The record is stored before the drawable test, so one that comes too early is kept and not
    // lost.
    _data = panel;
    if (drawable())
        drawPanel();
}

void PkListView::drawPanel()
{
    // Both the typed record and the manager are needed: the record gives rank and challenges, the
    // manager turns it into list rows.
    auto panel = _data.as<net::data::arena::ArenaPanel>();
    if (!panel || !_handle)
        return;
    if (_stateTxt)
        _stateTxt->setText(stateText(panel->rank, panel->challenge));
    // The last argument picks out the player's own row, the one the list is scrolled to. The type
    // is tested for being a string first, so a row whose type is a number or absent simply does
    // not match.
    fill(_handle->getArenaListData(_data, Value(), _poolid),
        toolkit::controls::ItemRendererType::of<components::listRender::PkListRender>(),
        [](const Value& row) { return row["type"].isString() && row["type"].toString() == "me"; });
}

}

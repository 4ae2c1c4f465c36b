/*
 * Shows the crew members that can give their experience and passes the picked one on. The
 * constructor hooks up the bag data and requests it, while initUI builds the page once its atlas
 * is there. Either may come first: onBag keeps the data and draws only when the page is ready, and
 * initUI replays the stored bag at its end. onOk leaves the selection in the shared crew roles
 * object and changes page.
 */
#include "lumo/ui/displays/team/TransformSelectPage.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Singletons.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using components::layout::Row;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;

namespace {

// The atlas is static and outlives a page, so a reset of the singletons must clear it as well. The
// comma expression runs the registration during static initialisation and yields true as the
// constant's value.
const bool kTransformSelectResetRegistered = (runtime::registerSingletonReset([] { TransformSelectPage::atlas = nullptr; }), true);

// Only members above this level give their experience.
constexpr int32_t SOURCE_MIN_LEVEL = 1;

}

struct TransformSelectPage::Layout {

    // Typed for the base page, as the shared choice rows are. The handles are inherited, so a
    // pointer written as &TransformSelectPage::_list still fits a row of CrewChoicePage. The strip
    // sits below "rank" and the list takes its left edge, width and top from the strip, so these
    // rows stay in this order.
    static constexpr Row<CrewChoicePage> kRows[] = {
        { .name = "panel", .kind = Kind::Custom, .y = r(130),
            .make = [](CrewChoicePage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
                return runtime::make<components::VQTitlePanel>("txt_selecttrans");
            } },
        components::choice::Rows<CrewChoicePage>::flourish(),
        components::choice::Rows<CrewChoicePage>::ok<&CrewChoicePage::onOk, &TransformSelectPage::_okBtn>(),
        components::choice::Rows<CrewChoicePage>::rank<&CrewChoicePage::onRank, &TransformSelectPage::_rankBtn>(),
        components::choice::Rows<CrewChoicePage>::select<&CrewChoicePage::onSelect, &TransformSelectPage::_selectBtn>(),
        { .name = "prompt", .kind = Kind::Text, .text = "等级大于1级未出战的船\n员，才能传承", .size = &CrewChoicePage::promptFont,
            .color = 0x333333, .bold = true, .hAlign = "center", .vAlign = "top", .width = fill,
            .height = components::layout::px(160), .x = components::layout::px(0), .y = r(500), .hidden = true,
            .bind = to<&TransformSelectPage::_promptText> },
        { .name = "tiaowen", .region = "tiaowen", .x = components::layout::rw(80),
            .y = below("rank", 5) },
        { .name = "list", .kind = Kind::List, .width = widthOf("tiaowen"),
            .height = rest("tiaowen", nullptr, 45),
            .x = alignLeft("tiaowen"),
            .y = below("tiaowen"), .bind = to<&TransformSelectPage::_list> },
    };
};

TransformSelectPage::TransformSelectPage() : CrewChoicePage(SPECIAL)
{
    _poolid = bag().pool(runtime::listener(this, &TransformSelectPage::faceLoadComplete));
    // Hooked up before the bag is requested, so that an answer arriving at once finds its handler.
    forward(ClientDataType::ROLE_BAG_DATA, &TransformSelectPage::onBag);
    if (auto* roles = crewRoles())
        roles->requestOpenBag();
}

void TransformSelectPage::initUI()
{
    UIWindow::initUI();
    // Set before the build, which draws from it, and before showRows, which hands it to the list
    // rows.
    atlas = getAtlas(kAtlas);
    components::layout::build<CrewChoicePage>(*this, Layout::kRows, { .atlas = atlas });
    if (_list)
        components::choice::column(*_list, 10 * Constants::uiScale());
    // A bag that arrived before the page was built has drawn nothing yet; this call shows it.
    // Without a stored bag it does nothing.
    onBag(storedValue(ClientDataType::ROLE_BAG_DATA));
}

void TransformSelectPage::onBag(const runtime::Value& bag)
{
    // An empty update leaves the last bag in place.
    if (bag.isNullish())
        return;
    _data = bag;
    if (inStage && atlasLoadComplete())
        showRows();
}

void TransformSelectPage::showRows()
{
    auto* roles = crewRoles();
    if (!roles || !_list || _data.isNullish())
        return;
    // The level limit is exclusive: a member of level 1 is left out, one of level 2 is listed.
    auto rows = roles->getRoleNotInTeamData(_data, runtime::Value(std::static_pointer_cast<runtime::Object>(atlas)), _poolid, true,
        _isOrder, SOURCE_MIN_LEVEL, true, false);
    showList(rows);
}

// The choice is stored before the swap so that the next page can read it. With nothing selected
// the empty choice is stored too, replacing an earlier one.
void TransformSelectPage::onOk()
{
    if (auto* roles = crewRoles())
        roles->roleTransFrom = selectedRow();
    hub()->ui()->swapPage("01010103");
}

void TransformSelectPage::dispose()
{
    // Static, so it would keep the atlas referenced after the page is gone if it were not cleared
    // here.
    atlas = nullptr;
    _data = runtime::Value::null();
    UIWindow::dispose();
}

}

/*
 * Lists crew members and hands the picked one to the feature the window was opened for. configUI()
 * builds the layout and fills the list from the stored crew bag, or requests the bag and tries
 * again after a delay. onOk() branches on mode(): training and feast pass the choice to the
 * QiYuPage on the stage, while the experience card mode opens a quantity dialog that answers
 * through useExp(). The picked row is not stored in the window: onOk() and useExp() each read it
 * from the list when they need it.
 */
#include "lumo/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ItemProcessor.h"
#include "lumo/net/data/player/RoleBiguanRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/kuafu/TeamRoleAddListRender.h"
#include "lumo/ui/displays/pop/UseItemPop.h"
#include "lumo/ui/displays/qiyu/QiYuPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/layout/VerticalLayout.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::kuafu {

using namespace components::layout::vocabulary;
using lumo::common::Constants;
using runtime::Value;

// Measurements shared by the layout rows below. It is a friend of the window because the rows
// depend on _huaWen; without that decoration the window's own width and a y of 0 are used.
struct PickerParts {
    static TeamRoleAddExpPopWindow& win(const Ctx& c) { return c.owner<TeamRoleAddExpPopWindow>(); }
    static bool training(const Ctx& c) { return win(c).mode() == TeamRoleAddExpPopWindow::Mode::Training; }
    static double decorationWidth(const Ctx& c) { return win(c)._huaWen ? win(c)._huaWen->width() : win(c).width(); }
    static double decorationY(const Ctx& c) { return win(c)._huaWen ? win(c)._huaWen->y() : 0; }
    // Splits what the two buttons leave of the background into three equal parts. With a
    // background of 600 and buttons of 150 the gap is 100: quit starts 100 in, ok 350 in, and 100
    // remains on the right.
    static double gap(const Ctx& c) { return (c["bg"].width() - c["quit"].width() - c.it().width()) / 3; }
};

// Rows measure themselves against earlier ones by name, so bg has to precede the list and both
// buttons, and quit has to precede ok.
const TeamRoleAddExpPopWindow::Row TeamRoleAddExpPopWindow::kLayout[] = {
    { .name = "bg", .kind = Kind::Custom,
        .x = wholeCentredIn(owner),
        .y = [](const Ctx& c) { return PickerParts::decorationY(c) + (PickerParts::training(c) ? 50 : 40) * c.u; },
        .make = [](TeamRoleAddExpPopWindow& w, const Ctx& c) -> DisplayRef {
            auto image = components::layout::image(w.getAtlas("ui_popupwindow2"), "contentSkin");
            // The width test keeps a zero-width image out of the division. The scale makes the
            // background 60 units narrower than the decoration: for a decoration of 660 and an
            // image of 300, at a unit scale of 1, it is 2.
            if (image && image->width() > 0)
                image->setScale((PickerParts::decorationWidth(c) - 60 * c.u) / image->width());
            return image;
        } },
    { .name = "hint", .kind = Kind::Text, .text = TRAINING_HINT, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE,
        .hAlign = "center", .width = widthOf(owner), .height = 35,
        .x = [](const Ctx& c) { return (c.W - PickerParts::win(c).width()) / 2; }, .y = 88, .when = PickerParts::training },
    { .name = "list", .kind = Kind::List, .width = widthOf(owner),
        .height = [](const Ctx& c) { return c["bg"].height() - (PickerParts::training(c) ? 24 : 15) * c.u; }, .x = 20,
        .y = [](const Ctx& c) { return PickerParts::training(c) ? 128 * c.u : c["bg"].y() + 7 * c.u; },
        .bind = to<&TeamRoleAddExpPopWindow::_list> },
    { .name = "quit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_close", .scale = components::layout::px(1),
        .x = [](const Ctx& c) {
            // The ok button comes later in the table and cannot be measured here, so this button's
            // width is counted twice; both use the same skin.
            double w = c.it().width();
            return c["bg"].x() + (c["bg"].width() - 2 * w) / 3;
        },
        .y = below("bg", 20), .tap = &TeamRoleAddExpPopWindow::onQuit,
        .bind = to<&TeamRoleAddExpPopWindow::_quitBtn> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .scale = components::layout::px(1),
        .x = [](const Ctx& c) { return c["quit"].x() + c["quit"].width() + PickerParts::gap(c); },
        .y = below("bg", 20), .tap = &TeamRoleAddExpPopWindow::onOk,
        .bind = to<&TeamRoleAddExpPopWindow::_okBtn> },
};

TeamRoleAddExpPopWindow::TeamRoleAddExpPopWindow(int32_t expCardId, bool isKaorou, bool isXiuLian, int32_t max)
    : PickerWindow(true)
    , _expCardId(expCardId)
    , _iskaorou(isKaorou)
    , _isXiuLian(isXiuLian)
    , _max(max)
{
}

void TeamRoleAddExpPopWindow::initialize()
{
    // Both atlases are named before the base initialisation; the background, the list and its rows
    // fetch them later by these names.
    addAtlas("ui_selectlist");
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

void TeamRoleAddExpPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(mode() == Mode::ExpCard ? "选择使用船员" : "选择船员");
    components::layout::build(*this, kLayout);
    if (_list) {
        // The atlas, column layout and row renderer are set before fill() hands the list any rows.
        _list->atlas = getAtlas("ui_selectlist");
        components::choice::verticalColumn(*_list, lumo::common::VQUtil::numberDPITransPC(5), toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_LEFT);
        _list->setItemRendererType(toolkit::controls::ItemRendererType::of<TeamRoleAddListRender>());
    }
    // A bag already in the store is shown at once, without another request.
    if (!storedValue(ClientDataType::ROLE_BAG_DATA).isNullish()) {
        fill();
        return;
    }
    if (auto& center = this->center(); center && center->roleData)
        center->roleData->requestOpenBag();
    // Looks for the bag a single time after the request. If it has still not arrived, fill()
    // returns early and the list stays empty until resetData() is called again.
    bag().timeout([this] { resetData(); }, 500);
}

// Needs the list, the role data and a stored bag; if one is missing, the list keeps what it had.
// Both mode flags go along to getRolesInBag().
void TeamRoleAddExpPopWindow::fill()
{
    auto& center = this->center();
    Value stored = storedValue(ClientDataType::ROLE_BAG_DATA);
    if (!_list || !center || !center->roleData || stored.isNullish())
        return;
    Value atlas(std::static_pointer_cast<runtime::Object>(getAtlas("ui_selectlist")));
    _list->setDataProvider(center->roleData->getRolesInBag(stored, atlas, _poolid, _iskaorou, _isXiuLian));
}

void TeamRoleAddExpPopWindow::resetData()
{
    fill();
}

void TeamRoleAddExpPopWindow::onOk()
{
    Value row = _list ? _list->selectedItem() : Value();
    // With nothing picked, ok acts like the close button.
    if (!row.isObject()) {
        closeWindow();
        return;
    }
    switch (mode()) {
    case Mode::Training:
        chooseForTraining(row);
        return;
    case Mode::Feast:
        chooseForFeast(row);
        return;
    // The picker stays open beneath the dialog, because useExp() still needs the list's selection
    // when the number comes back.
    case Mode::ExpCard: {
        Value data = Value::newObject();
        data.set("title", "使用经验卡");
        data.set("desc", "您使用经验卡的数量:");
        data.set("max", _max);
        common::VQPopUpManager::addPopUp(
            runtime::make<pop::UseItemPop>(data, runtime::bind(this, [this](int32_t num) { useExp(num); })), true);
        return;
    }
    }
}

// Tests the cap first and the tokens second, and passes the member on only if both allow it. Each
// outcome closes the picker, a refusal after showing its notice if there is a hub.
void TeamRoleAddExpPopWindow::chooseForTraining(const Value& row)
{
    int32_t level = row["biguan_level"].toInt32();
    Value record = lumo::common::dat::DatTool::getDatObj("Biguan", Value("biguan"));
    // Stays 0 when the table record or the bag data is missing. trainingCost() answers 1 without a
    // record, so a member below the cap then gets the shortage notice and is not passed on.
    int32_t owned = 0;
    auto& center = this->center();
    if (record.isObject() && center && center->bagData)
        owned = center->bagData->getItemCount(data::support::fieldOf(record["info"], "reqItemId").toInt32());
    int32_t cost = TeamRoleAddListRender::trainingCost(level);
    const auto& hub = this->hub();
    // Compares the level to be reached, not the current one. It has to precede the token test,
    // because trainingCost() clamps its index and would give a capped member the price of the top
    // entry.
    if (level + 1 > TeamRoleAddListRender::TOP_TRAINING) {
        if (hub)
            hub->addSystemNotice(TRAINING_CAPPED);
    } else if (owned < cost) {
        if (hub)
            hub->addSystemNotice(std::string(TOKENS_SHORT) + std::to_string(cost) + "个");
    } else if (auto page = hub ? hub->getUiFromStage<qiyu::QiYuPage>() : nullptr) {
        auto choice = runtime::make<net::data::player::RoleBiguanRes>();
        choice->roleId = row["role_id"].toInt32();
        choice->delay = 1;
        page->setData(ClientDataType::XIULIAN_SELECT_ROLE.name, Value(choice));
    }
    closeWindow();
}

// Without the page on the stage nothing is stored and the window just closes.
void TeamRoleAddExpPopWindow::chooseForFeast(const Value& row)
{
    const auto& hub = this->hub();
    if (auto page = hub ? hub->getUiFromStage<qiyu::QiYuPage>() : nullptr) {
        // The page's row spells the key "roleid", while the list's row has "role_id"; the two
        // potential fields keep their names.
        Value choice = data::support::makeRow({ { "roleid", row["role_id"] }, { "potentialOfTea", row["potentialOfTea"] },
            { "totalPotentialOfTea", row["totalPotentialOfTea"] } });
        // Stored before the page is told, so whatever the page reads from the centre while
        // handling setData() is already the new choice.
        if (auto& center = this->center(); center && center->kaorouData)
            center->kaorouData->dianCanData = choice;
        page->setData(ClientDataType::KAOROU_DIANCAN.name, choice);
    }
    closeWindow();
}

void TeamRoleAddExpPopWindow::useExp(int32_t num)
{
    Value row = _list ? _list->selectedItem() : Value();
    // Unlike onOk(), a lost selection here leaves the window open and only writes a trace.
    if (!row.isObject()) {
        lumo::common::Debug::qeTrace("crew picker: no member to give experience cards");
        return;
    }
    // Copied into locals so that the request captures plain numbers and does not depend on the
    // window, which closes right after.
    int32_t card = _expCardId, roleId = row["role_id"].toInt32();
    data::support::send([=](net::client::VQClient& client) { client.modItem()->requestUseExpCard(card, roleId, num); });
    closeWindow();
}

void TeamRoleAddExpPopWindow::closeWindow()
{
    VQPopupWindow::closeWindow();
}

}

#include "lumo/ui/displays/warbook/WarBookItemRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceIcon.h"
#include "lumo/common/image/RIItemSmallIcon.h"
#include "lumo/common/image/RISkillSmallIcon.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "lumo/ui/displays/team/RoleInfoPanel.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::warbook {

using lumo::common::Constants;
using lumo::common::dat::DatTool;
using runtime::Value;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

namespace book_cell {

constexpr int32_t ICON_LAYERS = 10;
constexpr int32_t SKILL_INFO_MODE = 101;
constexpr int32_t EQUIP_INFO_MODE = 3;
constexpr int32_t ROLE_INFO_TYPE = 1;

std::string text(const Value& value) { return data::support::textOf(value); }

}

using namespace book_cell;

WarBookItemRender::WarBookItemRender(int32_t type, int32_t id, int32_t poolid, int32_t show)
    : _type(type)
    , _id(id)
    , _poolid(poolid)
    , _show(show)
{
    if (type < TYPE_ROLE || type > TYPE_EQUIP)
        throw runtime::ArgumentError("type只能取1-3，其他值非法");
}

const std::vector<std::string>& WarBookItemRender::getLayerNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list { LAYER_BG, LAYER_BGAPI, LAYER_BGFRONT };
        for (int32_t i = 0; i < ICON_LAYERS; ++i)
            list.push_back(getLayerIconNameByIndex(i));
        list.push_back(LAYER_BGMASK);
        return list;
    }();
    return names;
}

void WarBookItemRender::put(const DisplayRef& piece, const std::string& layer)
{
    if (!piece)
        return;
    _pieces.emplace_back(layer, piece);
    addChildToLayer(piece, layer);
}

std::vector<DisplayRef> WarBookItemRender::piecesOf(const std::string& layer)
{
    std::vector<DisplayRef> found;
    for (const auto& [name, piece] : _pieces) {
        if (name == layer)
            found.push_back(piece);
    }
    return found;
}

void WarBookItemRender::initUI()
{
    const double s = Constants::uiScale();
    auto bg = addStaticImageMXY(GameUI::atlas_icon, _type == TYPE_ROLE ? "head_bg_role" : "head_bg_skill", 0, 0, s, s);
    if (!bg)
        return;
    bg->setTouchable(true);
    put(bg, LAYER_BG);
    _renderWidth = bg->width();
    _renderHeight = bg->height();
    // A cell never met is an empty frame that takes no touch.
    if (_show == 0)
        return;
    bg->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &WarBookItemRender::qeTouchEventHandle));
    createIcon();
}

std::string WarBookItemRender::equipFront(const Value& aptitude, int32_t id)
{
    return "equip_" + text(aptitude) + "_" + std::to_string(id % 2 + 1);
}

void WarBookItemRender::createIcon()
{
    const double s = Constants::uiScale();
    const double offset = Constants::icon_offsetX;
    using namespace lumo::common::image;
    if (_type == TYPE_ROLE) {
        Value record = DatTool::getRoleObj(_id);
        if (!record.isObject())
            return;
        put(addStaticImageXY(GameUI::atlas_icon, "head_" + text(record["apt"]), 0, 0, s, s), LAYER_BGAPI);
        put(addStaticImageMXY(GameUI::atlas_head, "role_head_" + text(record["apt"]) + "_" + text(record["gender"]),
                Constants::icon_offsetX, Constants::icon_offsetY, s, s),
            LAYER_BGFRONT);
        int32_t face = record["face"].toInt32();
        auto icon = ResTextureImageBase::create<RIFaceIcon>(face, _poolid);
        icon->setScale(s);
        icon->setMx(offset);
        icon->setMy(offset);
        put(icon, getFaceLayerIconNameById(face));
    } else if (_type == TYPE_SKILL) {
        Value record = DatTool::getDatObj("Skill", Value(_id));
        put(addStaticImageXY(GameUI::atlas_icon, "head_" + text(record.isObject() ? record["aptitude"] : Value()), 0, 0, s, s),
            LAYER_BGAPI);
        auto icon = ResTextureImageBase::create<RISkillSmallIcon>(_id, _poolid);
        icon->setScale(s);
        icon->setMx(offset);
        icon->setMy(offset);
        put(icon, getSkillIconLayerIconNameById(_id));
    } else {
        Value record = DatTool::getItemObj(_id);
        Value aptitude = record.isObject() ? record["aptitude"] : Value();
        put(addStaticImageXY(GameUI::atlas_icon, "head_" + text(aptitude), 0, 0, s, s), LAYER_BGAPI);
        put(addStaticImageXY(GameUI::atlas_equip, equipFront(aptitude, _id), Constants::icon_offsetX, Constants::icon_offsetY, s, s),
            LAYER_BGFRONT);
        auto icon = ResTextureImageBase::create<RIItemSmallIcon>(_id, _poolid);
        icon->setScale(s);
        icon->setMx(offset);
        icon->setMy(offset);
        put(icon, getEquipIconLayerIconNameById(_id));
    }
    // A met cell is masked; an owned one shows its icon plain.
    if (_show == 1) {
        if (auto mask = components::layout::image(GameUI::atlas_icon, "head_mask")) {
            mask->setScale(s);
            mask->setMx(Constants::icon_mask_offset);
            mask->setMy(Constants::icon_mask_offset);
            put(mask, LAYER_BGMASK);
        }
    }
}

DisplayRef WarBookItemRender::makePopUp() const
{
    using namespace net::data::player;
    if (_type == TYPE_EQUIP) {
        auto equip = runtime::make<EquipData>();
        equip->itemid = _id;
        equip->strength = 1;
        return runtime::make<equip::EquipInfoPanel>(equip, EQUIP_INFO_MODE, "");
    }
    if (_type == TYPE_SKILL) {
        auto skill = runtime::make<SkillData>();
        skill->itemid = _id;
        skill->level = 1;
        return runtime::make<skill::SkillInfoPanel>(skill, SKILL_INFO_MODE, "技能信息", Value(1), true, true);
    }
    auto role = runtime::make<RoleData>();
    role->role_id = _id;
    role->level = 1;
    role->exp = 0;
    const auto& center = components::VQToolkitControl::center();
    Value stats = center && center->roleData ? center->roleData->roleRecord(_id) : Value();
    if (stats.isObject() && role->total_attr) {
        role->total_attr->hp = data::support::tableNumber(stats, "hp");
        role->total_attr->atk = data::support::tableNumber(stats, "atk");
        role->total_attr->def = data::support::tableNumber(stats, "def");
        role->total_attr->mp = data::support::tableNumber(stats, "mp");
    }
    return runtime::make<team::RoleInfoPanel>(role, nullptr, ROLE_INFO_TYPE);
}

void WarBookItemRender::onTouch(engine::events::TouchEvent&)
{
    if (_show == 0)
        return;
    auto popUp = makePopUp();
    if (auto container = layerScrollContainer())
        container->stopScrolling();
    common::VQPopUpManager::addPopUp(popUp, true);
}

}

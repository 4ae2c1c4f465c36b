#include "lumo/ui/components/SkillCellBase.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RISkillSmallIcon.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/IconKinds.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using runtime::Value;

bool SkillCellBase::build(int32_t poolId, int32_t grade)
{
    Value record = lumo::common::dat::DatTool::getDatObj("Skill", Value(_skillId));
    if (record.isNullish())
        return false;
    Value data = Value::newObject();
    // Grade 0 (a letter outside A to D) names no background.
    if (auto bg = grade > 0 ? layout::image(GameUI::atlas_icon, "head_" + std::to_string(grade), true) : nullptr)
        data.set("bg", Value(bg));
    auto picture = lumo::common::image::ResTextureImageBase::create<lumo::common::image::RISkillSmallIcon>(_skillId, poolId);
    picture->setTouchable(true);
    data.set("icon", Value(picture));
    data.set("aptitude", Value(grade));
    data.set("fruitType", record["fruitType"]);
    setData(data);
    _skillName = IconKinds::field(record, "name");
    return true;
}

double SkillCellBase::gradeFrameOffsetY() const { return Constants::icon_skill_offsetY * Constants::uiScale(); }

void SkillCellBase::setData(const Value& value)
{
    if (value.looseEquals(_data))
        return;
    _data = value;
    double u = Constants::uiScale();
    if (value["bg"].toBoolean()) {
        Value atlas = GameUI::atlas_icon ? Value(GameUI::atlas_icon) : Value::null();
        if ((_bg = cellImage(value["bg"], atlas))) {
            _bg->setScale(u);
            addChild(_bg);
        }
    }
    for (auto [key, layer, touchable] : { std::tuple { "front", &_front, true }, { "icon", &_icon, false } }) {
        if (!value[key].toBoolean())
            continue;
        Value atlas = std::string_view(key) == "front" ? Value("ICON") : Value::null();
        if ((*layer = cellImage(value[key], atlas))) {
            (*layer)->setScale(u);
            (*layer)->setMx(Constants::icon_offsetX);
            (*layer)->setMy(Constants::icon_offsetY);
            if (!touchable)
                (*layer)->setTouchable(false);
            addChild(*layer);
        }
    }
    int32_t aptitude = value["aptitude"].toInt32();
    if (value["fruitType"].toBoolean() && value["aptitude"].toBoolean() && aptitude < 4 && _bg) {
        if ((_gradeFrame = layout::image(GameUI::atlas_icon, "icon_skill_apt_" + value["aptitude"].toString()))) {
            _gradeFrame->setScale(u * _scaleValue);
            _gradeFrame->setX((_bg->x() + _bg->width() - _gradeFrame->width()) * _scaleValue);
            _gradeFrame->setY(_bg->y() - gradeFrameOffsetY());
            addChild(_gradeFrame);
            if ((_fruitMark = layout::image(GameUI::atlas_icon, "icon_fruitType_" + value["fruitType"].toString()))) {
                _fruitMark->setScale(u * _scaleValue);
                _fruitMark->setX(_gradeFrame->x() + (_gradeFrame->width() - _fruitMark->width()) * 0.5);
                _fruitMark->setY(_gradeFrame->y() + (_gradeFrame->height() * 0.8 - _fruitMark->height()) * 0.5);
                addChild(_fruitMark);
            }
        }
    }
    addPieces();
    flattenCell();
}

void SkillCellBase::setXiuLian(int32_t level, int32_t grade)
{
    layout::drop(_xiulianImg);
    if (level == 0)
        return;
    double u = Constants::uiScale();
    _xiulianImg = layout::image(GameUI::atlas_equip_jinglian,
        "icon_right_down_" + std::to_string(std::min(level, 9)) + "_" + std::to_string(std::min(grade, 3)));
    if (!_xiulianImg)
        return;
    _xiulianImg->setScale(u);
    _xiulianImg->setX(115 * u - _xiulianImg->width());
    _xiulianImg->setY(110 * u - _xiulianImg->height());
    addChild(_xiulianImg);
    flattenCell();
}

int32_t SkillCellBase::skillAptitude() const
{
    return lumo::common::dat::DatTool::getDatObj("Skill", Value(_skillId))["aptitude"].toInt32();
}

void SkillCellBase::setScale(double value)
{
    for (auto* layer : { &_bg, &_front, &_icon }) {
        if (*layer)
            (*layer)->setScale(value);
    }
    flattenCell();
}

double SkillCellBase::width() { return 105 * scaleX(); }

double SkillCellBase::height() { return 105 * scaleX(); }

void SkillCellBase::dispose()
{
    VQCell::dispose();
    _xiulianImg = nullptr;
    _gradeFrame = nullptr;
    _fruitMark = nullptr;
}

}

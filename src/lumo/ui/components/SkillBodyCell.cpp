#include "lumo/ui/components/SkillBodyCell.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RISkillIcon.h"
#include "lumo/common/image/RISkillName.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::image::ResTextureImageBase;
using runtime::Value;

SkillBodyCell::SkillBodyCell(int32_t skillId)
    : _skillId(skillId), _skillDat(lumo::common::dat::DatTool::getDatObj("Skill", Value(skillId))),
      _poolid(bag().pool(runtime::listener(this, &SkillBodyCell::imgLoaded)))
{
}

void SkillBodyCell::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_skill_bg");
    loadAtlas();
}

void SkillBodyCell::initUI()
{
    VQToolkitControl::initUI();
    // A skill without a record leaves the card empty.
    if (_skillDat.isNullish())
        return;
    double u = Constants::uiScale();
    _bg = addStaticImageMXY(getAtlas("ui_skill_bg"), "ui_skill_bg", 0, 0, 1, 1);
    if (_bg)
        _bg->setScale(u * 0.95);
    _body = ResTextureImageBase::create<lumo::common::image::RISkillIcon>(_skillId, _poolid);
    _body->setScale(u);
    addChild(_body);
    _nameSkin = cellparts::addNamePlate(*this);
    _name = ResTextureImageBase::create<lumo::common::image::RISkillName>(_skillId, _poolid);
    if (_nameSkin)
        cellparts::placeName(*_name, *_nameSkin);
    addChild(_name);
    _aptIcon = layout::image(GameUI::atlas_icon, "icon_apt_" + cellparts::field(_skillDat, "aptitude"));
    if (_aptIcon) {
        _aptIcon->setScale(u);
        _aptIcon->setMx(_name->x() + 10);
        addChild(_aptIcon);
    }
    flatten();
}

void SkillBodyCell::imgLoaded()
{
    double u = Constants::uiScale();
    if (_name && _body && _bg) {
        if (_nameSkin)
            cellparts::placeName(*_name, *_nameSkin);
        _body->setX(static_cast<int32_t>(_bg->width() - _body->width() * u) >> 1);
        _body->setY(static_cast<int32_t>(_bg->height() - _body->height() * u) >> 1);
        if (_aptIcon) {
            _aptIcon->setX(_body->x());
            _aptIcon->setY(_body->y() + _body->height() * u + 10 * u);
        }
    }
    cellparts::reflatten(*this);
}

void SkillBodyCell::dispose()
{
    // The base releases the texture pool with the rest of the bag.
    VQToolkitControl::dispose();
}

}

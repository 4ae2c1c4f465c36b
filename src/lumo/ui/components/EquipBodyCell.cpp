#include "lumo/ui/components/EquipBodyCell.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIItemIcon.h"
#include "lumo/common/image/RIItemName.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Listener.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using lumo::common::image::ResTextureImageBase;
using runtime::Value;

EquipBodyCell::EquipBodyCell(int32_t equipId)
    : _equipId(equipId), _equipDat(lumo::common::dat::DatTool::getDatObj("ZhuangBei", Value(equipId))),
      _poolid(bag().pool(runtime::listener(this, &EquipBodyCell::imgLoaded)))
{
}

std::string EquipBodyCell::variant() const
{
    return cellparts::field(_equipDat, "aptitude") + "_" + std::to_string(_equipId % 2 + 1);
}

std::string EquipBodyCell::bgAtlasName() const { return "ui_equip_bg_" + variant(); }

void EquipBodyCell::initialize()
{
    VQToolkitControl::initialize();
    // Without a record there is no grade to name an atlas by; the card stays empty.
    if (_equipDat.isNullish())
        return;
    addAtlas(bgAtlasName());
    loadAtlas();
}

void EquipBodyCell::initUI()
{
    VQToolkitControl::initUI();
    if (_equipDat.isNullish())
        return;
    double u = Constants::uiScale();
    _bg = addStaticImageMXY(getAtlas(bgAtlasName()), "equip_" + variant(), 0, 0, 1, 1);
    if (_bg)
        _bg->setScale(2 * u * 0.95);
    _body = ResTextureImageBase::create<lumo::common::image::RIItemIcon>(_equipId, _poolid);
    addChild(_body);
    _nameSkin = cellparts::addNamePlate(*this);
    _name = ResTextureImageBase::create<lumo::common::image::RIItemName>(_equipId, _poolid);
    if (_nameSkin)
        cellparts::placeName(*_name, *_nameSkin);
    addChild(_name);
    _aptIcon = layout::image(GameUI::atlas_icon, "icon_apt_" + cellparts::field(_equipDat, "aptitude"));
    if (_aptIcon) {
        _aptIcon->setScale(u);
        _aptIcon->setMx(20);
        addChild(_aptIcon);
    }
    flatten();
}

void EquipBodyCell::imgLoaded()
{
    double u = Constants::uiScale();
    if (_name && _nameSkin) {
        cellparts::placeName(*_name, *_nameSkin);
        if (_aptIcon)
            _aptIcon->setY(_nameSkin->y() + _nameSkin->height() + 20 * u);
    }
    if (_body) {
        _body->setScale(u);
        _body->flatten();
    }
    cellparts::reflatten(*this);
}

}

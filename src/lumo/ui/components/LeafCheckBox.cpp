#include "lumo/ui/components/LeafCheckBox.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components {

using lumo::common::Constants;

LeafCheckBox::LeafCheckBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas, std::string boxTexture,
    std::string checkTexture)
    : _atlas(atlas), _upSkin(std::move(boxTexture)), _selectedSkin(std::move(checkTexture))
{
}

void LeafCheckBox::initialize()
{
    VQToolkitControl::initialize();
    const double u = Constants::uiScale();
    const runtime::Value source(std::static_pointer_cast<runtime::Object>(_atlas));
    _bg = lumo::common::VQUtil::getImage(_upSkin, source, true);
    _thumb = lumo::common::VQUtil::getImage(_selectedSkin, source, true);
    if (!_bg || !_thumb)
        return;
    _bg->setScale(u);
    addChild(_bg);
    _thumb->setScale(u);
    _thumb->setX(runtime::ecma::toInt32(_bg->width() - _thumb->width()) >> 1);
    _thumb->setY(runtime::ecma::toInt32(_bg->height() - _thumb->height()) >> 1);
    // Asked by name first: a missing region would be reported as an error of the atlas.
    const auto names = _atlas ? _atlas->getNames("disabled") : std::vector<std::string>();
    if (std::find(names.begin(), names.end(), "disabled") != names.end()) {
        _disabeld = lumo::common::VQUtil::getImage("disabled", source);
        _disabeld->setScale(u);
        if (_disable) {
            _bg->setVisible(false);
            addChild(_disabeld);
        }
    }
    if (_label && !_label->parent()) {
        _label->setX(_bg->x() + _bg->width() + 10 * u);
        _label->setY(runtime::ecma::toInt32(_bg->height() - _label->height()) / 2.0);
        addChild(_label);
    }
}

void LeafCheckBox::setSelected(bool value)
{
    if (value == _selected)
        return;
    _selected = value;
    invalidate(INVALIDATION_FLAG_SELECTED);
}

void LeafCheckBox::setDisabeld(bool value)
{
    _disable = value;
    if (!_bg)
        return;
    if (_disable) {
        _bg->setVisible(false);
        if (_thumb->parent())
            removeChild(_thumb.get());
        if (_disabeld)
            addChild(_disabeld);
    } else {
        if (_disabeld && _disabeld->parent())
            removeChild(_disabeld.get());
        _bg->setVisible(true);
        invalidate(INVALIDATION_FLAG_SELECTED);
    }
}

void LeafCheckBox::setLabel(const runtime::Ref<engine::text::TextField>& label)
{
    if (label == _label)
        return;
    if (_label) {
        _label->removeFromParent();
        _label->dispose();
    }
    _label = label;
    if (_label && stage() && _bg) {
        const double u = Constants::uiScale();
        _label->setX(_bg->x() + _bg->width() + 10 * u);
        _label->setY(runtime::ecma::toInt32(_bg->height() - 30 * u) / 2.0);
        addChild(_label);
    }
}

void LeafCheckBox::draw()
{
    if (!isInvalid(INVALIDATION_FLAG_SELECTED) || _disable || !_thumb)
        return;
    if (_selected && !_thumb->parent())
        addChild(_thumb);
    else if (!_selected && _thumb->parent())
        removeChild(_thumb.get());
}

double LeafCheckBox::height() { return _bg ? _bg->height() : 80 * Constants::uiScale(); }

void LeafCheckBox::dispose()
{
    for (auto* image : { &_bg, &_thumb, &_disabeld }) {
        if (*image) {
            (*image)->removeFromParent();
            (*image)->dispose();
            *image = nullptr;
        }
    }
    if (_label) {
        _label->removeFromParent();
        _label->dispose();
        _label = nullptr;
    }
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}

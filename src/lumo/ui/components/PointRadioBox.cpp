#include "lumo/ui/components/PointRadioBox.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components {

using lumo::common::Constants;

PointRadioBox::PointRadioBox(const runtime::Ref<engine::textures::TextureAtlas>& atlas) : _atlas(atlas) {}

void PointRadioBox::initialize()
{
    VQToolkitControl::initialize();
    const double u = Constants::uiScale();
    const runtime::Value source(std::static_pointer_cast<runtime::Object>(_atlas));
    _bg = lumo::common::VQUtil::getImage("radio_0", source, true);
    _thumb = lumo::common::VQUtil::getImage("radio_1", source, true);
    if (!_bg || !_thumb)
        return;
    _bg->setScale(u);
    addChild(_bg);
    _thumb->setScale(u);
    _thumb->setX(runtime::ecma::toInt32(_bg->width() - _thumb->width()) >> 1);
    _thumb->setY(runtime::ecma::toInt32(_bg->height() - _thumb->height()) >> 1);
    if (_label && !_label->parent()) {
        _label->setX(_bg->x() + _bg->width() + 10 * u);
        _label->setY(runtime::ecma::toInt32(_bg->height() - 30 * u) / 2.0);
        addChild(_label);
    }
    if (_selected)
        addChild(_thumb);
}

void PointRadioBox::setSelected(bool value)
{
    if (value == _selected)
        return;
    _selected = value;
    if (!_thumb)
        return;
    if (_selected && !_thumb->parent())
        addChild(_thumb);
    else if (!_selected && _thumb->parent())
        removeChild(_thumb.get());
}

void PointRadioBox::setLabel(const runtime::Ref<engine::text::TextField>& label)
{
    if (label == _label)
        return;
    if (_label) {
        _label->removeFromParent();
        _label->dispose();
    }
    _label = label;
    if (_label && stage() && _bg) {
        _label->setX(_bg->x() + _bg->width());
        _label->setY(_bg->height() - _label->height() - 10 * Constants::uiScale());
        addChild(_label);
    }
}

double PointRadioBox::height() { return _bg ? _bg->height() : 0; }

void PointRadioBox::dispose()
{
    for (auto* image : { &_bg, &_thumb }) {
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

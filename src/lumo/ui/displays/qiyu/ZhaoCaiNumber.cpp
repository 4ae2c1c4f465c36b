#include "lumo/ui/displays/qiyu/ZhaoCaiNumber.h"

#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "runtime/Random.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;

namespace {

double half(double value) { return double(runtime::ecma::toInt32(value) >> 1); }

}

ZhaoCaiNumber::ZhaoCaiNumber(const runtime::Ref<engine::textures::TextureAtlas>& digits,
    const runtime::Ref<engine::textures::TextureAtlas>& plates, int32_t start)
    : _atlas(digits)
{
    double u = Constants::uiScale();
    if ((_bg = components::layout::image(plates, "num_bg"))) {
        _bg->setScale(u);
        addChild(_bg);
    }
    _effectPane = runtime::make<toolkit::core::ToolkitControl>();
    double w = _bg ? _bg->width() : 0, h = _bg ? _bg->height() : 0;
    _effectPane->setClipRect(std::make_shared<runtime::geom::Rectangle>(5 * u, 5 * u, w - 10 * u, h - 10 * u));
    addChild(_effectPane);
    setCount(start);
}

double ZhaoCaiNumber::width() { return _bg ? _bg->width() : 0; }

runtime::Ref<engine::display::Image> ZhaoCaiNumber::digitImage(int32_t digit) const
{
    auto image = components::layout::image(_atlas, "red_" + std::to_string(digit));
    if (image)
        image->setScale(Constants::uiScale());
    return image;
}

double ZhaoCaiNumber::centredX(engine::display::Image& image) const { return half((_bg ? _bg->width() : 0) - image.width()); }

void ZhaoCaiNumber::setCount(int32_t value)
{
    _count = value;
    if (!_atlas)
        return;
    if (_numberImage) {
        _numberImage->removeFromParent(true);
        _numberImage = nullptr;
    }
    if (!(_numberImage = digitImage(value)))
        return;
    _numberImage->setX(centredX(*_numberImage));
    _numberImage->setY(half((_bg ? _bg->height() : 0) - _numberImage->height()));
    _numberImage->setVisible(!rolling());
    addChild(_numberImage);
}

void ZhaoCaiNumber::startEffect()
{
    if (_numberImage)
        _numberImage->setVisible(false);
    clearEffect();
    double u = Constants::uiScale();
    int32_t p = runtime::ecma::toInt32(runtime::mathRandom() * 10);
    _playCount = p;
    for (int32_t digit : { p == 0 ? 9 : p - 1, p, (p + 1) % 10, (p + 2) % 10 }) {
        auto image = digitImage(digit);
        if (!image) {
            clearEffect();
            return;
        }
        image->setX(centredX(*image));
        _effectPane->addChild(image);
        _images.push_back(image);
        _stripDigits.push_back(digit);
    }
    auto& a = *_images[0];
    auto& b = *_images[1];
    auto& c = *_images[2];
    auto& d = *_images[3];
    a.setY(-(a.height() + 5 * u));
    b.setY(half((_bg ? _bg->height() : 0) - b.height()));
    c.setY(b.y() + b.height() + 5 * u);
    d.setY(c.y() + c.height() + 5 * u);
    _loopTime = 0;
    _ending = false;
    _speed = runtime::ecma::toInt32((c.y() - a.y()) / 5);
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->add(std::static_pointer_cast<ZhaoCaiNumber>(shared_from_this()));
}

void ZhaoCaiNumber::advanceTime(double)
{
    if (_images.size() != 4 || _ending)
        return;
    double u = Constants::uiScale();
    const auto& window = *_effectPane->clipRect();
    double second = _images[1]->y();
    bool onTarget = _loopTime == maxLoopTime && _playCount == _count && second > window.y && second < window.y + window.height;
    // A strip that missed its stop (art taller than the window, a frame's move past a digit)
    // ends one wrap later on its target instead of rolling for ever.
    if (onTarget || _loopTime > maxLoopTime) {
        _ending = true;
        callater([this] { onEffectEnd(); });
        return;
    }
    if (_playCount + (_loopTime - 1) * 10 > _count + (maxLoopTime - 2) * 10 && _speed > 5 * u)
        _speed = runtime::ecma::toInt32(_speed - u);
    for (auto& image : _images)
        image->setY(image->y() - _speed);
    auto& first = *_images.front();
    if (first.y() > window.y - first.height())
        return;
    if (++_playCount == 10) {
        _playCount = 0;
        ++_loopTime;
    }
    int32_t digit = (_playCount + 2) % 10;
    auto next = digitImage(digit);
    if (!next)
        return;
    auto& last = *_images.back();
    next->setX(centredX(*next));
    next->setY(last.y() + last.height() + 5 * u);
    _effectPane->addChild(next);
    _images.push_back(next);
    _stripDigits.push_back(digit);
    _images.front()->removeFromParent(true);
    _images.erase(_images.begin());
    _stripDigits.erase(_stripDigits.begin());
}

void ZhaoCaiNumber::onEffectEnd()
{
    clearEffect();
    if (_numberImage)
        _numberImage->setVisible(true);
    if (effectEndFun)
        effectEndFun();
}

void ZhaoCaiNumber::clearEffect()
{
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->remove(this);
    for (auto& image : _images)
        image->removeFromParent(true);
    _images.clear();
    _stripDigits.clear();
    _ending = false;
}

void ZhaoCaiNumber::dispose()
{
    effectEndFun = nullptr;
    clearEffect();
    for (auto* piece : { &_numberImage, &_bg }) {
        if (*piece) {
            (*piece)->removeFromParent(true);
            *piece = nullptr;
        }
    }
    if (_effectPane) {
        _effectPane->removeFromParent(true);
        _effectPane = nullptr;
    }
    VQToolkitControl::dispose();
}

}

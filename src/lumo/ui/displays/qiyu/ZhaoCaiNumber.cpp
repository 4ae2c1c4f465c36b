/*
 * Shows one digit centred on a plate, and can replace it for a while with a rolling strip of four
 * digits. startEffect hides the resting digit, fills the strip and joins the current juggler;
 * advanceTime then moves the strip each frame, dropping the top digit and adding one at the
 * bottom. onEffectEnd takes the strip down, shows the resting digit again and calls effectEndFun.
 * _images and _stripDigits change in step, and _playCount names the digit in the strip's second
 * place, which the stop test compares with _count.
 */
#include "lumo/ui/displays/qiyu/ZhaoCaiNumber.h"

#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "runtime/Random.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;
using namespace components::layout::vocabulary;

namespace {

// Truncates before halving, so positions land on whole pixels: 21.7 becomes 21, then 10.
double half(double value) { return double(runtime::ecma::toInt32(value) >> 1); }

}

const components::layout::Row<ZhaoCaiNumber> ZhaoCaiNumber::kLayout[] = {
    { .name = "plate", .region = "num_bg", .bind = to<&ZhaoCaiNumber::_bg> },
    // The rolling strip's window, inside the plate's rim.
    { .name = "window", .kind = Kind::Custom, .bind = to<&ZhaoCaiNumber::_effectPane>, .make = [](ZhaoCaiNumber&, const Ctx& c) -> DisplayRef {
         auto pane = runtime::make<toolkit::core::ToolkitControl>();
         double w = c.has("plate") ? c["plate"].width() : 0, h = c.has("plate") ? c["plate"].height() : 0;
         pane->setClipRect(std::make_shared<runtime::geom::Rectangle>(5 * c.u, 5 * c.u, w - 10 * c.u, h - 10 * c.u));
         return pane;
     } },
};

// The digit at rest, centred on the plate.
const components::layout::Row<ZhaoCaiNumber> ZhaoCaiNumber::kDigit[] = {
    { .name = "digit", .regionOf = [](const Ctx& c) { return "red_" + std::to_string(c.owner<ZhaoCaiNumber>()._count); },
        .x = [](const Ctx& c) { return c.owner<ZhaoCaiNumber>().centredX(static_cast<engine::display::Image&>(c.it())); },
        .y = [](const Ctx& c) { return half(c.owner<ZhaoCaiNumber>().plateHeight() - c.it().height()); }, .bind = to<&ZhaoCaiNumber::_numberImage> },
};

ZhaoCaiNumber::ZhaoCaiNumber(const runtime::Ref<engine::textures::TextureAtlas>& digits,
    const runtime::Ref<engine::textures::TextureAtlas>& plates, int32_t start)
    : _atlas(digits)
{
    // The plate must exist before setCount, which centres the digit on it.
    components::layout::build(*this, kLayout, { .atlas = plates });
    setCount(start);
}

double ZhaoCaiNumber::plateHeight() const { return _bg ? _bg->height() : 0; }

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
    // _count is also the target advanceTime reads, so a call during a roll changes where the strip
    // stops; the new resting image stays hidden until then.
    _count = value;
    if (!_atlas)
        return;
    components::layout::drop(_numberImage);
    components::layout::build(*this, kDigit, { .atlas = _atlas });
    if (_numberImage)
        _numberImage->setVisible(!rolling());
}

void ZhaoCaiNumber::startEffect()
{
    if (_numberImage)
        _numberImage->setVisible(false);
    // An earlier strip goes first: advanceTime works only with exactly four images.
    clearEffect();
    double u = Constants::uiScale();
    int32_t p = runtime::ecma::toInt32(runtime::mathRandom() * 10);
    _playCount = p;
    // The strip holds the digit before p, p itself and the next two, wrapping at ten: p = 0 gives
    // 9, 0, 1, 2 and p = 8 gives 7, 8, 9, 0.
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
    // With digits 40 high on a plate of 60 and u = 1, the four tops are -45, 10, 55 and 100, and
    // the starting speed is (55 + 45) / 5 = 20 pixels a frame.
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
        // _ending keeps later frames from queuing the end again before the deferred call runs.
        _ending = true;
        callater([this] { onEffectEnd(); });
        return;
    }
    // Slowing begins once fewer than ten digits remain: with maxLoopTime 3 and _count 4, when
    // _loopTime is 2 and _playCount reaches 5. The speed then drops by u a frame while it is above
    // 5 * u.
    if (_playCount + (_loopTime - 1) * 10 > _count + (maxLoopTime - 2) * 10 && _speed > 5 * u)
        _speed = runtime::ecma::toInt32(_speed - u);
    for (auto& image : _images)
        image->setY(image->y() - _speed);
    auto& first = *_images.front();
    if (first.y() > window.y - first.height())
        return;
    // The third digit is about to become the second, so _playCount moves on; passing 9 counts as a
    // wrap.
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
    // The strip goes before the callback, so effectEndFun sees rolling() false and may start a new
    // roll.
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
    // With the callback gone first, nothing can call it during or after the teardown.
    effectEndFun = nullptr;
    clearEffect();
    VQToolkitControl::dispose();
}

}

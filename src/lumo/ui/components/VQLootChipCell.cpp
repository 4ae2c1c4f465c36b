/*
 * Builds a face-down card from layout rows, pulses it from a repeating timer and turns it over
 * once data arrives. setData fills the front, then setConfig ends the pulse and either shows the
 * front at once in a replay or starts the turn. The turn takes scaleX through 0 to -1: onUpdate
 * swaps the faces after half the time, and onComplete adds the tick to a picked card. Because a
 * turned card is mirrored, the prize and tick are drawn with a negative scaleX to cancel that out.
 */
#include "lumo/ui/components/VQLootChipCell.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/FightDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "runtime/events/Event.h"
#include "runtime/utils/Timer.h"

namespace lumo::ui::components {

using lumo::common::Constants;
using engine::animation::Tween;
using engine::display::DisplayObject;
using engine::display::Sprite;
using runtime::Ref;

namespace {

// Null when there is no current engine; the callers then skip their tween work.
engine::animation::Juggler* juggler()
{
    auto* engine = engine::core::Engine::current();
    return engine ? engine->juggler().get() : nullptr;
}

}

VQLootChipCell::VQLootChipCell(Ref<engine::textures::TextureAtlas> atlas, int32_t)
    : _atlas(std::move(atlas))
{
    init();
}

bool VQLootChipCell::replay() const
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    return hub && hub->data() && hub->data()->fightData && hub->data()->fightData->replay();
}

using namespace layout::vocabulary;

// The card turns about its centre while its corner stays at the origin.
const VQLootChipCell::Row VQLootChipCell::kCard[] = {
    { .name = "card", .kind = Kind::Sprite, .x = middleOf("back"), .y = middleOf("back"), .late = true, .bind = to<&VQLootChipCell::_cell> },
    { .name = "front", .kind = Kind::Sprite, .parent = "card", .bind = to<&VQLootChipCell::_zhengmian> },
    { .name = "select", .kind = Kind::Sprite, .parent = "card", .bind = to<&VQLootChipCell::_selectBg> },
    { .name = "face", .region = "item_img", .parent = "front", .touchable = true },
    { .name = "back", .region = "rotate_img", .parent = "card", .touchable = true },
};

const VQLootChipCell::Row VQLootChipCell::kSelected[] = {
    { .name = "selected", .region = "selectItemBg", .touchable = true },
};

const VQLootChipCell::Row VQLootChipCell::kPrize[] = {
    { .name = "prize", .kind = Kind::Custom, .scaleX = [](const Ctx& c) { return (c.owner<VQLootChipCell>().replay() ? 1 : -1) * c.u; },
        .scaleY = 1,
        .x = [](const Ctx& c) {
            // Both signs centre the prize. With a layer 200 wide and a prize 100 wide, s = 1 gives
            // x = 50 and a span of 50 to 150; s = -1 gives x = 150, and drawing leftwards covers
            // the same span.
            const double s = c.owner<VQLootChipCell>().replay() ? 1 : -1;
            return (c.owner<VQLootChipCell>().prizeLayer()->width() - s * c.it().width()) * 0.5;
        },
        .y = [](const Ctx& c) { return (c.owner<VQLootChipCell>().prizeLayer()->height() - c.it().height()) * 0.5; },
        .make = [](VQLootChipCell& cell, const Ctx&) { return cellImage(cell._data["icon"], runtime::Value::null()); } },
};

const VQLootChipCell::Row VQLootChipCell::kTick[] = {
    { .name = "tick", .region = "check", .scaleX = -1, .scaleY = 1,
        .x = [](const Ctx& c) {
            // The mirrored tick is drawn leftwards from its x, so starting at the layer's right
            // edge keeps it inside. On the turned card it then appears at the lower left.
            auto& layer = *c.owner<VQLootChipCell>()._selectBg;
            return layer.x() + layer.width();
        },
        .y = [](const Ctx& c) {
            auto& layer = *c.owner<VQLootChipCell>()._selectBg;
            return layer.y() + layer.height() - c.it().height();
        },
        .touchable = true },
};

void VQLootChipCell::init()
{
    const auto built = layout::build(*this, kCard, { .atlas = _atlas });
    _front = built["face"];
    _bg = built["back"];
    if (_bg) {
        // For a back 200 wide the pivot is 100 and kCard also places the card at 100, so its left
        // edge stays at 0.
        _cell->setPivotX(_bg->width() * 0.5);
        _cell->setPivotY(_bg->height() * 0.5);
    }
    // A second init keeps the running timer instead of adding another.
    if (!_timer) {
        _timer = runtime::make<runtime::utils::Timer>(PULSE_MS, 0);
        _timer->addEventListener(runtime::events::TimerEvent::TIMER, runtime::listener(this, &VQLootChipCell::onTimer));
        _timer->start();
    }
    resetView(false);
}

void VQLootChipCell::onTimer(runtime::events::Event&)
{
    if (_stopScaleTween || !_cell)
        return;
    // The first tick shrinks the card to 0.98, the next grows it to 1.02, and so on. Each tween
    // lasts 0.2 seconds, the same as the timer's interval, so one ends about when the next begins.
    _isScale = !_isScale;
    auto tween = runtime::make<Tween>(_cell.ref(), 0.2, engine::animation::Transitions::EASE_IN_OUT);
    tween->scaleTo(_isScale ? 0.98 : 1.02);
    if (auto* j = juggler())
        j->add(tween);
}

// True shows the front and the text and makes the card ignore touches; false shows the back and
// accepts them. The selection layer is not switched here.
void VQLootChipCell::resetView(bool stats)
{
    _stats = stats;
    if (_bg)
        _bg->setVisible(!stats);
    if (_text)
        _text->setVisible(stats);
    if (_zhengmian)
        _zhengmian->setVisible(stats);
    if (_cell)
        _cell->setTouchable(!stats);
}

void VQLootChipCell::setData(const runtime::Value& data, const std::string& text, bool isSelect)
{
    // Must be set before the prize is built, because prizeLayer() chooses between the selection
    // layer and the front by it.
    _isSelect = isSelect;
    if (_isSelect) {
        layout::build(*this, kSelected, { .atlas = _atlas, .root = _selectBg.get() });
        if (_text)
            _text->setColor(0x000000);
    }
    // Stored before the build below, since the kPrize row reads the icon from it.
    _data = data;
    if (data["icon"].toBoolean() && prizeLayer()) {
        if (auto prize = layout::build(*this, kPrize, { .root = prizeLayer() })["prize"])
            _icon = prize;
    }
    // The text has to exist before setConfig, which in a replay makes it visible straight away.
    setText(text);
    setConfig();
}

void VQLootChipCell::setConfig()
{
    if (_timer)
        _timer->stop();
    _stopScaleTween = true;
    // A replay skips the turn, so the card is never mirrored and no tick is added; kPrize uses a
    // positive scale for this case.
    if (replay())
        resetView(true);
    else
        startTween();
}

void VQLootChipCell::startTween()
{
    if (!_cell)
        return;
    _cell->setTouchable(false);
    auto tween = runtime::make<Tween>(_cell.ref(), TURN_SECONDS, engine::animation::Transitions::EASE_IN_OUT);
    tween->animate("scaleX", _stats ? 1 : -1);
    // The update callback gets a raw pointer, because a Ref to the tween held in its own callback
    // would form a cycle.
    Tween* raw = tween.get();
    tween->setOnComplete(runtime::bind(this, [this] { onComplete(); }));
    tween->setOnUpdate(runtime::bind(this, [this, raw] { onUpdate(*raw); }));
    if (auto* j = juggler())
        j->add(tween);
}

void VQLootChipCell::onUpdate(Tween& tween)
{
    // Half-way the card is edge-on: the faces swap unseen.
    if (tween.currentTime() > TURN_SECONDS / 2 && !_isFanZhuan) {
        // Limits the swap to one. With updates at 0.24, 0.26 and 0.28 seconds, only the one at
        // 0.26 swaps; without the flag the next would turn the faces back.
        _isFanZhuan = true;
        resetView(!_stats);
    }
}

void VQLootChipCell::onComplete()
{
    if (_isSelect && _selectBg)
        layout::build(*this, kTick, { .atlas = _atlas, .root = _selectBg.get() });
    // Leaves the front showing even if no update fell in the second half of the turn.
    resetView(true);
}

void VQLootChipCell::setText(const std::string& value)
{
    double u = Constants::uiScale();
    if (_text) {
        _text->setText(value);
    } else {
        _text = runtime::make<engine::text::TextField>(static_cast<int32_t>(_cell ? _cell->width() : 0),
            static_cast<int32_t>(90 * u), value, "Verdana", 12, 0x000000, false);
        _text->setFontSize(fonts::FontSize::NORMAL());
        _text->setColor(0x000000);
        _text->setTouchable(false);
        _text->setHAlign("center");
        _text->setVAlign("center");
        _text->setVisible(_stats);
        // Added beside the card, not into it, so the turn does not mirror the text.
        addChild(_text);
    }
    _text->setX(((_bg ? _bg->width() : 0) - _text->width()) * 0.5);
    _text->setY((_zhengmian ? _zhengmian->height() : 0) + 15 * u);
}

void VQLootChipCell::removeChildAll(engine::display::DisplayObjectContainer& container)
{
    while (container.numChildren() > 0)
        container.removeChildAt(container.numChildren() - 1, true);
}

void VQLootChipCell::dispose()
{
    // Keeps this object alive to the end of the method, even if the teardown releases the last
    // outside reference.
    auto self = selfRef();
    if (_cell) {
        // Tweens go first, so no pulse or turn works on a card whose layers are being dropped.
        if (auto* j = juggler())
            j->removeTweens(_cell.get());
    }
    if (_timer) {
        _timer->reset();
        _timer->removeEventListener(runtime::events::TimerEvent::TIMER, runtime::listener(this, &VQLootChipCell::onTimer));
        _timer->stop();
        _timer = nullptr;
    }
    layout::drop(_bg);
    layout::drop(_icon);
    layout::drop(_front);
    layout::drop(_text);
    // The front and selection layers are emptied before the card that holds them.
    for (auto* layer : { &_zhengmian, &_selectBg, &_cell }) {
        if (*layer) {
            removeChildAll(**layer);
            layout::drop(*layer);
        }
    }
    _data = runtime::Value::null();
    VQCell::dispose();
}

}

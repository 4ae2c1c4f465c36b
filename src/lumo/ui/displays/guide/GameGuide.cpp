#include "lumo/ui/displays/guide/GameGuide.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/sound/SoundPlayer.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::guide {

using lumo::common::Constants;
using lumo::common::VQUtil;

// The arrow beside the circle, bobbing up and down while it lives.
class GuideArrow : public engine::display::Sprite {
public:
    explicit GuideArrow(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
    {
        _arrow = VQUtil::getImage("arrow", runtime::Value(atlas));
        addChild(_arrow);
    }
    std::string className() const override { return "lumo.ui.displays.guide::GuideArrow"; }

    void startEffect()
    {
        moveArrow(-40 * Constants::uiScale(), &GuideArrow::onEffectEnd1);
    }
    void onEffectEnd1()
    {
        moveArrow(0, &GuideArrow::startEffect);
    }
    void dispose() override
    {
        if (_arrow) {
            if (auto* juggler = engine::core::Engine::currentJuggler())
                juggler->removeTweens(_arrow.get());
            _arrow->removeFromParent(true);
            _arrow = nullptr;
        }
        Sprite::dispose();
    }

private:
    void moveArrow(double y, void (GuideArrow::*next)())
    {
        auto* juggler = engine::core::Engine::currentJuggler();
        if (!_arrow || !juggler)
            return;
        auto tween = runtime::make<engine::animation::Tween>(_arrow, 0.8, "linear");
        tween->moveTo(0, y);
        tween->setOnComplete(runtime::bind(this, next));
        juggler->add(tween);
    }

    runtime::Ref<engine::display::Image> _arrow;
};

GameGuide::GameGuide(std::string said, int32_t index, double circleX, double circleY, double circleScale,
    int32_t arrowDirection, double npcX, double npcY, double npcOffsetX, double npcOffsetY)
    : _index(index)
    , _said(std::move(said))
    , _circleX(circleX)
    , _circleY(circleY)
    , _circleScale(circleScale * 2)
    , _arrowDirection(arrowDirection)
    , _npcX(npcX)
    , _npcY(npcY)
    , _npcOffsetX(npcOffsetX)
    , _npcOffsetY(npcOffsetY)
{
}

void GameGuide::initialize()
{
    VQToolkitControl::initialize();
    addAtlas("ui_guide2");
    loadAtlas();
}

void GameGuide::initUI()
{
    VQToolkitControl::initUI();
    const double u = Constants::uiScale();
    auto atlas = getAtlas("ui_guide2");
    runtime::Value atlasValue(atlas);

    auto dim = runtime::make<engine::display::Image>(lumo::common::Assets::BlackTexture());
    dim->setWidth(Constants::StageWidth());
    dim->setHeight(Constants::StageHeight);
    dim->setAlpha(0.3);

    auto npc = VQUtil::getImage("char", atlasValue);
    npc->setScale(u);
    if (_npcX == -1) {
        npc->setX(0);
        npc->setY((Constants::StageHeight - npc->height()) / 2 + 40 * u);
    } else {
        npc->setX(_npcX);
        npc->setY(_npcY + 40 * u);
    }
    npc->setX(npc->x() + _npcOffsetX);
    npc->setY(npc->y() + _npcOffsetY);
    addChild(npc);

    auto box = VQUtil::getImage("textAreaSkin", atlasValue);
    box->setScale(u);
    box->setX(npc->x() + npc->width() - 40 * u);
    box->setY(npc->y() - 70 * u);

    auto text = runtime::make<engine::text::TextField>(static_cast<int32_t>(box->width() - 40 * u),
        static_cast<int32_t>(box->height() - 2 * u), _said, "Verdana", fonts::FontSize::LITTLE_SMALL(), 0x442E13, false);
    text->setX(box->x() + 20 * u);
    text->setY(box->y() - 10 * u);
    text->setHAlign("left");
    text->setVAlign("center");
    text->setTouchable(false);

    if (_index != LAST_STEP) {
        addChild(dim);
        _circle = VQUtil::getImage("circle", atlasValue, true);
        _circle->setBlendMode("add");
        _circle->setScale(_circleScale * u);
        _circle->setX(_circleX - _circle->width() / 2);
        _circle->setY(_circleY - _circle->height() / 2);
        _circle->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &GameGuide::onTouchHandler));
        addChild(_circle);
        if (_index == 4 || _index == 14) {
            double circleBottom = _circle->y() + _circle->height();
            if (circleBottom > box->y()) {
                box->setY(static_cast<int32_t>(circleBottom));
                text->setY(static_cast<int32_t>(circleBottom));
            }
        }
        _arrow = runtime::make<GuideArrow>(atlas);
        _arrow->startEffect();
        double centreX = _circle->x() + (_circle->width() - _arrow->width()) / 2;
        switch (_arrowDirection) {
        case 1:
            _arrow->setX(centreX);
            _arrow->setY(_circle->y() - _arrow->height());
            break;
        case 2:
        case 3:
            _arrow->setRotation(_arrowDirection == 2 ? std::numbers::pi : 3 * std::numbers::pi / 2);
            _arrow->setX(_circle->x() + (_circle->width() - _arrow->width()) / 2 + _arrow->width());
            _arrow->setY(_circle->y() + _circle->height() + _arrow->height());
            break;
        default:
            break;
        }
    }
    addChild(npc);
    addChild(box);
    addChild(text);
    if (_arrow)
        addChild(_arrow);
}

runtime::Ref<engine::display::Sprite> GameGuide::arrow() const
{
    return _arrow;
}

void GameGuide::onTouchHandler(engine::events::TouchEvent& event)
{
    auto* touch = event.getTouch(_circle.get());
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED)
        return;
    GuideManager::getInstance().finishOneGuide(_index);
    lumo::common::sound::SoundPlayer::getInstance().play(lumo::common::sound::SoundPlayer::SOUND_BTN_CLICK);
}

void GameGuide::dispose()
{
    if (_circle) {
        _circle->removeFromParent(true);
        _circle = nullptr;
    }
    _arrow = nullptr;
    VQToolkitControl::dispose();
}

}

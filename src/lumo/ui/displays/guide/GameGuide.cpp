/*
 * Lays out one tutorial step from a table of rows and reports the step as done when the circle is
 * tapped. Rows are placed relative to earlier ones, so the circle and the character must come
 * before the box, the line and the arrow that measure them. The arrow is a small sprite that
 * animates its own picture through two alternating tweens. A finished tap goes to GuideManager,
 * which removes this overlay and may show the next one.
 */
#include "lumo/ui/displays/guide/GameGuide.h"

#include <cmath>
#include <numbers>
#include <optional>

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
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::guide {

using lumo::common::Constants;
using lumo::common::VQUtil;

using namespace components::layout::vocabulary;

// The arrow beside the circle, bobbing up and down while it lives.
class GuideArrow : public engine::display::Sprite {
public:
    explicit GuideArrow(const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return "lumo.ui.displays.guide::GuideArrow"; }

    void startEffect()
    {
        // Moves the picture inside the sprite, so the position the layout gave the sprite itself
        // stays untouched.
        moveArrow(-40 * Constants::uiScale(), &GuideArrow::onEffectEnd1);
    }
    void onEffectEnd1()
    {
        // Each move starts the other when it completes, so up and down take 0.8 each and the cycle
        // of 1.6 repeats until the tweens are removed.
        moveArrow(0, &GuideArrow::startEffect);
    }
    void dispose() override
    {
        // The juggler holds the tween, and the tween the picture, past the tree's release.
        if (_arrow) {
            if (auto* juggler = engine::core::Engine::currentJuggler())
                juggler->removeTweens(_arrow.get());
        }
        Sprite::dispose();
    }

private:
    static const components::layout::Row<GuideArrow> kLayout[];

    void moveArrow(double y, void (GuideArrow::*next)())
    {
        auto* juggler = engine::core::Engine::currentJuggler();
        // Without a picture or a juggler no tween is added, so no completion follows and the
        // bobbing stops here.
        if (!_arrow || !juggler)
            return;
        auto tween = runtime::make<engine::animation::Tween>(_arrow.ref(), 0.8, "linear");
        tween->moveTo(0, y);
        tween->setOnComplete(runtime::bind(this, next));
        juggler->add(tween);
    }

    components::layout::Handle<engine::display::Image> _arrow;
};

const components::layout::Row<GuideArrow> GuideArrow::kLayout[] = {
    { .name = "arrow", .region = "arrow", .scale = components::layout::px(1), .bind = to<&GuideArrow::_arrow> },
};

GuideArrow::GuideArrow(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    components::layout::build(*this, kLayout, { .atlas = atlas });
}

namespace {

// False only at step 19. That step has no circle, and the circle's touch is what finishes a step
// in this overlay, so step 19 has to be finished from outside it.
bool guided(const Ctx& c) { return c.owner<GameGuide>().index() != GameGuide::LAST_STEP; }

// Steps 4 and 14 ring a control low on the screen: the speech box moves below the circle
// rather than cover it.
std::optional<double> belowCircle(const Ctx& c)
{
    const int32_t index = c.owner<GameGuide>().index();
    // An empty result means the usual place. The test comes before the circle is read, because the
    // last step has none to measure.
    if (!guided(c) || (index != 4 && index != 14))
        return std::nullopt;
    const double bottom = c["circle"].y() + c["circle"].height();
    // Compares the circle's bottom with the box's usual top. With the character at 600 and u = 1
    // that top is 530: a circle ending at 580 moves the box down to 580, while one ending at 500
    // leaves it at 530.
    if (bottom <= c["npc"].y() - 70 * c.u)
        return std::nullopt;
    return double(static_cast<int32_t>(bottom));
}

}

// The dim and the circle only while a control is to be tapped; the character, its box and
// line above them on every step.
const components::layout::Row<GameGuide> GameGuide::kLayout[] = {
    { .name = "dim", .kind = Kind::Custom, .width = fill, .height = fill,
        .when = guided, .make = [](GameGuide&, const Ctx&) -> DisplayRef {
            auto dim = runtime::make<engine::display::Image>(lumo::common::Assets::BlackTexture());
            dim->setAlpha(0.3);
            return dim;
        } },
    { .name = "circle", .atlas = "ui_guide2", .region = "circle",
        .scale = [](const Ctx& c) { return c.owner<GameGuide>()._circleScale * c.u; },
        .x = [](const Ctx& c) { return c.owner<GameGuide>()._circleX - c.it().width() / 2; },
        .y = [](const Ctx& c) { return c.owner<GameGuide>()._circleY - c.it().height() / 2; }, .when = guided,
        .touchable = true, .touch = &GameGuide::onTouchHandler, .bind = to<&GameGuide::_circle> },
    { .name = "npc", .atlas = "ui_guide2", .region = "char",
        .x = [](const Ctx& c) {
            const auto& g = c.owner<GameGuide>();
            // An npcX of -1 means no position was given: the character then stands at the left
            // edge, moved only by its offset.
            return (g._npcX == -1 ? 0 : g._npcX) + g._npcOffsetX;
        },
        .y = [](const Ctx& c) {
            const auto& g = c.owner<GameGuide>();
            // The -1 in npcX also decides the height, and npcY is then ignored. On a screen 960
            // high with a picture of 400 and u = 1, y is 280 + 40 = 320 before the offset.
            const double y = g._npcX == -1 ? (c.H - c.it().height()) / 2 : g._npcY;
            return y + 40 * c.u + g._npcOffsetY;
        }, .bind = to<&GameGuide::_npc> },
    { .name = "box", .atlas = "ui_guide2", .region = "textAreaSkin",
        .x = rightOf("npc", -40),
        .y = [](const Ctx& c) { return belowCircle(c).value_or(c["npc"].y() - 70 * c.u); }, .bind = to<&GameGuide::_box> },
    { .name = "said", .kind = Kind::Custom, .x = alignLeft("box", 20),
        .y = [](const Ctx& c) { return belowCircle(c).value_or(c["box"].y() - 10 * c.u); }, .bind = to<&GameGuide::_saidText>,
        .make = [](GameGuide& guide, const Ctx& c) -> DisplayRef {
            // The text is 40 units narrower than the box and its row starts 20 in from the left,
            // which leaves an even margin on both sides.
            auto said = components::layout::text(c["box"].width() - 40 * c.u, c["box"].height() - 2 * c.u, guide._said,
                fonts::FontSize::LITTLE_SMALL(), 0x442E13);
            said->setHAlign("left");
            said->setVAlign("center");
            said->setTouchable(false);
            return said;
        } },
    { .name = "arrow", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            auto& circle = c["circle"];
            // Centres the arrow on the circle: a circle at x 100 and 80 wide with an arrow 40 wide
            // gives 100 + 20 = 120.
            const double centreX = circle.x() + (circle.width() - c.it().width()) / 2;
            switch (c.owner<GameGuide>()._arrowDirection) {
            case 1:
                return centreX;
            case 2:
            case 3:
                return centreX + c.it().width();
            default:
                return 0.0;
            }
        },
        .y = [](const Ctx& c) {
            auto& circle = c["circle"];
            switch (c.owner<GameGuide>()._arrowDirection) {
            case 1:
                return circle.y() - c.it().height();
            case 2:
            case 3:
                // A half turn about the top left corner swings the picture up and to the left, so
                // direction 2 adds the arrow's width and height to bring it back. With the circle
                // ending at y 280 and an arrow 40 by 60, the origin is (160, 340) and the picture
                // covers 120 to 160 and 280 to 340, right under the circle.
                return circle.y() + circle.height() + c.it().height();
            default:
                return 0.0;
            }
        },
        .when = [](const Ctx& c) { return guided(c) && c.has("circle"); }, .bind = to<&GameGuide::_arrow>,
        .make = [](GameGuide& guide, const Ctx&) -> DisplayRef {
            auto arrow = runtime::make<GuideArrow>(guide.getAtlas("ui_guide2"));
            arrow->startEffect();
            // Direction 1 keeps the picture as drawn. The turn is made before the row's x and y
            // are worked out, as those read the finished arrow's size.
            if (guide._arrowDirection == 2 || guide._arrowDirection == 3)
                arrow->setRotation(guide._arrowDirection == 2 ? std::numbers::pi : 3 * std::numbers::pi / 2);
            return arrow;
        } },
};

// circleX and circleY are the circle's centre, since the layout subtracts half its size. The scale
// is doubled when stored: a scale of 1 with a uiScale of 0.5 draws the circle at 2 * 0.5 = 1.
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
    // The layout rows built in initUI take their pictures from this atlas, so it is named here
    // before loading starts.
    addAtlas("ui_guide2");
    loadAtlas();
}

void GameGuide::initUI()
{
    VQToolkitControl::initUI();
    components::layout::build(*this, kLayout);
    // The circle's handle stays empty on the last step, where its row is left out.
    if (_circle) {
        _circle->setBlendMode("add");
        // The name a check of the shot knows the ring by.
        _circle->setName("highlight");
    }
}

runtime::Ref<engine::display::Sprite> GameGuide::arrow() const
{
    // The header only forward-declares GuideArrow, so the conversion to a Sprite reference has to
    // be made here, where the class is complete.
    return _arrow.ref();
}

void GameGuide::onTouchHandler(engine::events::TouchEvent& event)
{
    auto* touch = event.getTouch(_circle.get());
    // Only the end of a touch counts; the events for its start and its moves pass through here
    // without finishing the step.
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED)
        return;
    // This hides and disposes the overlay while its own handler is still running, and the callback
    // may already show the next step. Nothing of this object should be used after it; the sound
    // goes through a singleton.
    GuideManager::getInstance().finishOneGuide(_index);
    lumo::common::sound::SoundPlayer::getInstance().play(lumo::common::sound::SoundPlayer::SOUND_BTN_CLICK);
}

}

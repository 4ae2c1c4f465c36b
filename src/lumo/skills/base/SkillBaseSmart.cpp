/*
 * Plays a small clip beside the fighters' cells, with both faces in it, then a rising, fading
 * damage number and an overlay for a critical hit, block or dodge. start() hides the two cells
 * while the clip stands in for them, and stop() shows them again. startProcess() lets the base
 * class make and show the clip, then builds the number and the overlay without putting them on
 * stage. enterFrameHandlerMC() brings them in from tfStartFrame() on and animates the number.
 */
#include "lumo/skills/base/SkillBaseSmart.h"

#include <algorithm>

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/skills/base/SkillClip.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::base {

using battle::BattleResNeed;
using common::Constants;
using engine::display::Image;
using engine::display::Sprite;
using runtime::Ref;

namespace {

double uiScale() { return Constants::uiScale(); }

}

SkillBaseSmart::SkillBaseSmart(const SmartRow& row) : _row(row) { }

SkillBaseSmart::~SkillBaseSmart() = default;

std::string SkillBaseSmart::nameDamageFont() const
{
    auto font = _row.labelFont ? ui::fonts::FontManager::labelFont() : ui::fonts::FontManager::fightBloodFont();
    return font ? font->name() : std::string();
}

int32_t SkillBaseSmart::nameDamageFontSize() const
{
    const int32_t h2 = ui::fonts::FontSize::H2();
    return uniqueEffect() == 1 ? static_cast<int32_t>(h2 * 1.5) : h2;
}

std::string SkillBaseSmart::PNGResUrl() const { return "resources/skills/smartskills/" + reskey() + "." + Constants::imageExtension(); }
std::string SkillBaseSmart::XMLresUrl() const { return "resources/skills/smartskills/" + reskey() + "-clipData.xml"; }
std::string SkillBaseSmart::skillNamePngResUrl() { return effectWordsPngUrl(); }
std::string SkillBaseSmart::skillNameXmlResUrl() { return effectWordsXmlUrl(); }

battle::ResNeedList SkillBaseSmart::resNeedVec()
{
    battle::ResNeedList list { { BattleResNeed::TYPE_BITMAP, PNGResUrl() }, { BattleResNeed::TYPE_XML, XMLresUrl() } };
    addHitOverlays(list);
    list.push_back({ BattleResNeed::TYPE_BITMAP, skillNamePngResUrl() });
    list.push_back({ BattleResNeed::TYPE_XML, skillNameXmlResUrl() });
    list.push_back({ BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(_faceRole) });
    list.push_back({ BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(uniqueEnemyFaceId()) });
    return list;
}

void SkillBaseSmart::start()
{
    SkillBase::start();
    showCell(_targetRole, false);
    showCell(_targetEnemy, false);
}

// Ending the skill through stopProcess() alone would leave both fighters' cells hidden, so every
// end has to come through here.
void SkillBaseSmart::stop()
{
    showCell(_targetRole, true);
    showCell(_targetEnemy, true);
    SkillBase::stop();
}

void SkillBaseSmart::startProcess()
{
    // The base call creates mc, so it goes first. When no clip could be made it has already
    // arranged the end, and there is nothing to attach a number to.
    SkillBaseOneAni::startProcess();
    if (!toShowTfDamage() || !mc)
        return;
    createTfDamage();
    createEffect();
    mc->setEnterFrameFunc(runtime::bind(this, &SkillBaseSmart::enterFrameHandlerMC));
}

void SkillBaseSmart::stopProcess()
{
    if (toShowTfDamage() && _tfDamage) {
        // The member is emptied before the field is removed, so nothing can reach a number that is
        // half taken down.
        auto number = std::move(_tfDamage);
        _tfDamage = nullptr;
        if (_container)
            _container->removeChild(number.get(), false);
        // Also covers a number whose container is gone or which was never put on stage.
        number->removeFromParent(true);
        number->dispose();
    }
    takeDown(_effectSk);
    // Only the extra reference is dropped; the face itself belongs to the clip taken down next.
    _rw002Face = nullptr;
    SkillBaseOneAni::stopProcess();
}

// The cell the clip is placed from: the acting fighter's for direction 1, the target's otherwise.
// The pointer stays owned by the member it comes from.
engine::display::DisplayObject* SkillBaseSmart::anchorCell() const
{
    return (_direction == 1 ? _targetRole : _targetEnemy).get();
}

void SkillBaseSmart::createMC()
{
    mc = importClip(_battleRes.get(), XMLresUrl(), PNGResUrl(), replaceObj(), scaleObj(), 1, {}, 2);
    if (!mc)
        return;
    const double s = uiScale();
    const auto p = cellPoint(anchorCell());
    mc->frameRate = frameRate();
    // Lowering the pivot moves the drawing the other way, scaled: a deltaX of 10 at scale 2 shifts
    // it 20 to the right, or to the left once the clip is mirrored.
    mc->setPivotX(mc->pivotX() - deltaX());
    mc->setPivotY(mc->pivotY() - deltaY());
    // x is relative to the container, so the container's own offset comes off: a cell at 300, a
    // container at 20 and s = 1 give 420.
    mc->setX(p.x - (_container ? _container->x() : 0) + 140 * s);
    mc->setY(p.y - (_container ? _container->y() : 0) + 50 * s);
    mc->setScaleX(s);
    mc->setScaleY(s);
    // Has to follow setScaleX(s), which would wipe out the sign.
    if (_direction == 2)
        mc->setScaleX(-mc->scaleX());
}

vexil::ReplaceMap SkillBaseSmart::replaceObj()
{
    const int32_t target = uniqueEnemyFaceId();
    vexil::ReplaceMap map { { "rw001", getFaceIconReplaceObj(_faceRole, true, false) } };
    if (uniqueEffect() == 3) {
        // The target's face is the one the damage frame hides; the clip's hit mark shows nothing.
        _rw002Face = getFaceIconReplaceObj(target, true, false);
        map["rw002"] = _rw002Face;
        map["hk"] = runtime::make<Sprite>();
    } else {
        map["rw002"] = getFaceIconReplaceObj(target, true, false);
    }
    return map;
}

// A scale of -1 with an offset of 100 sends a point p to 100 - p, so a face spanning 0 to 100
// keeps its place while being flipped.
vexil::ScaleList SkillBaseSmart::scaleObj()
{
    if (_direction != 2)
        return {};
    // Inside the mirrored clip the faces are flipped back, so they never show mirrored.
    return { { "rw001", { -1, 0, 100, 0 } }, { "rw002", { -1, 0, 100, 0 } } };
}

vexil::ReplaceMap SkillBaseSmart::getSBHitReplaceObj(int32_t effect)
{
    if (effect != 3)
        return {};
    const double s = uiScale();
    auto word = dodgeWord(_battleRes ? _battleRes->getAtlasByPNGXML(skillNamePngResUrl(), skillNameXmlResUrl()) : nullptr, s);
    auto face = runtime::make<Sprite>();
    if (auto image = faceIconImage(uniqueEnemyFaceId())) {
        if (_direction == 2) {
            image->setPivotX(50 * s);
            image->setScaleX(-image->scaleX());
        }
        face->addChild(image);
    }
    return { { "shanbi", word }, { "rw002", face } };
}

void SkillBaseSmart::createTfDamage()
{
    // One number per run; stopProcess() empties the member again.
    if (_tfDamage)
        return;
    const int32_t h = ui::fonts::FontSize::H2();
    _tfDamage = runtime::make<engine::text::TextField>(static_cast<int32_t>(Constants::StageWidth() * 0.5), h + 1,
        "-" + std::to_string(uniqueEnemyDamage()), nameDamageFont(), h, colorDamageFont(), false);
    _tfDamage->setVAlign("center");
    _tfDamage->setTouchable(false);
    // Shrinks the field to its text, so the vertical centring adds no empty space above the
    // number.
    _tfDamage->setHeight(_tfDamage->textBounds().height);
    _tfDamage->setHAlign("left");
    const auto p = cellPoint(_targetEnemy.get());
    const double d = common::VQUtil::numberDPITrans(5);
    // The number goes to the right of the target's cell for direction 1, otherwise to its left,
    // held at the stage edge: a cell at 60 with a text 80 wide and a gap of 5 would give -25 and
    // becomes 0.
    if (_direction == 1)
        _tfDamage->setX(p.x + 100 + d);
    else
        _tfDamage->setX(std::max(0.0, p.x - _tfDamage->textBounds().width - d));
    _tfDamage->setY(p.y + 50);
    // Starting above 1 delays the fade. The handler takes off 0.2 per frame, so alpha is down to
    // 1.0 on the fifth frame and about 0 on the tenth.
    _tfAlpha = 2.0;
}

void SkillBaseSmart::createEffect()
{
    const int32_t e = uniqueEffect();
    if (e == 0)
        return;
    const std::string name = e == 1 ? "baoji" : (e == 2 ? "gedang" : "shanbi");
    _effectSk = importClip(_battleRes.get(), overlayXmlUrl(name), overlayPngUrl(name), getSBHitReplaceObj(e), {},
        _direction, { "shanbi" }, 2);
    if (!_effectSk)
        return;
    const double s = uiScale();
    if (e == 3) {
        _effectSk->setPivotY(_effectSk->pivotY() - 283 * s);
        _effectSk->setPivotX(_effectSk->pivotX() + 22 * s);
        // For direction 2 this replaces the horizontal shift just made; the vertical one stays.
        if (_direction == 2)
            _effectSk->setPivotX(0);
    }
    _effectSk->setScaleX(s);
    _effectSk->setScaleY(s);
    const auto p = cellPoint(_targetEnemy.get());
    const double top = p.y + 40 * s;
    // Kinds beyond 3 play the dodge clip where a critical hit's would stand.
    const int32_t place = e >= 1 && e <= 3 ? e : 1;
    double x = 0, y = top;
    if (_direction == 1) {
        // For a cell at x = 300 and s = 1, a critical hit stands at 460, a block at 290 and a
        // dodge at 260.
        x = place == 1 ? p.x + 160 * s : (place == 2 ? p.x - 10 * s : p.x - 40 * s);
    } else {
        // The same cell gives 440, 260 and 425 here.
        x = place == 1 ? std::max(0.0, p.x + 140 * s)
                       : (place == 2 ? std::max(0.0, p.x + 140 * s) - 180 * s : std::max(0.0, p.x + 125 * s));
        if (place == 3)
            _effectSk->setScaleX(-_effectSk->scaleX());
    }
    // With p.y = 200 and s = 1, top is 240, a block stands at 570 and a dodge at 350.
    if (place == 2)
        y = top + 330 * s;
    else if (place == 3)
        y = top + 110 * s;
    _effectSk->setX(x);
    _effectSk->setY(y);
    _effectSk->setLoop(false);
}

void SkillBaseSmart::enterFrameHandlerMC(int32_t frame, vexil::ConvertedMovieClip*)
{
    if (!toShowTfDamage() || frame < tfStartFrame())
        return;
    // The dodge overlay brings its own picture of the target, so the one in the main clip is
    // hidden to avoid showing the face twice.
    if (uniqueEffect() == 3 && _rw002Face)
        _rw002Face->setVisible(false);
    // This runs on every frame from tfStartFrame() on; the parent check adds the number only the
    // first time.
    if (_tfDamage && !_tfDamage->parent() && _container)
        _container->addChild(_tfDamage);
    _tfAlpha -= 0.2;
    if (_tfDamage) {
        _tfDamage->setAlpha(_tfAlpha);
        // Rises by 5 * uiScale() per frame, which makes 50 * uiScale() over the ten frames of the
        // fade.
        _tfDamage->setY(_tfDamage->y() + uiScale() * -100 * 0.5 * 0.1);
    }
    auto* juggler = engine::core::Engine::currentJuggler();
    // An overlay already on the juggler is playing and must not be shown again; without a juggler
    // it is not shown at all.
    if (_effectSk && juggler && !juggler->contains(_effectSk.get()))
        showClip(_effectSk, _container.get());
}

}

/*
 * Plays a group skill in two stages: an opening clip, then a looping cycle during which the
 * enemies' hit clips, overlays and damage numbers are on stage. prepareProcess() builds the clips
 * ahead, or startProcess() has it done on the spot, and then the opening is shown. Once the
 * opening reaches frame S or completes, startCycle() brings in the rest, and
 * mcCycleEnterFrameFunc() counts frames, raises the numbers and finally calls stop(). The
 * per-enemy vectors share one index with the face, effect and damage lists, so slots are left null
 * rather than dropped. stopProcess() releases what was built.
 */
#include "lumo/skills/base/SkillBaseFullScreenQun.h"

#include <algorithm>

#include "engine/animation/DelayedCall.h"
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
#include "lumo/skills/base/SkillClip.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::base {

using battle::BattleResNeed;
using common::Constants;
using engine::display::Image;
using engine::display::Sprite;
using engine::text::TextField;
using runtime::Ref;

namespace {

double m() { return Constants::RationScreenMin; }
double M() { return Constants::RationScreenMax; }
int32_t W() { return Constants::StageWidth(); }
int32_t H() { return Constants::StageHeight; }

std::string bloodFont()
{
    auto font = ui::fonts::FontManager::fightBloodFont();
    return font ? font->name() : std::string();
}

// The effect clip's body entries by variant; own lists come from the row.
const std::vector<QunScale>& variantScales(QunRow::Variant variant)
{
    // Each entry puts the middle of the body picture on (cx, cy): the weights of -0.5 move it back
    // by half its width and height.
    static const std::vector<QunScale> kBase { { "rw01", 235, 245, -0.5, -0.5 } };
    static const std::vector<QunScale> kCentred { { "rw01", 0, 0, -0.5, -0.5 } };
    static const std::vector<QunScale> kTwo { { "rw01", 0, 0, -0.5, -0.5 }, { "rw012", 0, 0, -0.5, -0.5 } };
    // Plain, EffectLeaves and MirroredCycle differ in other ways and share the base list.
    // OwnScales must not be looked up here, as it would get that list too; effectScaleObjAry()
    // picks the row's own entries before calling.
    switch (variant) {
    case QunRow::CentredBody: return kCentred;
    case QunRow::TwoBodies: return kTwo;
    default: return kBase;
    }
}

}

SkillBaseFullScreenQun::SkillBaseFullScreenQun(const QunRow& row)
    : _cycleStartFrame(row.cycleStartFrame), _cycleFrameTotalNum(row.cycleFrameTotalNum), _row(row)
{
    // The first character is read without a null check, so a row must carry a real string as its
    // resKey; the default row has an empty one.
    if (row.resKey[0] != '\0')
        useBackgroundWidthColor();
}

SkillBaseFullScreenQun::~SkillBaseFullScreenQun() = default;

double SkillBaseFullScreenQun::scaleMCEffect() const { return M(); }

std::string SkillBaseFullScreenQun::PNGEffect() const
{
    return "resources/skills/qunskills/" + resKey() + "_effect." + Constants::imageExtension();
}
std::string SkillBaseFullScreenQun::AtlasXmlEffect() const { return "resources/skills/qunskills/" + resKey() + "_effect-clipData.xml"; }
std::string SkillBaseFullScreenQun::PNGCycle() const
{
    return "resources/skills/qunskills/" + resKey() + "_cycle." + Constants::imageExtension();
}
std::string SkillBaseFullScreenQun::AtlasXmlCycle() const { return "resources/skills/qunskills/" + resKey() + "_cycle-clipData.xml"; }
std::string SkillBaseFullScreenQun::PNGHIT() const
{
    return "resources/skills/qunskills/" + resKey() + "_hit." + Constants::imageExtension();
}
std::string SkillBaseFullScreenQun::AtlasXmlHIT() const { return "resources/skills/qunskills/" + resKey() + "_hit-clipData.xml"; }

battle::ResNeedList SkillBaseFullScreenQun::resNeedVec()
{
    battle::ResNeedList list { { BattleResNeed::TYPE_BITMAP, PNGEffect() }, { BattleResNeed::TYPE_XML, AtlasXmlEffect() },
        { BattleResNeed::TYPE_BITMAP, PNGCycle() }, { BattleResNeed::TYPE_XML, AtlasXmlCycle() },
        { BattleResNeed::TYPE_BITMAP, PNGHIT() }, { BattleResNeed::TYPE_XML, AtlasXmlHIT() } };
    addHitOverlays(list);
    list.push_back({ BattleResNeed::TYPE_BITMAP, effectWordsPngUrl() });
    list.push_back({ BattleResNeed::TYPE_XML, effectWordsXmlUrl() });
    list.push_back({ BattleResNeed::TYPE_ATLAS, getFaceBodyResUrl(_faceRole) });
    // A face id of 0 marks a slot without a picture, and createMCHitVector() leaves out the same
    // slots.
    for (int32_t face : _faceEnemys)
        if (face != 0)
            list.push_back({ BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(face) });
    return list;
}

vexil::ReplaceMap SkillBaseFullScreenQun::effectReplaceObj()
{
    vexil::ReplaceMap map { { effectRoleMcReplaceName(), getFaceBodyReplaceObj(_faceRole, false) } };
    // The second placeholder gets a picture requested for itself, not the object already placed
    // under the first name.
    if (_row.variant == QunRow::TwoBodies)
        map["rw012"] = getFaceBodyReplaceObj(_faceRole, false);
    return map;
}

// Measures the caster's body picture and turns the entries of the row's variant into absolute
// positions. The picture is built only for its size; the clip gets its own through
// effectReplaceObj().
vexil::ScaleList SkillBaseFullScreenQun::effectScaleObjAry()
{
    auto body = getFaceBodyReplaceObj(_faceRole, false);
    const bool hasBody = body->numChildren() > 0;
    const double w = hasBody ? body->getChildAt(0)->width() : 0;
    const double h = hasBody ? body->getChildAt(0)->height() : 0;
    // Width and height are already copied, so the measuring picture can go before the entries are
    // worked out.
    body->dispose();
    const std::vector<QunScale>& entries = _row.variant == QunRow::OwnScales ? _row.ownScales : variantScales(_row.variant);
    vexil::ScaleList list;
    for (const QunScale& e : entries) {
        // Without a body picture the entries that place it mean nothing.
        if (e.needsBody() && !hasBody)
            continue;
        // With a 200 x 300 body, the base entry gives x = 235 - 0.5 * 200 = 135 and y = 245 - 0.5
        // * 300 = 95; the screen ratio terms are 0 there.
        list.push_back({ e.name,
            { e.scaleX, e.scaleY, e.cx + e.wx * w + e.rwx * Constants::RationScreenWidth,
                e.cy + e.hy * h + e.rhy * Constants::RationScreenHeight } });
    }
    return list;
}

void SkillBaseFullScreenQun::createMCEffect()
{
    _mcEffect = importClip(_battleRes.get(), AtlasXmlEffect(), PNGEffect(), effectReplaceObj(), effectScaleObjAry(), 1, {}, 2);
    if (!_mcEffect)
        return;
    _mcEffect->setScaleX(scaleMCEffect());
    _mcEffect->setScaleY(scaleMCEffect());
    _mcEffect->setX(W() * 0.5);
    // The height is measured from the bottom of the stage, so a taller stage gets its extra room
    // above: with H = 960 and M = 1.5 the clip stands at 960 - 720 = 240. The cycle uses the same
    // place, so the two stages line up.
    _mcEffect->setY(H() - 480 * M());
    _mcEffect->setLoop(false);
}

void SkillBaseFullScreenQun::createMCCycle()
{
    _mcCycle = importClip(_battleRes.get(), AtlasXmlCycle(), PNGCycle());
    if (!_mcCycle)
        return;
    // Only the MirroredCycle variant turns the cycle round for the other side; the rest look the
    // same in both directions.
    _mcCycle->setScaleX(_row.variant == QunRow::MirroredCycle && _direction != 1 ? -M() : M());
    _mcCycle->setScaleY(M());
    _mcCycle->setX(W() * 0.5);
    _mcCycle->setY(H() - 480 * M());
    // The loop never ends the skill by itself. The frame count in mcCycleEnterFrameFunc() does.
    _mcCycle->setLoop(true);
    _mcCycle->frameRate = cycleFrameRate();
}

// Puts the number into the enemy's icon, so it moves and scales with the hit clip. The caller
// keeps its own reference to change the text later.
vexil::ReplaceMap SkillBaseFullScreenQun::getHitReplaceObj(int32_t faceId, const Ref<TextField>& number)
{
    auto icon = getFaceIconReplaceObj(faceId, false, false);
    if (_direction == 1) {
        number->setHAlign("left");
        number->setX(105);
    } else {
        number->setHAlign("right");
        // Right-aligned text grows leftwards from the field's right edge. With W = 640 the field
        // is 320 wide and starts at -645 >> 1 = -323, the shift rounding down, so it ends at -3,
        // just left of the icon's origin.
        number->setX((-5 - W()) >> 1);
    }
    icon->addChild(number);
    return { { hitRoleMcReplaceName(), icon } };
}

void SkillBaseFullScreenQun::createMCHitVector()
{
    const int32_t n = static_cast<int32_t>(_faceEnemys.size());
    if (n < 1)
        return;
    const double s = m();
    // Centres a column of n rows, 100 * s high with gaps of 5 * s, on the middle of the stage. For
    // H = 960, s = 1 and n = 3 it is 310 high and starts at 480 - 155 = 325.
    const double y0 = H() * 0.5 - (5 * s * (n - 1) + 100 * s * n) * 0.5;
    // Both vectors get their full length first, so a skipped enemy leaves a null at its index and
    // the later ones keep theirs.
    _vecMcHit.assign(static_cast<size_t>(n), nullptr);
    _vecTfDamageHit.assign(static_cast<size_t>(n), nullptr);
    const int32_t h2 = ui::fonts::FontSize::H2();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t faceId = _faceEnemys[static_cast<size_t>(i)];
        if (faceId == 0)
            continue;
        auto number = runtime::make<TextField>(W() >> 1, 2 * h2, "0", bloodFont(), h2, 0xFFFFFFFF, false);
        number->setTouchable(false);
        number->setVAlign("top");
        // Stored before the import, so stopProcess() still finds the number when the clip cannot
        // be made.
        _vecTfDamageHit[static_cast<size_t>(i)] = number;
        auto hit = importClip(_battleRes.get(), AtlasXmlHIT(), PNGHIT(), getHitReplaceObj(faceId, number), {}, 1, {}, 2);
        if (!hit)
            continue;
        hit->setScaleX(s);
        hit->setScaleY(s);
        // The hitFix values take out the clip's own offset. With W = 640 and s = 1, x is 320 - 114
        // + 25 = 231 for direction 1 and 320 - 114 - 25 - 100 = 81 otherwise. In the column above,
        // hitFixY of -100 puts the three clips at y = 425, 530 and 635.
        hit->setX(_direction == 1 ? W() * 0.5 - hitFixX() * s + 25 * s : W() * 0.5 - hitFixX() * s - 25 * s - 100 * s);
        hit->setY(y0 - hitFixY() * s + i * (5 * s + 100 * s));
        hit->setLoop(true);
        _vecMcHit[static_cast<size_t>(i)] = hit;
    }
}

// Only kind 3, the dodge, has placeholders to fill: the enemy's icon and the lettering. Other
// kinds get an empty map.
vexil::ReplaceMap SkillBaseFullScreenQun::getSBHitReplaceObj(int32_t faceId, int32_t effect)
{
    if (effect != 3)
        return {};
    const double s = m();
    auto word = dodgeWord(_battleRes ? _battleRes->getAtlasByPNGXML(effectWordsPngUrl(), effectWordsXmlUrl()) : nullptr, s);
    auto icon = runtime::make<Sprite>();
    if (auto image = faceIconImage(faceId)) {
        image->setY(40 * s);
        // The negative scale draws the icon leftwards from x, so it starts 100 * s further right:
        // an icon 100 * s wide, with its pivot at the left edge, covers 60 * s to 160 * s either
        // way.
        if (_direction == 2) {
            image->setX(160 * s);
            image->setScaleX(-image->scaleX());
        } else {
            image->setX(60 * s);
        }
        icon->addChild(image);
    }
    return { { "rw002", icon }, { "shanbi", word } };
}

// Builds the overlays and places them from the hit clips' positions, so it has to run after
// createMCHitVector().
void SkillBaseFullScreenQun::createEffect()
{
    const size_t count = _faceEffects.size();
    _vecEffect.assign(count, nullptr);
    const double s = m();
    for (size_t i = 0; i < count; ++i) {
        // An effect without a matching enemy gets face 0 and is skipped below.
        const int32_t faceId = i < _faceEnemys.size() ? _faceEnemys[i] : 0;
        const int32_t kind = _faceEffects[i];
        const char* name = hitKindName(kind);
        // Kinds beyond the three overlays have none; a slot whose hit clip failed has no place.
        if (faceId == 0 || name[0] == '\0' || i >= _vecMcHit.size() || !_vecMcHit[i])
            continue;
        auto overlay = importClip(_battleRes.get(), overlayXmlUrl(name), overlayPngUrl(name),
            getSBHitReplaceObj(faceId, kind), {}, _direction, { "shanbi" }, 2);
        if (!overlay)
            continue;
        overlay->setScaleX(s);
        overlay->setScaleY(s);
        Ref<vexil::ConvertedMovieClip>& hit = _vecMcHit[i];
        // The dodge reads the hit clip's x and y before that clip is taken down, so this order
        // must stay.
        if (kind == 3) {
            overlay->setPivotY(overlay->pivotY() - 270 * s);
            overlay->setPivotX(overlay->pivotX() + 20 * s);
            if (_direction == 1) {
                overlay->setX(hit->x());
            } else {
                overlay->setX(hit->x() + 288 * s);
                overlay->setScaleX(-overlay->scaleX());
            }
            overlay->setY(hit->y() + 30 * s);
            // A dodging enemy shows the dodge in place of its hit and its number.
            takeDown(hit);
        } else {
            // From a hit clip at (231, 425) with s = 1, kind 1 lands at (501, 375) and kind 2 at
            // (316, 690).
            double x = hit->x() + 80 * s;
            double y = hit->y() - 50 * s;
            if (kind == 1) {
                x += 190 * s;
            } else {
                x += 5 * s;
                y = hit->y() + 265 * s;
            }
            overlay->setX(x);
            overlay->setY(y);
        }
        overlay->setLoop(false);
        _vecEffect[i] = overlay;
    }
}

// Every piece stands at screen places, not at cells, so all can be built before the start.
bool SkillBaseFullScreenQun::prepareProcess()
{
    // Refuses a second build, which would replace clips still in use. As _cycleStarted is not
    // reset on stopping, it also refuses once the cycle has run.
    if (_mcEffect || _cycleStarted)
        return false;
    createMCEffect();
    createMCCycle();
    createMCHitVector();
    createEffect();
    return true;
}

void SkillBaseFullScreenQun::startProcess()
{
    if (!_prepared)
        prepareProcess();
    // Set before the branches below, so the time limit covers the paths with and without an
    // opening clip.
    if (auto* juggler = engine::core::Engine::currentJuggler())
        _guard = juggler->delayCall(this, [this] {
            // Cleared first, because stop() leads to cancelGuard(), which would otherwise try to
            // remove the very call now running.
            _guard = nullptr;
            runtime::trace("[Skill] " + className() + " " + resKey() + " did not end in time and is stopped");
            stop();
        }, MAX_SECONDS);
    if (!_mcEffect) {
        // No opening to wait for: the cycle plays at once, or the skill ends on the next frame.
        if (_mcCycle)
            startCycle();
        else
            stopOnNextFrame();
        return;
    }
    _mcEffect->setEnterFrameFunc(runtime::bind(this, &SkillBaseFullScreenQun::mcEffectEnterFrameFunc));
    // An effect clip that ends before frame S starts the cycle then, so the skill goes on.
    _mcEffect->addEventListener("complete", runtime::Listener(this, &SkillBaseFullScreenQun::onEffectComplete));
    showClip(_mcEffect, _container.get());
}

void SkillBaseFullScreenQun::onEffectComplete()
{
    if (_mcEffect)
        _mcEffect->removeEventListener("complete", runtime::Listener(this, &SkillBaseFullScreenQun::onEffectComplete));
    // Passes a frame that meets the threshold whatever the clip's length: if S is 30 and the clip
    // ends at 24, 30 is handed on and the cycle starts. If it already runs, nothing happens.
    mcEffectEnterFrameFunc(std::max(_cycleStartFrame, 1), _mcEffect.get());
}

void SkillBaseFullScreenQun::mcEffectEnterFrameFunc(int32_t frame, vexil::ConvertedMovieClip*)
{
    if (frame < _cycleStartFrame || _cycleStarted)
        return;
    // Taken off the stage but not disposed: _mcEffect still holds the clip, and stopProcess()
    // takes it down at the end. In the other variants it stays on stage during the cycle.
    if (_row.variant == QunRow::EffectLeaves && _mcEffect && _container)
        _container->removeChild(_mcEffect.get(), false);
    startCycle();
}

void SkillBaseFullScreenQun::startCycle()
{
    if (_cycleStarted)
        return;
    // Both the frame handler and the complete event can lead here; the flag lets only the first
    // one through, so nothing is shown twice.
    _cycleStarted = true;
    if (_mcEffect)
        _mcEffect->setEnterFrameFunc(nullptr);
    if (!_mcCycle) {
        // Nothing would ever count the cycle's frames.
        stopOnNextFrame();
    } else {
        _mcCycle->setEnterFrameFunc(runtime::bind(this, &SkillBaseFullScreenQun::mcCycleEnterFrameFunc));
        showClip(_mcCycle, _container.get());
    }
    for (auto& hit : _vecMcHit)
        showClip(hit, _container.get());
    for (auto& overlay : _vecEffect)
        showClip(overlay, _container.get());
    // Comes last, so the label and the sum are added over the clips already in the container.
    showTotalDamage();
}

void SkillBaseFullScreenQun::showTotalDamage()
{
    const double s = m();
    auto label = _battleRes ? _battleRes->getOneTextureTotalDamage() : nullptr;
    const double tw = label ? label->width() : 0;
    const double th = label ? label->height() : 0;
    const int32_t sw = static_cast<int32_t>(tw * s);
    // cx is the label's middle. With W = 640 and a scaled width of 200 it is 64 + 100 = 164 for
    // direction 1, putting the left edge at 64; otherwise it is 776 >> 1 = 388, with the left edge
    // at 288.
    const double cx = _direction == 1 ? 0.1 * W() + (sw >> 1) : static_cast<double>(static_cast<int32_t>(W() - 0.1 * W() + tw * s) >> 1);
    if (label) {
        _damageImage = runtime::make<Image>(label);
        _damageImage->setScaleX(s);
        _damageImage->setScaleY(s);
        _damageImage->setTouchable(false);
        _damageImage->setY(0.1 * H());
        _damageImage->setX(cx - (sw >> 1));
        if (_container)
            _container->addChild(_damageImage);
    }
    const int32_t h2 = ui::fonts::FontSize::H2();
    _tfDamage = runtime::make<TextField>(static_cast<int32_t>(2 * tw * s), 4 * h2, "0", bloodFont(), 2 * h2, 0xFFFFFFFF, false);
    _tfDamage->setTouchable(false);
    _tfDamage->setHAlign("center");
    _tfDamage->setVAlign("top");
    _tfDamage->setX(cx - (sw >> 1));
    // Directly under the label: with H = 960 and a scaled label height of 40, at 96 + 40 = 136.
    _tfDamage->setY(0.1 * H() + th * s);
    if (_container)
        _container->addChild(_tfDamage);
}

void SkillBaseFullScreenQun::mcCycleEnterFrameFunc(int32_t, vexil::ConvertedMovieClip*)
{
    // Counts calls rather than using the frame passed in, since a looping clip starts its
    // numbering over. With T = 24, 24 changes are shown and the 25th stops the skill.
    _cycleFrameNum += 1;
    if (_cycleFrameNum > _cycleFrameTotalNum) {
        // stop() releases the number fields, so nothing below may run after it.
        stop();
        return;
    }
    const int32_t k = ++_damageAniFrames;
    if (k > DAMAGE_ANI_TOTAL_FRAMES)
        return;
    // A damage of 100 shows 16, 33, 50, 66, 83 and then 100. The last step returns d itself, so
    // rounding cannot leave it short. The 6.0 has to change together with DAMAGE_ANI_TOTAL_FRAMES,
    // and T must be at least that many frames for the full sum to appear.
    auto part = [k](int32_t d) { return k == DAMAGE_ANI_TOTAL_FRAMES ? d : static_cast<int32_t>(d * (k / 6.0)); };
    if (_tfDamage)
        _tfDamage->setText(std::to_string(part(totalEnemyDamage())));
    for (size_t i = 0; i < _vecTfDamageHit.size(); ++i)
        if (_vecTfDamageHit[i])
            _vecTfDamageHit[i]->setText("-" + std::to_string(part(i < _damageEnemys.size() ? _damageEnemys[i] : 0)));
}

// Takes the pending time limit off the juggler; left there, it would call stop() again long after
// the skill ended. Does nothing when the limit itself caused the stop.
void SkillBaseFullScreenQun::cancelGuard()
{
    if (!_guard)
        return;
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->remove(_guard.get());
    _guard = nullptr;
}

void SkillBaseFullScreenQun::stopProcess()
{
    cancelGuard();
    takeDown(_mcEffect);
    takeDown(_mcCycle);
    // Slots can be null here, from skipped enemies or failed imports.
    for (auto& hit : _vecMcHit)
        takeDown(hit);
    _vecMcHit.clear();
    for (auto& number : _vecTfDamageHit)
        retire(std::move(number));
    _vecTfDamageHit.clear();
    for (auto& overlay : _vecEffect)
        takeDown(overlay);
    _vecEffect.clear();
    retire(std::move(_damageImage));
    _damageImage = nullptr;
    retire(std::move(_tfDamage));
    _tfDamage = nullptr;
}

}

/*
 * Takes one keyed effect from its resources to its end. The key yields a name through
 * EffectFactory, the name yields the two file paths, and the settings row yields place, scale,
 * speed and looping. startProcess builds the clip with createMC if none is held and then hands
 * over to SkillBaseOneAni; with no clip it schedules a later stop instead. A run counter shared by
 * startProcess and stop keeps such a delayed stop from ending a newer run.
 */
#include "lumo/skills/effects/uieffects/EffectBase.h"

#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/base/SkillClip.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/effects/EffectFactory.h"
#include "lumo/skills/effects/uieffects/EffectSettings.h"
#include "runtime/Bind.h"
#include "runtime/Log.h"
#include "runtime/utils/Timing.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::effects::uieffects {

using common::Constants;

namespace {

const std::string kClipFolder = "resources/effects/uieffects/";

}

// The settings are read by the key parameter because a virtual effectKey() called during
// construction would not reach a subclass override. _battleRes is assigned in the body since it is
// an inherited member, which the initialiser list cannot name.
EffectBase::EffectBase(int32_t key, runtime::Value data, runtime::Ref<battle::BattleRes> battleRes)
    : _data(std::move(data))
    , _key(key)
{
    _battleRes = std::move(battleRes);
    if (effectSettings(key).shade)
        useBackgroundWidthColor();
}

EffectBase::~EffectBase() = default;

std::string EffectBase::effectName() const
{
    // Building a std::string from a null pointer is undefined, so a null name becomes an empty
    // one. resNeedVec and createMC take the empty name to mean that the key has no clip.
    const char* name = EffectFactory::getEffectName(effectKey());
    return name ? name : "";
}

// A name "foo" gives "resources/effects/uieffects/foo-clipData.xml"; the picture has the same stem
// without "-clipData".
std::string EffectBase::XMLResUrl() const { return kClipFolder + effectName() + "-clipData.xml"; }

std::string EffectBase::PNGResUrl() const { return kClipFolder + effectName() + "." + Constants::imageExtension(); }

battle::ResNeedList EffectBase::resNeedVec()
{
    // Without this test a nameless key would request the path
    // "resources/effects/uieffects/-clipData.xml".
    if (effectName().empty())
        return {};
    return { { battle::BattleResNeed::TYPE_BITMAP, PNGResUrl() }, { battle::BattleResNeed::TYPE_XML, XMLResUrl() } };
}

double EffectBase::scale() const
{
    switch (effectSettings(effectKey()).scale) {
    case ScaleKind::Max:
        return Constants::RationScreenMax;
    case ScaleKind::Width:
        return Constants::RationScreenWidth;
    case ScaleKind::HalfMin:
        return Constants::uiScale() * 0.5;
    case ScaleKind::Min:
        break;
    }
    return Constants::RationScreenMin;
}

// Only the x axis is squeezed. For key 25, with a squeeze of 0.6, a scale of 1.5 gives 0.9 across
// and 1.5 down.
double EffectBase::mcScaleX() const { return scale() * effectSettings(effectKey()).squeezeX; }

double EffectBase::mcScaleY() const { return scale(); }

// Offsets are in design units and grow with uiScale. For key 24 (dx 15, dy 125), a stage 1000 wide
// and a uiScale of 1.2 give x = 500 + 18 = 518 and, in positionY, y = 150.
double EffectBase::positionX() const
{
    const auto& row = effectSettings(effectKey());
    const double u = Constants::uiScale();
    switch (row.place) {
    case Place::Offset:
        return row.dx * u;
    case Place::CentreXOffset:
        return Constants::StageWidth() * 0.5 + row.dx * u;
    case Place::FromData:
        // The data's coordinates are used as they are, without uiScale, and a missing one counts
        // as 0.
        return dataNumber("x");
    case Place::Centre:
    case Place::RecruitCentre:
        break;
    }
    return Constants::StageWidth() * 0.5;
}

double EffectBase::positionY() const
{
    // CentreXOffset shares the Offset branch here because it centres x alone. RecruitCentre
    // subtracts to move up: a stage height of 800 and a height ratio of 1.25 give 400 - 125 = 275.
    const auto& row = effectSettings(effectKey());
    switch (row.place) {
    case Place::Offset:
    case Place::CentreXOffset:
        return row.dy * Constants::uiScale();
    case Place::FromData:
        return dataNumber("y");
    case Place::RecruitCentre:
        return Constants::StageHeight * 0.5 - 100 * Constants::RationScreenHeight;
    case Place::Centre:
        break;
    }
    return Constants::StageHeight * 0.5;
}

int32_t EffectBase::frameRate() const { return effectSettings(effectKey()).frameRate; }

bool EffectBase::loop() const { return effectSettings(effectKey()).loop; }

runtime::Ref<runtime::utils::ByteArray> EffectBase::getResBmdOrCtf() const
{
    return _battleRes ? _battleRes->getBitmapOrCtfdata(PNGResUrl()) : nullptr;
}

runtime::Ref<runtime::xml::XML> EffectBase::getResXml() const
{
    return _battleRes ? _battleRes->getXML(XMLResUrl()) : nullptr;
}

void EffectBase::createMC()
{
    // Leaving here keeps mc null, which startProcess then treats as having no clip.
    if (effectName().empty() || !_battleRes)
        return;
    // The pictures are asked for first: an effect may work out in replaceObj what scaleObj reads.
    auto replace = replaceObj();
    // Two separate statements fix this order; as arguments of one call the two hooks could run in
    // either order.
    auto scales = scaleObj();
    mc = base::importClip(_battleRes.get(), XMLResUrl(), PNGResUrl(), replace, scales, 1, {}, 2);
    if (!mc)
        return;
    mc->setX(positionX());
    mc->setY(positionY());
    mc->frameRate = frameRate();
    mc->setScaleX(mcScaleX());
    mc->setScaleY(mcScaleY());
    mc->setLoop(loop());
}

void EffectBase::startProcess()
{
    // Each start takes its own number, and the delayed end acts only if that number is still
    // current. If run 1 is stopped while running, the counter goes to 2 and a restart makes it 3,
    // so the late callback of run 1 compares 1 with 3 and does nothing.
    const uint32_t run = ++_startRun;
    if (!mc)
        createMC();
    // Tested again because createMC can return without having made a clip.
    if (mc) {
        SkillBaseOneAni::startProcess();
        return;
    }
    // Without a clip the effect still ends with one report, but never inside start(): an owner
    // that restarts it from the report would otherwise recurse.
    runtime::trace("[Effect] " + std::to_string(effectKey()) + " has no clip and ends on the next frame");
    auto end = runtime::bind(this, [this, run] {
        if (_running && run == _startRun)
            stop();
    });
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->delayCall(engine::animation::Callback([end] { end(); }), 0);
    else
        runtime::utils::setTimeout([end] { end(); }, 0);
}

void EffectBase::stop()
{
    // The counter moves before the inherited stop, which may report to an owner that restarts the
    // effect at once. Raised afterwards, it would invalidate the number of that new run, and a run
    // without a clip would then never end.
    if (_running)
        ++_startRun;
    SkillBaseOneAni::stop();
}

void EffectBase::gotoAndStop(int32_t frame)
{
    if (mc)
        mc->gotoAndStop(static_cast<double>(frame));
}

double EffectBase::dataNumber(const char* field) const
{
    if (!_data.isObject())
        return 0;
    const runtime::Value& value = _data[field];
    if (!value.isNumber())
        return 0;
    // NaN and infinity become 0, so positions stay finite and subclasses can cast the result to an
    // integer.
    const double n = value.toNumber();
    return std::isfinite(n) ? n : 0;
}

runtime::Ref<engine::textures::TextureAtlas> EffectBase::pairAtlas(const std::string& pngUrl, const std::string& xmlUrl) const
{
    return _battleRes ? _battleRes->getAtlasByPNGXML(pngUrl, xmlUrl) : nullptr;
}

runtime::Ref<engine::display::Sprite> replacedPicture(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const std::string& texture, const Picture& how)
{
    auto sprite = runtime::make<engine::display::Sprite>();
    // The caller gets a sprite even when the picture is missing, so the result can go into a
    // replace map without a null test.
    if (!atlas || texture.empty() || !atlas->getRegion(texture))
        return sprite;
    auto image = runtime::make<engine::display::Image>(atlas->getTexture(texture));
    double x = how.dx;
    double y = how.dy;
    // Centre puts the middle of the picture on the sprite's origin, then adds the offset: a 100 by
    // 60 image with dx 10 and dy 0 is set at x = 10 - 50 = -40 and y = -30.
    if (how.anchor == Picture::Anchor::Centre) {
        x += -image->width() * 0.5;
        y += -image->height() * 0.5;
    }
    image->setX(x);
    image->setY(y);
    sprite->addChild(image);
    if (how.flatten)
        sprite->flatten();
    return sprite;
}

}

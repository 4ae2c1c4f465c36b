/*
 * Plays a clip centred on the stage over a black backdrop, with a damage readout driven by the
 * clip's frames. The row's data names the extra placeholders and the scales, which createMC hands
 * to the importer together with the fighters' body pictures. createMC then hooks handleEnterFrame
 * to the clip and builds the label, the number and the effect word, which stay off the stage until
 * their frame comes. stopProcess retires these three before it hands over to the base class.
 */
#include "lumo/skills/base/SkillBaseFullScreenDan.h"

#include <algorithm>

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
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::base {

using battle::BattleResNeed;
using common::Constants;
using engine::display::Image;
using runtime::Ref;

// The backdrop must exist before the start, as that is when SkillBase puts it into the container.
SkillBaseFullScreenDan::SkillBaseFullScreenDan(const DanRow& row) : _row(row) { useBackgroundWidthColor(); }

SkillBaseFullScreenDan::~SkillBaseFullScreenDan() = default;

std::string SkillBaseFullScreenDan::PNGResUrl() const
{
    return "resources/skills/danskills/" + resKey() + "." + Constants::imageExtension();
}
std::string SkillBaseFullScreenDan::XMLResUrl() const { return "resources/skills/danskills/" + resKey() + "-clipData.xml"; }
std::string SkillBaseFullScreenDan::skillNamePngResUrl() { return effectWordsPngUrl(); }
std::string SkillBaseFullScreenDan::skillNameXmlResUrl() { return effectWordsXmlUrl(); }

battle::ResNeedList SkillBaseFullScreenDan::resNeedVec()
{
    return { { BattleResNeed::TYPE_BITMAP, PNGResUrl() }, { BattleResNeed::TYPE_XML, XMLResUrl() },
        { BattleResNeed::TYPE_BITMAP, skillNamePngResUrl() }, { BattleResNeed::TYPE_XML, skillNameXmlResUrl() },
        { BattleResNeed::TYPE_ATLAS, getFaceBodyResUrl(_faceRole) },
        { BattleResNeed::TYPE_ATLAS, getFaceBodyResUrl(uniqueEnemyFaceId()) } };
}

vexil::ScaleValue SkillBaseFullScreenDan::getBackgroundScaleObject()
{
    const double m = Constants::RationScreenMin;
    const double M = Constants::RationScreenMax;
    // The clip itself is scaled by m, so a part scaled by M / m ends up at M. With m = 1 and M =
    // 1.5 the ratio is 1.5 and the offsets are -160 and -240, half of the added width and height.
    const double r = M / m;
    return { r, r, (M - m) * 640 * -0.5, (M - m) * 960 * -0.5 };
}

vexil::ScaleList SkillBaseFullScreenDan::scaleObject()
{
    const double u = Constants::uiScale();
    vexil::ScaleList list;
    for (const DanScale& step : _row.scales) {
        switch (step.kind) {
        case DanScale::Base:
            // A clip that is not turned for direction 2 gets the enemy's picture mirrored instead
            // of the caster's.
            list.push_back({ _direction == 2 && noNeedToTurnDirection() ? enemyMcReplaceName() : roleMcReplaceName(), { -1, 0, 0, 0 } });
            break;
        case DanScale::Mirror:
            list.push_back({ step.name, { -1, 0, 0, 0 } });
            break;
        case DanScale::Fitted:
            list.push_back({ step.name, getBackgroundScaleObject() });
            break;
        case DanScale::Offset:
            list.push_back({ step.name, { step.scaleX, 0, step.x * u, step.y * u } });
            break;
        }
    }
    return list;
}

vexil::ReplaceMap SkillBaseFullScreenDan::replaceObj()
{
    vexil::ReplaceMap map { { roleMcReplaceName(), getFaceBodyReplaceObj(_faceRole, true) } };
    if (_row.showsTarget)
        map[enemyMcReplaceName()] = getFaceBodyReplaceObj(uniqueEnemyFaceId(), true);
    // Runs last, so an added placeholder that repeats one of the names above replaces its picture.
    for (const DanRow::Added& added : _row.added)
        map[added.name] = getFaceBodyReplaceObj(added.caster ? _faceRole : uniqueEnemyFaceId(), true);
    return map;
}

void SkillBaseFullScreenDan::createMC()
{
    mc = importClip(_battleRes.get(), XMLResUrl(), PNGResUrl(), replaceObj(), scaleObject(), _direction,
        skillNameImages(), 2);
    if (!mc)
        return;
    const double m = Constants::RationScreenMin;
    mc->frameRate = frameRate();
    mc->setScaleX(m);
    mc->setScaleY(m);
    mc->setX(Constants::StageWidth() >> 1);
    mc->setY(Constants::StageHeight >> 1);
    // Flips the clip around its origin, which stands at the stage's centre, so it stays in place.
    // It must follow setScaleX(m), which would undo the flip.
    if (_direction == 2 && !noNeedToTurnDirection())
        mc->setScaleX(-mc->scaleX());
    mc->setEnterFrameFunc(runtime::bind(this, &SkillBaseFullScreenDan::handleEnterFrame));
    initTextDamage();
}

// Its pieces stand at screen places, not at cells, so they can be built before the start.
bool SkillBaseFullScreenDan::prepareProcess()
{
    // A clip that already exists is kept. The answer is true whatever createMC managed, so a
    // second prepare does not build again and a dispose before the start still runs stopProcess.
    if (!mc)
        createMC();
    return true;
}

void SkillBaseFullScreenDan::initTextDamage()
{
    const double W = Constants::StageWidth();
    const double H = Constants::StageHeight;
    const double m = Constants::RationScreenMin;
    const double M = Constants::RationScreenMax;
    auto label = _battleRes ? _battleRes->getOneTextureTotalDamage() : nullptr;
    const double tw = label ? label->width() : 0;
    const double th = label ? label->height() : 0;
    const int32_t sw = static_cast<int32_t>(tw * m);
    // For direction 1 the readout begins a tenth of the width from the left: a stage of 640 and a
    // label 100 wide on screen give a centre of 64 + 50 = 114, and so a left edge at 64.
    const double cx = _direction == 1 ? 0.1 * W + (sw >> 1) : static_cast<double>(static_cast<int32_t>(W - 0.1 * W + tw * m) >> 1);
    if (label) {
        _damageImage = runtime::make<Image>(label);
        _damageImage->setScaleX(m);
        _damageImage->setScaleY(m);
        _damageImage->setTouchable(false);
        // Puts the label's lower edge where the number begins. With H = 960, th = 40, m = 1 and M
        // = 1.5 the label starts at 96 + 60 - 40 = 116 and ends at 156, which is also the number's
        // y.
        _damageImage->setY(0.1 * H + th * M - th * m);
        _damageImage->setX(cx - (sw >> 1));
    }
    const char* word = hitKindName(uniqueEffect());
    // An effect without a word skips the atlas lookup and leaves the effect image null.
    auto words = _battleRes && word[0] != '\0' ? _battleRes->getAtlasByPNGXML(skillNamePngResUrl(), skillNameXmlResUrl()) : nullptr;
    if (words && words->getRegion(word)) {
        _effectImg = runtime::make<Image>(words->getTexture(word));
        _effectImg->setScale(Constants::uiScale());
        _effectImg->setTouchable(false);
        // The word follows the label's right edge, or takes the place where the label would have
        // begun when there is none.
        const double labelX = _damageImage ? _damageImage->x() : cx - (sw >> 1);
        _effectImg->setX(labelX + (_damageImage ? _damageImage->width() : 0));
        _effectImg->setY(_damageImage ? _damageImage->y() : 0.1 * H);
    }
    const int32_t h2 = ui::fonts::FontSize::H2();
    auto font = ui::fonts::FontManager::fightBloodFont();
    _tfDamage = runtime::make<engine::text::TextField>(sw, 4 * h2, "0", font ? font->name() : std::string(), 2 * h2,
        0xFFFFFFFF, false);
    _tfDamage->setTouchable(false);
    _tfDamage->setHAlign("center");
    _tfDamage->setVAlign("top");
    // The field has the label's left edge and its width on screen, so the centred digits stand
    // under the middle of the label.
    _tfDamage->setX(cx - (sw >> 1));
    _tfDamage->setY(0.1 * H + th * M);
}

void SkillBaseFullScreenDan::handleEnterFrame(int32_t f, vexil::ConvertedMovieClip*)
{
    const int32_t S = textDamageShowFrame();
    const int32_t B = textDamageStartFrame();
    const int32_t N = textDamageFrames();
    const int32_t E = B + N;
    const int32_t D = uniqueEnemyDamage();
    // The pieces join the container on this frame only. It is tested first, so if it fell within
    // the counting frames, that frame's count would be left out.
    if (f == S) {
        if (_container) {
            if (_damageImage)
                _container->addChild(_damageImage);
            if (_tfDamage)
                _container->addChild(_tfDamage);
            if (_effectImg)
                _container->addChild(_effectImg);
        }
    } else if (B <= f && f < E) {
        // Counts up in equal steps: damage 500 over 10 frames from frame 20 shows 50 at frame 20
        // and 500 at frame 29. The product is made in double, so large damages do not overflow.
        // With N at 0 this branch is not reached, and nothing is divided by it.
        if (_tfDamage)
            _tfDamage->setText(std::to_string(static_cast<int32_t>(static_cast<double>(D) * (f - B + 1) / N)));
    } else if (f == E) {
        if (_tfDamage)
            _tfDamage->setText(std::to_string(D));
    } else if (f > E) {
        const int32_t F = mc ? mc->totalFrames() : f;
        // Fades from the end of the count to the clip's last frame: with E = 30 and F = 50, frame
        // 40 gives 0.5 and frame 50 gives 0. A clip that ends no later than E gives 0 at once,
        // which also avoids a division by zero.
        const double a = F > E ? std::max(0.0, 1.0 - static_cast<double>(f - E) / (F - E)) : 0.0;
        for (engine::display::DisplayObject* part :
            { static_cast<engine::display::DisplayObject*>(_tfDamage.get()), static_cast<engine::display::DisplayObject*>(_damageImage.get()),
                static_cast<engine::display::DisplayObject*>(_effectImg.get()) })
            if (part)
                part->setAlpha(a);
    }
}

void SkillBaseFullScreenDan::stopProcess()
{
    // Each field is set to null after the move, so handleEnterFrame's tests and a repeated
    // stopProcess find it empty whatever retire does with its argument.
    retire(std::move(_tfDamage));
    _tfDamage = nullptr;
    retire(std::move(_damageImage));
    _damageImage = nullptr;
    retire(std::move(_effectImg));
    _effectImg = nullptr;
    SkillBaseOneAni::stopProcess();
}

}

/*
 * Builds the intro clip of a full-screen skill from one shared picture and XML pair. replaceObj
 * puts the caster's body and two black sprites into named elements, and createMC imports the clip
 * with them, scales it, centres it on the stage and mirrors it for one direction.
 */
#include "lumo/skills/fullScreenSkills/SkillFullScreenFront.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "lumo/common/Assets.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/base/SkillClip.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::fullScreenSkills {

using battle::BattleResNeed;
using common::Constants;

std::string SkillFullScreenFront::RES_URL_XML() { return "resources/skills/fullscreen_common/fullscreencommon-clipData.xml"; }

std::string SkillFullScreenFront::RES_URL_PNG()
{
    return "resources/skills/fullscreen_common/fullscreencommon-atlas0." + Constants::imageExtension();
}

SkillFullScreenFront::SkillFullScreenFront() { useBackgroundWidthColor(); }

battle::ResNeedList SkillFullScreenFront::resNeedVec()
{
    return { { BattleResNeed::TYPE_BITMAP, RES_URL_PNG() }, { BattleResNeed::TYPE_XML, RES_URL_XML() } };
}

runtime::Ref<engine::display::Sprite> SkillFullScreenFront::getBlackObj()
{
    auto sprite = runtime::make<engine::display::Sprite>();
    auto image = runtime::make<engine::display::Image>(common::Assets::BlackTexture());
    // The factors multiply the texture's own size, so a 32 by 32 texture would cover 192 by 128 in
    // clip units, before the clip itself is scaled.
    image->setScaleX(6);
    image->setScaleY(4);
    sprite->addChild(image);
    return sprite;
}

vexil::ReplaceMap SkillFullScreenFront::replaceObj()
{
    // getBlackObj is called once per element because a display object has a single parent, so
    // "hei2" and "hei" cannot share a sprite.
    return { { "rw01", getFaceBodyReplaceObj(_faceRole, true) }, { "hei2", getBlackObj() }, { "hei", getBlackObj() } };
}

void SkillFullScreenFront::createMC()
{
    mc = base::importClip(_battleRes.get(), RES_URL_XML(), RES_URL_PNG(), replaceObj(), {}, _direction, {}, 2);
    if (!mc)
        return;
    const double M = Constants::RationScreenMax;
    mc->setScaleX(M);
    mc->setScaleY(M);
    mc->setX(Constants::StageWidth() * 0.5);
    mc->setY(Constants::StageHeight * 0.5);
    // Negates the scale set above, so it has to come after it: 1.5 becomes -1.5, which flips the
    // clip left to right about its own origin while y keeps its sign.
    if (_direction == 1)
        mc->setScaleX(-mc->scaleX());
}

}

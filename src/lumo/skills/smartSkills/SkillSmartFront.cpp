/*
 * Builds the banner clip that shows an attack's name picture in two placeholders. The resource
 * list names the clip's own files plus the name atlas, and createMC later reads both from the
 * battle resources under those same URLs. The constructor keeps the attack's key, which selects
 * the picture inside the atlas.
 */
#include "lumo/skills/smartSkills/SkillSmartFront.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/base/SkillClip.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/smartSkills/SmartSkillRows.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::smartSkills {

using battle::BattleResNeed;
using common::Constants;

SkillSmartFront::SkillSmartFront(std::string skillResKey) : SkillBaseSmart(smartRow("smartcommon")), _skillResKey(std::move(skillResKey)) { }

std::string SkillSmartFront::skillNamePngResUrl()
{
    return "resources/skills/smartskillnames/smartskillnames." + Constants::imageExtension();
}

std::string SkillSmartFront::skillNameXmlResUrl() { return "resources/skills/smartskillnames/smartskillnames.xml"; }

battle::ResNeedList SkillSmartFront::resNeedVec()
{
    // A file used below has to be listed here too, since the lookups go by these URLs.
    return { { BattleResNeed::TYPE_BITMAP, PNGResUrl() }, { BattleResNeed::TYPE_XML, XMLresUrl() },
        { BattleResNeed::TYPE_BITMAP, skillNamePngResUrl() }, { BattleResNeed::TYPE_XML, skillNameXmlResUrl() } };
}

runtime::Ref<engine::display::Sprite> SkillSmartFront::getSkillNameReplaceObj()
{
    auto sprite = runtime::make<engine::display::Sprite>();
    // No battle resources, no atlas or no region for the key all end in an empty sprite, so the
    // banner still plays, without a name.
    auto atlas = _battleRes ? _battleRes->getAtlasByPNGXML(skillNamePngResUrl(), skillNameXmlResUrl()) : nullptr;
    if (atlas && atlas->getRegion(_skillResKey)) {
        auto image = runtime::make<engine::display::Image>(atlas->getTexture(_skillResKey));
        // Centres the picture on the sprite's origin: a 200 by 60 image goes to (-100, -30).
        image->setX(-0.5 * image->width());
        image->setY(-0.5 * image->height());
        sprite->addChild(image);
    }
    sprite->flatten();
    return sprite;
}

vexil::ReplaceMap SkillSmartFront::replaceObj()
{
    // Two calls give two separate sprites, one per placeholder.
    return { { "wenzi", getSkillNameReplaceObj() }, { "wenzi1", getSkillNameReplaceObj() } };
}

void SkillSmartFront::createMC()
{
    // The name placeholders are flipped exactly when the whole banner is, so names read right.
    mc = base::importClip(_battleRes.get(), XMLresUrl(), PNGResUrl(), replaceObj(), {}, _direction, { "wenzi", "wenzi1" }, 1);
    if (!mc)
        return;
    const double s = Constants::uiScale();
    const auto p = cellPoint(anchorCell());
    // The container's offset is taken off because the clip is placed relative to it: cell x 300,
    // container x 20 and scale 2 give 300 - 20 + 280 = 560.
    mc->setX(p.x - (_container ? _container->x() : 0) + 140 * s);
    mc->setY(p.y - (_container ? _container->y() : 0) + 50 * s);
    mc->frameRate = 12;
    mc->setScaleY(s);
    mc->setScaleX(Constants::RationScreenWidth);
    // Mirroring negates the scale just set, so it has to come after it.
    if (_direction == 1)
        mc->setScaleX(-mc->scaleX());
}

}

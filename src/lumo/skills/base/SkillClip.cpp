/*
 * Builds resource paths, imports clips from a resource set and puts them on or takes them off the
 * stage. importClip yields a clip or null, and showClip and takeDown both accept null, so a caller
 * can pass a failed import straight on. A shown clip sits in two places, the engine's current
 * juggler and a container; takeDown undoes both and leaves the disposal to retire.
 */
#include "lumo/skills/base/SkillClip.h"

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/battle/BattleRes.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::base {

using runtime::Ref;

// The kind is used as the array index, with slot 0 as filler: 2 gives "gedang", while 0, 4 or -1
// gives an empty string.
const char* hitKindName(int32_t effect)
{
    static constexpr const char* kNames[] = { "", "baoji", "gedang", "shanbi" };
    return effect >= 1 && effect <= 3 ? kNames[effect] : "";
}

std::string overlayPngUrl(const std::string& name)
{
    return "resources/effects/uieffects/" + name + "." + common::Constants::imageExtension();
}

std::string overlayXmlUrl(const std::string& name) { return "resources/effects/uieffects/" + name + "-clipData.xml"; }

// Appends six entries without looking for ones already in the list.
void addHitOverlays(battle::ResNeedList& list)
{
    for (const char* kind : { "baoji", "gedang", "shanbi" }) {
        list.push_back({ battle::BattleResNeed::TYPE_BITMAP, overlayPngUrl(kind) });
        list.push_back({ battle::BattleResNeed::TYPE_XML, overlayXmlUrl(kind) });
    }
}

std::string effectWordsPngUrl() { return "resources/effects/effectnames/effectnames." + common::Constants::imageExtension(); }

std::string effectWordsXmlUrl() { return "resources/effects/effectnames/effectnames.xml"; }

Ref<vexil::ConvertedMovieClip> importClip(battle::BattleRes* res, const std::string& xmlUrl, const std::string& pngUrl,
    const vexil::ReplaceMap& replaceObj, const vexil::ScaleList& scaleObjects, int32_t direction,
    const vexil::NameList& flipNames, int32_t flipDirection)
{
    if (!res) {
        runtime::trace("[Skill] no resource set for " + xmlUrl);
        return nullptr;
    }
    // The texture is looked up only once the document is found, so the log line names the document
    // when both are absent.
    auto xml = res->getXML(xmlUrl);
    auto texture = xml ? res->getTexture(pngUrl) : nullptr;
    if (!xml || !texture) {
        runtime::trace("[Skill] not loaded: " + (xml ? pngUrl : xmlUrl));
        return nullptr;
    }
    try {
        // The set's one texture of the document: clips of it upload nothing more.
        return vexil::TimelineClipImporter::importFromXMLShared(*xml, { texture }, replaceObj, scaleObjects, direction,
            flipNames, flipDirection);
    } catch (const runtime::Error& e) {
        runtime::trace("[Skill] " + xmlUrl + ": " + e.message());
        return nullptr;
    }
}

// The field is emptied before any call on the clip, so code reached from here already sees no
// clip, and a second call does nothing.
void takeDown(Ref<vexil::ConvertedMovieClip>& clip)
{
    if (!clip)
        return;
    Ref<vexil::ConvertedMovieClip> held = std::move(clip);
    clip = nullptr;
    held->setEnterFrameFunc(nullptr);
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->remove(held.get());
    held->stop();
    retire(std::move(held));
}

// The lambda takes over the reference, which keeps the piece alive after its parent lets go and
// until the delayed dispose has run.
void retire(Ref<engine::display::DisplayObject> piece)
{
    if (!piece)
        return;
    piece->removeFromParent();
    engine::core::Engine::releaseLater([piece = std::move(piece)] { piece->dispose(); });
}

// Without a container the clip still joins the juggler but is not displayed.
void showClip(const Ref<vexil::ConvertedMovieClip>& clip, engine::display::DisplayObjectContainer* container)
{
    if (!clip)
        return;
    if (auto* juggler = engine::core::Engine::currentJuggler())
        juggler->add(clip);
    if (container)
        container->addChild(clip);
}

}

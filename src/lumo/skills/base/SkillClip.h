#pragma once

#include <cstdint>
#include <string>

#include "lumo/skills/battle/BattleResNeed.h"
#include "runtime/Object.h"
#include "vexil/FrameData.h"
#include "vexil/TimelineClipImporter.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"

namespace vexil {
class ConvertedMovieClip;
}

// What the skill families share: the clips of the hit kinds, importing a clip from a resource
// set, and taking a piece off the stage.
namespace lumo::skills::base {

// Hit kinds 1 to 3 (critical, blocked, dodged) have an overlay clip and an effect word of
// the same name; a plain hit (0) has neither.
const char* hitKindName(int32_t effect);
std::string overlayPngUrl(const std::string& name);
std::string overlayXmlUrl(const std::string& name);
// The overlay clips of the three hit kinds, each a texture and its document, added to `list`.
void addHitOverlays(battle::ResNeedList& list);
// The atlas of effect words.
std::string effectWordsPngUrl();
std::string effectWordsXmlUrl();

// The clip of a document and its one texture from the resource set, which keeps the texture
// for every clip of the document; none, with a log line naming the file, when the set lacks
// either or the document is bad.
runtime::Ref<vexil::ConvertedMovieClip> importClip(battle::BattleRes* res, const std::string& xmlUrl,
    const std::string& pngUrl, const vexil::ReplaceMap& replaceObj = {}, const vexil::ScaleList& scaleObjects = {},
    int32_t direction = 1, const vexil::NameList& flipNames = {}, int32_t flipDirection = 2);

// Off the engine's juggler and the stage and stopped now, disposed on a later frame (a skill's
// end takes down tens of pieces, whose release would stall the frame it ends in); the field
// is cleared.
void takeDown(runtime::Ref<vexil::ConvertedMovieClip>& clip);
// Off the stage now, disposed on a later frame; none does nothing.
void retire(runtime::Ref<engine::display::DisplayObject> piece);
// On the engine's juggler and on top of the container.
void showClip(const runtime::Ref<vexil::ConvertedMovieClip>& clip, engine::display::DisplayObjectContainer* container);

}

/*
 * Runs a skill made of one clip: startProcess() shows what createMC() left in mc, the clip's
 * complete event leads to stop(), and stopProcess() takes the clip down.
 */
#include "lumo/skills/base/SkillBaseOneAni.h"

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "lumo/skills/base/SkillClip.h"
#include "runtime/Log.h"
#include "vexil/ConvertedMovieClip.h"

namespace lumo::skills::base {

SkillBaseOneAni::SkillBaseOneAni() = default;

SkillBaseOneAni::~SkillBaseOneAni() = default;

void SkillBaseOneAni::startProcess()
{
    // A clip prepared ahead that could not be made is not tried again.
    if (!mc && !_prepared)
        createMC();
    if (!mc) {
        runtime::trace("[Skill] " + className() + " has no clip and ends on the next frame");
        stopOnNextFrame();
        return;
    }
    mc->setTouchable(false);
    // Attached before the clip is shown, so its end cannot be missed.
    mc->addEventListener("complete", runtime::Listener(this, &SkillBaseOneAni::handlerMCComplete));
    showClip(mc, _container.get());
}

void SkillBaseOneAni::handlerMCComplete()
{
    // Removed before stopping, so one play of the clip ends the skill only once.
    if (mc)
        mc->removeEventListener("complete", runtime::Listener(this, &SkillBaseOneAni::handlerMCComplete));
    stop();
}

void SkillBaseOneAni::stopProcess()
{
    takeDown(mc);
}

}

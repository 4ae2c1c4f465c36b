/*
 * Draws a container either through the normal child walk or, once flattened, from quad batches
 * compiled from its subtree. A flatten only raises a request; the next render compiles, clears the
 * request and replays the batches from then on, until unflatten or dispose drops them.
 */
#include "engine/display/Sprite.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/BlendMode.h"
#include "engine/display/QuadBatch.h"
#include "engine/events/Event.h"

namespace engine::display {

Sprite::~Sprite() = default;

void Sprite::dispose()
{
    disposeFlattenedContents();
    DisplayObjectContainer::dispose();
}

void Sprite::flatten()
{
    mFlattenRequested = true;
    markStageChanged();
    // Descendants (text, skins) bring their contents up to date before the compilation.
    broadcastEventWith(events::Event::FLATTEN);
}

void Sprite::unflatten()
{
    // Clearing the request as well cancels a flatten that no render has served yet, since
    // isFlattened is true for either state.
    mFlattenRequested = false;
    disposeFlattenedContents();
    markStageChanged();
}

void Sprite::disposeFlattenedContents()
{
    if (!mFlattenedContents)
        return;
    for (auto& batch : *mFlattenedContents)
        batch->dispose();
    mFlattenedContents.reset();
}

void Sprite::render(core::RenderSupport& support, double parentAlpha)
{
    if (!isFlattened()) {
        DisplayObjectContainer::render(support, parentAlpha);
        return;
    }
    if (!mFlattenedContents)
        mFlattenedContents = std::make_unique<std::vector<runtime::Ref<QuadBatch>>>();
    if (mFlattenRequested) {
        QuadBatch::compile(*this, *mFlattenedContents);
        mFlattenRequested = false;
    }

    // With a parentAlpha of 0.5 and an own alpha of 0.5, the batches draw at 0.25.
    const double alpha = parentAlpha * this->alpha();
    const auto& batches = *mFlattenedContents;
    static const utils::InternedName autoMode(BlendMode::AUTO);
    const Matrix& mvpMatrix = support.mvpMatrix();
    for (const auto& batch : batches) {
        // A batch in auto mode takes the mode current in support; any other keeps its own.
        const utils::InternedName blendMode = batch->blendModeName() == autoMode
            ? support.blendModeName() : batch->blendModeName();
        if (batch->joinsSupportBatches(alpha)) {
            support.batchQuadBatch(*batch, blendMode);
            continue;
        }
        // This batch is drawn directly, so what support has gathered is finished first to keep the
        // drawing order.
        support.finishQuadBatch();
        support.raiseDrawCount(1);
        batch->renderCustom(mvpMatrix, alpha, blendMode);
    }
}

}

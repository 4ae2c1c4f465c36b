#pragma once

#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {

class QuadBatch;

// The plain concrete container that views derive from. It can be flattened: drawn from
// batches compiled once from its subtree instead of walking the subtree every frame.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
    ~Sprite() override;

    std::string className() const override { return "engine.display::Sprite"; }

    void dispose() override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    // Compiles the subtree at the next render; later changes show after the next flatten.
    virtual void flatten();
    void unflatten();
    bool isFlattened() const { return mFlattenedContents != nullptr || mFlattenRequested; }
    void disposeFlattenedContents();

private:
    std::unique_ptr<std::vector<runtime::Ref<QuadBatch>>> mFlattenedContents;
    bool mFlattenRequested = false;
};

}

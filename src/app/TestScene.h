#pragma once

#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace runtime::display {
class Stage;
class BitmapData;
}

namespace runtime::gpu {
class GpuContext;
class GpuProgram;
class GpuVertexBuffer;
class GpuIndexBuffer;
namespace textures {
class Texture;
}
}

// Until the game's own start-up takes over, the executable draws this scene straight
// through the GPU context: a textured quad, blended quads, a compressed texture and a line
// of Chinese native text, so the whole platform path is visible.
class TestScene : public runtime::Object {
public:
    explicit TestScene(runtime::display::Stage* stage);

    void start();
    int framesDrawn() const { return mFramesDrawn; }
    const std::string& failure() const { return mFailure; }
    // The back buffer as last presented, opaque.
    runtime::Ref<runtime::display::BitmapData> screenshot() const;

private:
    struct Quad {
        double x, y, w, h;
        double r, g, b, a;
    };
    void onContextCreated();
    void onError(runtime::events::Event& event);
    void onEnterFrame();
    void createResources();
    void draw(const std::vector<Quad>& quads, const runtime::Ref<runtime::gpu::GpuProgram>& program,
        const runtime::Ref<runtime::gpu::textures::Texture>& texture);

    runtime::display::Stage* mStage;
    runtime::Ref<runtime::gpu::GpuContext> mContext;
    runtime::Ref<runtime::gpu::GpuProgram> mQuadProgram;
    runtime::Ref<runtime::gpu::GpuProgram> mImageProgram;
    runtime::Ref<runtime::gpu::GpuProgram> mCompressedProgram;
    runtime::Ref<runtime::gpu::textures::Texture> mPicture;
    runtime::Ref<runtime::gpu::textures::Texture> mCompressed;
    runtime::Ref<runtime::gpu::textures::Texture> mText;
    int mTextWidth = 0;
    int mTextHeight = 0;
    runtime::Ref<runtime::gpu::GpuVertexBuffer> mVertices;
    runtime::Ref<runtime::gpu::GpuIndexBuffer> mIndices;
    int mFramesDrawn = 0;
    std::string mFailure;
};

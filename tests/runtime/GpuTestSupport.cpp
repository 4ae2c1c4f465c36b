/*
 * Prepares a GPU context on a new stage, loads one of the small shader programs, draws quads
 * through it and copies the result into a bitmap. The other methods use the context that SetUp
 * stores, so it has to run first. A test picks a program before it calls drawQuads, which binds
 * constants and vertex streams but no program.
 */
#include "runtime/GpuTestSupport.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"
#include "runtime/geom/Matrix3D.h"
#include "runtime/gpu/GpuIndexBuffer.h"
#include "runtime/gpu/GpuProgram.h"
#include "runtime/gpu/GpuVertexBuffer.h"

namespace gputest {

using namespace runtime;

void GpuTest::SetUp()
{
    ManualLoopTest::SetUp();
    stage = display::Stage::create(width, height);
    auto gpuStage = stage->gpuStages()[0];
    gpuStage->requestGpuContext("auto", "baseline");
    // A frame runs between the request and the fetch below, so that a context delivered from the
    // loop is there to be read.
    loop().runFrames(1);
    context = gpuStage->gpuContext();
    ASSERT_TRUE(context) << "no GPU context";
    context->configureBackBuffer(width, height, 0, false);
    context->setDepthTest(false, "always");
    context->setCulling("none");
    // Source times one plus destination times zero: a drawn pixel replaces what was there instead
    // of mixing with it.
    context->setBlendFactors("one", "zero");
}

void GpuTest::TearDown()
{
    context = nullptr;
    stage = nullptr;
}

void GpuTest::useColourProgram()
{
    auto program = context->createProgram();
    program->upload(colourVertexProgram(), colourFragmentProgram());
    context->setProgram(program);
}

void GpuTest::useTextureProgram(uint32_t samplerWord)
{
    auto program = context->createProgram();
    program->upload(colourVertexProgram(), tintedTextureFragmentProgram(samplerWord));
    context->setProgram(program);
}

void GpuTest::drawQuads(const std::vector<Quad>& quads, int targetWidth, int targetHeight)
{
    std::vector<double> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < quads.size(); ++i) {
        const Quad& q = quads[i];
        double xs[2] = { q.x, q.x + q.w }, ys[2] = { q.y, q.y + q.h };
        double us[2] = { q.u0, q.u1 }, vs[2] = { q.v0, q.v1 };
        // Bit 0 of k picks left or right and bit 1 top or bottom, so k = 2 is the bottom left
        // corner.
        for (int k = 0; k < 4; ++k)
            vertices.insert(vertices.end(), { xs[k & 1], ys[k >> 1], q.r, q.g, q.b, q.a, us[k & 1], vs[k >> 1] });
        uint32_t base = static_cast<uint32_t>(i * 4);
        indices.insert(indices.end(), { base, base + 1, base + 2, base + 1, base + 3, base + 2 });
    }
    auto vb = context->createVertexBuffer(static_cast<int>(quads.size() * 4), 8);
    vb->uploadFromVector(std::span<const double>(vertices), 0, static_cast<int>(quads.size() * 4));
    auto ib = context->createIndexBuffer(static_cast<int>(indices.size()));
    ib->uploadFromVector(std::span<const uint32_t>(indices), 0, static_cast<int>(indices.size()));
    // Stage pixels to clip space, as the engine's orthographic projection does.
    double raw[16] = { 2.0 / targetWidth, 0, 0, 0, 0, -2.0 / targetHeight, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1 };
    // With a 32-pixel target, x = 0 maps to -1 and x = 32 to 1, while y runs from 1 at the top
    // down to -1.
    geom::Matrix3D mvp(raw);
    double alpha[4] = { 1, 1, 1, 1 };
    context->setProgramConstantsFromVector("vertex", 0, alpha, 1);
    context->setProgramConstantsFromMatrix("vertex", 1, mvp, true);
    // Offsets count numbers within the 8-number vertex: position at 0, colour at 2, uv at 6.
    context->setVertexBufferAt(0, vb, 0, "float2");
    context->setVertexBufferAt(1, vb, 2, "float4");
    context->setVertexBufferAt(2, vb, 6, "float2");
    context->drawTriangles(ib, 0, static_cast<int>(quads.size() * 2));
}

Ref<display::BitmapData> GpuTest::readBack()
{
    auto bitmap = make<display::BitmapData>(width, height, true, 0);
    context->drawToBitmapData(*bitmap);
    return bitmap;
}

}

/*
 * Draws a fixed test picture through the GPU context on enterFrame events. start() asks for the
 * context, the creation event builds programs, textures and buffers, and from then on onEnterFrame
 * paints through draw(), which refills one shared vertex buffer for each batch. Exceptions and GPU
 * errors end up as text in mFailure; nothing here clears it, so once it is set drawing stops for
 * good.
 */
#include "app/TestScene.h"

#include <cmath>

#include "com/toolbox/utils/ShaderAssembler.h"
#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Matrix3D.h"
#include "runtime/gpu/CtfContainer.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuIndexBuffer.h"
#include "runtime/gpu/GpuProgram.h"
#include "runtime/gpu/GpuVertexBuffer.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "runtime/utils/ByteArray.h"

using namespace runtime;

namespace {

// Fixes the size of the vertex and index buffers: one draw() call may hold at most 16 quads, that
// is 64 vertices and 96 indices.
constexpr int MAX_QUADS = 16;

// The engine's own program texts: va0 position, va1 colour, va2 uv, vc0 alpha, vc1 MVP.
constexpr const char* QUAD_VERTEX = "m44 op, va0, vc1 \nmul v0, va1, vc0 \n";
constexpr const char* QUAD_FRAGMENT = "mov oc, v0       \n";
constexpr const char* IMAGE_VERTEX = "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n";
constexpr const char* IMAGE_FRAGMENT = "tex ft1,  v1, fs0 <2d,clamp,linear,mipnearest> \nmul  oc, ft1,  v0       \n";
constexpr const char* DXT5_FRAGMENT = "tex ft1,  v1, fs0 <2d,clamp,dxt5,linear,mipnone> \nmul  oc, ft1,  v0       \n";

Ref<gpu::GpuProgram> assemble(gpu::GpuContext& context, const char* vertex, const char* fragment)
{
    com::toolbox::utils::ShaderAssembler vertexAssembler, fragmentAssembler;
    auto vertexCode = vertexAssembler.assemble("vertex", vertex);
    auto fragmentCode = fragmentAssembler.assemble("fragment", fragment);
    // Both texts are assembled before either error is looked at, so one exception reports on both.
    if (!vertexAssembler.error().empty() || !fragmentAssembler.error().empty())
        throw Error("Shader text: " + vertexAssembler.error() + fragmentAssembler.error());
    auto program = context.createProgram();
    program->upload(vertexCode, fragmentCode);
    return program;
}

// A 256x256 picture: a checker board under a colour gradient, with a frame.
Ref<display::BitmapData> makePicture()
{
    auto picture = make<display::BitmapData>(256, 256, true, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Blocks are 32 pixels wide. At x = 40, y = 10 the block sum is 1 + 0, which is odd,
            // so blue is 224 and the pixel is 0xFF280AE0.
            bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            uint32_t r = static_cast<uint32_t>(x), g = static_cast<uint32_t>(y), b = dark ? 96u : 224u;
            picture->setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
        }
    picture->fillRect({ 0, 0, 256, 8 }, 0xFFFFFFFF);
    picture->fillRect({ 0, 248, 256, 8 }, 0xFFFFFFFF);
    return picture;
}

// Uploads a bitmap with its mip chain, drawn into one reused canvas as the engine does.
void uploadWithMipmaps(gpu::textures::Texture& texture, const display::BitmapData& source)
{
    texture.uploadFromBitmapData(source, 0);
    int w = source.width() >> 1, h = source.height() >> 1;
    display::BitmapData canvas(w, h, true, 0);
    geom::Matrix m(0.5, 0, 0, 0.5, 0, 0);
    // For 256x256 the sides run from 128 at level 1 and 64 at level 2 down to 1 at level 8, and
    // the loop ends once both have shifted to 0. The canvas stays 128x128: smaller levels take up
    // its top-left corner, and the matrix halves along with them.
    for (uint32_t level = 1; w > 0 || h > 0; ++level) {
        // Clears the corner about to be drawn, or the previous level would show through
        // transparent parts of the source.
        canvas.fillRect({ 0, 0, double(w), double(h) }, 0);
        canvas.draw(source, &m, nullptr, {}, nullptr, true);
        texture.uploadFromBitmapData(canvas, level);
        m.scale(0.5, 0.5);
        w >>= 1;
        h >>= 1;
    }
}

}

TestScene::TestScene(display::Stage* stage) : mStage(stage) {}

void TestScene::start()
{
    auto& gpuStage = mStage->gpuStages()[0];
    // The listeners go on before the request, so neither answer can come unheard.
    gpuStage->addEventListener("gpuContextCreate", listener(this, &TestScene::onContextCreated));
    gpuStage->addEventListener("error", listener(this, &TestScene::onError));
    mStage->addEventListener("enterFrame", listener(this, &TestScene::onEnterFrame));
    gpuStage->requestGpuContext("auto", "baseline");
}

void TestScene::onError(events::Event& event)
{
    auto* error = dynamic_cast<events::ErrorEvent*>(&event);
    mFailure = error ? error->text() : "GPU error";
}

void TestScene::onContextCreated()
{
    mContext = mStage->gpuStages()[0]->gpuContext();
    try {
        mContext->configureBackBuffer(mStage->stageWidth(), mStage->stageHeight(), 0, false);
        createResources();
    } catch (const std::exception& e) {
        mFailure = e.what();
    }
}

void TestScene::createResources()
{
    gpu::GpuContext& context = *mContext;
    mQuadProgram = assemble(context, QUAD_VERTEX, QUAD_FRAGMENT);
    mImageProgram = assemble(context, IMAGE_VERTEX, IMAGE_FRAGMENT);
    mCompressedProgram = assemble(context, IMAGE_VERTEX, DXT5_FRAGMENT);

    auto picture = makePicture();
    mPicture = context.createTexture(256, 256, "bgra", false);
    uploadWithMipmaps(*mPicture, *picture);

    // The same picture through the compressed container (DXT5, straight alpha).
    std::vector<uint8_t> rgba(256 * 256 * 4);
    // Splits 0xAARRGGBB into bytes in the order R, G, B, A. Index 300 is the pixel x = 44, y = 1.
    for (int i = 0; i < 256 * 256; ++i) {
        uint32_t p = picture->getPixel32(i % 256, i / 256);
        rgba[i * 4] = uint8_t(p >> 16), rgba[i * 4 + 1] = uint8_t(p >> 8), rgba[i * 4 + 2] = uint8_t(p), rgba[i * 4 + 3] = uint8_t(p >> 24);
    }
    auto ctf = make<utils::ByteArray>(gpu::CtfContainer::encode(rgba.data(), 256, 256, "compressedAlpha", false));
    mCompressed = context.createTexture(256, 256, "compressedAlpha", false);
    mCompressed->uploadCompressedTextureFromByteArray(ctf, 0, false);

    // A line of Chinese native text, drawn into a bitmap and uploaded.
    auto field = make<text::TextField>();
    field->setDefaultTextFormat(make<text::TextFormat>(Value("Verdana"), Value(40), Value(0xFFFFFF)));
    field->setAutoSize("left");
    field->setText("你好，世界！平台测试场景");
    mTextWidth = static_cast<int>(std::ceil(field->width()));
    mTextHeight = static_cast<int>(std::ceil(field->height()));
    auto canvas = make<display::BitmapData>(1024, 64, true, 0);
    canvas->draw(*field);
    mText = context.createTexture(1024, 64, "bgra", false);
    mText->uploadFromBitmapData(canvas, 0);

    // Eight numbers a vertex: position (2), colour (4) and texture coordinates (2), the layout
    // draw() fills and binds.
    mVertices = context.createVertexBuffer(MAX_QUADS * 4, 8);
    mIndices = context.createIndexBuffer(MAX_QUADS * 6);
    std::vector<uint32_t> indices;
    // Corners are numbered left to right, top row first, so a quad is the triangles 0-1-2 and
    // 1-3-2. Quad 1 gives 4, 5, 6, 5, 7, 6.
    for (uint32_t q = 0; q < MAX_QUADS; ++q)
        indices.insert(indices.end(), { 4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 1, 4 * q + 3, 4 * q + 2 });
    mIndices->uploadFromVector(std::span<const uint32_t>(indices), 0, MAX_QUADS * 6);
}

void TestScene::draw(const std::vector<Quad>& quads, const Ref<gpu::GpuProgram>& program, const Ref<gpu::textures::Texture>& texture)
{
    std::vector<double> data;
    for (const Quad& q : quads) {
        double xs[2] = { q.x, q.x + q.w }, ys[2] = { q.y, q.y + q.h };
        // Bit 0 of k picks left or right and bit 1 top or bottom: k = 2 is the bottom left corner,
        // with texture coordinates 0, 1.
        for (int k = 0; k < 4; ++k)
            data.insert(data.end(), { xs[k & 1], ys[k >> 1], q.r, q.g, q.b, q.a, double(k & 1), double(k >> 1) });
    }
    int n = static_cast<int>(quads.size());
    mVertices->uploadFromVector(std::span<const double>(data), 0, n * 4);
    gpu::GpuContext& c = *mContext;
    c.setProgram(program);
    c.setVertexBufferAt(0, mVertices, 0, "float2");
    c.setVertexBufferAt(1, mVertices, 2, "float4");
    // Without a texture the third stream is unbound, as the quad program reads only position and
    // colour; the binding of an earlier image draw would otherwise stay.
    c.setVertexBufferAt(2, texture ? mVertices : nullptr, 6, "float2");
    c.setTextureAt(0, texture);
    c.drawTriangles(mIndices, 0, n * 2);
}

void TestScene::onEnterFrame()
{
    // mIndices is made last in createResources, so its presence tells that the rest is there too.
    if (!mContext || mContext->isDisposed() || !mIndices || !mFailure.empty())
        return;
    try {
        gpu::GpuContext& c = *mContext;
        double w = mStage->stageWidth(), h = mStage->stageHeight();
        c.setDepthTest(false, "always");
        c.setCulling("none");
        c.clear(0.12, 0.16, 0.24, 1);
        // Maps stage pixels to clip space with y pointing down: on a stage 640 wide, x = 0 gives
        // -1, 320 gives 0 and 640 gives 1, while y = 0 gives 1, the top. The translation sits in
        // the last four values, so the matrix is transposed on upload for m44, which takes a dot
        // product with each register.
        double projection[16] = { 2 / w, 0, 0, 0, 0, -2 / h, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1 };
        geom::Matrix3D mvp(projection);
        double alpha[4] = { 1, 1, 1, 1 };
        c.setProgramConstantsFromVector("vertex", 0, alpha, 1);
        c.setProgramConstantsFromMatrix("vertex", 1, mvp, true);

        // Bitmap textures are premultiplied: "normal" blending is one, oneMinusSourceAlpha.
        c.setBlendFactors("one", "oneMinusSourceAlpha");
        draw({ { 64, 120, 512, 512, 1, 1, 1, 1 } }, mImageProgram, mPicture);
        // The compressed copy has straight alpha, but the picture is opaque throughout, so
        // premultiplied blending gives the same result.
        draw({ { 400, 660, 192, 192, 1, 1, 1, 1 } }, mCompressedProgram, mCompressed);
        // The quad spans the whole 1024-pixel canvas, yet is placed by the measured text width:
        // text 440 wide on a 640 stage starts at x = 100.
        draw({ { (w - mTextWidth) / 2, 40, 1024, 64, 1, 0.85, 0.3, 1 } }, mImageProgram, mText);

        // Straight-alpha quads with "normal" and "add" blending.
        double pulse = 0.5 + 0.25 * std::sin(mFramesDrawn * 0.1);
        c.setBlendFactors("sourceAlpha", "oneMinusSourceAlpha");
        draw({ { 48, 680, 200, 160, 1, 0.2, 0.2, pulse }, { 148, 740, 200, 160, 0.2, 0.4, 1, 0.6 } }, mQuadProgram, nullptr);
        c.setBlendFactors("sourceAlpha", "one");
        draw({ { 98, 620, 160, 160, 0.2, 1, 0.3, 0.5 } }, mQuadProgram, nullptr);
        c.setVertexBufferAt(2, nullptr);
        c.setTextureAt(0, nullptr);
        c.present();
        ++mFramesDrawn;
    } catch (const std::exception& e) {
        mFailure = e.what();
    }
}

Ref<display::BitmapData> TestScene::screenshot() const
{
    // There is nothing to read until the context exists and its back buffer has a size; callers
    // get null then.
    if (!mContext || mContext->isDisposed() || mContext->backBufferWidth() == 0)
        return nullptr;
    auto shot = make<display::BitmapData>(mContext->backBufferWidth(), mContext->backBufferHeight(), false, 0);
    mContext->drawToBitmapData(*shot);
    return shot;
}

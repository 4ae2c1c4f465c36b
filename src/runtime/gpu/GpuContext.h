#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/events/EventDispatcher.h"
#include "runtime/Forward.h"

namespace runtime::gpu {

class GpuProgram;
class GpuVertexBuffer;
struct GpuVertexArray;
class GpuIndexBuffer;
class GpuDevice;
struct GpuContextState;

namespace textures {
class TextureBase;
class Texture;
}

// The GPU context of a GpuStage: back buffer, render state, buffers, textures and programs.
// Programs arrive as shader byte code; drawing goes through OpenGL ES 3.
//
// Pixel rows of the back buffer and of render-target textures run from the top, as in the
// bitmaps that are uploaded: clip-space y = +1 is row 0 and scissor rectangles have their
// origin at the top.
class GpuContext : public events::EventDispatcher {
public:
    ~GpuContext() override;

    std::string className() const override { return "runtime.gpu::GpuContext"; }

    // "Disposed" once the context is gone (disposed or lost).
    std::string driverInfo() const;
    std::string profile() const;
    bool enableErrorChecking() const;
    void setEnableErrorChecking(bool value);

    int backBufferWidth() const;
    int backBufferHeight() const;
    void configureBackBuffer(int width, int height, int antiAlias, bool enableDepthAndStencil = true,
        bool wantsBestResolution = false, bool wantsBestResolutionOnBrowserZoom = false);

    // mask: 1 colour, 2 depth, 4 stencil.
    void clear(double red = 0, double green = 0, double blue = 0, double alpha = 1, double depth = 1,
        uint32_t stencil = 0, uint32_t mask = 0xFFFFFFFF);

    // Factor names of GpuContextBlendFactor.
    void setBlendFactors(std::string_view sourceFactor, std::string_view destinationFactor);
    void setColorMask(bool red, bool green, bool blue, bool alpha);
    // Compare modes of GpuContextCompareMode.
    void setDepthTest(bool depthMask, std::string_view passCompareMode);
    // "none", "back", "front", "frontAndBack".
    void setCulling(std::string_view triangleFaceToCull);

    Ref<GpuProgram> createProgram();
    Ref<GpuVertexBuffer> createVertexBuffer(int numVertices, int data32PerVertex, const std::string& bufferUsage = "staticDraw");
    Ref<GpuIndexBuffer> createIndexBuffer(int numIndices, const std::string& bufferUsage = "staticDraw");
    // format: "bgra", "compressed" or "compressedAlpha".
    Ref<textures::Texture> createTexture(int width, int height, const std::string& format,
        bool optimizeForRenderToTexture, int streamingLevels = 0);
    // The same with sides of any length from 1 to 4096: a texture file's sheet, sized by
    // what it holds (docs/formats.md), which GL ES 3 samples and filters as any other.
    Ref<textures::Texture> createSheetTexture(int width, int height, const std::string& format);

    void setProgram(const Ref<GpuProgram>& program);
    // programType "vertex" or "fragment"; four numbers per register. numRegisters -1 takes
    // as many whole registers as the data holds.
    void setProgramConstantsFromVector(std::string_view programType, int firstRegister,
        std::span<const double> data, int numRegisters = -1);
    // Four registers from the matrix; transposed puts the matrix rows into the registers.
    void setProgramConstantsFromMatrix(std::string_view programType, int firstRegister,
        const geom::Matrix3D& matrix, bool transposedMatrix = false);
    // format: "float1" … "float4" or "bytes4"; a null buffer unbinds the slot.
    void setVertexBufferAt(int index, const Ref<GpuVertexBuffer>& buffer, int bufferOffset = 0,
        std::string_view format = "float4");
    void setTextureAt(int sampler, const Ref<textures::TextureBase>& texture);

    void setRenderToTexture(const Ref<textures::TextureBase>& texture, bool enableDepthAndStencil = false,
        int antiAlias = 0, int surfaceSelector = 0, int colorOutputIndex = 0);
    void setRenderToBackBuffer();
    // In pixels of the current target, origin at the top; null switches scissoring off.
    void setScissorRectangle(const geom::Rectangle* rectangle);

    void drawTriangles(const Ref<GpuIndexBuffer>& indexBuffer, int firstIndex = 0, int numTriangles = -1);
    void present();
    // Waits until the GPU has finished everything submitted (benchmarks time whole frames).
    void finish();
    // Hands queued commands to the driver without waiting for them.
    void flush();
    // Copies the back buffer (as drawn since the last clear) into the bitmap's top-left.
    void drawToBitmapData(display::BitmapData& destination);

    // Frees every resource of the context. With recreate the GpuStage brings up a new
    // context and announces it with another "gpuContextCreate".
    void dispose(bool recreate = true);

    bool isDisposed() const;
    int drawCallCount() const;

    // Internal: made by GpuStage.
    GpuContext(std::shared_ptr<GpuDevice> device, display::GpuStage* stage, std::string profile);
    const std::shared_ptr<GpuContextState>& state() const { return mState; }
    // Changes whenever the vertex constants' numbers do, so a caller that set them can tell
    // that they still hold what it set.
    uint64_t vertexConstantsVersion() const;
    // Internal: the back buffer's framebuffer and the GpuStage offset, for the host's compositor.
    uint32_t backBufferFramebuffer() const;

private:
    void requireLive() const;
    // The vertex array of the draw's buffer when all its attributes lie in one, else null.
    GpuVertexArray* applyDrawState();
    std::shared_ptr<GpuContextState> mState;
    std::shared_ptr<GpuDevice> mDevice;
    display::GpuStage* mStage;
};

}

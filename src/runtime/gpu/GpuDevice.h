#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::gpu {

// The process's GL ES 3 context: a window's (installed by the host) or a headless EGL one
// on Mesa's software renderer. Internal to the runtime.
class GpuDevice {
public:
    GpuDevice() { tCurrent = nullptr; }
    virtual ~GpuDevice()
    {
        if (tCurrent == this)
            tCurrent = nullptr;
    }

    // The installed window device, else a shared headless one. Null with `error` set when
    // no GL ES 3 context can be made.
    static std::shared_ptr<GpuDevice> acquire(std::string& error);
    static void install(std::shared_ptr<GpuDevice> device);
    static std::shared_ptr<GpuDevice> current();

    // Makes the context current on the calling thread.
    void makeCurrent()
    {
        bindContext();
        tCurrent = this;
        bound.forget();
    }
    // The same, without asking the driver when this device was the last to make its context
    // current on this thread: some drivers make a system call to say which context is current,
    // and every context call needs its context current.
    void use()
    {
        if (tCurrent != this)
            makeCurrent();
    }
    virtual bool hasWindow() const { return false; }
    // Shows the frame in the window (nothing headless).
    virtual void swap() {}
    // Window size in pixels (0 headless).
    virtual void drawableSize(int& width, int& height) const { width = height = 0; }

    // Filled after the context is current for the first time.
    std::string renderer;
    std::string version;
    // The driver takes S3TC blocks.
    bool s3tc = false;
    // The renderer draws on the CPU; known from the renderer string at context creation.
    bool softwareRenderer = false;

    // How compressed textures reach the GPU. A GPU samples blocks natively, in a quarter of
    // the memory or less; a software renderer decodes the block on every sample, so there the
    // blocks are decoded once at upload and the pixels uploaded plain.
    enum class TextureUpload { Auto, Blocks, Plain };
    // The setting: LUMO_TEXTURE_UPLOAD from the environment (auto, blocks or plain; another
    // value is reported on the error stream and taken as auto), until set.
    static TextureUpload textureUpload();
    static void setTextureUpload(TextureUpload upload);
    static std::optional<TextureUpload> parseTextureUpload(std::string_view text);
    static bool isSoftwareRenderer(std::string_view renderer);
    // Blocks only where the driver takes them; on Auto, not on a software renderer.
    static bool choosesBlocks(bool s3tc, bool softwareRenderer, TextureUpload upload);
    bool uploadsBlocks() const { return choosesBlocks(s3tc, softwareRenderer, textureUpload()); }
    // Headless test runs set this over frames no one reads: draws and clears aimed at the back
    // buffer are checked, bound and counted as ever but not rasterised, which is nearly all of
    // a headless frame's cost. Render targets still draw. No effect with a window.
    static inline bool skipBackBufferRaster = false;
    bool rastersBackBuffer() const { return !skipBackBufferRaster || hasWindow(); }
    void queryCapabilities();

    // What the contexts' draws last bound in this GL context (all contexts of the device share
    // it), so a draw binds only what differs. Code that binds any of these otherwise puts back
    // what was bound, or calls forget().
    struct Bound {
        static constexpr uint32_t UNKNOWN = ~0u;
        uint32_t program = UNKNOWN;
        uint32_t vertexArray = UNKNOWN;
        uint32_t blendSource = UNKNOWN;
        uint32_t blendDestination = UNKNOWN;
        // The texture unit glActiveTexture chose last.
        uint32_t activeUnit = UNKNOWN;
        std::array<uint32_t, 8> samplers {};
        // The 2D texture of each unit.
        std::array<uint32_t, 8> textures {};
        Bound() { forget(); }
        void chooseUnit(uint32_t unit);
        void forget()
        {
            program = vertexArray = blendSource = blendDestination = activeUnit = UNKNOWN;
            samplers.fill(UNKNOWN);
            textures.fill(UNKNOWN);
        }
        // A deleted texture leaves its units empty, and a new texture may get its name.
        void textureDeleted(uint32_t name)
        {
            for (auto& texture : textures)
                if (texture == name)
                    texture = UNKNOWN;
        }
    };
    Bound bound;

protected:
    virtual void bindContext() = 0;

private:
    // Reset whenever a device is made or goes, so no device is taken for another made at its
    // address, nor for one that made its own context current.
    static inline thread_local GpuDevice* tCurrent = nullptr;
};

}

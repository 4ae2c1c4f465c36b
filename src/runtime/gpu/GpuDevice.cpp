/*
 * Keeps one GL ES 3 device for the process and decides how compressed textures are uploaded.
 * acquire() returns the installed device, or opens a headless EGL one and stores it, and makes it
 * current, which also forgets the cached bindings. The headless device reads its capabilities only
 * after its context is current, as GL answers such queries only then. The upload choice combines
 * those capabilities with a process-wide setting.
 */
#include "runtime/gpu/GpuDevice.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace runtime::gpu {

// After forget() activeUnit is UNKNOWN, which equals no real unit, so the next call reaches GL
// whatever the unit.
void GpuDevice::Bound::chooseUnit(uint32_t unit)
{
    if (activeUnit != unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        activeUnit = unit;
    }
}

namespace {

// Returns a reference so that acquire() and install() can replace the device. Being a local
// static, it is built on first use and depends on no initialisation order between files.
std::shared_ptr<GpuDevice>& installed()
{
    static std::shared_ptr<GpuDevice> device;
    return device;
}

// A surfaceless EGL context: the back buffer is always a framebuffer object of ours.
class HeadlessDevice : public GpuDevice {
public:
    bool open(std::string& error)
    {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // Client extensions are asked for without a display, as the platform must be known before
        // one is opened. EGL returns null here if it cannot list them, hence the check below.
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (getPlatformDisplay && clientExtensions && std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless"))
            mDisplay = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (mDisplay == EGL_NO_DISPLAY)
            mDisplay = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (mDisplay == EGL_NO_DISPLAY || !eglInitialize(mDisplay, &major, &minor)) {
            error = "EGL display unavailable";
            return false;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        EGLint configAttributes[] = { EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE };
        EGLConfig config = nullptr;
        EGLint count = 0;
        eglChooseConfig(mDisplay, configAttributes, &config, 1, &count);
        EGLint contextAttributes[] = { EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE };
        // If no config matched, count is 0 and a null config is passed, which only works where EGL
        // allows contexts without a config.
        mContext = eglCreateContext(mDisplay, count ? config : nullptr, EGL_NO_CONTEXT, contextAttributes);
        if (mContext == EGL_NO_CONTEXT) {
            error = "EGL could not create a GL ES 3 context";
            return false;
        }
        if (!eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext)) {
            error = "EGL could not make the context current";
            return false;
        }
        queryCapabilities();
        return true;
    }

    // Runs after a failed open() too, so either handle may still be unset. The context is released
    // first because EGL puts off destroying one that is current.
    ~HeadlessDevice() override
    {
        if (mDisplay != EGL_NO_DISPLAY) {
            eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (mContext != EGL_NO_CONTEXT)
                eglDestroyContext(mDisplay, mContext);
        }
    }

protected:
    void bindContext() override
    {
        // Asks EGL itself, so a context that other code made current on this thread is noticed.
        if (eglGetCurrentContext() != mContext)
            eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext);
    }

private:
    EGLDisplay mDisplay = EGL_NO_DISPLAY;
    EGLContext mContext = EGL_NO_CONTEXT;
};

}

void GpuDevice::queryCapabilities()
{
    auto text = [](GLenum name) {
        const char* s = reinterpret_cast<const char*>(glGetString(name));
        // glGetString may return null, from which a std::string must not be built.
        return std::string(s ? s : "");
    };
    renderer = text(GL_RENDERER);
    version = text(GL_VERSION);
    softwareRenderer = isSoftwareRenderer(renderer);
    s3tc = false;
    // Stays 0 if the query fails, so the loop is skipped and s3tc remains false.
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const char* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (e && std::strcmp(e, "GL_EXT_texture_compression_s3tc") == 0)
            s3tc = true;
    }
}

namespace {

GpuDevice::TextureUpload& uploadSetting()
{
    // The environment is read once, on the first call. setTextureUpload() comes through here too,
    // so its value overwrites the one read and later changes to the environment have no effect.
    static GpuDevice::TextureUpload setting = [] {
        const char* text = std::getenv("LUMO_TEXTURE_UPLOAD");
        if (!text || !*text)
            return GpuDevice::TextureUpload::Auto;
        auto parsed = GpuDevice::parseTextureUpload(text);
        if (!parsed)
            std::fprintf(stderr, "LUMO_TEXTURE_UPLOAD=%s: not auto, blocks or plain; taken as auto\n", text);
        return parsed.value_or(GpuDevice::TextureUpload::Auto);
    }();
    return setting;
}

}

GpuDevice::TextureUpload GpuDevice::textureUpload() { return uploadSetting(); }

void GpuDevice::setTextureUpload(TextureUpload upload) { uploadSetting() = upload; }

std::optional<GpuDevice::TextureUpload> GpuDevice::parseTextureUpload(std::string_view text)
{
    if (text == "auto")
        return TextureUpload::Auto;
    if (text == "blocks")
        return TextureUpload::Blocks;
    if (text == "plain")
        return TextureUpload::Plain;
    return std::nullopt;
}

// What Mesa's rasterisers on the CPU report: the LLVM one (also under a layered driver, which
// names it in parentheses), the plain one, and the old classic one.
bool GpuDevice::isSoftwareRenderer(std::string_view renderer)
{
    for (std::string_view name : { "llvmpipe", "softpipe", "Software Rasterizer" })
        if (renderer.find(name) != std::string_view::npos)
            return true;
    return false;
}

bool GpuDevice::choosesBlocks(bool s3tc, bool softwareRenderer, TextureUpload upload)
{
    // The driver's support outranks the setting: without it even Blocks gives false. With it, Auto
    // gives true on a GPU and false on a software renderer, while Blocks gives true on both.
    if (!s3tc)
        return false;
    return upload == TextureUpload::Blocks || (upload == TextureUpload::Auto && !softwareRenderer);
}

std::shared_ptr<GpuDevice> GpuDevice::acquire(std::string& error)
{
    auto& device = installed();
    if (!device) {
        auto headless = std::make_shared<HeadlessDevice>();
        if (!headless->open(error))
            return nullptr;
        // Stored only once open() has succeeded, so after a failure the next acquire() tries
        // again.
        device = headless;
    }
    device->makeCurrent();
    return device;
}

// Drops the store's hold on the earlier device, which lives on while others share it. Installing
// null makes the next acquire() open a headless device.
void GpuDevice::install(std::shared_ptr<GpuDevice> device) { installed() = std::move(device); }

// Null until a device is installed or acquired; opens none itself.
std::shared_ptr<GpuDevice> GpuDevice::current() { return installed(); }

}

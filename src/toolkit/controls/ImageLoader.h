#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Value.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace toolkit::controls {

// Shows one image, given as a texture or as an address that is loaded with the platform's
// image loader. Sized from the texture times textureScale unless given a size; fits the
// image into its bounds, keeping the aspect ratio unless told otherwise. A texture given by
// the caller stays the caller's: only textures the control loaded itself are disposed here.
class ImageLoader : public core::ToolkitControl {
public:
    ImageLoader();
    ~ImageLoader() override;

    std::string className() const override { return "toolkit.controls::ImageLoader"; }

    // A Texture, an address string, or anything else (shown as nothing).
    const runtime::Value& source() const { return _source; }
    virtual void setSource(const runtime::Value& value);
    bool isLoaded() const { return _isLoaded; }
    double textureScale() const { return _textureScale; }
    virtual void setTextureScale(double value);
    const std::string& smoothing() const { return _smoothing; }
    virtual void setSmoothing(std::string_view value);
    uint32_t color() const { return _color; }
    virtual void setColor(uint32_t value);
    // Read at every render.
    bool snapToPixels() const { return _snapToPixels; }
    virtual void setSnapToPixels(bool value) { _snapToPixels = value; }
    bool maintainAspectRatio() const { return _maintainAspectRatio; }
    virtual void setMaintainAspectRatio(bool value);

    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    // Also abandons a load in progress and frees a texture it loaded.
    void dispose() override;

    // The child showing the texture (null when none), for inspection.
    const runtime::Ref<engine::display::Image>& image() const { return _image; }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    void draw() override;
    virtual bool autoSizeIfNeeded();
    virtual void commitData();
    virtual void commitStyles();
    virtual void layout();
    virtual void commitTexture();
    virtual void loader_completeHandler();
    virtual void loader_errorHandler(runtime::events::Event& event);

private:
    void stopListening(runtime::display::Loader& loader);
    // Disposes the texture this control loaded, unless it is `keep`.
    void releaseLoadedTexture(const engine::textures::Texture* keep = nullptr);

    runtime::Ref<engine::display::Image> _image;
    runtime::Ref<runtime::display::Loader> _loader;
    runtime::Value _lastURL = runtime::Value::null();
    runtime::Ref<engine::textures::Texture> _texture;
    // The texture made from the last finished load; null once it is disposed.
    runtime::Ref<engine::textures::Texture> _loadedTexture;
    runtime::Value _source = runtime::Value::null();
    bool _isLoaded = false;
    double _textureScale = 1;
    std::string _smoothing = "bilinear";
    uint32_t _color = 0xFFFFFF;
    bool _snapToPixels = false;
    bool _maintainAspectRatio = true;
};

}

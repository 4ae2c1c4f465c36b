/*
 * Shows one image inside a control, taken either from a ready texture or from a URL that is loaded
 * asynchronously. Property setters only record values and set invalidation flags; draw() then
 * commits the source and styles, measures and lays out. A URL load ends later in one of two
 * handlers, which commit the result, invalidate the size and dispatch an event. _texture is what
 * is shown now, while _loadedTexture marks the one this control created and must dispose; a
 * texture given as the source stays its owner's.
 */
#include "toolkit/controls/ImageLoader.h"

#include <cmath>

#include "engine/core/RenderSupport.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "engine/utils/RectangleUtil.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Loader.h"
#include "runtime/display/LoaderContext.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLRequest.h"
#include "toolkit/core/ToolkitEventType.h"

namespace toolkit::controls {

using engine::textures::Texture;
using runtime::Ref;
using runtime::geom::Rectangle;

namespace {

// Built on first use and then shared by all loaders. Being static, it outlives each load that is
// handed its address.
const runtime::display::LoaderContext& LOADER_CONTEXT()
{
    static const runtime::display::LoaderContext context = [] {
        runtime::display::LoaderContext c(true);
        c.setImageDecodingPolicy("onLoad");
        return c;
    }();
    return context;
}

// Scratch objects of layout and render.
runtime::geom::Matrix HELPER_MATRIX;
Rectangle HELPER_RECTANGLE;
Rectangle HELPER_RECTANGLE2;

}

ImageLoader::ImageLoader()
{
    setIsQuickHitAreaEnabled(true);
}

ImageLoader::~ImageLoader() = default;

// An equal value changes nothing, so setting the same URL again does not restart its load.
// Otherwise isLoaded() turns false at once, before the next draw commits the new source.
void ImageLoader::setSource(const runtime::Value& value)
{
    if (_source.looseEquals(value))
        return;
    _source = value;
    _isLoaded = false;
    invalidate(INVALIDATION_FLAG_DATA);
}

// The scale enters both the measured size and the fit in layout(), so it needs the size flag,
// which takes draw() through both.
void ImageLoader::setTextureScale(double value) { setInvalidating(_textureScale, value, INVALIDATION_FLAG_SIZE); }

void ImageLoader::setSmoothing(std::string_view value)
{
    if (_smoothing == value)
        return;
    _smoothing.assign(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ImageLoader::setColor(uint32_t value) { setInvalidating(_color, value, INVALIDATION_FLAG_STYLES); }

void ImageLoader::setMaintainAspectRatio(bool value) { setInvalidating(_maintainAspectRatio, value, INVALIDATION_FLAG_LAYOUT); }

void ImageLoader::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool layoutInvalid = isInvalid(INVALIDATION_FLAG_LAYOUT);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);

    // Styles follow the data because commitData() may just have created the image for a texture
    // source, and commitStyles() does nothing without an image.
    if (dataInvalid) {
        commitData();
        commitStyles();
    } else if (stylesInvalid) {
        commitStyles();
    }
    // The call stands on the left of the || so that measuring runs even when the size is already
    // invalid; swapped, short-circuiting would skip it.
    sizeInvalid = autoSizeIfNeeded() || sizeInvalid;
    if (dataInvalid || layoutInvalid || sizeInvalid)
        layout();
}

void ImageLoader::commitData()
{
    if (auto texture = _source.as<Texture>()) {
        // Forgetting the URL means that a later return to it starts a new load instead of matching
        // the check below.
        _lastURL = runtime::Value::null();
        _texture = texture;
        commitTexture();
        _isLoaded = true;
        return;
    }

    // A source that is neither a texture nor a string counts as an empty URL: the image is removed
    // and nothing is loaded.
    const std::string url = _source.isString() ? _source.asString() : std::string();
    if (url.empty()) {
        _lastURL = _source.isString() ? _source : runtime::Value::null();
        _texture.reset();
        commitTexture();
        return;
    }
    if (_lastURL.isString() && _lastURL.asString() == url) {
        // Loading still, or failed: nothing to do until another source is set.
        if (_isLoaded)
            commitTexture();
        return;
    }

    // The old image is only hidden while the new URL loads. _texture still refers to its texture,
    // so a control without explicit sizes keeps its measured size until the load ends;
    // commitTexture() makes the image visible again.
    if (_image)
        _image->setVisible(false);
    _lastURL = url;
    // A loader still held here belongs to a load that has not ended, since both handlers give it
    // up. Its listeners come off first, so the abandoned load cannot report here and the calls
    // below do not register them twice.
    if (_loader) {
        stopListening(*_loader);
        try {
            _loader->close();
        } catch (const runtime::Error&) {
            // Nothing was loading.
        }
    } else {
        _loader = runtime::make<runtime::display::Loader>();
    }
    const auto& info = _loader->contentLoaderInfo();
    info->addEventListener("complete", runtime::listener(this, &ImageLoader::loader_completeHandler));
    info->addEventListener("ioError", runtime::listener(this, &ImageLoader::loader_errorHandler));
    info->addEventListener("securityError", runtime::listener(this, &ImageLoader::loader_errorHandler));
    _loader->load(runtime::net::URLRequest(url), &LOADER_CONTEXT());
}

// Must name the same three events and handlers that commitData() registers; a listener added there
// needs its removal here.
void ImageLoader::stopListening(runtime::display::Loader& loader)
{
    const auto& info = loader.contentLoaderInfo();
    info->removeEventListener("complete", runtime::listener(this, &ImageLoader::loader_completeHandler));
    info->removeEventListener("ioError", runtime::listener(this, &ImageLoader::loader_errorHandler));
    info->removeEventListener("securityError", runtime::listener(this, &ImageLoader::loader_errorHandler));
}

void ImageLoader::loader_completeHandler()
{
    // Moving the loader out leaves _loader null, so the next URL gets a fresh one, while the local
    // reference keeps this one alive until its content has been read.
    Ref<runtime::display::Loader> loader = std::move(_loader);
    if (!loader)
        return;
    stopListening(*loader);
    auto bitmap = std::dynamic_pointer_cast<runtime::display::Bitmap>(loader->content());
    if (!bitmap) {
        // Only images are loaded here; anything else is reported like a failed load.
        runtime::events::IOErrorEvent error(runtime::events::IOErrorEvent::IO_ERROR,
            "Error #2124: Loaded file is an unknown type.", 2124);
        loader_errorHandler(error);
        return;
    }
    _texture = Texture::fromBitmap(bitmap);
    commitTexture();
    // Recorded only after commitTexture(), which disposes the previously loaded texture through
    // this field. Assigned earlier, the field would already hold the new texture, and the previous
    // one would be dropped without being disposed.
    _loadedTexture = _texture;
    _isLoaded = true;
    // The load ends outside draw(), so the size is invalidated to have the new texture measured
    // and laid out. The texture and _isLoaded are already set when listeners hear "complete".
    invalidate(INVALIDATION_FLAG_SIZE);
    dispatchEventWith("complete");
}

// Also called directly by loader_completeHandler(), with _loader already null. _lastURL is kept,
// so the failed URL is not tried again by a later commit of the same source.
void ImageLoader::loader_errorHandler(runtime::events::Event& event)
{
    if (_loader) {
        stopListening(*_loader);
        _loader.reset();
    }
    _texture.reset();
    commitTexture();
    invalidate(INVALIDATION_FLAG_SIZE);
    // The platform's event is gone when this returns; listeners get a copy they may keep.
    runtime::Value data;
    // The security error is tested first because it is itself an ErrorEvent; in the other order it
    // would be copied as an IOErrorEvent.
    if (auto* error = dynamic_cast<runtime::events::SecurityErrorEvent*>(&event))
        data = runtime::make<runtime::events::SecurityErrorEvent>(error->type(), error->text(), error->errorID());
    else if (auto* ioError = dynamic_cast<runtime::events::ErrorEvent*>(&event))
        data = runtime::make<runtime::events::IOErrorEvent>(ioError->type(), ioError->text(), ioError->errorID());
    dispatchEventWith(core::ToolkitEventType::ERROR, false, data);
}

// With no argument it disposes whatever was loaded. Passing the texture about to be shown covers a
// repeated commit of the same URL, where both are the same object and must survive.
void ImageLoader::releaseLoadedTexture(const Texture* keep)
{
    if (!_loadedTexture || _loadedTexture.get() == keep)
        return;
    _loadedTexture->dispose();
    _loadedTexture.reset();
}

void ImageLoader::commitTexture()
{
    if (_texture) {
        if (!_image) {
            _image = runtime::make<engine::display::Image>(_texture);
            addChild(_image);
        } else {
            // Only a texture this control loaded is its own to dispose, and never the one
            // about to be shown.
            releaseLoadedTexture(_texture.get());
            _image->setTexture(_texture);
            _image->readjustSize();
        }
        _image->setVisible(true);
        return;
    }
    // The image goes before its texture, so no child is left drawing a disposed texture.
    if (_image) {
        removeChild(_image, true);
        _image.reset();
    }
    releaseLoadedTexture();
}

void ImageLoader::commitStyles()
{
    if (!_image)
        return;
    _image->setSmoothing(_smoothing);
    _image->setColor(_color);
}

// NaN marks a dimension without an explicit value; each one is measured separately. A 200x100
// texture at scale 0.5 gives 100x50, and with an explicit width of 40 it gives 40x50, as the
// height does not follow the aspect ratio. Without a texture a measured dimension is 0.
bool ImageLoader::autoSizeIfNeeded()
{
    const bool needsWidth = std::isnan(explicitWidth);
    const bool needsHeight = std::isnan(explicitHeight);
    if (!needsWidth && !needsHeight)
        return false;
    double newWidth = explicitWidth;
    if (needsWidth)
        newWidth = _texture ? _texture->width() * _textureScale : 0;
    double newHeight = explicitHeight;
    if (needsHeight)
        newHeight = _texture ? _texture->height() * _textureScale : 0;
    return setSizeInternal(newWidth, newHeight, false);
}

void ImageLoader::layout()
{
    if (!_image || !_texture)
        return;
    if (_maintainAspectRatio) {
        HELPER_RECTANGLE.setTo(0, 0, _texture->width() * _textureScale, _texture->height() * _textureScale);
        HELPER_RECTANGLE2.setTo(0, 0, actualWidth, actualHeight);
        // The first rectangle is both input and result: it enters as the scaled texture size and
        // leaves as the image's place within the control's bounds.
        engine::utils::RectangleUtil::fit(HELPER_RECTANGLE, HELPER_RECTANGLE2, true, HELPER_RECTANGLE);
        _image->setX(HELPER_RECTANGLE.x);
        _image->setY(HELPER_RECTANGLE.y);
        _image->setWidth(HELPER_RECTANGLE.width);
        _image->setHeight(HELPER_RECTANGLE.height);
    } else {
        _image->setX(0);
        _image->setY(0);
        _image->setWidth(actualWidth);
        _image->setHeight(actualHeight);
    }
}

void ImageLoader::render(engine::core::RenderSupport& support, double parentAlpha)
{
    if (_snapToPixels) {
        HELPER_MATRIX = getTransformationMatrix(stage());
        // Shifts drawing by the distance to the nearest whole position: a tx of 10.3 gives about
        // -0.3.
        support.translateMatrix(runtime::ecma::mathRound(HELPER_MATRIX.tx) - HELPER_MATRIX.tx,
            runtime::ecma::mathRound(HELPER_MATRIX.ty) - HELPER_MATRIX.ty);
    }
    ToolkitControl::render(support, parentAlpha);
    if (_snapToPixels) {
        // The shift is undone so that it does not carry over to whatever is drawn next. The matrix
        // is fetched again because the scratch object is shared by all loaders.
        HELPER_MATRIX = getTransformationMatrix(stage());
        support.translateMatrix(-(runtime::ecma::mathRound(HELPER_MATRIX.tx) - HELPER_MATRIX.tx),
            -(runtime::ecma::mathRound(HELPER_MATRIX.ty) - HELPER_MATRIX.ty));
    }
}

void ImageLoader::dispose()
{
    if (_loader) {
        stopListening(*_loader);
        try {
            _loader->close();
        } catch (const runtime::Error&) {
            // Already finished.
        }
        _loader.reset();
    }
    // The base class disposes the children first; only then is the loaded texture released, once
    // the image no longer needs it.
    ToolkitControl::dispose();
    _image.reset();
    releaseLoadedTexture();
}

const runtime::PropertyTable& ImageLoader::staticPropertyTable()
{
    using runtime::property;
    using runtime::Value;
    // "isLoaded" has no setter and is read-only here. "smoothing" has handwritten accessors that
    // convert the incoming value to a string for its setter.
    static const runtime::PropertyEntry entries[] = {
        property<&ImageLoader::source, &ImageLoader::setSource>("source"),
        property<&ImageLoader::isLoaded>("isLoaded"),
        property<&ImageLoader::textureScale, &ImageLoader::setTextureScale>("textureScale"),
        { "smoothing", [](runtime::Object& o) -> Value { return static_cast<ImageLoader&>(o).smoothing(); },
            [](runtime::Object& o, const Value& v) { static_cast<ImageLoader&>(o).setSmoothing(v.toString()); } },
        property<&ImageLoader::color, &ImageLoader::setColor>("color"),
        property<&ImageLoader::snapToPixels, &ImageLoader::setSnapToPixels>("snapToPixels"),
        property<&ImageLoader::maintainAspectRatio, &ImageLoader::setMaintainAspectRatio>("maintainAspectRatio"),
    };
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}

#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/display/Sprite.h"
#include "engine/Forward.h"

namespace toolkit::display {

// What nine- and three-slice images share: a size of their own (not the bounds of their
// pieces), texture scale, smoothing and tint, and one quad batch holding the pieces that is
// rebuilt lazily by validate() when a change flag is set.
class ScaleImageBase : public engine::display::Sprite {
public:
    ~ScaleImageBase() override;

    runtime::geom::Rectangle getBounds(engine::display::DisplayObject* targetSpace) override;
    // The hit area (0, 0, width, height) answers, not the pieces.
    engine::display::DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    void flatten() override;

    double width() override { return _width; }
    // Resizes the pieces' layout; the object itself is not scaled.
    void setWidth(double value) override;
    double height() override { return _height; }
    void setHeight(double value) override;

    double textureScale() const { return _textureScale; }
    // The size stays; readjustSize() takes the new natural size.
    virtual void setTextureScale(double value);
    const std::string& smoothing() const { return _smoothing; }
    virtual void setSmoothing(std::string_view value);
    uint32_t color() const { return _color; }
    virtual void setColor(uint32_t value);

    // The source texture's frame size times the texture scale.
    virtual void readjustSize();

    // The pieces, for inspection.
    const runtime::Ref<engine::display::QuadBatch>& batch() const { return _batch; }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    ScaleImageBase() = default;

    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    // The steps of construction that follow setting the textures.
    void finishConstruction(double textureScale);
    // Rebuilds the batch when a change flag is set.
    virtual void validate() = 0;

    // Puts new textures in `field`: null is refused (IllegalOperationError "<kind> textures
    // cannot be null.", the old ones stay), and the pieces are rebuilt on the new frame.
    template <class Textures>
    void replaceTextures(runtime::Ref<Textures>& field, runtime::Ref<Textures> value, const char* kind)
    {
        if (!value)
            refuseNullTextures(kind);
        if (field == value)
            return;
        field = std::move(value);
        texturesChanged(field->texture()->frame());
    }
    // The image the pieces are stamped from, made from `texture` the first time and shared by
    // every image of a kind; it takes this image's smoothing and tint.
    engine::display::Image& stampFrom(runtime::Ref<engine::display::Image>& helper,
        const runtime::Ref<engine::textures::Texture>& texture);
    static void releaseStamp(runtime::Ref<engine::display::Image>& helper);

    bool _propertiesChanged = true;
    bool _layoutChanged = true;
    runtime::geom::Rectangle _frame;
    double _width = std::numeric_limits<double>::quiet_NaN();
    double _height = std::numeric_limits<double>::quiet_NaN();
    double _textureScale = 1;
    std::string _smoothing = "bilinear";
    uint32_t _color = 0xFFFFFF;
    runtime::geom::Rectangle _hitArea;
    runtime::Ref<engine::display::QuadBatch> _batch;

private:
    [[noreturn]] static void refuseNullTextures(const char* kind);
    void texturesChanged(const runtime::geom::Rectangle& frame);
    void flattenHandler();
};

}

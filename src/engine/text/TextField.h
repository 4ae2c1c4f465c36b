#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace engine::text {

class BitmapFont;

// A block of text in a fixed box. With a registered bitmap font of its font name the text is
// laid out into a quad batch; otherwise the native text engine renders it into a texture.
// Changes only mark the field; it redraws at its next render, flattening or bounds query.
class TextField : public display::DisplayObjectContainer {
public:
    static constexpr const char* BITMAP_FONT_DATA_NAME = "engine.TextField.BitmapFonts";

    TextField(int32_t width, int32_t height, std::string_view text, std::string_view fontName = "Verdana",
        double fontSize = 12, uint32_t color = 0x0, bool bold = false);
    ~TextField() override;

    std::string className() const override { return "engine.text::TextField"; }

    void dispose() override;
    runtime::geom::Rectangle getBounds(display::DisplayObject* targetSpace) override;
    void render(core::RenderSupport& support, double parentAlpha) override;
    void setWidth(double value) override;
    void setHeight(double value) override;

    // Draws the text natively from now on, whatever the font name, at once. Also brings a
    // disposed field back.
    void redrawUnBitmapFontTextField();
    // Bounds of the drawn text in the field's coordinates.
    runtime::geom::Rectangle textBounds();

    const std::string& text() const { return mText; }
    void setText(std::string_view value);
    const std::string& fontName() const { return mFontName; }
    void setFontName(std::string_view value);
    double fontSize() const { return mFontSize; }
    void setFontSize(double value);
    uint32_t color() const { return mColor; }
    void setColor(uint32_t value);
    const std::string& hAlign() const { return mHAlign; }
    // ArgumentError "Invalid horizontal align: " for an unknown name.
    void setHAlign(std::string_view value);
    const std::string& vAlign() const { return mVAlign; }
    // ArgumentError "Invalid vertical align: " for an unknown name.
    void setVAlign(std::string_view value);
    bool border() const { return mBorder != nullptr; }
    void setBorder(bool value);
    bool bold() const { return mBold; }
    void setBold(bool value);
    bool italic() const { return mItalic; }
    void setItalic(bool value);
    bool underline() const { return mUnderline; }
    void setUnderline(bool value);
    bool kerning() const { return mKerning; }
    void setKerning(bool value);
    bool autoScale() const { return mAutoScale; }
    void setAutoScale(bool value);
    const runtime::Value& nativeFilters() const { return mNativeFilters; }
    // Error on a field drawn by a bitmap font; the filters are kept but not applied.
    void setNativeFilters(const runtime::Value& value);

    // Whether the next drawing is pending (for tests and tools).
    bool requiresRedraw() const { return mRequiresRedraw; }
    bool isRenderedText() const { return mIsRenderedText; }

    // --- the bitmap font registry of the current engine ---
    // Replaces any font under the name; an empty name means the font's own.
    static std::string registerBitmapFont(const runtime::Ref<BitmapFont>& bitmapFont, std::string_view name = {});
    static void unregisterBitmapFont(std::string_view name, bool dispose = true);
    static runtime::Ref<BitmapFont> getBitmapFont(std::string_view name);

private:
    void onFlatten();
    void redrawContents();
    void createRenderedContents();
    void autoScaleNativeTextField(runtime::text::TextField& textField);
    // False when the font is no longer registered.
    bool createComposedContents();
    void updateBorder();
    void markForRedraw()
    {
        mRequiresRedraw = true;
        markStageChanged();
    }

    static runtime::text::TextField& nativeTextField();

    double mFontSize;
    uint32_t mColor;
    std::string mText;
    std::string mFontName;
    std::string mHAlign = "center";
    std::string mVAlign = "center";
    bool mBold;
    bool mItalic = false;
    bool mUnderline = false;
    bool mAutoScale = false;
    bool mKerning = true;
    runtime::Value mNativeFilters;
    bool mRequiresRedraw = false;
    bool mIsRenderedText = false;
    std::optional<runtime::geom::Rectangle> mTextBounds;
    runtime::Ref<display::Quad> mHitArea;
    runtime::Ref<display::Sprite> mBorder;
    runtime::Ref<display::Image> mImage;
    runtime::Ref<display::QuadBatch> mQuadBatch;
    // The missing font has been reported; cleared once the field draws with a font again.
    bool mMissingFontReported = false;
};

}

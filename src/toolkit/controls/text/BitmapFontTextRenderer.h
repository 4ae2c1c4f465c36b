#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/core/ITextRenderer.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace toolkit::controls::text {

// The toolkit's label: lays its text out in a bitmap font, wrapping words and aligning
// lines when asked, and truncating a single line that is too wide with a truncation text.
// Every glyph is one quad of a single quad batch, its only child, rebuilt when text, style
// or size change. The layout is its own, independent of the engine text field's.
class BitmapFontTextRenderer : public core::ToolkitControl, public virtual core::ITextRenderer {
public:
    static constexpr int32_t CHARACTER_ID_SPACE = 32;
    static constexpr int32_t CHARACTER_ID_TAB = 9;
    static constexpr int32_t CHARACTER_ID_LINE_FEED = 10;
    static constexpr int32_t CHARACTER_ID_CARRIAGE_RETURN = 13;

    BitmapFontTextRenderer();

    std::string className() const override { return "toolkit.controls.text::BitmapFontTextRenderer"; }

    void render(engine::core::RenderSupport& support, double parentAlpha) override;

    using Format = runtime::Ref<toolkit::text::BitmapFontTextFormat>;
    const Format& textFormat() const { return _textFormat; }
    virtual void setTextFormat(const Format& value);
    // Null: the enabled format serves the disabled state too.
    const Format& disabledTextFormat() const { return _disabledTextFormat; }
    virtual void setDisabledTextFormat(const Format& value);
    const std::string& text() const override { return _text; }
    void setText(std::string_view value) override;
    const std::string& smoothing() const { return _smoothing; }
    virtual void setSmoothing(std::string_view value);
    bool wordWrap() const { return _wordWrap; }
    virtual void setWordWrap(bool value);
    bool snapToPixels() const { return _snapToPixels; }
    virtual void setSnapToPixels(bool value);
    const std::string& truncationText() const { return _truncationText; }
    virtual void setTruncationText(std::string_view value);

    double baseline() override;
    // Ignores truncation.
    runtime::geom::Point measureText(runtime::geom::Point* result = nullptr) override;

    const runtime::Ref<engine::display::QuadBatch>& characterBatch() const { return _characterBatch; }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    void initialize() override;
    void draw() override;

    // The buffer operations protect the last skipCount entries: the word being carried.
    virtual void trimBuffer(int32_t skipCount);
    virtual void alignBuffer(double maxLineWidth, double currentLineWidth, int32_t skipCount);
    virtual void addBufferToBatch(int32_t skipCount);
    virtual void moveBufferedCharacters(double xOffset, double yOffset, int32_t skipCount);
    virtual void addCharacterToBatch(engine::text::BitmapChar& charData, double x, double y, double scale);
    virtual void refreshTextFormat();
    virtual std::string getTruncatedText();
    // Where the text is cut to fit (its units in _units): npos when it fits, else how many of
    // its units stay before the truncation text.
    size_t truncationCut();

    runtime::Ref<engine::display::QuadBatch> _characterBatch;
    Format currentTextFormat;
    Format _textFormat;
    Format _disabledTextFormat;
    std::string _text;
    std::u16string _units;
    std::u16string _truncationUnits;
    std::string _smoothing = "bilinear";
    bool _wordWrap = false;
    bool _snapToPixels = true;
    std::string _truncationText = "...";

private:
    // The walk shared by drawing and measuring; returns (widest line, height). Only a
    // placing walk buffers, aligns and draws glyphs.
    runtime::geom::Point layoutText(std::u16string_view text, bool place);
    double maxLineWidth() const;
};

}

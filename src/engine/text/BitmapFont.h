#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace engine::text {

class BitmapChar;
class CharLocation;

// A font of pre-rendered glyphs on one sheet, described by font XML. Lays text out in a box
// (line breaks, word wrap, kerning, alignment, optional shrinking until the text fits) and
// draws it into a quad batch or a sprite.
class BitmapFont : public runtime::Object {
public:
    static constexpr int32_t NATIVE_SIZE = -1;
    static constexpr const char* MINI = "mini";
    static constexpr int32_t CHAR_SPACE = 32;
    static constexpr int32_t CHAR_TAB = 9;
    static constexpr int32_t CHAR_NEWLINE = 10;
    static constexpr int32_t CHAR_CARRIAGE_RETURN = 13;

    // Without texture and descriptor: the built-in mini font. A descriptor without a texture
    // raises ArgumentError "Texture cannot be null".
    explicit BitmapFont(runtime::Ref<textures::Texture> texture = nullptr,
        const runtime::Ref<runtime::xml::XML>& fontXml = nullptr);
    ~BitmapFont() override;

    std::string className() const override { return "engine.text::BitmapFont"; }

    // Disposes the sheet; glyph textures and the shared image stay as they are.
    virtual void dispose();
    virtual runtime::Ref<BitmapChar> getChar(int32_t charID) const;
    virtual void addChar(int32_t charID, const runtime::Ref<BitmapChar>& bitmapChar);
    // A new sprite with one image per placed glyph.
    virtual runtime::Ref<display::Sprite> createSprite(double width, double height, std::string_view text,
        double fontSize = -1, uint32_t color = 0xFFFFFF, std::string_view hAlign = "center",
        std::string_view vAlign = "center", bool autoScale = true, bool kerning = true);
    // Appends one textured quad per placed glyph. More than 8192 placed glyphs raise
    // ArgumentError before any is added.
    virtual void fillQuadBatch(display::QuadBatch& quadBatch, double width, double height, std::string_view text,
        double fontSize = -1, uint32_t color = 0xFFFFFF, std::string_view hAlign = "center",
        std::string_view vAlign = "center", bool autoScale = true, bool kerning = true);

    const std::string& name() const { return mName; }
    double size() const { return mSize; }
    double lineHeight() const { return mLineHeight; }
    void setLineHeight(double value) { mLineHeight = value; }
    const std::string& smoothing() const;
    void setSmoothing(std::string_view value);
    double baseline() const { return mBaseline; }
    const runtime::Ref<textures::Texture>& texture() const { return mTexture; }

private:
    void parseFontXml(const runtime::xml::XML& fontXml);
    // The placed glyphs, in the font's pool: valid until the next layout.
    const std::vector<CharLocation*>& arrangeChars(double width, double height, std::string_view text,
        double fontSize, std::string_view hAlign, std::string_view vAlign, bool autoScale, bool kerning);
    CharLocation* takeLocation(BitmapChar* glyph);
    // The line at the index, emptied, keeping its capacity.
    std::vector<CharLocation*>& lineAt(size_t index);

    runtime::Ref<textures::Texture> mTexture;
    std::unordered_map<int32_t, runtime::Ref<BitmapChar>> mChars;
    std::string mName = "unknown";
    double mSize = 14;
    double mLineHeight = 14;
    double mBaseline = 14;
    runtime::Ref<display::Image> mHelperImage;
    // Every record made so far; the first mUsedLocations belong to the current layout.
    std::vector<std::unique_ptr<CharLocation>> mCharLocationPool;
    size_t mUsedLocations = 0;

    // Layout scratch, kept so a layout allocates nothing once it has seen text of that size.
    std::vector<std::vector<CharLocation*>> mLines;
    std::vector<CharLocation*> mResult;
    std::u16string mUnits;
};

}

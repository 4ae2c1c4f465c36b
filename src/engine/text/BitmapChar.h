#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace engine::text {

// One glyph of a bitmap font: its region of the glyph sheet, where it sits relative to the
// pen and the line, how far it moves the pen, and the kerning after other characters.
class BitmapChar : public runtime::Object {
public:
    BitmapChar(int32_t id, runtime::Ref<textures::Texture> texture, double xOffset, double yOffset, double xAdvance);

    std::string className() const override { return "engine.text::BitmapChar"; }

    // Replaces an earlier amount for the same preceding character.
    void addKerning(int32_t charID, double amount);
    // 0 when there is no kerning after that character.
    double getKerning(int32_t charID) const;
    runtime::Ref<display::Image> createImage() const;

    int32_t charID() const { return mCharID; }
    double xOffset() const { return mXOffset; }
    double yOffset() const { return mYOffset; }
    double xAdvance() const { return mXAdvance; }
    const runtime::Ref<textures::Texture>& texture() const { return mTexture; }
    double width() const;
    double height() const;

private:
    runtime::Ref<textures::Texture> mTexture;
    int32_t mCharID;
    double mXOffset;
    double mYOffset;
    double mXAdvance;
    std::unique_ptr<std::map<int32_t, double>> mKernings;
};

}

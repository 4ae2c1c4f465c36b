#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "toolkit/core/ITextRenderer.h"
#include "toolkit/core/ToolkitControl.h"

namespace toolkit_test {

// A label of fixed metrics: every character is 10 wide, a line 20 high with its baseline at
// 16, and the width never exceeds maxWidth (as a truncating renderer would). It has two
// style properties, "color" and "fontSize", and counts the measurements asked of it.
class FakeTextRenderer : public toolkit::core::ToolkitControl, public toolkit::core::ITextRenderer {
public:
    static constexpr double kCharWidth = 10;
    static constexpr double kLineHeight = 20;
    static constexpr double kBaseline = 16;

    std::string className() const override { return "toolkit_test::FakeTextRenderer"; }

    const std::string& text() const override { return mText; }
    void setText(std::string_view value) override
    {
        if (mText == value)
            return;
        mText.assign(value);
        invalidate(INVALIDATION_FLAG_DATA);
    }
    double baseline() override { return kBaseline; }
    runtime::geom::Point measureText(runtime::geom::Point* result = nullptr) override
    {
        runtime::geom::Point size(std::min(kCharWidth * static_cast<double>(mText.size()), _maxWidth), kLineHeight);
        if (result)
            *result = size;
        return size;
    }

    uint32_t color() const { return mColor; }
    void setColor(uint32_t value) { mColor = value; }
    double fontSize() const { return mFontSize; }
    void setFontSize(double value) { mFontSize = value; }

    static const runtime::PropertyTable& staticPropertyTable()
    {
        using runtime::property;
        static const runtime::PropertyEntry entries[] = {
            property<&FakeTextRenderer::color, &FakeTextRenderer::setColor>("color"),
            property<&FakeTextRenderer::fontSize, &FakeTextRenderer::setFontSize>("fontSize"),
        };
        static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
        return table;
    }

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    void draw() override
    {
        const auto size = measureText();
        setSizeInternal(size.x, size.y, false);
    }

private:
    std::string mText;
    uint32_t mColor = 0;
    double mFontSize = 12;
};

}

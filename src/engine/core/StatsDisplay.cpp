/*
 * Shows frame rate, memory and draw count in a small text panel. The constructor builds the
 * background and the text field and fills in a first reading. After that each enter-frame event
 * adds its elapsed time and one frame to running totals, and once the time passes one second the
 * text is rewritten and the totals start again. The draw count comes from the last setDrawCount()
 * call.
 */
#include "engine/core/StatsDisplay.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/display/BlendMode.h"
#include "engine/display/Quad.h"
#include "engine/events/EnterFrameEvent.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/HAlign.h"
#include "engine/text/TextField.h"
#include "engine/text/VAlign.h"
#include "runtime/Listener.h"
#include "runtime/system/System.h"

namespace engine::core {

namespace {

// The script's toFixed: the nearest text with that many decimals, exact halves rounded away
// from zero (printf would round them to even).
std::string toFixed(double value, int digits)
{
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.80f", value);
    const char* point = std::strchr(exact, '.');
    // The first dropped digit is '5' and the loop below checks that only zeros follow: 0.25 to one
    // place is such a tie, so it is moved one step away from zero and prints as 0.3.
    bool tie = point && point[1 + digits] == '5';
    for (const char* p = point ? point + 2 + digits : exact; tie && *p; ++p)
        tie = *p == '0';
    if (tie)
        value = std::nextafter(value, value < 0 ? -INFINITY : INFINITY);
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

std::string formatNumber(double value)
{
    return toFixed(value, value < 100 ? 1 : 0);
}

}

StatsDisplay::StatsDisplay()
{
    mBackground = runtime::make<display::Quad>(50.0, 25.0, 0x000000, true);
    mTextField = runtime::make<text::TextField>(48, 25, "", text::BitmapFont::MINI, text::BitmapFont::NATIVE_SIZE,
        0xFFFFFF, false);
    mTextField->setX(2);
    mTextField->setHAlign(text::HAlign::LEFT);
    mTextField->setVAlign(text::VAlign::TOP);
    addChild(mBackground);
    addChild(mTextField);
    addEventListener(events::Event::ENTER_FRAME, runtime::listener(this, &StatsDisplay::onEnterFrame));
    updateText(0, getMemory(), 0);
    setBlendMode(display::BlendMode::NONE);
}

void StatsDisplay::updateText(double fps, double memory, int32_t drawCount)
{
    mTextField->setText("FPS: " + formatNumber(fps) + "\nMEM: " + formatNumber(memory) +
        "\nDRW: " + std::to_string(drawCount));
}

double StatsDisplay::getMemory()
{
    return runtime::system::System::totalMemory() * 0.000000954;
}

void StatsDisplay::onEnterFrame(events::EnterFrameEvent& event)
{
    mTotalTime += event.passedTime();
    ++mFrameCount;
    // Frames of 0.25 reach exactly 1 after four, which is not enough; the fifth shows 5 / 1.25 =
    // 4.0.
    if (mTotalTime > 1) {
        updateText(mFrameCount / mTotalTime, getMemory(), mDrawCount - 2);
        mFrameCount = 0;
        mTotalTime = 0;
    }
}

const std::string& StatsDisplay::text() const
{
    return mTextField->text();
}

}

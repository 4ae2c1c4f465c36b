/*
 * Keeps the settings of the keyed effects in one compile-time table and finds a row by linear
 * search. A key without a row gets the defaults instead of an error. Both results have static
 * storage, so the returned reference stays valid for the whole run. The array length is written
 * out, so a new row needs a higher count or the build fails.
 */
#include "lumo/skills/effects/uieffects/EffectSettings.h"

#include <array>

namespace lumo::skills::effects::uieffects {

namespace {

using S = ScaleKind;
using P = Place;

// key, scale, squeeze x, place, dx, dy, frame rate, loop, black shade
constexpr std::array<EffectSettings, 24> kSettings { {
    { 1, S::Width, 1, P::Centre, 0, 0, 12, false, false },
    { 2, S::Width, 1, P::Centre, 0, 0, 12, false, false },
    { 3, S::Max, 1, P::Centre, 0, 0, 12, false, true },
    { 4, S::Max, 1, P::Centre, 0, 0, 12, false, true },
    { 5, S::Max, 1, P::Centre, 0, 0, 12, false, true },
    { 6, S::Min, 1, P::RecruitCentre, 0, 0, 12, false, true },
    { 7, S::Max, 1, P::Centre, 0, 0, 12, false, true },
    { 11, S::Max, 1, P::Centre, 0, 0, 6, false, false },
    { 13, S::Max, 1, P::Centre, 0, 0, 12, false, true },
    { 14, S::Max, 1, P::Centre, 0, 0, 12, false, false },
    { 15, S::Max, 1, P::Centre, 0, 0, 12, false, false },
    { 16, S::Max, 1, P::Centre, 0, 0, 12, false, true },
    { 17, S::Min, 1, P::Offset, 53, 53, 12, true, false },
    { 18, S::Min, 1, P::Offset, 57, 51, 12, false, false },
    { 19, S::HalfMin, 1, P::Offset, 50, 50, 12, true, false },
    { 20, S::Min, 1, P::FromData, 0, 0, 12, true, false },
    { 21, S::Width, 1, P::Centre, 0, 0, 6, false, true },
    { 22, S::Width, 1, P::Centre, 0, 0, 6, false, true },
    { 23, S::Width, 1, P::Centre, 0, 0, 6, false, true },
    { 24, S::Min, 1, P::CentreXOffset, 15, 125, 12, false, false },
    { 25, S::Min, 0.6, P::Offset, 50, 50, 12, false, false },
    { 26, S::Min, 1, P::Offset, 80, 60, 12, false, false },
    { 27, S::Min, 1, P::Offset, 70, 80, 12, false, false },
    { 28, S::Max, 1, P::Centre, 0, 0, 8, false, false },
} };

// Filled from the struct's member defaults: Min scale, stage centre, 12 frames per second, no
// loop, no shade. Its key is 0, not the key that was asked for.
constexpr EffectSettings kBase {};

}

const EffectSettings& effectSettings(int32_t key)
{
    // The keys have gaps, so they cannot serve as indexes: key 11 sits at index 7. The first match
    // wins, and a second row with the same key would never be reached.
    for (const auto& row : kSettings)
        if (row.key == key)
            return row;
    return kBase;
}

}

#pragma once

#include <cstdint>

namespace lumo::skills::effects::uieffects {

// How a celebration clip is scaled, by the screen ratios of the stage.
enum class ScaleKind { Min, Max, Width, HalfMin };

// Where a clip stands in its container.
enum class Place {
    Centre,        // stage centre
    Offset,        // (dx, dy) design units
    CentreXOffset, // x: stage centre + dx design units; y: dy design units
    RecruitCentre, // x: stage centre; y: stage centre raised by 100 design rows
    FromData,      // the data's x and y, read at every start
};

// What sets one keyed effect apart from the others; a plain effect is nothing but its row.
struct EffectSettings {
    int32_t key = 0;
    ScaleKind scale = ScaleKind::Min;
    // Clip scale x as a share of the scale; 1 keeps the clip's proportions.
    double squeezeX = 1;
    Place place = Place::Centre;
    double dx = 0;
    double dy = 0;
    int32_t frameRate = 12;
    bool loop = false;
    bool shade = false;
};

// The row of a key; the base values for a key without one.
const EffectSettings& effectSettings(int32_t key);

}

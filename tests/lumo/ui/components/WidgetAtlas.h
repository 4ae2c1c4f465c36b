/*
 * Makes a texture atlas without any image or description on disk: the regions are laid out in one
 * row, described in XML as they are placed, and the parsed XML is joined with a single-colour
 * texture of the matching size.
 */
#pragma once

// A plain-coloured atlas of named regions, side by side, for widgets that take an atlas.

#include <string>
#include <vector>

#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/xml/XML.h"

namespace widget_test {

struct Region {
    std::string name;
    int width;
    int height;
};

inline runtime::Ref<engine::textures::TextureAtlas> colourAtlas(const std::vector<Region>& regions,
    uint32_t argb = 0xFF8040C0)
{
    // The width doubles as the x of the next region: 40 by 40 and then 20 by 20 give x 0 and 40,
    // and a texture 60 by 40.
    int width = 0, height = 1;
    std::string xml = "<TextureAtlas imagePath=\"atlas.png\">";
    for (const Region& r : regions) {
        // Names go into the XML unescaped, so they must not contain quotes, ampersands or angle
        // brackets.
        xml += "<SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(width) + "\" y=\"0\" width=\""
            + std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\"/>";
        width += r.width;
        height = std::max(height, r.height);
    }
    xml += "</TextureAtlas>";
    // An empty list still gives a texture of 1 by 1, never one without area.
    auto texture = engine::textures::Texture::fromColor(std::max(width, 1), height, argb);
    return runtime::make<engine::textures::TextureAtlas>(texture, runtime::xml::XML::parse(xml));
}

}

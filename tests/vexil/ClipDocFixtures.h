/*
 * Writes a clip's XML and the texture bytes that belong to it. Both clipXml and clipTexture build
 * their atlas through clipAtlas, so they fit together only when made for the same number of names.
 * The numbers in a ClipSpec are written out unchecked, which lets a test describe a label outside
 * its scene on purpose.
 */
#pragma once

// Clip documents made in tests: one atlas of framed squares, a root clip whose frames show a
// named placeholder sprite per name (each holding one image) moving right one point a frame.

#include <string>
#include <vector>

#include "../lumo/common/AtlasFixtures.h"
#include "runtime/utils/ByteArray.h"

namespace clip_test {

struct ClipSpec {
    std::vector<std::string> names { "rw001" };
    int frames = 10;
    double frameRate = 12;
    // Scenes as {name, frames}; empty means one scene "s" over every frame.
    std::vector<std::pair<std::string, int>> scenes;
    // Labels as {scene index, name, frame within the scene}.
    struct Label {
        // The scene index counts from 0 but the frame from 1: {1, "hit", 4} after a scene of 10
        // frames is frame 14 of the clip.
        size_t scene;
        std::string name;
        int frame;
    };
    std::vector<Label> labels;
};

inline std::string regionName(size_t i) { return "r" + std::to_string(i); }

inline common_test::AtlasFiles clipAtlas(size_t count)
{
    std::vector<common_test::Region> regions;
    // The factor gives each region its own colour, 0xFF203040 and then 0xFF406080. From the eighth
    // on the product reaches the top byte, but the OR keeps that at 0xFF.
    for (size_t i = 0; i < count; ++i)
        regions.push_back({ regionName(i), 12, 12, 0xFF000000u | static_cast<uint32_t>(0x203040 * (i + 1)) });
    return common_test::makeAtlas(regions);
}

inline std::string clipXml(const ClipSpec& spec)
{
    // At least one region is made even without names; clipTexture follows the same rule.
    auto atlas = clipAtlas(std::max<size_t>(spec.names.size(), 1));
    std::string xml = "<clip frameRate=\"" + std::to_string(spec.frameRate) + "\"><atlases>" + atlas.xml + "</atlases><objects>";
    xml += "<object type=\"movie clip\" name=\"root\"><frames>";
    for (int f = 0; f < spec.frames; ++f) {
        xml += "<frame>";
        // Objects are referred to by position: the root is 0, and name i has its image at 1 + 2i
        // and its sprite at 2 + 2i. The second name thus uses 3 and 4.
        for (size_t i = 0; i < spec.names.size(); ++i)
            xml += "<child object=\"" + std::to_string(2 + 2 * i) + "\" name=\"" + spec.names[i]
                + "\"><transform a=\"1\" b=\"0\" c=\"0\" d=\"1\" tx=\"" + std::to_string(f) + "\" ty=\""
                + std::to_string(20 * i) + "\"/></child>";
        xml += "</frame>";
    }
    xml += "</frames><scenes>";
    // A copy, so the default scene doesn't end up in the caller's spec.
    auto scenes = spec.scenes;
    if (scenes.empty())
        scenes.push_back({ "s", spec.frames });
    for (size_t s = 0; s < scenes.size(); ++s) {
        xml += "<scene name=\"" + scenes[s].first + "\" numFrames=\"" + std::to_string(scenes[s].second) + "\">";
        for (const auto& label : spec.labels)
            if (label.scene == s)
                xml += "<label name=\"" + label.name + "\" frame=\"" + std::to_string(label.frame) + "\"/>";
        xml += "</scene>";
    }
    xml += "</scenes></object>";
    // Image before sprite, in the order of the names, or the positions used above point at the
    // wrong objects.
    for (size_t i = 0; i < spec.names.size(); ++i) {
        xml += "<object type=\"image\" name=\"pic" + std::to_string(i) + "\"><texture atlas=\"0\" region=\"" + regionName(i)
            + "\"/></object>";
        xml += "<object type=\"sprite\" name=\"" + spec.names[i] + "\"><children><child object=\"" + std::to_string(1 + 2 * i)
            + "\"/></children></object>";
    }
    xml += "</objects></clip>";
    return xml;
}

inline runtime::Ref<runtime::utils::ByteArray> clipTexture(size_t names = 1)
{
    auto atlas = clipAtlas(std::max<size_t>(names, 1));
    return runtime::make<runtime::utils::ByteArray>(std::vector<uint8_t>(atlas.ctf.begin(), atlas.ctf.end()));
}

}

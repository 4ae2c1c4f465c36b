/*
 * Turns a clip description into an XML document that embeds its atlas and spells out the placement
 * of each part in each frame. The motion name selects a function from a table; for each frame it
 * yields one pose, which child turns into a matrix for every picture and sprite. Parts refer to
 * objects by number, so the frames and the object list after them must go through pictures and
 * then sprites in the same order. Input checks come before any XML is built.
 */
#include "ClipWriter.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include "AtlasWriter.h"

namespace respack {

namespace {

// Where a part stands in one frame: scaled and turned about the clip's origin, moved along x.
struct Pose {
    double scale = 1;
    double angle = 0;
    double dx = 0;
    double alpha = 1;
};

using Motion = Pose (*)(double t, const ClipSpec& clip);

// Each function gets t from 0 on the first frame to 1 on the last. The Pose values are positional:
// scale, angle, dx, alpha. The lambdas capture nothing, which lets them convert to plain function
// pointers, so anything a motion needs must come from t or the clip. The names here are also what
// motions() lists and document() accepts.
const struct {
    const char* name;
    Motion pose;
} MOTIONS[] = {
    { "still", [](double, const ClipSpec&) { return Pose {}; } },
    { "slide", [](double t, const ClipSpec& c) { return Pose { 1, 0, t * c.width, 1 }; } },
    { "grow", [](double t, const ClipSpec&) { return Pose { 0.5 + t, 0, 0, 1 }; } },
    { "fade", [](double t, const ClipSpec&) { return Pose { 1, 0, 0, 1 - t }; } },
    { "turn", [](double t, const ClipSpec&) { return Pose { 1, 2 * std::numbers::pi * t, 0, 1 }; } },
};

// Shortest text that reads back the same, after rounding off the noise of sines and cosines.
std::string number(double v)
{
    // Four decimals: a cosine of 6e-17 at a quarter turn becomes "0". The comparisons with "1" and
    // "0" in child rely on this.
    v = std::round(v * 10000) / 10000;
    if (v == 0)
        v = 0; // no "-0"
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

// A part's child element: the pose applied to a part whose top-left corner stands at (-cx, -cy),
// the whole then moved to the clip's origin.
std::string child(size_t object, const std::string& name, const Pose& pose, double cx, double cy, const ClipSpec& clip)
{
    const double cosA = std::cos(pose.angle) * pose.scale, sinA = std::sin(pose.angle) * pose.scale;
    const double a = cosA, b = sinA, c = -sinA, d = cosA;
    // Chosen so that the part's point (cx, cy) lands on the clip's origin, shifted by dx, whatever
    // the scale or angle. For a 100 x 100 picture with the origin at 0, "still" gives tx = -50,
    // half size gives -25, and a quarter turn gives tx = 50, ty = -50.
    const double tx = -(a * cx + c * cy) + pose.dx + clip.originX, ty = -(b * cx + d * cy) + clip.originY;
    std::string out = "        <child object=\"" + std::to_string(object) + "\" name=\"" + AtlasWriter::escapeXml(name) + "\">";
    if (number(pose.alpha) != "1")
        out += "<alpha>" + number(pose.alpha) + "</alpha>";
    const std::string m[] = { number(a), number(b), number(c), number(d), number(tx), number(ty) };
    // Compared as rounded text, so the last frame of a full turn, whose sine is not exactly 0,
    // still counts as unturned. An identity matrix is left out, as is an alpha of 1 above.
    if (!(m[0] == "1" && m[1] == "0" && m[2] == "0" && m[3] == "1" && m[4] == "0" && m[5] == "0"))
        out += "<transform a=\"" + m[0] + "\" b=\"" + m[1] + "\" c=\"" + m[2] + "\" d=\"" + m[3] + "\" tx=\"" + m[4] + "\" ty=\"" + m[5] + "\"/>";
    return out + "</child>\n";
}

}

const std::vector<std::string>& ClipWriter::motions()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& m : MOTIONS)
            out.push_back(m.name);
        return out;
    }();
    return names;
}

std::string ClipWriter::document(const ClipSpec& clip, const std::string& atlasXml)
{
    const std::string what = "clip \"" + clip.name + "\"";
    Motion motion = nullptr;
    for (const auto& m : MOTIONS) {
        if (clip.motion == m.name)
            motion = m.pose;
    }
    if (!motion)
        throw std::invalid_argument(what + ": unknown motion \"" + clip.motion + "\"");
    if (clip.frames < 1 || clip.frames > 600)
        throw std::invalid_argument(what + ": frames must be 1 to 600");
    if (clip.images.empty())
        throw std::invalid_argument(what + ": no pictures");
    // One set serves both lists, so a sprite may not share a picture's name either.
    std::set<std::string> names;
    for (const auto* list : { &clip.images, &clip.sprites }) {
        for (const auto& name : *list) {
            if (name.empty() || !names.insert(name).second)
                throw std::invalid_argument(what + ": part \"" + name + "\" is empty or named twice");
        }
    }
    // The atlas element as the atlas writer wrote it, without its XML declaration.
    std::string atlas = atlasXml.substr(atlasXml.find("<TextureAtlas"));
    // The text around the atlas brings its own line break.
    while (!atlas.empty() && atlas.back() == '\n')
        atlas.pop_back();

    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<clip frameRate=\"" + number(clip.frameRate) + "\">\n  <atlases>\n" + atlas
        + "\n  </atlases>\n  <objects>\n    <object type=\"movie clip\" name=\"" + AtlasWriter::escapeXml(clip.name) + "\">\n      <frames>\n";
    for (int f = 0; f < clip.frames; ++f) {
        // Dividing by frames - 1 makes the last frame reach t = 1: five frames give 0, 0.25, 0.5,
        // 0.75 and 1. A single frame stays at 0, which also avoids dividing by zero.
        const Pose pose = motion(clip.frames > 1 ? static_cast<double>(f) / (clip.frames - 1) : 0, clip);
        xml += "      <frame>\n";
        // The movie clip is object 0, so parts count from 1: two pictures and a sprite are 1, 2
        // and 3.
        size_t object = 1;
        for (const auto& image : clip.images)
            xml += child(object++, image, pose, clip.width / 2.0, clip.height / 2.0, clip);
        // Sprites have no size here, so their own origin, not a centre, is put on the clip's
        // origin.
        for (const auto& sprite : clip.sprites)
            xml += child(object++, sprite, pose, 0, 0, clip);
        xml += "      </frame>\n";
    }
    xml += "      </frames>\n      <scenes><scene name=\"" + AtlasWriter::escapeXml(clip.name) + "\" numFrames=\"" + std::to_string(clip.frames)
        + "\"/></scenes>\n    </object>\n";
    // These must follow the numbering used in the frames; reordering either loop alone would make
    // children point at the wrong objects.
    for (const auto& image : clip.images)
        xml += "    <object type=\"image\" name=\"" + AtlasWriter::escapeXml(image) + "\"><texture atlas=\"0\" region=\"" + AtlasWriter::escapeXml(image)
            + "\"/></object>\n";
    for (const auto& sprite : clip.sprites)
        xml += "    <object type=\"sprite\" name=\"" + AtlasWriter::escapeXml(sprite) + "\"><children/></object>\n";
    return xml + "  </objects>\n</clip>\n";
}

}

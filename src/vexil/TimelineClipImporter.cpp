/*
 * Builds a tree of display objects from a clip document in passes whose order matters: atlases,
 * one object per element, then frames, scenes and child lists, then checks over the whole graph,
 * and only then the wiring. Both texture sources lead into importDocument, which differs between
 * them only in who owns the atlases. Objects refer to each other by their index in the document,
 * and the object list, the replaced flags, the nodes and the lists in `shows` all use that same
 * index. Made holds what the import has stored so far, so that a failure in a later pass can
 * release it. Object 0 is the root and is what the caller gets back.
 */
#include "vexil/TimelineClipImporter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"
#include "vexil/ConvertedMovieClip.h"

namespace vexil {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;
using engine::textures::TextureAtlas;
using runtime::Ref;
using runtime::xml::XML;

namespace {

// Text that is no number becomes NaN. The range checks on these values are therefore written as
// !(low <= v && v <= high): comparisons with NaN are false, so NaN is refused along with values
// out of range.
double number(const XML& node, std::string_view name) { return runtime::ecma::toNumber(node.attribute(name)); }

// The result is never null, so callers dereference it without a test. `where` only serves the
// message.
Ref<XML> required(const XML& parent, std::string_view name, const std::string& where)
{
    auto node = parent.firstChild(name);
    if (!node)
        throw runtime::Error("Clip document: " + where + " has no <" + std::string(name) + "> element");
    return node;
}

// Accepts whole numbers from 0 to size - 1. With size 3, "2" gives 2, while "3", "-1" and "1.5"
// are refused.
int32_t indexAttribute(const XML& node, std::string_view name, size_t size, const std::string& where)
{
    const double v = number(node, name);
    // The range test has to come before the cast, since converting NaN or a double outside int32_t
    // is undefined behaviour. The signed cast in the message makes an empty list read "0 to -1"
    // instead of a huge number.
    if (!(v >= 0 && v < static_cast<double>(size)) || v != static_cast<int32_t>(v))
        throw runtime::Error("Clip document: " + where + " names " + std::string(name) + " \"" + node.attribute(name)
            + "\", outside 0 to " + std::to_string(static_cast<int64_t>(size) - 1));
    return static_cast<int32_t>(v);
}

// What one import made, released together when the document turns out to be bad.
struct Made {
    // In the order of the TextureAtlas elements, which is how an image's atlas index finds its
    // entry. Null where the import failed before reaching it.
    std::vector<Ref<TextureAtlas>> atlases;
    // Atlases on the caller's textures are only dropped.
    bool ownsAtlases = true;
    std::vector<Ref<DisplayObject>> objects;
    // Parallel to `objects` and resized with it, as release() reads both at one index. True marks
    // an object from the caller's ReplaceMap: the import neither reads frames or children for it
    // nor disposes it.
    std::vector<bool> replaced;

    void release()
    {
        // Objects go before atlases, because the images among them use textures cut from those
        // atlases.
        for (size_t i = 0; i < objects.size(); ++i) {
            // If the third of five objects has an unknown type, entries 2, 3 and 4 are still null
            // here.
            if (!objects[i] || replaced[i])
                continue;
            // A clip's own dispose also reaches objects its frames hold; the others go here.
            objects[i]->dispose();
        }
        if (ownsAtlases)
            for (auto& atlas : atlases)
                if (atlas)
                    atlas->dispose();
    }
};

// Makes atlas i on the texture `textureOf(i)` gives (null when there is none).
void makeAtlases(const XML& xml, const std::function<Ref<engine::textures::Texture>(size_t)>& textureOf, Made& made)
{
    auto atlases = required(xml, "atlases", "the document");
    runtime::xml::XMLList descriptions = atlases->child("TextureAtlas");
    // Sized up front and filled one by one, so when atlas 2 fails, atlases 0 and 1 are already in
    // `made` for release().
    made.atlases.resize(static_cast<size_t>(descriptions.length()));
    // The document decides how many textures are used: a missing one is an error, while surplus
    // ones are never asked for.
    for (int32_t i = 0; i < descriptions.length(); ++i) {
        Ref<engine::textures::Texture> texture = textureOf(static_cast<size_t>(i));
        if (!texture)
            throw runtime::Error("Clip document: atlas " + std::to_string(i) + " has no texture data");
        auto atlas = runtime::make<TextureAtlas>(texture, descriptions.at(i));
        atlas->qe_disposeCTFBMD = false;
        made.atlases[static_cast<size_t>(i)] = atlas;
    }
}

void placeObject(DisplayObject& object, const XML& element)
{
    // A transform wins over a position, and alpha is read independently of both. An absent element
    // leaves the object's value alone, so a replacement keeps the caller's own alpha unless the
    // placeholder gives one.
    if (auto t = element.firstChild("transform"))
        object.setTransformationMatrix(runtime::geom::Matrix(number(*t, "a"), number(*t, "b"), number(*t, "c"),
            number(*t, "d"), number(*t, "tx"), number(*t, "ty")));
    else if (auto p = element.firstChild("position")) {
        object.setX(number(*p, "x"));
        object.setY(number(*p, "y"));
    }
    if (auto a = element.firstChild("alpha"))
        object.setAlpha(runtime::ecma::toNumber(a->text()));
}

std::string describe(size_t index, const XML& element)
{
    return "object " + std::to_string(index) + " \"" + element.attribute("name") + "\"";
}

// A count read modulo 2^32 would pass a wrong number for a right one, and a negative one would
// put a scene's first frame after its last.
void checkSceneFrames(const XML& scenes, const std::string& where)
{
    for (const auto& scene : scenes.child("scene")) {
        // importSceneData narrows this same attribute with toInt32, which wraps: 4294967297 would
        // come out as 1 and 4294967295 as -1. This check must therefore run first.
        const double v = number(*scene, "numFrames");
        if (!(v >= 0 && v <= std::numeric_limits<int32_t>::max()) || v != std::floor(v))
            throw runtime::Error("Clip document: " + where + " scene \"" + scene->attribute("name")
                + "\" has numFrames \"" + scene->attribute("numFrames") + "\", not a count of frames");
    }
}

// An object that reaches itself would be shown inside itself, and copying or releasing it would
// never end. Deep nesting is refused too: showing, copying and releasing recurse once a level.
void refuseCycles(const std::vector<std::vector<size_t>>& shows, const std::vector<XML*>& nodes)
{
    // `open` means on the current path, `done` means the object and everything below it has been
    // checked. Meeting an open object again is a cycle; meeting a done one is just sharing.
    enum class Mark : uint8_t { unseen, open, done };
    std::vector<Mark> marks(shows.size(), Mark::unseen);
    // Levels from the object down to its deepest descendant, itself included. An object that shows
    // nothing has 1, and a value is final once its object is done.
    std::vector<size_t> height(shows.size(), 1);
    struct Visit {
        size_t object;
        size_t next;
    };
    // An explicit stack in place of recursion, so a very deep document reaches the nesting error
    // without exhausting the call stack.
    std::vector<Visit> path;
    // Each object is tried as a start, not just the root, so a cycle among objects the root never
    // shows is refused too.
    for (size_t start = 0; start < shows.size(); ++start) {
        if (marks[start] != Mark::unseen)
            continue;
        marks[start] = Mark::open;
        path.push_back({ start, 0 });
        while (!path.empty()) {
            Visit& top = path.back();
            if (top.next == shows[top.object].size()) {
                // Every child is done by now, so their heights are final. In a chain where 0 shows
                // 1 and 1 shows 2, the heights come out as 1 for object 2, 2 for object 1 and 3
                // for object 0. With a limit of 100, a chain of 101 objects is refused.
                marks[top.object] = Mark::done;
                for (size_t child : shows[top.object])
                    height[top.object] = std::max(height[top.object], height[child] + 1);
                if (height[top.object] > TimelineClipImporter::MAX_NESTING)
                    throw runtime::Error("Clip document: " + describe(top.object, *nodes[top.object])
                        + " nests objects more than " + std::to_string(TimelineClipImporter::MAX_NESTING) + " deep");
                path.pop_back();
                continue;
            }
            // `next` is advanced before the push below, because push_back may reallocate `path`
            // and leave `top` dangling. When the child is finished, the parent resumes at its
            // following entry.
            const size_t child = shows[top.object][top.next++];
            // An open child is on `path`, so the search finds it and the message lists the loop
            // from there. If 0 shows 2 and 2 shows 0, it reads object 0 -> object 2 -> object 0.
            if (marks[child] == Mark::open) {
                std::string through;
                for (auto it = std::find_if(path.begin(), path.end(), [&](const Visit& v) { return v.object == child; });
                     it != path.end(); ++it)
                    through += describe(it->object, *nodes[it->object]) + " -> ";
                throw runtime::Error("Clip document: " + describe(child, *nodes[child]) + " shows itself: " + through
                    + describe(child, *nodes[child]));
            }
            if (marks[child] == Mark::unseen) {
                marks[child] = Mark::open;
                path.push_back({ child, 0 });
            }
        }
    }
}

// The objects the outermost clip shows, through any number of frames and sprites.
std::vector<bool> reachable(const std::vector<std::vector<size_t>>& shows)
{
    std::vector<bool> seen(shows.size(), false);
    // Needs at least one object, which importDocument ensures by refusing an empty <objects>.
    std::vector<size_t> next { 0 };
    seen[0] = true;
    while (!next.empty()) {
        const size_t object = next.back();
        next.pop_back();
        for (size_t child : shows[object])
            if (!seen[child]) {
                // Marked when queued, not when taken off, so an object listed in many frames
                // enters the queue once.
                seen[child] = true;
                next.push_back(child);
            }
    }
    return seen;
}

// A nested clip runs on the juggler of every clip whose frames show it: shown by two it would
// play twice as fast, and clips sharing clips level after level would run twice as often with
// every level.
void refuseSharedClips(const std::vector<std::vector<size_t>>& shows, const std::vector<bool>& shown, const Made& made,
    const std::vector<XML*>& nodes)
{
    // The clip whose frames show each object. shows.size() is no valid index and stands for "none
    // yet".
    std::vector<size_t> holder(shows.size(), shows.size());
    for (size_t i = 0; i < shows.size(); ++i) {
        // Holders that are never shown are skipped, since they are never wired. Sprites are
        // skipped as holders too: only the frames of clips count here.
        if (!shown[i] || !dynamic_cast<ConvertedMovieClip*>(made.objects[i].get()))
            continue;
        for (size_t child : shows[i]) {
            // `shows` has one entry per frame, so a clip seen in ten frames of one holder appears
            // ten times. The repeats match the recorded holder and pass; a second holder does not.
            if (!dynamic_cast<ConvertedMovieClip*>(made.objects[child].get()) || holder[child] == i)
                continue;
            if (holder[child] != shows.size())
                throw runtime::Error("Clip document: " + describe(child, *nodes[child]) + " is shown by the frames of both "
                    + describe(holder[child], *nodes[holder[child]]) + " and " + describe(i, *nodes[i])
                    + "; a nested clip plays in one clip");
            holder[child] = i;
        }
    }
}
}

Ref<ConvertedMovieClip> TimelineClipImporter::importFromXMLReplace(const XML& xml,
    const std::vector<Ref<runtime::utils::ByteArray>>& atlasData, bool, const ReplaceMap& replaceObj,
    const ScaleList& scaleObjects, int32_t direction, const NameList& flipNames, int32_t flipDirection)
{
    // Null for a missing entry leads to the "no texture data" error in makeAtlases. Capturing by
    // reference is fine because the function is used only during the importDocument call below.
    auto textureOf = [&atlasData](size_t i) -> Ref<engine::textures::Texture> {
        if (i >= atlasData.size() || !atlasData[i])
            return nullptr;
        // The texture code receives only the bytes, so the atlas number is added to its message
        // here.
        try {
            return engine::textures::Texture::fromCtfData(atlasData[i], 1, false, nullptr);
        } catch (const std::exception& e) {
            throw runtime::Error("Clip document: atlas " + std::to_string(i) + " texture: " + e.what());
        }
    };
    return importDocument(xml, textureOf, true, replaceObj, scaleObjects, direction, flipNames, flipDirection);
}

Ref<ConvertedMovieClip> TimelineClipImporter::importFromXMLShared(const XML& xml, const TextureList& textures,
    const ReplaceMap& replaceObj, const ScaleList& scaleObjects, int32_t direction, const NameList& flipNames,
    int32_t flipDirection)
{
    auto textureOf = [&textures](size_t i) { return i < textures.size() ? textures[i] : nullptr; };
    return importDocument(xml, textureOf, false, replaceObj, scaleObjects, direction, flipNames, flipDirection);
}

Ref<ConvertedMovieClip> TimelineClipImporter::importDocument(const XML& xml,
    const std::function<Ref<engine::textures::Texture>(size_t)>& textureOf, bool ownsTextures, const ReplaceMap& replaceObj,
    const ScaleList& scaleObjects, int32_t direction, const NameList& flipNames, int32_t flipDirection)
{
    Made made;
    made.ownsAtlases = ownsTextures;
    try {
        // Atlases come first because createImage looks up its region in them.
        makeAtlases(xml, textureOf, made);
        const double frameRate = number(xml, "frameRate");
        if (!(frameRate >= 0 && frameRate <= MAX_FRAME_RATE))
            throw runtime::Error("Clip document: frame rate \"" + xml.attribute("frameRate") + "\" is outside 0 to "
                + runtime::ecma::numberToString(MAX_FRAME_RATE));
        auto objectsNode = required(xml, "objects", "the document");
        runtime::xml::XMLList elements = objectsNode->child("object");
        if (elements.empty())
            throw runtime::Error("Clip document: <objects> holds no object");
        const size_t count = static_cast<size_t>(elements.length());
        // Both lists get their full size before the loop, so release() can walk them after a
        // failure at any index.
        made.objects.resize(count);
        made.replaced.resize(count, false);
        // Plain pointers, valid while `elements` holds the nodes, which is until the end of the
        // try block.
        std::vector<XML*> nodes(count);

        for (size_t i = 0; i < count; ++i) {
            const XML& element = *elements.at(static_cast<int32_t>(i));
            nodes[i] = elements.at(static_cast<int32_t>(i)).get();
            const std::string type = element.attribute("type");
            const std::string name = element.attribute("name");
            Ref<DisplayObject> object;
            if (type == "movie clip") {
                object = runtime::make<ConvertedMovieClip>();
            } else if (type == "sprite") {
                // Only sprites can be replaced, matched by name. A null entry in the map counts as
                // no replacement and gives an ordinary empty sprite.
                auto replacement = replaceObj.find(name);
                if (replacement != replaceObj.end() && replacement->second) {
                    object = replacement->second;
                    made.replaced[i] = true;
                } else {
                    object = runtime::make<Sprite>();
                }
            } else if (type == "image") {
                object = createImage(element, made.atlases);
            } else {
                throw runtime::Error("Unhandled object type: " + type);
            }
            // The static cast of object 0 to a clip at the end relies on this check.
            if (i == 0 && !dynamic_cast<ConvertedMovieClip*>(object.get()))
                throw runtime::Error("Clip document: the first object \"" + name + "\" is not a movie clip");
            made.objects[i] = object;
            object->setName(name);
            placeObject(*object, element);
        }

        // Everything is read and checked before anything is put on a display list, so a refused
        // document never half-builds a cycle.
        std::vector<std::vector<size_t>> shows(count);
        // A separate pass, because frames and children may name objects that come later in the
        // document: object 0 may show object 5, which must exist by then.
        for (size_t i = 0; i < count; ++i) {
            const XML& element = *nodes[i];
            const std::string where = describe(i, element);
            // A replacement may itself be a clip; it keeps its own frames and scenes, and its list
            // in `shows` stays empty.
            if (auto* clip = made.replaced[i] ? nullptr : dynamic_cast<ConvertedMovieClip*>(made.objects[i].get())) {
                clip->frameRate = frameRate;
                // FrameData names the frame and child in its errors but not the clip, so the clip
                // is put in front.
                try {
                    clip->setFrameData(FrameData::importFromXML(*required(element, "frames", where), made.objects,
                        scaleObjects, direction, flipNames, flipDirection));
                } catch (const runtime::Error& e) {
                    throw runtime::Error(where + ": " + e.message());
                }
                auto scenesNode = required(element, "scenes", where);
                checkSceneFrames(*scenesNode, where);
                clip->setSceneData(importSceneData(*scenesNode));
                // Summed in 64 bits, since two scenes of 2147483647 frames already exceed int32_t.
                int64_t sceneFrames = 0;
                for (const auto& scene : clip->scenes())
                    sceneFrames += scene.numFrames;
                const uint32_t frames = clip->frameData()->totalFrames();
                // Scenes must divide up the clip's frames exactly: 10 frames with scenes of 4 and
                // 6 pass, with scenes of 4 and 5 they do not.
                if (frames == 0 || sceneFrames != static_cast<int64_t>(frames))
                    throw runtime::Error("Clip document: " + where + " has " + std::to_string(frames)
                        + " frames and scenes of " + std::to_string(sceneFrames));
                // The indexes were checked against the object list by FrameData::importFromXML, so
                // they can be used directly.
                for (const auto& frame : clip->frameData()->frames())
                    for (const auto& record : frame)
                        shows[i].push_back(static_cast<size_t>(record.objectIndex));
            } else if (!made.replaced[i] && element.attribute("type") == "sprite") {
                // A sprite without <children> is simply empty, unlike a clip, which must have
                // frames and scenes.
                if (auto children = element.firstChild("children"))
                    for (const auto& child : children->child("child"))
                        shows[i].push_back(static_cast<size_t>(indexAttribute(*child, "object", count, where + " child")));
            }
        }
        refuseCycles(shows, nodes);

        // An object the root never shows would never be released with it. It is released now on
        // its own, never wired: a holder that nothing shows would otherwise take a shown object
        // off its clip's display list, and release it with itself while that clip still shows it.
        const std::vector<bool> shown = reachable(shows);
        refuseSharedClips(shows, shown, made, nodes);
        for (size_t i = 0; i < count; ++i) {
            if (!shown[i])
                continue;
            // Sprite children are added in document order, which `shows` has kept.
            if (auto* clip = made.replaced[i] ? nullptr : dynamic_cast<ConvertedMovieClip*>(made.objects[i].get()))
                clip->initFrame();
            else if (!made.replaced[i] && nodes[i]->attribute("type") == "sprite")
                for (size_t child : shows[i])
                    static_cast<Sprite*>(made.objects[i].get())->addChild(made.objects[child]);
        }
        for (size_t i = 0; i < count; ++i) {
            if (shown[i] || made.replaced[i])
                continue;
            // Disposing a clip also disposes the objects its frames hold, and some of those may be
            // shown elsewhere. Dropping the frames first limits the dispose to the clip itself.
            // Unshown sprites need no such step, as they were never given children.
            if (auto* clip = dynamic_cast<ConvertedMovieClip*>(made.objects[i].get()))
                clip->setFrameData(nullptr);
            made.objects[i]->dispose();
        }
        auto root = std::static_pointer_cast<ConvertedMovieClip>(made.objects[0]);
        // Done last, so until the import has succeeded the atlases are released through `made`
        // alone.
        root->setTextureAtlases(made.atlases, ownsTextures);
        return root;
    } catch (const std::exception& e) {
        made.release();
        // A runtime::Error goes on with its message unchanged; other standard exceptions are
        // wrapped in one, so callers have a single type to catch.
        if (const auto* error = dynamic_cast<const runtime::Error*>(&e))
            throw *error;
        throw runtime::Error(std::string("Clip document: ") + e.what());
    }
}

Ref<ConvertedMovieClip> TimelineClipImporter::importFromXML(const XML& xml,
    const std::vector<Ref<runtime::utils::ByteArray>>& atlasData, bool flag)
{
    return importFromXMLReplace(xml, atlasData, flag);
}

Ref<Image> TimelineClipImporter::createImage(const XML& object, const std::vector<Ref<TextureAtlas>>& atlases)
{
    const std::string where = "image \"" + object.attribute("name") + "\"";
    auto textureNode = required(object, "texture", where);
    const int32_t atlasIndex = indexAttribute(*textureNode, "atlas", atlases.size(), where);
    const std::string region = textureNode->attribute("region");
    TextureAtlas& atlas = *atlases[static_cast<size_t>(atlasIndex)];
    // Looked up first so that an unknown region gets an error naming the image and atlas before
    // its texture is requested.
    const runtime::geom::Rectangle* area = atlas.getRegion(region);
    if (!area)
        throw runtime::Error("Clip document: " + where + " names region \"" + region + "\", which atlas "
            + std::to_string(atlasIndex) + " does not hold");
    auto texture = atlas.getTexture(region);
    const double w = texture->width();
    const double h = texture->height();
    // The border takes one point from each side, so 3 is the smallest size that leaves a point of
    // picture. A 34 by 20 region gives a 32 by 18 window starting at (1, 1).
    if (!(w >= 3 && h >= 3))
        throw runtime::Error("Clip document: " + where + " region \"" + region + "\" is under 3 points with its border");
    // A window one point inside the region: the same pixels as the region's texture sampled
    // from (1/w, 1/h) to ((w-1)/w, (h-1)/h), at the border-less size.
    runtime::geom::Rectangle inner(PADDING, PADDING, w - 2 * PADDING, h - 2 * PADDING);
    return runtime::make<Image>(engine::textures::Texture::fromTexture(texture, &inner));
}

std::vector<runtime::display::Scene> TimelineClipImporter::importSceneData(const XML& scenes)
{
    std::vector<runtime::display::Scene> result;
    for (const auto& node : scenes.child("scene")) {
        runtime::display::Scene scene;
        scene.name = node->attribute("name");
        for (const auto& label : node->child("label"))
            scene.labels.push_back({ label->attribute("name"), runtime::ecma::toInt32(number(*label, "frame")) });
        // Nothing is refused here; importDocument runs checkSceneFrames on the same element
        // beforehand.
        scene.numFrames = runtime::ecma::toInt32(number(*node, "numFrames"));
        result.push_back(std::move(scene));
    }
    return result;
}

}

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/display/Scene.h"
#include "vexil/FrameData.h"

namespace engine::display {
class DisplayObject;
class Image;
}

namespace engine::textures {
class Texture;
class TextureAtlas;
}

namespace runtime::utils {
class ByteArray;
}

namespace runtime::xml {
class XML;
}

namespace vexil {

class ConvertedMovieClip;

// Placeholder name -> the caller's display object shown in place of that sprite.
using ReplaceMap = std::map<std::string, runtime::Ref<engine::display::DisplayObject>>;

// Turns a clip document and the compressed textures of its atlases into a playable clip on
// frame 1. A document that breaks the format, or whose objects show themselves, fails with a
// runtime::Error naming what is wrong, after releasing every texture and object the import had made.
class TimelineClipImporter {
public:
    // The border every atlas region carries around its picture.
    static constexpr int32_t PADDING = 1;
    // Documents are refused beyond these: a frame a millisecond, and objects inside objects this deep.
    static constexpr double MAX_FRAME_RATE = 1000;
    static constexpr size_t MAX_NESTING = 100;

    // `flag` is accepted for the callers' sake and changes nothing.
    static runtime::Ref<ConvertedMovieClip> importFromXMLReplace(const runtime::xml::XML& xml,
        const std::vector<runtime::Ref<runtime::utils::ByteArray>>& atlasData, bool flag = true,
        const ReplaceMap& replaceObj = {}, const ScaleList& scaleObjects = {}, int32_t direction = 1,
        const NameList& flipNames = {}, int32_t flipDirection = 2);
    // The same import on textures the caller made and keeps: the clip shares them and never
    // releases them, so clips of one document need one upload between them.
    using TextureList = std::vector<runtime::Ref<engine::textures::Texture>>;
    static runtime::Ref<ConvertedMovieClip> importFromXMLShared(const runtime::xml::XML& xml, const TextureList& textures,
        const ReplaceMap& replaceObj = {}, const ScaleList& scaleObjects = {}, int32_t direction = 1,
        const NameList& flipNames = {}, int32_t flipDirection = 2);
    static runtime::Ref<ConvertedMovieClip> importFromXML(const runtime::xml::XML& xml,
        const std::vector<runtime::Ref<runtime::utils::ByteArray>>& atlasData, bool flag = true);

    static runtime::Ref<engine::display::Image> createImage(const runtime::xml::XML& object,
        const std::vector<runtime::Ref<engine::textures::TextureAtlas>>& atlases);
    static std::vector<runtime::display::Scene> importSceneData(const runtime::xml::XML& scenes);

private:
    static runtime::Ref<ConvertedMovieClip> importDocument(const runtime::xml::XML& xml,
        const std::function<runtime::Ref<engine::textures::Texture>(size_t)>& textureOf, bool ownsTextures,
        const ReplaceMap& replaceObj, const ScaleList& scaleObjects, int32_t direction, const NameList& flipNames,
        int32_t flipDirection);
};

}

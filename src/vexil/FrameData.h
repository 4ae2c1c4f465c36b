#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Object.h"
#include "runtime/geom/Matrix.h"

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
}

namespace runtime::xml {
class XML;
}

namespace vexil {

class ConvertedMovieClip;

// What a scale entry does to a named element in every frame. Zero stands for "not given":
// a zero scale counts as 1 and a zero offset changes nothing, so the two read alike.
struct ScaleValue {
    double scaleX = 0;
    double scaleY = 0;
    double x = 0;
    double y = 0;
};

struct ScaleEntry {
    std::string name;
    ScaleValue value;
};

using ScaleList = std::vector<ScaleEntry>;
using NameList = std::vector<std::string>;

// The frame model of a converted clip: per frame the objects shown, bottom-most first, with
// their matrix and alpha. One display object serves every frame that shows it.
class FrameData : public runtime::Object {
public:
    struct ObjectFrameData {
        std::string name;
        runtime::geom::Matrix transformationMatrix;
        double alpha = 1;
        runtime::Ref<engine::display::DisplayObject> engineObject;
        // The document's object index, kept for writing the frames back.
        int32_t objectIndex = -1;
    };
    using Frame = std::vector<ObjectFrameData>;

    explicit FrameData(int32_t frameCount);
    ~FrameData() override;

    std::string className() const override { return "vexil::FrameData"; }

    // Reads a frames element against the document's object list. Throws runtime::Error naming
    // the frame and child for an object index outside the list or an object never made.
    static runtime::Ref<FrameData> importFromXML(const runtime::xml::XML& frames,
        const std::vector<runtime::Ref<engine::display::DisplayObject>>& objects, const ScaleList& scaleObjects = {},
        int32_t direction = 1, const NameList& flipNames = {}, int32_t flipDirection = 2);

    uint32_t totalFrames() const { return static_cast<uint32_t>(_frameList.size()); }
    const std::vector<Frame>& frames() const { return _frameList; }

    void initFrame(ConvertedMovieClip& clip);
    void changeFrame(ConvertedMovieClip& clip, int32_t fromFrame, int32_t toFrame);

    // The frames element as importFromXML reads it.
    runtime::Ref<runtime::xml::XML> exportToXML() const;
    // Source object -> its copy over one whole copy, so an object that frames, clips or sprites
    // share is copied once: copying what clips share level after level would otherwise double
    // the objects with every level.
    using CopyMap = std::unordered_map<const engine::display::DisplayObject*, runtime::Ref<engine::display::DisplayObject>>;

    // A copy with display objects of its own; an object shared within the source stays shared.
    runtime::Ref<FrameData> clone();
    runtime::Ref<FrameData> clone(CopyMap& copies);
    static runtime::Ref<engine::display::Image> cloneImage(engine::display::Image& image);
    static runtime::Ref<engine::display::Sprite> cloneSprite(engine::display::Sprite& sprite);
    static runtime::Ref<engine::display::Sprite> cloneSprite(engine::display::Sprite& sprite, CopyMap& copies);
    static runtime::Ref<engine::display::DisplayObject> cloneObject(engine::display::DisplayObject& object, CopyMap& copies);

    // Disposes each distinct display object once.
    void dispose();

private:
    std::vector<Frame> _frameList;
};

}

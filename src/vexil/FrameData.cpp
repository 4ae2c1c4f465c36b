/*
 * Holds a timeline as a list of frames, each a back-to-front list of records that place a display
 * object. Import resolves object numbers into shared references, so one object serves all the
 * frames that name it. initFrame and changeFrame apply the records to a clip, moving an object
 * that stays and adding or removing those that come and go. Copying and disposal keep to that
 * sharing: an object is copied once per copy map and disposed once.
 */
#include "vexil/FrameData.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/textures/Texture.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/xml/XML.h"
#include "vexil/ConvertedMovieClip.h"
#include "engine/animation/Juggler.h"

namespace vexil {

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Sprite;
using runtime::Ref;
using runtime::geom::Matrix;

namespace {

double numberAttribute(const runtime::xml::XML& node, std::string_view name)
{
    return runtime::ecma::toNumber(node.attribute(name));
}

// A "transform" node wins over a "position" node, which gives only a translation; with neither,
// the default matrix is used.
Matrix readMatrix(const runtime::xml::XML& child)
{
    if (auto t = child.firstChild("transform"))
        return Matrix(numberAttribute(*t, "a"), numberAttribute(*t, "b"), numberAttribute(*t, "c"),
            numberAttribute(*t, "d"), numberAttribute(*t, "tx"), numberAttribute(*t, "ty"));
    if (auto p = child.firstChild("position"))
        return Matrix(1, 0, 0, 1, numberAttribute(*p, "x"), numberAttribute(*p, "y"));
    return Matrix();
}

const ScaleEntry* findScale(const ScaleList& entries, const std::string& name)
{
    for (const ScaleEntry& e : entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

// Zero and NaN both count as not given, so a scale of 0 becomes 1 and does not make the object
// vanish.
double orDefault(double v, double fallback) { return (v == 0 || v != v) ? fallback : v; }

bool isIdentity(const Matrix& m) { return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0; }

engine::animation::IAnimatable* animatable(DisplayObject* object)
{
    return dynamic_cast<engine::animation::IAnimatable*>(object);
}

// Objects are matched by identity, not by name or index.
int32_t indexIn(const FrameData::Frame& frame, const DisplayObject* object)
{
    for (size_t i = 0; i < frame.size(); ++i)
        if (frame[i].engineObject.get() == object)
            return static_cast<int32_t>(i);
    return -1;
}

}

// A negative count gives an empty list.
FrameData::FrameData(int32_t frameCount) : _frameList(static_cast<size_t>(std::max(frameCount, 0))) { }

FrameData::~FrameData() = default;

Ref<FrameData> FrameData::importFromXML(const runtime::xml::XML& frames, const std::vector<Ref<DisplayObject>>& objects,
    const ScaleList& scaleObjects, int32_t direction, const NameList& flipNames, int32_t flipDirection)
{
    runtime::xml::XMLList frameNodes = frames.child("frame");
    auto data = runtime::make<FrameData>(frameNodes.length());
    // Mirroring needs both a list of names and the matching direction; each object must then be
    // named in the list as well.
    const bool mirror = !flipNames.empty() && direction == flipDirection;
    for (int32_t i = 0; i < frameNodes.length(); ++i) {
        runtime::xml::XMLList children = frameNodes.at(i)->child("child");
        Frame& frame = data->_frameList[static_cast<size_t>(i)];
        frame.resize(static_cast<size_t>(children.length()));
        for (int32_t j = 0; j < children.length(); ++j) {
            const runtime::xml::XML& child = *children.at(j);
            ObjectFrameData& record = frame[static_cast<size_t>(j)];
            record.name = child.attribute("name");

            bool scaled = false;
            Matrix s;
            double ox = 0, oy = 0;
            if (const ScaleEntry* entry = findScale(scaleObjects, record.name)) {
                scaled = true;
                s.scale(orDefault(entry->value.scaleX, 1), orDefault(entry->value.scaleY, 1));
                ox = orDefault(entry->value.x, 0);
                oy = orDefault(entry->value.y, 0);
            }
            if (mirror && std::find(flipNames.begin(), flipNames.end(), record.name) != flipNames.end()) {
                scaled = true;
                Matrix flip;
                flip.scale(-1, 1);
                // The flip joins any scale already found: a horizontal scale of 2 becomes -2.
                s.concat(flip);
            }
            Matrix m = readMatrix(child);
            if (scaled) {
                // With scaleX 2, x 5 and a flip, a child read with a = 1.5 and tx = 10 ends with a
                // = -3 and tx = 15.
                m.a *= s.a;
                m.d *= s.d;
                m.tx = ox + m.tx;
                m.ty = oy + m.ty;
            }
            record.transformationMatrix = m;
            auto alpha = child.firstChild("alpha");
            record.alpha = alpha ? runtime::ecma::toNumber(alpha->text()) : 1.0;

            const double index = numberAttribute(child, "object");
            // Written as a negated range test so that NaN fails it too. The second test turns away
            // fractions: 2.5 cast to an integer is 2, which is not equal. In the message the frame
            // counts from 1 and the child from 0.
            if (!(index >= 0 && index < static_cast<double>(objects.size())) || index != static_cast<int32_t>(index))
                throw runtime::Error("Clip frame " + std::to_string(i + 1) + " child " + std::to_string(j)
                    + ": object index " + child.attribute("object") + " is outside the object list");
            record.objectIndex = static_cast<int32_t>(index);
            record.engineObject = objects[static_cast<size_t>(index)];
            // Refusing empty slots here lets initFrame, changeFrame and clone use the object
            // without a null test.
            if (!record.engineObject)
                throw runtime::Error("Clip frame " + std::to_string(i + 1) + " child " + std::to_string(j)
                    + ": object " + std::to_string(record.objectIndex) + " was never made");
        }
    }
    return data;
}

void FrameData::initFrame(ConvertedMovieClip& clip)
{
    if (_frameList.empty())
        return;
    const Frame& frame = _frameList.front();
    for (size_t i = 0; i < frame.size(); ++i) {
        const ObjectFrameData& record = frame[i];
        DisplayObject* object = record.engineObject.get();
        object->setTransformationMatrix(record.transformationMatrix);
        object->setAlpha(record.alpha);
        // An animated child, such as a nested clip, runs on the clip's own juggler, so it advances
        // only when the clip does.
        if (animatable(object) && clip.juggler())
            clip.juggler()->add(std::dynamic_pointer_cast<engine::animation::IAnimatable>(record.engineObject));
        // The cap keeps the index within the list: at i = 3 with only one child present, the
        // object goes in at 1.
        clip.addChildAt(record.engineObject, std::min(static_cast<int32_t>(i), clip.numChildren()));
    }
}

// Works in two passes. From [A, B, C] to [B, D] the first removes A and C and leaves [B]; the
// second finds B in place at 0 and adds D at 1. Removing first keeps departing children from
// shifting the places the second pass sets.
void FrameData::changeFrame(ConvertedMovieClip& clip, int32_t fromFrame, int32_t toFrame)
{
    // Frame numbers start at 1 and the list at 0. at() throws for a frame outside the list, as for
    // the -1 a clip holds before its initFrame.
    const Frame& oldFrame = _frameList.at(static_cast<size_t>(fromFrame - 1));
    const Frame& newFrame = _frameList.at(static_cast<size_t>(toFrame - 1));
    // Frames hold a few dozen objects at most: a linear search costs less than building maps.
    for (const ObjectFrameData& record : oldFrame) {
        DisplayObject* object = record.engineObject.get();
        // An object in both frames stays on the display list and the juggler, so a nested clip
        // plays on without a restart.
        if (indexIn(newFrame, object) >= 0)
            continue;
        // The object may have been moved to another parent meanwhile; then it is left there. It is
        // removed without being disposed, because other frames may show it again.
        if (object->parent() == &clip)
            clip.removeChild(object, false);
        if (auto* a = animatable(object); a && clip.juggler())
            clip.juggler()->remove(a);
    }
    // Places are settled from the back of the display list upwards. From [A, B] to [B, A], k = 0
    // moves B to 0, and k = 1 then finds A already at 1.
    for (size_t k = 0; k < newFrame.size(); ++k) {
        const ObjectFrameData& record = newFrame[k];
        DisplayObject* object = record.engineObject.get();
        object->setTransformationMatrix(record.transformationMatrix);
        object->setAlpha(record.alpha);
        const int32_t at = std::min(static_cast<int32_t>(k), clip.numChildren());
        // The parent test brings back an object that was in the old frame but has since been taken
        // off the clip.
        if (indexIn(oldFrame, object) < 0 || object->parent() != &clip) {
            if (animatable(object) && clip.juggler())
                clip.juggler()->add(std::dynamic_pointer_cast<engine::animation::IAnimatable>(record.engineObject));
            clip.addChildAt(record.engineObject, at);
        } else if (clip.getChildIndex(object) != at) {
            clip.setChildIndex(object, at);
        }
    }
}

// Writes objects by number only, so reading the result back needs the same object list. The
// matrices already include the scale and flip applied on import; importing with the same scale and
// flip lists would apply them twice.
Ref<runtime::xml::XML> FrameData::exportToXML() const
{
    std::string text = "<frames>";
    for (const Frame& frame : _frameList) {
        text += "<frame>";
        for (const ObjectFrameData& record : frame) {
            text += "<child object=\"" + std::to_string(record.objectIndex) + "\" name=\"";
            // The name goes into a quoted attribute, so a quote or & in it would break the markup
            // that is parsed at the end.
            for (char c : record.name) {
                switch (c) {
                case '&': text += "&amp;"; break;
                case '<': text += "&lt;"; break;
                case '>': text += "&gt;"; break;
                case '"': text += "&quot;"; break;
                default: text += c;
                }
            }
            text += "\">";
            // Full alpha and the identity matrix are left out, because import fills them in when
            // the nodes are missing.
            if (record.alpha != 1)
                text += "<alpha>" + runtime::ecma::numberToString(record.alpha) + "</alpha>";
            const Matrix& m = record.transformationMatrix;
            if (!isIdentity(m)) {
                text += "<transform a=\"" + runtime::ecma::numberToString(m.a) + "\" b=\"" + runtime::ecma::numberToString(m.b)
                    + "\" c=\"" + runtime::ecma::numberToString(m.c) + "\" d=\"" + runtime::ecma::numberToString(m.d)
                    + "\" tx=\"" + runtime::ecma::numberToString(m.tx) + "\" ty=\"" + runtime::ecma::numberToString(m.ty) + "\"/>";
            }
            text += "</child>";
        }
        text += "</frame>";
    }
    text += "</frames>";
    return runtime::xml::XML::parse(text);
}

Ref<DisplayObject> FrameData::cloneObject(DisplayObject& object, CopyMap& copies)
{
    // An object met before gives back its earlier copy, so frames that share an object in the
    // source share one in the copy.
    if (auto done = copies.find(&object); done != copies.end())
        return done->second;
    Ref<DisplayObject> copy;
    // The clip test must come before the Sprite test: a clip is a Sprite as well and would
    // otherwise be copied without its frames.
    if (auto* clip = dynamic_cast<ConvertedMovieClip*>(&object))
        copy = clip->clone(copies);
    else if (auto* sprite = dynamic_cast<Sprite*>(&object))
        copy = cloneSprite(*sprite, copies);
    else if (auto* image = dynamic_cast<Image*>(&object))
        copy = cloneImage(*image);
    else
        throw runtime::Error("A clip holds only images, sprites and clips");
    copies.emplace(&object, copy);
    return copy;
}

Ref<FrameData> FrameData::clone()
{
    CopyMap copies;
    return clone(copies);
}

// With a fresh copy per record, changeFrame would find no object in both frames and would remove
// and add every child at each step, so all records go through one map.
Ref<FrameData> FrameData::clone(CopyMap& copies)
{
    auto copy = runtime::make<FrameData>(static_cast<int32_t>(_frameList.size()));
    for (size_t f = 0; f < _frameList.size(); ++f) {
        const Frame& source = _frameList[f];
        Frame& target = copy->_frameList[f];
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            ObjectFrameData& record = target[i];
            record.name = source[i].name;
            record.transformationMatrix = source[i].transformationMatrix;
            record.alpha = source[i].alpha;
            record.objectIndex = source[i].objectIndex;
            record.engineObject = cloneObject(*source[i].engineObject, copies);
        }
    }
    return copy;
}

// The copy uses the same texture. The coordinates of the four corners are copied one by one, so an
// image with altered ones looks the same.
Ref<Image> FrameData::cloneImage(Image& image)
{
    auto copy = runtime::make<Image>(image.texture());
    for (int32_t corner = 0; corner < 4; ++corner)
        copy->setTexCoords(corner, image.getTexCoords(corner));
    copy->setName(image.name());
    copy->setTransformationMatrix(image.transformationMatrix());
    copy->setAlpha(image.alpha());
    copy->setBlendMode(image.blendMode());
    copy->setSmoothing(image.smoothing());
    return copy;
}

Ref<Sprite> FrameData::cloneSprite(Sprite& sprite)
{
    CopyMap copies;
    return cloneSprite(sprite, copies);
}

Ref<Sprite> FrameData::cloneSprite(Sprite& sprite, CopyMap& copies)
{
    auto copy = runtime::make<Sprite>();
    copy->setName(sprite.name());
    copy->setTransformationMatrix(sprite.transformationMatrix());
    copy->setAlpha(sprite.alpha());
    copy->setBlendMode(sprite.blendMode());
    // Children are added in display order, and through the shared map, so one already copied
    // elsewhere in this copy is reused.
    for (int32_t i = 0; i < sprite.numChildren(); ++i)
        copy->addChild(cloneObject(*sprite.getChildAt(i), copies));
    return copy;
}

void FrameData::dispose()
{
    // Records share their objects: dispose each once, whether or not it is on a display list.
    std::vector<DisplayObject*> done;
    for (Frame& frame : _frameList) {
        for (ObjectFrameData& record : frame) {
            // The pointers in `done` are only compared, not followed, so it does not matter if an
            // object is freed once its last record lets go.
            if (record.engineObject && std::find(done.begin(), done.end(), record.engineObject.get()) == done.end()) {
                done.push_back(record.engineObject.get());
                record.engineObject->dispose();
            }
            record.engineObject = nullptr;
        }
    }
    // With no frames left, a later initFrame returns at once and changeFrame throws from at().
    _frameList.clear();
}

}

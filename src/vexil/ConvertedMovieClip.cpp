/*
 * Plays a timeline of frames numbered from 1 across all scenes. advanceTime and the navigation
 * methods work out a global frame, changeFrame has the FrameData swap the children, and
 * updateSceneInfo then derives the scene, its frame range and the labels, which later steps and
 * look-ups rely on. Frame data and scenes must be set before initFrame, and initFrame must run
 * before any frame change. After dispose the juggler is null, which is how the clip knows it is
 * disposed.
 */
#include "vexil/ConvertedMovieClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animation/Juggler.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "vexil/FrameData.h"

namespace vexil {

using runtime::Ref;

ConvertedMovieClip::ConvertedMovieClip() : _juggler(runtime::make<engine::animation::Juggler>()) { }

ConvertedMovieClip::~ConvertedMovieClip() = default;

Ref<ConvertedMovieClip> ConvertedMovieClip::clone()
{
    FrameData::CopyMap copies;
    return clone(copies);
}

// The copy starts on frame 1, playing, and takes over neither the loop flag, the frame callback
// nor the play position. It lists the same atlases but does not own them, so disposing it leaves
// the source's textures alone.
Ref<ConvertedMovieClip> ConvertedMovieClip::clone(FrameData::CopyMap& copies)
{
    auto copy = runtime::make<ConvertedMovieClip>();
    copy->setName(name());
    copy->setTransformationMatrix(transformationMatrix());
    copy->setAlpha(alpha());
    copy->setBlendMode(blendMode());
    copy->frameRate = frameRate;
    copy->textureAtlases = textureAtlases;
    copy->_ownsAtlases = false;
    copy->_scenes = _scenes;
    if (_frameData)
        copy->_frameData = _frameData->clone(copies);
    copy->initFrame();
    return copy;
}

void ConvertedMovieClip::advanceTime(double time)
{
    // An owner may dispose the clip from its frame callback or "complete" listener.
    auto self = selfRef();
    const double duration = 1.0 / frameRate;
    // An infinite rate would make the duration 0, and a time that is not a number would freeze
    // the clip for good: neither steps.
    if (_isPlaying && frameRate > 0 && duration > 0 && std::isfinite(_frameTime + time)) {
        int32_t frame = _globalFrame;
        _frameTime += time;
        bool completed = false;
        // Past one lap of the scene the steps repeat: take them in one go, so no rate or time makes
        // one call step more than a lap.
        const int64_t lap = static_cast<int64_t>(_lastSceneFrame) - _firstSceneFrame + 1;
        const double steps = std::floor(_frameTime / duration);
        // In a looping scene of frames 5 to 8 a lap is 4 steps. From frame 6 with 9 steps due, the
        // offset is (1 + 9) mod 4 = 2, which gives frame 7, just as nine single steps would. The
        // time left is below one duration, so the loop below does not step again.
        if (steps > static_cast<double>(lap)) {
            _frameTime = std::fmod(_frameTime, duration);
            if (lap >= 1 && frame >= _firstSceneFrame && frame <= _lastSceneFrame) {
                if (_loop) {
                    frame = _firstSceneFrame
                        + static_cast<int32_t>(std::fmod(static_cast<double>(frame - _firstSceneFrame) + steps, static_cast<double>(lap)));
                } else {
                    frame = _lastSceneFrame;
                    completed = true;
                }
            }
        }
        while (_frameTime >= duration) {
            ++frame;
            // Completion means a step past the end, not arrival at the last frame: in a scene of 4
            // frames without looping, one step from frame 3 shows frame 4, and a second one due in
            // the same call sets `completed`.
            if (frame > _lastSceneFrame) {
                if (_loop) {
                    frame = _firstSceneFrame;
                } else {
                    frame = _lastSceneFrame;
                    completed = true;
                }
            }
            _frameTime -= duration;
        }
        // Only the final frame is applied. Frames stepped over in this call are not drawn and do
        // not reach the frame callback.
        if (frame != _globalFrame && _frameData)
            changeFrame(frame);
        if (disposed())
            return;
        if (completed && hasEventListener("complete"))
            dispatchEventWith("complete");
    }
    // Outside the playing check, so nested clips move on while this one is stopped. The null test
    // covers a "complete" listener that disposed the clip.
    if (_juggler)
        _juggler->advanceTime(time);
}

// Puts the children of frame 1 in place without taking any others away, and does not call the
// frame callback. The frame number is set before updateSceneInfo, which reads it.
void ConvertedMovieClip::initFrame()
{
    // A released clip has none; copying one must not reach through the null.
    if (!_frameData)
        throw runtime::Error("The clip has no frames");
    _frameData->initFrame(*this);
    _globalFrame = 1;
    updateSceneInfo();
}

void ConvertedMovieClip::changeFrame(int32_t targetFrame)
{
    if (!_frameData)
        throw runtime::Error("The clip has no frames");
    if (targetFrame < 1 || targetFrame > totalFrames())
        throw runtime::Error(ERROR_FRAME_RANGE);
    // The frame data needs the frame being left, so `_globalFrame` changes only after this call.
    // Scene and labels are refreshed before the callback, so it sees the new frame's values.
    _frameData->changeFrame(*this, _globalFrame, targetFrame);
    _globalFrame = targetFrame;
    updateSceneInfo();
    if (_enterFrameFunc) {
        // The callback may replace or clear itself.
        EnterFrameFunc func = _enterFrameFunc;
        func(targetFrame, this);
    }
}

void ConvertedMovieClip::updateSceneInfo()
{
    _currentFrameLabel.reset();
    _currentLabel.reset();
    _lastSceneFrame = 0;
    int64_t last = 0;
    // With scenes of 10 and 5 frames, global frame 12 lies past the first (1 to 10) and falls in
    // the second (11 to 15), as its frame 2.
    for (const runtime::display::Scene& scene : _scenes) {
        // Scenes a caller set may add up past the frame numbers; the sums stay clamped to them.
        const int64_t first = last + 1;
        last += scene.numFrames;
        _firstSceneFrame = static_cast<int32_t>(std::clamp<int64_t>(first, INT32_MIN, INT32_MAX));
        _lastSceneFrame = static_cast<int32_t>(std::clamp<int64_t>(last, INT32_MIN, INT32_MAX));
        if (_globalFrame <= last) {
            _currentScene = &scene;
            _currentFrame = static_cast<int32_t>(std::clamp<int64_t>(_globalFrame - first + 1, INT32_MIN, INT32_MAX));
            // Labels have to be ordered by frame, since the search stops at the first one ahead.
            // With labels at 1 and 5, frame 3 has the first as current label and no frame label;
            // frame 5 has the second as both. Of two labels on one frame the first counts.
            for (const runtime::display::FrameLabel& label : scene.labels) {
                if (label.frame > _currentFrame)
                    break;
                _currentLabel = label.name;
                if (label.frame == _currentFrame) {
                    _currentFrameLabel = label.name;
                    break;
                }
            }
            return;
        }
    }
    throw runtime::Error("This shouldn't happen");
}

int32_t ConvertedMovieClip::totalFrames() const { return _frameData ? static_cast<int32_t>(_frameData->totalFrames()) : 0; }

std::vector<runtime::display::FrameLabel> ConvertedMovieClip::currentLabels() const
{
    return _currentScene ? _currentScene->labels : std::vector<runtime::display::FrameLabel> {};
}

int32_t ConvertedMovieClip::getTargetFrame(const FrameTarget& frame, const std::optional<std::string>& scene) const
{
    double number = 0;
    if (const auto* text = std::get_if<std::string>(&frame)) {
        // Text that reads as a number is taken as a frame number, so "12" means frame 12 even
        // where a label has that name. Only text that gives NaN is looked up as a label.
        number = runtime::ecma::toNumber(*text);
        if (number != number)
            return scene ? getGlobalFrameFromSceneLabel(*scene, *text) : getGlobalFrameFromLabel(*text);
    } else {
        number = std::get<double>(frame);
        if (number != number)
            throw runtime::Error("Invalid frame object");
    }
    const int32_t f = runtime::ecma::toInt32(number);
    // toInt32 wraps, so a large negative number can come out positive: -4294967291 becomes 5. The
    // test on `number` itself stops those.
    if (f < 1 || number < 1)
        throw runtime::Error(ERROR_FRAME_RANGE);
    if (!scene) {
        // Without a scene the number counts from the start of the current one: in a scene of
        // frames 11 to 15, 3 means global frame 13, and 6 is out of range.
        const int64_t target = static_cast<int64_t>(f) + _firstSceneFrame - 1;
        if (target > _lastSceneFrame)
            throw runtime::Error(ERROR_FRAME_RANGE);
        return static_cast<int32_t>(target);
    }
    return getGlobalFrameFromSceneFrame(*scene, f);
}

namespace {

// A label past the clip's frames would send it nowhere; one past its scene still names a frame.
int32_t labelFrame(const runtime::display::Scene& scene, const runtime::display::FrameLabel& label, int64_t before,
    int32_t totalFrames)
{
    // `before` counts the frames ahead of the scene: with 10 of them, a label at frame 3 means
    // global frame 13. The sum is 64-bit, so it cannot overflow.
    const int64_t frame = before + label.frame;
    if (frame < 1 || frame > totalFrames)
        throw runtime::Error("Label '" + label.name + "' at frame " + std::to_string(label.frame) + " of scene '" + scene.name
            + "' is outside the clip's " + std::to_string(totalFrames) + " frames");
    return static_cast<int32_t>(frame);
}

}

// Only the current scene is searched; a label of another scene needs that scene's name.
int32_t ConvertedMovieClip::getGlobalFrameFromLabel(const std::string& labelName) const
{
    if (_currentScene)
        for (const runtime::display::FrameLabel& label : _currentScene->labels)
            if (label.name == labelName)
                return labelFrame(*_currentScene, label, static_cast<int64_t>(_firstSceneFrame) - 1, totalFrames());
    throw runtime::Error("Cannot find label '" + labelName + "'");
}

int32_t ConvertedMovieClip::getGlobalFrameFromSceneLabel(const std::string& sceneName, const std::string& labelName) const
{
    int64_t before = 0;
    for (const runtime::display::Scene& scene : _scenes) {
        if (scene.name == sceneName) {
            for (const runtime::display::FrameLabel& label : scene.labels)
                if (label.name == labelName)
                    return labelFrame(scene, label, before, totalFrames());
            throw runtime::Error("Cannot find label '" + labelName + "'");
        }
        before += scene.numFrames;
    }
    throw runtime::Error("Cannot find scene '" + sceneName + "'");
}

int32_t ConvertedMovieClip::getGlobalFrameFromSceneFrame(const std::string& sceneName, int32_t frame) const
{
    int64_t before = 0;
    for (const runtime::display::Scene& scene : _scenes) {
        if (scene.name == sceneName) {
            // Only the upper bounds are tested here; getTargetFrame has already turned away
            // numbers below 1.
            if (frame > scene.numFrames || before + frame > std::numeric_limits<int32_t>::max())
                throw runtime::Error(ERROR_FRAME_RANGE);
            return static_cast<int32_t>(before + frame);
        }
        before += scene.numFrames;
    }
    throw runtime::Error("Cannot find scene '" + sceneName + "'");
}

// A jump to the frame already shown keeps the time gathered so far and does not call the frame
// callback. A real jump gives the new frame its full duration.
void ConvertedMovieClip::jumpTo(int32_t target)
{
    if (target != _globalFrame) {
        _frameTime = 0;
        changeFrame(target);
    }
}

void ConvertedMovieClip::gotoAndPlay(const FrameTarget& frame, const std::optional<std::string>& scene)
{
    const int32_t target = getTargetFrame(frame, scene);
    // Set before the jump, so that a frame callback which stops the clip has the last word.
    _isPlaying = true;
    jumpTo(target);
}

void ConvertedMovieClip::gotoAndStop(const FrameTarget& frame, const std::optional<std::string>& scene)
{
    const int32_t target = getTargetFrame(frame, scene);
    _isPlaying = false;
    jumpTo(target);
}

// Wraps inside the current scene whatever the loop flag says: in frames 5 to 8, the step after 8
// is 5. The clip stops either way.
void ConvertedMovieClip::nextFrame()
{
    int32_t target = _globalFrame + 1;
    if (target > _lastSceneFrame)
        target = _firstSceneFrame;
    _isPlaying = false;
    jumpTo(target);
}

void ConvertedMovieClip::prevFrame()
{
    int32_t target = _globalFrame - 1;
    if (target < _firstSceneFrame)
        target = _lastSceneFrame;
    _isPlaying = false;
    jumpTo(target);
}

void ConvertedMovieClip::nextScene()
{
    if (_lastSceneFrame + 1 <= totalFrames()) {
        _frameTime = 0;
        changeFrame(_lastSceneFrame + 1);
    }
}

// Lands on the last frame of the scene before, not its first: from a scene of frames 11 to 15 it
// goes to 10. The playing state is kept.
void ConvertedMovieClip::prevScene()
{
    if (_firstSceneFrame - 1 >= 1) {
        _frameTime = 0;
        changeFrame(_firstSceneFrame - 1);
    }
}

void ConvertedMovieClip::flattenChildren()
{
    for (int32_t i = 0; i < numChildren(); ++i) {
        auto child = getChildAt(i);
        // A clip is a Sprite too, so this test must come first. Its own children change from frame
        // to frame, so the clip is walked and not flattened itself.
        if (auto* clip = dynamic_cast<ConvertedMovieClip*>(child.get()))
            clip->flattenChildren();
        else if (auto* sprite = dynamic_cast<engine::display::Sprite*>(child.get()))
            sprite->flatten();
    }
}

void ConvertedMovieClip::dispose()
{
    // A null juggler marks a disposed clip, so a second call does nothing.
    if (!_juggler)
        return;
    auto self = selfRef();
    // Every child is an object of the frame data, which disposes each once, shown now or not.
    removeChildren(0, -1, false);
    Sprite::dispose();
    _juggler->purge();
    _juggler = nullptr;
    if (_frameData) {
        _frameData->dispose();
        _frameData = nullptr;
    }
    if (_ownsAtlases)
        for (auto& atlas : textureAtlases)
            if (atlas)
                atlas->dispose();
    textureAtlases.clear();
    _scenes.clear();
    // This points into `_scenes`, which has just been emptied.
    _currentScene = nullptr;
    _currentFrameLabel.reset();
    _currentLabel.reset();
}

}

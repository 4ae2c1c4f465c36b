#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <string>
#include <vector>

#include "engine/animation/IAnimatable.h"
#include "engine/display/Sprite.h"
#include "runtime/display/Scene.h"
#include "vexil/FrameData.h"

namespace engine::animation {
class Juggler;
}

namespace engine::textures {
class TextureAtlas;
}

namespace vexil {

// A sprite that plays a converted timeline: frames grouped into scenes with labels, each
// frame's children placed by its frame data. A juggler drives it; nested clips run on the
// clip's own juggler, which keeps running while the clip is stopped.
class ConvertedMovieClip : public engine::display::Sprite, public engine::animation::IAnimatable {
public:
    static constexpr const char* ERROR_FRAME_RANGE = "Frame out of range.";
    // Called after every frame change with the new global frame and the clip.
    using EnterFrameFunc = std::function<void(int32_t, ConvertedMovieClip*)>;
    // A frame number or a label name.
    using FrameTarget = std::variant<double, std::string>;

    ConvertedMovieClip();
    ~ConvertedMovieClip() override;

    std::string className() const override { return "vexil::ConvertedMovieClip"; }

    double frameRate = 60;
    // Set on the outermost clip of an import only.
    std::vector<runtime::Ref<engine::textures::TextureAtlas>> textureAtlases;

    // Atlases the clip releases with itself only when `owned`.
    void setTextureAtlases(std::vector<runtime::Ref<engine::textures::TextureAtlas>> atlases, bool owned)
    {
        textureAtlases = std::move(atlases);
        _ownsAtlases = owned;
    }

    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }
    void setEnterFrameFunc(EnterFrameFunc func) { _enterFrameFunc = std::move(func); }

    runtime::Ref<ConvertedMovieClip> clone();
    // One step of a larger copy: what the copy made so far is reused, not copied again.
    runtime::Ref<ConvertedMovieClip> clone(FrameData::CopyMap& copies);
    void advanceTime(double time) override;
    void initFrame();

    const runtime::Ref<FrameData>& frameData() const { return _frameData; }
    void setFrameData(runtime::Ref<FrameData> value) { _frameData = std::move(value); }
    void setSceneData(std::vector<runtime::display::Scene> scenes) { _scenes = std::move(scenes); }
    engine::animation::Juggler* juggler() const { return _juggler.get(); }

    void play() { _isPlaying = true; }
    void stop() { _isPlaying = false; }
    // Throw runtime::Error with the messages of the frame and label look-ups; nothing changes then.
    void gotoAndPlay(const FrameTarget& frame, const std::optional<std::string>& scene = std::nullopt);
    void gotoAndStop(const FrameTarget& frame, const std::optional<std::string>& scene = std::nullopt);
    void nextFrame();
    void prevFrame();
    void nextScene();
    void prevScene();

    bool isPlaying() const { return _isPlaying; }
    int32_t currentFrame() const { return _currentFrame; }
    int32_t globalFrame() const { return _globalFrame; }
    int32_t totalFrames() const;
    const std::optional<std::string>& currentFrameLabel() const { return _currentFrameLabel; }
    const std::optional<std::string>& currentLabel() const { return _currentLabel; }
    std::vector<runtime::display::FrameLabel> currentLabels() const;
    const runtime::display::Scene* currentScene() const { return _currentScene; }
    const std::vector<runtime::display::Scene>& scenes() const { return _scenes; }

    int32_t getTargetFrame(const FrameTarget& frame, const std::optional<std::string>& scene) const;
    int32_t getGlobalFrameFromLabel(const std::string& labelName) const;
    int32_t getGlobalFrameFromSceneLabel(const std::string& sceneName, const std::string& labelName) const;
    int32_t getGlobalFrameFromSceneFrame(const std::string& sceneName, int32_t frame) const;

    void flattenChildren();
    void dispose() override;
    bool disposed() const { return _juggler == nullptr; }

private:
    void changeFrame(int32_t targetFrame);
    void updateSceneInfo();
    void jumpTo(int32_t target);

    runtime::Ref<FrameData> _frameData;
    runtime::Ref<engine::animation::Juggler> _juggler;
    double _frameTime = 0;
    int32_t _globalFrame = -1;
    bool _isPlaying = true;
    std::vector<runtime::display::Scene> _scenes;
    const runtime::display::Scene* _currentScene = nullptr;
    int32_t _firstSceneFrame = 0;
    int32_t _lastSceneFrame = 0;
    int32_t _currentFrame = 0;
    std::optional<std::string> _currentFrameLabel;
    std::optional<std::string> _currentLabel;
    bool _loop = false;
    EnterFrameFunc _enterFrameFunc;
    // A clone borrows its source's atlases and leaves them to the source; a clip on shared
    // textures leaves them to their owner.
    bool _ownsAtlases = true;
};

}

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::common::image {

class ResTextureImageBase;

// One atlas file wanted in one pool, and the pictures waiting for it. Waiting pictures are
// held weakly and a disposed one is skipped, so no callback reaches a picture that is gone;
// the picture that performs the load is held until the load ends.
class ResTexturePoolNeed : public runtime::Object {
public:
    static constexpr int32_t STATE_ZERO = 0;
    static constexpr int32_t STATE_OK = 1;
    static constexpr int32_t STATE_FAILED = 2;

    explicit ResTexturePoolNeed(std::string textureStr) : _textureStr(std::move(textureStr)) {}

    std::string className() const override { return "lumo.common.image::ResTexturePoolNeed"; }

    const std::string& textureStr() const { return _textureStr; }
    // Asks the first waiting picture to read the files; false when no picture is left,
    // which fails the need at once.
    bool loadImageNow();
    int32_t state() const { return _state; }
    void setState(int32_t state) { _state = state; }
    const runtime::Ref<engine::textures::TextureAtlas>& atlas() const { return _atlas; }
    void setAtlas(runtime::Ref<engine::textures::TextureAtlas> atlas) { _atlas = std::move(atlas); }
    void addNeed(const runtime::Ref<ResTextureImageBase>& image);
    void notifyAllOK();
    void notifyAllFailed();
    void release();

    size_t waitingCount() const { return _vecRIWating.size(); }
    // The load of this need has ended (the loading picture is let go).
    void loadEnded() { _loader = nullptr; }

private:
    int32_t _state = STATE_ZERO;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::string _textureStr;
    std::vector<std::weak_ptr<ResTextureImageBase>> _vecRIWating;
    runtime::Ref<ResTextureImageBase> _loader;
};

}

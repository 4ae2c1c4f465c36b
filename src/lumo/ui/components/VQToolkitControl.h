#pragma once

#include <string>

#include "lumo/ui/uiatlas/IAtlasClient.h"
#include "runtime/Value.h"
#include "toolkit/core/ToolkitControl.h"

namespace engine::textures {
class TextureAtlas;
}

namespace lumo::ui::components {

// The base of every page and panel of the game. Pages receive server data through
// setData(key, data) and switch on the key; `inStage` tells the hub whether a kept page is
// showing.
class VQToolkitControl : public toolkit::core::ToolkitControl, public uiatlas::IAtlasClient {
public:
    VQToolkitControl() = default;

    std::string className() const override { return "lumo.ui.components::VQToolkitControl"; }

    virtual void setData(const std::string& key, const runtime::Value& data);
    virtual void initUI() {}
    // Builds the view once the control's atlases are in.
    void loadAtlasComplete() override;
    bool atlasLoadComplete() const { return _atlasLoadComplete; }

    // Declares a UI atlas the control needs; loadAtlas asks for the declared ones, and the
    // atlas manager calls loadAtlasComplete when all of them are in. A control that
    // declares none completes right after its initialisation.
    void addAtlas(const std::string& name);
    void loadAtlas();
    // Null while the atlas is not loaded.
    runtime::Ref<engine::textures::TextureAtlas> getAtlas(const std::string& name);
    // Children (the images cut from the atlases) go before the atlases are given back.
    void dispose() override;

    // True while the control is on the stage (cleared when it is taken off for caching).
    bool inStage = false;
    // The page code the control was opened under; "" for a control that is not a page.
    std::string pageType;
    // Kept as the hub's one instance of its class.
    bool cached = false;
    bool isFullScreen = false;
    bool isNoTopBoard = false;

protected:
    void initialize() override;
    void initialize_addedToStageHandler(engine::events::Event& event) override;
    void removeFromStage(engine::events::Event& event);

    bool _atlasLoadComplete = false;

private:
    bool _atlasDeclared = false;
    bool _completeWithoutAtlas = false;
};

}

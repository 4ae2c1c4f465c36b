#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::family {

// A guild pop-up with a close button, drawn from an atlas of its own (after `first`, a shell
// atlas it also draws from): both are declared before the frame loads its own.
class GuildPopup : public components::VQPopupWindow {
protected:
    explicit GuildPopup(const char* atlas, const char* first = nullptr, int32_t bgType = 0);

    void initialize() override;
    runtime::Ref<engine::textures::TextureAtlas> popupAtlas() { return getAtlas(_atlasName); }

private:
    const char* _atlasName;
    const char* _first;
};

}

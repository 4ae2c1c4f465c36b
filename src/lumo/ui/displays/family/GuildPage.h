#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::family {

// A guild page drawn from an atlas of its own: it declares and loads it (after `first`, an
// atlas of the shell it also draws from) as it starts, and builds once both are in.
class GuildPage : public lumo::ui::displays::UIWindow {
public:
    const char* atlasName() const { return _atlasName; }
    // The back button's tap: the guild page "0506".
    void onBack();

protected:
    GuildPage(int32_t bgType, const char* atlas, const char* first = nullptr);

    void initialize() override;
    runtime::Ref<engine::textures::TextureAtlas> pageAtlas() { return getAtlas(_atlasName); }

private:
    const char* _atlasName;
    const char* _first;
};

}

#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::data {

// Opens the player information pop-up with the recovery times the server reports; one at a
// time.
class InfoPopDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::InfoPopDataManager";
    std::string className() const override { return NAME; }

    void requestTiliRecoverQuery();
    void onTiliRecoverRes(const runtime::Value& record);

    // The atlas the next pop-up is given; the title bar that asks writes it first.
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    // The open pop-up; it clears this when it goes.
    runtime::WeakRef<displays::pop::InfoPopWindow> pop;
};

}

#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class PlayerCreateManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::PlayerCreateManager";
    std::string className() const override { return NAME; }
    void onRandomName(const std::string& name);
    void onCreatePlayerSuccess();
    void onPlayerRename(const runtime::Value& record);
    void showCreatePlayerView();
    // The last crew name the server suggested.
    std::string randomName;
};

}

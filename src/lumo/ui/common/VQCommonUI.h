#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::common {

// Small, often repeated widgets and checks of short user input. Every function returns a new
// object that the caller owns.
class VQCommonUI : public runtime::Object {
public:
    using Atlas = runtime::Ref<engine::textures::TextureAtlas>;

    VQCommonUI() = default;
    std::string className() const override { return "lumo.ui.common::VQCommonUI"; }

    // Digits (and "-") from the number atlas, prefix + character each, 3 scaled units apart.
    // A character the atlas lacks is an ArgumentError naming its texture.
    static runtime::Ref<engine::display::Sprite> getNumberImage(int32_t number, std::string_view prefix = "");
    static uint32_t getPasswordCounter(std::string_view password);
    static bool validateMobile(std::string_view text);
    // Unanchored: a text that contains an address passes.
    static bool validateMail(std::string_view text);
    // Empty names leave the down skin and the icons unset. Without an atlas: ArgumentError.
    static runtime::Ref<components::VQButton> getButton(const Atlas& atlas, std::string_view skin,
        std::string_view downSkin = "", std::string_view icon = "", std::string_view downIcon = "");
    // The plain-item icon: grade background, item frame and the named picture. A texture the
    // icon atlas lacks is an ArgumentError naming it.
    static runtime::Ref<components::VQToolkitControl> getItemCell(std::string_view iconName);
    static runtime::Ref<components::VQToolkitControl> getYuanBaoCell();
    static runtime::Ref<components::VQToolkitControl> getYuanBaoCellLittle();
    static runtime::Ref<components::VQToolkitControl> getYuanBaoCellBig();
    static runtime::Ref<components::VQToolkitControl> getYuanBaoCellLarge();
    static runtime::Ref<components::VQToolkitControl> getYinBiCell();
    static runtime::Ref<components::VQToolkitControl> getYinBiCellSmall();
    static runtime::Ref<components::VQToolkitControl> getYinBiCellBig();
    // A dot of the atlas over a wider invisible touch area. Without an atlas: ArgumentError.
    static runtime::Ref<toolkit::controls::Radio> getQERadio(const Atlas& atlas);
};

}

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/display/DisplayObject.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Object.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::login {

// The look of one kind of text field of a form. Lengths are design units.
struct FieldStyle {
    const char* skin = nullptr;      // background image of the page's atlas at the UI scale
    double width = 0;                // 0: the skin's size
    double height = 0;
    double paddingTop = 0;
    double paddingLeft = 0;
    double paddingBottom = 0;
    bool paddingByScreenRatio = false; // padding in screen ratios (rh, rw) instead of the UI scale
    uint32_t color = 0;
    int32_t fontPc = 0;              // 0: the H2 size; else that size on the design screen
    int32_t maxChars = 0;            // 0: no limit
};

// The look of one kind of label.
struct LabelStyle {
    double height;                   // design units
    uint32_t color;
    bool bold;
};

// Button skins scaled by `skinScale` times the UI scale; icons at their own size.
struct ButtonStyle {
    double skinScale = 1;
};

// The inputs, labels and buttons of the account forms (login, registration, account login,
// password change, crew naming), each page's look given as a style row.
class FormFactory {
public:
    static runtime::Ref<toolkit::controls::TextInput> textInput(const FieldStyle& style,
        const runtime::Ref<engine::textures::TextureAtlas>& atlas = nullptr);
    static runtime::Ref<engine::text::TextField> textField(const LabelStyle& style, double width, const std::string& text,
        bool centreText = false);
    // As textField, no higher than `maxHeight` pixels: a text that must stay inside a lower box.
    static runtime::Ref<engine::text::TextField> textFieldAtMost(const LabelStyle& style, double width,
        const std::string& text, double maxHeight);
    static runtime::Ref<components::VQButton> button(const ButtonStyle& style,
        const runtime::Ref<engine::textures::TextureAtlas>& atlas, const std::string& upSkin, const std::string& downSkin,
        const std::string& upIcon = "", const std::string& downIcon = "");

    // The atlas image scaled to cover the stage and centred on it.
    static runtime::Ref<engine::display::Image> coverImage(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name);
    // The atlas image at `scale` times the UI scale.
    static runtime::Ref<engine::display::Image> scaledImage(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name, double scale = 1);
    // Takes the keyboard focus from the native stage, which closes the keyboard.
    static void closeKeyboard();

    // The characters a password may hold, as an editor's "restrict" setting.
    static constexpr const char* PASSWORD_CHARS = "A-Za-z0-9";
    // The native editor's settings by name ("displayAsPassword", "restrict", ...).
    static void setEditor(toolkit::controls::TextInput& input, const char* name, const runtime::Value& value);

    // The account kept on the device ("account" of the parameter store) and the password
    // (the secure store only).
    static std::string storedAccount();
    static std::string storedPassword();
    static void storeAccount(const std::string& account);
    static void storePassword(const std::string& password);
};

}

// The words the forms' tables are written in.
namespace lumo::ui::displays::login::forms {

using namespace components::layout::vocabulary;
using fonts::FontSize;

}

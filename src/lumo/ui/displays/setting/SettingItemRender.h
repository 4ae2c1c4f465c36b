#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/TapTracker.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::setting {

// One row of the settings list: a label and, for the music, click-sound and passive-skill
// rows, an on/off switch that changes the user setting itself. A tap on the row hands its
// type to the owner's `touchFun`. Make rows with `create<SettingItemRender>(type, atlas)`.
class SettingItemRender : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* TYPE_BGM = "typeBgm";
    static constexpr const char* TYPE_SOUND = "typeSound";
    static constexpr const char* TYPE_PASSIVE_SKILL = "typePassiveSkill";
    static constexpr const char* TYPE_HUODONG = "typHuoDong";
    static constexpr const char* TYPE_HELP = "typeHelp";
    static constexpr const char* TYPE_ABOUT = "typeAbout";
    static constexpr const char* TYPE_CHANGE_PASSWORD = "changePassword";
    static constexpr const char* TYPE_USER_CENTER = "userCenter";
    static constexpr const char* TYPE_SYSTEM_NOTICE = "systemNotice";
    static constexpr const char* TYPE_CD_KEY = "cdKey";
    static constexpr const char* TYPE_INVPRIZE_KEY = "invprizeKey";
    static constexpr const char* TYPE_SWITCH_ACCOUNT = "switchAccount";
    static constexpr const char* TYPE_BBS = "typeBBS";
    static constexpr const char* TYPE_FEEDBACK = "Feedback";
    static constexpr const char* TYPE_BINDING_EMAIL = "bindingEmail";

    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_BTN = "layerBtn";
    static constexpr const char* LAYER_TEXT = "layerText";

    // The user setting a row switches.
    enum class Switch { None, Music, ClickSound, PassiveSkill };
    struct TypeRow {
        const char* type;
        const char* label;
        Switch setting;
    };
    static const std::vector<TypeRow>& typeTable();

    // The row types of this build, in display order: the channel, the store bridge and the
    // server's switches decide.
    static std::vector<std::string> GetTypes();
    // Whether the setting is on now, as the switch shows it.
    static bool isOn(Switch setting);

    SettingItemRender(std::string type, runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.setting::SettingItemRender"; }

    const std::vector<std::string>& getLayerNames() override;
    void setLayerScrollContainer(const runtime::Ref<common::layerScrollController::LayerScrollContainer>& value) override;
    void dispose() override;

    const std::string& type() const { return _type; }
    // The row of its type in the type table; null for an unknown type.
    const TypeRow* row() const;
    const components::layout::Handle<engine::display::Image>& background() const { return _bg; }
    const components::layout::Handle<engine::text::TextField>& label() const { return _text; }
    const components::layout::Handle<components::VQButton>& openButton() const { return _btnOpen; }
    const components::layout::Handle<components::VQButton>& offButton() const { return _btnOff; }

    std::function<void(const std::string&)> touchFun;

protected:
    void constructed() override { createUI(); }
    virtual void onTouchBg(engine::events::TouchEvent& event);
    virtual void createUI();
    virtual void onTriggerBtnOpen();
    virtual void onTriggerBtnOff();

private:
    static const components::layout::Row<SettingItemRender> kLayout[];

    void turn(bool on);

    std::string _type;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<engine::text::TextField> _text;
    components::layout::Handle<components::VQButton> _btnOpen;
    components::layout::Handle<components::VQButton> _btnOff;
    components::TapTracker _tap { components::TapTracker::LIST_ROW };
};

}

#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::xinfa {

// The aura upgrade window ("01010401") for the aura chosen on the list: idle crew members on
// the left and souls on the right, each tap giving one unit as material; the window previews
// the level, the spirit power and the bonuses the aura would reach. OK sends (asking first when
// an S or A material is among them); cancel goes back to the list.
class XinFaUpWindow : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.xinfa::XinFaUpWindow";
    using Row = components::layout::Row<XinFaUpWindow>;
    static constexpr int32_t TYPE_HP = 0;
    static constexpr int32_t TYPE_MP = 1;
    static constexpr int32_t TYPE_ATK = 2;
    static constexpr int32_t TYPE_DEF = 3;
    static constexpr const char* ASK_TITLE = "升级确认";
    static constexpr const char* ASK = "您选择了消耗A级以上的船员或灵魂，确定么？";

    // Where the preview stands: spirit power held toward `max`, levels gained over the aura's.
    struct Preview {
        int32_t count = 0;
        int32_t max = 0;
        int32_t addLevel = 0;
        bool operator==(const Preview&) const = default;
    };
    // Adds `power` to the preview of an aura at `level` over the level table: each full
    // requirement raises a level. It stops, bar full, at the last level with a positive
    // requirement, so a table that ends or a requirement of 0 never loops or divides by 0.
    static Preview addPower(const runtime::Value& table, int32_t level, Preview now, int32_t power);
    // The bar's percent of a preview: full without a requirement.
    static double percent(const Preview& preview);

    XinFaUpWindow();
    std::string className() const override { return NAME; }
    void dispose() override;

    // One unit of a material item (a soul or a crew member) joins the selection.
    void setCellSelected(const runtime::Value& item);
    void sendUpdate();
    void onOK();
    void onCancel();

    const Preview& preview() const { return _preview; }
    const runtime::Value& selection() const { return _usedRoleOrSouls; }
    bool hasSA() const { return _hasSA; }
    components::VQList* roleList() const { return listLeft.get(); }
    components::VQList* soulList() const { return listRight.get(); }
    components::VQButton* okButton() const { return _btnOK.get(); }
    components::VQButton* cancelButton() const { return _btnCancel.get(); }
    engine::text::TextField* upText() const { return _upText.get(); }
    engine::text::TextField* downText() const { return _downText.get(); }
    engine::text::TextField* currentText() const { return _tfCurrent.get(); }
    engine::text::TextField* nextText() const { return _tfNext.get(); }
    components::VQIconLabel* levelLabel() const { return _tfLevel.get(); }
    toolkit::controls::ProgressBar* bar() const { return progressBar.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct XinFaUpParts;
    static const Row kLayout[];
    void onBag(const runtime::Value& data);
    void imgFlatten();
    runtime::Value aura() const;
    std::string bonusAt(int32_t level) const;

    int32_t _poolid = -1;
    Preview _preview;
    bool _hasSA = false;
    runtime::Value _data = runtime::Value::null();
    runtime::Value _usedRoleOrSouls;
    runtime::Value xinFaDat;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<components::VQButton> _btnOK;
    components::layout::Handle<components::VQButton> _btnCancel;
    components::layout::Handle<components::VQIconLabel> _tfLevel;
    components::layout::Handle<engine::text::TextField> _tfCurrent;
    components::layout::Handle<engine::text::TextField> _tfNext;
    components::layout::Handle<engine::text::TextField> _upText;
    components::layout::Handle<engine::text::TextField> _downText;
    components::layout::Handle<toolkit::controls::ProgressBar> progressBar;
    components::layout::Handle<components::VQList> listLeft;
    components::layout::Handle<components::VQList> listRight;
};

}

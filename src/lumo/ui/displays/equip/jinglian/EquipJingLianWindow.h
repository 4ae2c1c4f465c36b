#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::equip::jinglian {

class EquipCaiLiaoCell;
class EquipJingLianCell;
class EquipJingLianData;

// Page "02010204": feeds refine materials into the chosen piece, previews the stage the
// picked points reach and how far into the next, and sends every pick in one request.
class EquipJingLianWindow : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.equip.jinglian::EquipJingLianWindow";
    static constexpr const char* ATLAS = "ui_jinglian";
    static constexpr int32_t MAXLV = 10;
    static constexpr const char* TOP_NOTICE = "装备精炼已达到最高！";
    static constexpr const char* PICK_NOTICE = "请选择精炼材料！";
    static inline runtime::Ref<engine::textures::TextureAtlas> _atlas;

    EquipJingLianWindow();
    std::string className() const override { return NAME; }

    void initUI() override;
    void dispose() override;
    void updateView(const runtime::Value& data);

    // Points from stage 0 to `stage`, what `stage` itself needs, the stage a total reaches
    // (walking the stages up and stopping at the first that does not fit).
    int32_t getDjTotalJinDu(int32_t stage) const;
    int32_t getDjMaxJinDu(int32_t stage) const;
    int32_t getUpDengJie(int32_t total) const;

    void pick(EquipCaiLiaoCell& cell);
    void onCancel();
    void onJingLian();

    const std::vector<runtime::Ref<EquipCaiLiaoCell>>& cailiaos() const { return _cailiaos; }
    const runtime::Value& selection() const { return _reqclData; }
    int32_t previewStage() const { return _djTmp; }
    std::string barText() const;
    double barValue() const;
    double barMaximum() const;
    engine::display::Image* nextStageIcon() const { return _nextStageIcon.get(); }
    engine::display::Image* curStageIcon() const { return _curStageIcon.get(); }
    components::VQButton* refineButton() const { return _jinglianBtn.get(); }
    components::VQButton* cancelButton() const { return _cancleBtn.get(); }
    const runtime::Ref<EquipJingLianData>& record() const { return _equipData; }

protected:
    void initialize() override;

private:
    struct Layout;
    void createUI();
    void showDengJie();
    void showCaiLiao();
    void removeAllCaiLiao();
    void resectView();
    void setReqData(int32_t itemid);
    void getNewMaxJinDu(int32_t stage);
    void setBar(int32_t shown, int32_t needed);
    void faceLoadComplete();
    void onCellTouch(engine::events::TouchEvent& event);
    // A stage's requirement in the piece's column; none for a missing row or another grade.
    std::optional<int32_t> req(int32_t stage) const;

    int32_t _poolid = 0;
    int32_t _jinduNumTmp = 0;
    int32_t _djTmp = 0;
    runtime::Value _reqclData = runtime::Value::null();
    runtime::Value _reqData = runtime::Value::null();
    runtime::Ref<EquipJingLianData> _equipData;
    std::vector<runtime::Ref<EquipCaiLiaoCell>> _cailiaos;
    components::layout::Handle<engine::display::Sprite> _content;
    components::layout::Handle<engine::text::TextField> _equipName;
    components::layout::Handle<engine::text::TextField> _jinduNumtf;
    components::layout::Handle<toolkit::controls::ProgressBar> _jindubar;
    components::layout::Handle<components::VQButton> _cancleBtn;
    components::layout::Handle<components::VQButton> _jinglianBtn;
    components::layout::Handle<engine::display::Image> _cailiaoContainerBbg;
    components::layout::Handle<engine::display::Image> _curStageIcon;
    components::layout::Handle<engine::display::Image> _jiantouIcon;
    components::layout::Handle<engine::display::Image> _nextStageIcon;
};

}

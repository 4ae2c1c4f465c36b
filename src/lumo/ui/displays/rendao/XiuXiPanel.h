#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::rendao {

class RenDaoItem;

// The practice tab of "0503": five masters in a row, the owned shells in a grid above them,
// and three ways to practise (once, deeply for gold, ten times). The server picks the shell and
// the next master; a new shell flies into the grid 500 ms after the result, a shell that grows
// nothing is sold and flies off as silver, and a result with soul points celebrates.
class XiuXiPanel : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::XiuXiPanel";
    static constexpr const char* ATLAS = "ui2_rendao_xiuxi";
    static constexpr int32_t MASTERS = 5;
    static constexpr std::array<int32_t, MASTERS> FACES { 52030052, 52030053, 52030054, 52030055, 52010012 };
    // From this master on the deep practice is closed.
    static constexpr int32_t DEEP_BELOW = 3;
    // Unworn shells the crew can carry.
    static constexpr int32_t CARRY_LIMIT = 100;
    static constexpr double ARRIVAL_MS = 500;
    using Row = components::layout::Row<XiuXiPanel>;

    XiuXiPanel(double width, double height);
    ~XiuXiPanel() override;
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void requestOpenPanel();
    void requestXiuXi(int32_t type);
    static std::string getYinBiByPos(int32_t pos);

    void onQianXiu();
    void onXiuXi();
    void onXiuShiCi();

    int32_t pos() const { return _pos; }
    int32_t freeUsed() const { return _freeUsed; }
    bool moving() const { return _moving; }
    components::VQList* list() const { return _list.get(); }
    components::VQButton* qianXiuButton() const { return _qianXiuBtn.get(); }
    components::VQButton* xiuXiButton() const { return _xiuXiBtn.get(); }
    components::VQButton* xiuShiCiButton() const { return _xiuShiCiBtn.get(); }
    components::VQIconLabel* yinbiLabel() const { return _yinbi.get(); }
    components::VQIconLabel* yuanBaoLabel() const { return _yuanBao.get(); }
    engine::text::TextField* freeCountText() const { return _freeCount.get(); }
    engine::display::DisplayObject* selectedBorder() const { return _selectedBorder.get(); }
    engine::display::DisplayObject* faceBorder(int32_t i) const;

protected:
    void initialize() override;
    void initUI() override;
    void dispose() override;

private:
    friend struct XiuXiParts;
    static const Row kLayout[];
    static const Row kTargetName[];
    static const Row kList[];
    static const Row kArrival[];
    static const Row kSold[];
    static const Row kSoul[];

    enum class Practice { Deep, Once, Ten };
    void practise(Practice kind);
    void common(const std::string& key, const runtime::Ref<net::data::player::SpiritData>& spirit);
    void setFacePos(int32_t pos, const std::string& key, const runtime::Ref<net::data::player::SpiritData>& spirit);
    void animiOver(const std::string& key, const runtime::Ref<net::data::player::SpiritData>& spirit);
    void completeTween(const runtime::Ref<engine::display::DisplayObject>& icon, const runtime::Ref<RenDaoItem>& item,
        const runtime::Ref<net::data::player::SpiritData>& spirit);
    void showGetJingQi();
    void refreshList();
    void showlist();
    void okFun();

    double _realWidth;
    double _realHeight;
    int32_t _poolid = -1;
    int32_t _pos = 0;
    int32_t _freeUsed = 0;
    bool _moving = false;
    uint32_t _timeid = 0;
    // The panel's table as built, for the shell grid that fills its grid background.
    components::layout::Built _built;
    components::layout::Handle<engine::display::DisplayObject> _gridBg;
    components::layout::Handle<engine::display::DisplayObject> _strip;
    components::layout::Handle<engine::display::DisplayObject> _selectedBorder;
    std::array<components::layout::Handle<engine::display::DisplayObject>, MASTERS> _faceBorderVec;
    std::array<components::layout::Handle<engine::display::DisplayObject>, MASTERS> _faceVec;
    components::layout::Handle<engine::display::Image> _targetName;
    components::layout::Handle<components::VQList> _list;
    components::layout::Handle<components::VQButton> _qianXiuBtn;
    components::layout::Handle<components::VQButton> _xiuXiBtn;
    components::layout::Handle<components::VQButton> _xiuShiCiBtn;
    components::layout::Handle<components::VQIconLabel> _yuanBao;
    components::layout::Handle<components::VQIconLabel> _yinbi;
    components::layout::Handle<engine::text::TextField> _freeCount;
    components::layout::Handle<engine::display::Sprite> _guanhuanContainer;
    components::layout::Handle<engine::display::Image> _jingqiIcon;
    // The shell flying into the grid, at most one at a time (a practice waits for it).
    components::layout::Handle<engine::display::DisplayObject> _arriving;
    int32_t _arrivingId = 0;
    std::unique_ptr<qiyu::tanbao::EffectHolder> _effect;
};

}

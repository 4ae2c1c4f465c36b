#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::baoshi {

// "升级宝石": chooses how many gems of one kind and level to merge, in steps of the gems one
// merge takes, previews level, count, attribute and inlay need before and after, and sends
// the merge.
class GemstoneLevelUpPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstoneLevelUpPopWindow";
    static constexpr const char* ATLAS = "ui2_baoshi_levelup_pop";
    static constexpr const char* TOO_FEW = "输入的宝石数量不足";
    static constexpr const char* MERGED = "恭喜你，合成宝石成功";
    static constexpr int32_t DEFAULT_MERGE = 3;

    explicit GemstoneLevelUpPopWindow(runtime::Value item);
    std::string className() const override { return NAME; }

    // The gems one merge takes: the table's number, 3 when it is missing or below 1.
    static int32_t mergeReqNum();
    void onJian();
    void onJia();
    void onTrigger();
    void updateView(const runtime::Value& res);
    int32_t getCurAttrValue() const;
    int32_t getNextAttrValue() const;

    int32_t count() const { return _count; }
    std::string numText() const;
    // The preview rows' "now → after" texts, in the order level, count, attribute, need.
    std::string previewOf(int32_t row) const;

protected:
    void initialize() override;
    void configUI() override;

private:
    struct Layout;
    struct PreviewLayout;
    struct Preview {
        std::string label, cur, next, icon;
    };
    void faceLoadComplete();
    void updateLevelSp(int32_t cur, int32_t next);
    void updateNumSp(int32_t cur, int32_t next);
    void updateXuQiuSp(int32_t cur, int32_t next);
    void updateAttrSp();
    void setPreview(int32_t row, const std::string& label, const std::string& cur, const std::string& next, const std::string& icon);

    int32_t _poolid = -1;
    int32_t _count = 0;
    int32_t _mergeReqNum = DEFAULT_MERGE;
    int32_t _shengyuNum = 0;
    runtime::Value _itemData;
    runtime::Value _iteminfo;
    components::layout::Handle<engine::text::TextField> _numTf;
    components::layout::Handle<engine::display::Image> _yulanBg;
    components::layout::Handle<components::VQButton> _jianBtn;
    components::layout::Handle<components::VQButton> _jiaBtn;
    components::layout::Handle<components::VQButton> _btnOk;
    components::layout::Handle<engine::display::DisplayObject> _sp[4];
    Preview _previews[4];
};

}

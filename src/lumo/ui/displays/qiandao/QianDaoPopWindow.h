#pragma once

#include "lumo/ui/common/IReturnable.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiandao {

// The daily login gifts: one row per day of the gift table with its rewards and the button
// of its state. Its close button and the back key close it.
class QianDaoPopWindow : public components::VQPopupWindow, public common::IReturnable {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiandao::QianDaoPopWindow";
    // The list's width and x, written as the window lays out; the rows size themselves by them.
    static inline double INNER_WIDTH = 0;
    static inline double INNER_X = 0;

    QianDaoPopWindow();
    std::string className() const override { return NAME; }

    // Re-flattens the rows once the pool's item textures are in.
    void faceLoadComplete();
    // Redraws every row from the current login state, keeping the scroll position.
    void updateListData();
    void closeWindow() override;
    void returnToLastPnl() override;
    void dispose() override;

    int32_t poolid() const { return _poolid; }
    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const components::layout::Handle<engine::display::Image>& imgTxt() const { return _imgTxt; }

protected:
    void initialize() override;
    void configUI() override;

private:
    static const components::layout::Row<QianDaoPopWindow> kLayout[];
    static double huaWenX(const components::layout::Ctx& c);
    static double huaWenY(const components::layout::Ctx& c);
    static double huaWenWidth(const components::layout::Ctx& c);
    static double huaWenHeight(const components::layout::Ctx& c);
    void forget();

    int32_t _poolid = 0;
    bool _closed = false;
    runtime::Ref<engine::textures::TextureAtlas> _thisAtlas;
    components::layout::Handle<engine::display::Image> _imgTxt;
    components::layout::Handle<components::VQList> _list;
};

}

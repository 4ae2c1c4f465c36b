/*
 * Declares the announcement popup, which owns its list through a handle and can be closed through
 * the return interface as well as by its own controls.
 */
#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include <string>

#include "lumo/ui/common/IReturnable.h"
#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::displays::notice {

// A forward declaration is enough here, since the class only holds and returns a handle to the
// list.
class GongGaoList;

// The announcement window: today's announcements as a scrolling list of cards, nearly the
// height of the stage. It only shows them.
class GongGaoPopWindow : public components::VQPopupWindow, public common::IReturnable {
public:
    static constexpr const char* NAME = "lumo.ui.displays.notice::GongGaoPopWindow";

    explicit GongGaoPopWindow(std::string title = "公 告");
    std::string className() const override { return NAME; }

    void dispose() override;
    void closeWindow() override;
    // The pooled listener's target; the body is empty, so a call changes nothing unless a subclass
    // overrides it.
    virtual void faceLoadComplete();
    void returnToLastPnl() override;

    const components::layout::Handle<GongGaoList>& list() const { return _content; }
    int32_t poolId() const { return _poolid; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::string _title;
    int32_t _poolid = 0;
    // Set in configUI() before the layout is built and cleared in dispose() after the list is
    // dropped.
    runtime::Ref<engine::textures::TextureAtlas> _thisAtlas;
    // Filled by the layout's "list" row, so it is empty before configUI().
    components::layout::Handle<GongGaoList> _content;
    static const components::layout::Row<GongGaoPopWindow> kLayout[];
};

}

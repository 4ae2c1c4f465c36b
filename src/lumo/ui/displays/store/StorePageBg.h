/*
 * Declares the tab frame that sits between the tab list and the shop page. It implements
 * StoreTabFrame through changeType() and passes a change on through one stored callback, so the
 * frame needs no knowledge of the page's type. The page reads currentType() and listWidth() back
 * when it sets up its content.
 */
#pragma once

#include <functional>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/listRender/StorePageBgListRender.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::store {

// The cash shop's frame with its strip of three tabs; tells its owner which tab was chosen.
class StorePageBg : public components::VQToolkitControl, public components::listRender::StoreTabFrame {
public:
    static constexpr const char* NAME = "lumo.ui.displays.store::StorePageBg";
    // These strings identify the tabs both in the list's items and in StorePage's comparisons.
    static constexpr const char* ZHAOMU = "store_page_bg_zhaomu";
    static constexpr const char* DAOJU = "store_page_bg_daoju";
    static constexpr const char* LIBAO = "store_page_bg_libao";

    explicit StorePageBg(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return NAME; }

    void initUI() override;
    // Only the first callback is kept: the page that made the frame owns it.
    void setOnChangeFun(std::function<void(const std::string&)> fun);
    void changeType(const std::string& type) override;
    const std::string& currentType() const { return _currentType; }
    // Width of the header bar, not of the list inside it; 0 before the bar is built.
    double listWidth() const;
    double height() override;
    void dispose() override;

    components::layout::Handle<engine::display::DisplayObject> _bg;
    components::layout::Handle<engine::display::Image> _listBg, _leftArrow, _rightArrow;
    components::layout::Handle<components::VQList> _list;

protected:
    void initialize() override;
    void swapPageComplete(bool isCache = false) override;

private:
    runtime::Ref<engine::textures::TextureAtlas> _storePageAtlas;
    std::function<void(const std::string&)> _changeFun;
    // Matches none of the three tab types, so the first changeType() with one of them passes the
    // repeat check and reaches the callback.
    std::string _currentType = "undefine";
};

}

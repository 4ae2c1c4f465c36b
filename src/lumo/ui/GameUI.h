#pragma once

#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/data/UiTypeData.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui {

// The UI shell root: the page board and page switching by page code through the page
// registry.
class GameUI : public components::VQToolkitControl {
public:
    // VQWindowType.
    static constexpr int32_t NORMAL = data::VQWindowType::NORMAL;
    static constexpr int32_t FULL_SCREEN = data::VQWindowType::FULL_SCREEN;
    static constexpr int32_t POP_UP = data::VQWindowType::POP_UP;

    using UiTypeData = data::UiTypeData;

    // The shell's UI atlases "ui_role_head", "ui_icon" and "ui_equip_icon", stored once its UI
    // assets have loaded (null before); the item icon factory draws from them.
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_head;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_icon;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_equip;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_index;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_number;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_czyl_icon;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_equip_jinglian;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_popupwindow;
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas_popupwindow2;

    // The shared background behind every page.
    runtime::Ref<displays::BgPage> bg;

    // Points the item icon factory at the shell's atlases, the crew records and the
    // spirit-shell cell, and the widgets at the crew page (common services and widgets reach
    // the shell and the pages only through these hooks).
    static void registerItemIconHooks();

    explicit GameUI(int32_t gameMode = 0);
    ~GameUI() override;

    std::string className() const override { return "lumo.ui::GameUI"; }

    void initRegisterUiTypes();
    void registerUiType(const std::string& code, UiTypeData entry);
    const std::vector<UiTypeData>& registryOf(const std::string& code) const;
    const std::map<std::string, std::vector<UiTypeData>>& registry() const { return _registry; }

    const std::string& nowPageIndex() const { return _viewIndex; }
    const runtime::Ref<engine::display::Sprite>& stageView() const { return _mainBoard; }
    const runtime::Ref<engine::display::Sprite>& topBoard() const { return _topBoard; }

    virtual void swapPage(const std::string& code);
    virtual void swapComplete(bool fromCache = false);
    // One of the pages the last switch asked for: only such a page completes the switch, and
    // only such pages stay; a page of the same code from an abandoned switch goes.
    bool inLastSwitch(const components::VQToolkitControl& page) const;
    // A page of the current switch whose build or data threw (a damaged table, say): a
    // notice, the error traced once, and a switch back to a page that can open.
    void pageFailed(const components::VQToolkitControl& page, const std::exception& error);
    virtual void createFightView(const runtime::Value& report);
    virtual void createFightResultView(const runtime::Value& result);
    virtual void switchMainView(int32_t) {}
    virtual void showLeaveMSGWindow(int32_t serverId, int32_t playerId, const std::string& playerName);

    // The nine shared atlases, in the order they are declared and stored.
    static const std::vector<std::string>& sharedAtlasNames();

    // The bottom menu.
    runtime::Ref<displays::bottom::BottomPage> bottomBoard;

    // --- floating event buttons of the home and shop pages ---
    // The recharge-rebate button: made (true) or disposed (false), only on "01" and "06".
    virtual void showXsdjBtn(bool show);
    // Shows or hides the button, or makes it when the player qualifies (level 5 and the
    // rebate event open).
    virtual void setCZYLBtnVisble(bool visible);
    // Glides the button to (x, y) in half a second.
    virtual void moveBtn(const runtime::Ref<engine::display::DisplayObject>& btn, double x, double y);
    // The same for the recharge-ranking button.
    virtual void showCzhdBtn(bool show);
    virtual void setCZHDBtnVisble(bool visible);
    virtual void moveCzhdBtn(const runtime::Ref<engine::display::DisplayObject>& btn, double x, double y);
    const runtime::Ref<components::VQButton>& xsdjBtn() const { return _xsdjBtn; }
    const runtime::Ref<components::VQButton>& czhdBtn() const { return _czhdBtn; }

protected:
    void initialize() override;
    virtual void loadUIAssets();
    virtual void initView();
    virtual void touchHandler(engine::events::TouchEvent& event);
    virtual void czhdBtnTouchHandler(engine::events::TouchEvent& event);

public:
    void initUI() override;

private:
    std::string _viewIndex;
    std::string _cachePage;
    double _swapPageTime;
    std::vector<runtime::WeakRef<components::VQToolkitControl>> _switchPages;
    std::set<std::string> _failuresTraced;
    runtime::Ref<engine::display::Sprite> _topBoard;
    runtime::Ref<engine::display::Sprite> _mainBoard;
    std::map<std::string, std::vector<UiTypeData>> _registry;
    // The shell's assets are in; the login page opens as soon as the registry exists too.
    bool _viewReady = false;

    struct FloatingButton;
    static const FloatingButton& rebateButton();
    static const FloatingButton& rankingButton();
    void showFloating(const FloatingButton& kind, runtime::Ref<components::VQButton>& btn, bool show);
    void setFloatingVisible(const FloatingButton& kind, runtime::Ref<components::VQButton>& btn, bool visible);
    // Drags, drops and taps; true for a tap.
    bool dragFloating(const FloatingButton& kind, components::VQButton& btn, bool& moving,
        engine::events::TouchEvent& event);
    void glide(const runtime::Ref<engine::display::DisplayObject>& btn, double x, double y,
        const runtime::Ref<components::VQButton>& clamped);
    void onRebateTapped();
    void onRankingTapped();

    runtime::Ref<components::VQButton> _xsdjBtn;
    bool _moving = false;
    runtime::Ref<components::VQButton> _czhdBtn;
    bool _czhdBtnMoving = false;
};

}

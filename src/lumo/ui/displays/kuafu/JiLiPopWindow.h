#pragma once

#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::kuafu {

// The cross-server arena's encourage status; closing it frees the arena manager's slot.
class JiLiPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::JiLiPopWindow";
    explicit JiLiPopWindow(runtime::Value attrs) : _attrs(std::move(attrs)) {}
    std::string className() const override { return NAME; }

    void dispose() override;

    void updateView(const runtime::Value& attrs)
    {
        _attrs = attrs;
        ++_viewUpdates;
    }
    void updatePlayerData(const runtime::Value& data) { _playerData = data; }

    const runtime::Value& attrs() const { return _attrs; }
    const runtime::Value& playerData() const { return _playerData; }
    int32_t viewUpdateCount() const { return _viewUpdates; }

private:
    runtime::Value _attrs;
    runtime::Value _playerData;
    int32_t _viewUpdates = 0;
};

}

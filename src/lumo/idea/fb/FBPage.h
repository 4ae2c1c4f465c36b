#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::components {
class VQButton;
}

namespace lumo::idea::fb {

class FBDataManager;
namespace protocol {
class FBData;
}

// The dungeon list, "9901": six dungeon buttons in two columns, each open once the one before
// it is cleared, and the help button. A button opens the dungeon's entry window.
class FBPage : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.idea.fb::FBPage";
    static constexpr const char* ATLAS = "ui3_fb";
    static constexpr int32_t COUNT = 6;
    static constexpr const char* HELP_LINES[] = { "1.每天可免费刷一次。", "2.每次挑战都有超高机率掉落材料。",
        "3.每天最高可重置10次。", "4.只有挑战成功才可开启下一关。", "5.挑战成功将不会获得船经验和船员经验。" };

    FBPage();
    std::string className() const override { return NAME; }

    double height() override;
    void dispose() override;

    static std::string helpText();

    template <class T>
    using Handle = lumo::ui::components::layout::Handle<T>;
    const Handle<lumo::ui::components::VQButton>& dungeonButton(int32_t i) const { return _fbBtns[size_t(i)]; }
    const Handle<lumo::ui::components::VQButton>& helpButton() const { return _helpBtn; }
    const Handle<engine::display::Image>& mainFrame() const { return _mainFrame; }

protected:
    void initialize() override;
    void initUI() override;

private:
    using Row = lumo::ui::components::layout::Row<FBPage>;
    static const Row kLayout[];
    static const Row kDungeons[];

    template <int I>
    static bool bindDungeon(FBPage& page, const runtime::Ref<engine::display::DisplayObject>& element);
    template <int I>
    void onDungeon() { openEntry(I); }
    // The dungeon list. Buttons are made once; later lists only change which of them are open.
    void show(const runtime::Ref<protocol::FBData>& list);
    void onHelp();
    void openEntry(int32_t i);

    Handle<engine::display::Image> _mainFrame;
    Handle<lumo::ui::components::VQButton> _helpBtn;
    std::array<Handle<lumo::ui::components::VQButton>, COUNT> _fbBtns;
    runtime::Ref<FBDataManager> _handle;
};

}

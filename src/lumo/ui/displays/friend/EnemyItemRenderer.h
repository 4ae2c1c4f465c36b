#pragma once

#include "lumo/ui/displays/friend/EnYuanItemRenderer.h"

namespace lumo::ui::displays::friend_ {

// An enemy: its own background, the kind label and a fight-back button by kind; a tap opens
// the enemy's window.
class EnemyItemRenderer : public EnYuanItemRenderer {
public:
    static constexpr const char* NAME = "lumo.ui.displays.friend::EnemyItemRenderer";

    // What each kind of enemy shows and what its fight-back button does.
    struct EnemyKind {
        int32_t type;
        const char* label;
        RowButton button;
    };
    static const EnemyKind& kindOf(int32_t type);

    EnemyItemRenderer();
    std::string className() const override { return NAME; }

    void fightBack();
    void openArena();
    void nothing();

    const Handle<engine::text::TextField>& kindLabel() const { return _textType; }

protected:
    void createUI(const char* skinName) override;
    void addParts() override;
    void onTouch(engine::events::TouchEvent& event) override;
    const RowButton* rowButton() const override;

private:
    static const components::layout::Row<EnemyItemRenderer> kLabel[];
    Handle<engine::text::TextField> _textType;
};

}

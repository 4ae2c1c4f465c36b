#pragma once

#include <string>

#include "lumo/ui/displays/rendao/ShellListRow.h"

namespace lumo::ui::displays::rendao {

// A row of the owned shells: its cell opens the shell's window, its button the level-up page.
class RenDaoOwenListRender : public ShellListRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoOwenListRender";
    RenDaoOwenListRender() : ShellListRow(Mode::Owned) {}
    std::string className() const override { return NAME; }

protected:
    void cellTapped() override;
    void buttonPressed() override;
};

// A row of the exchange list: its cell opens the shell's window in its exchange form, its
// button asks before exchanging.
class JingQiListRender : public ShellListRow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::JingQiListRender";
    JingQiListRender() : ShellListRow(Mode::Exchange) {}
    std::string className() const override { return NAME; }

    static std::string confirmText(const std::string& name) { return "是否确认兑换天阙贝[" + name + "]？"; }

protected:
    void cellTapped() override;
    void buttonPressed() override;
};

}

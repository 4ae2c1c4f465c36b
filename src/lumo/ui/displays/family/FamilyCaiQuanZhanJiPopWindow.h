/*
 * Declares a record window that differs from its base only in its name, its layout table and the
 * title its constructor passes on.
 */
#pragma once

#include "lumo/ui/displays/family/FamilyRecordWindow.h"

namespace lumo::ui::displays::family {

// The guild members' duel record, as record rows.
class FamilyCaiQuanZhanJiPopWindow : public FamilyRecordWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyCaiQuanZhanJiPopWindow";

    explicit FamilyCaiQuanZhanJiPopWindow(runtime::Ref<net::data::banghui::BangEvents> events);
    std::string className() const override { return NAME; }

private:
    static const Row kLayout[];
};

}

/*
 * Declares a record window that adds only a class name and a layout to FamilyRecordWindow; the
 * constructor takes the events to list, and the base does the rest.
 */
#pragma once

#include "lumo/ui/displays/family/FamilyRecordWindow.h"

namespace lumo::ui::displays::family::chuangguan {

// "分配记录": the guild's chest distributions as record rows.
class FamilyZhanLiPinJILuPopWindow : public FamilyRecordWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.chuangguan::FamilyZhanLiPinJILuPopWindow";

    explicit FamilyZhanLiPinJILuPopWindow(runtime::Ref<net::data::banghui::BangEvents> events);
    std::string className() const override { return NAME; }

private:
    static const Row kLayout[];
};

}

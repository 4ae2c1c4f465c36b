#pragma once

#include <cstdint>
#include <string>

#include "engine/display/DisplayObject.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Ecma.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family::chuangguan {

// The token item when the guild table lacks its "war" record, and the allocation's cap then.
constexpr int32_t DEFAULT_TOKEN_ITEM = 24000074;
constexpr int32_t DEFAULT_TOKEN_CAP = 20;

// The guild table's "war" record (undefined when the table lacks it).
runtime::Value warRecord();
int32_t tokenItemId();
int32_t tokenCap();

// The integer halving the screens centre by.
inline double halved(double v) { return double(runtime::ecma::toInt32(v) >> 1); }

// The challenge screens' one bonus label: an icon of the shell's icon atlas and a number, in
// small white type, `width` design units wide.
runtime::Ref<components::VQIconLabel> bonusLabel(const std::string& icon, const std::string& text, double width = 120);

// A token allocation of its own with the same tokens and events: the confirmed one stays as
// it was while the pending one is raised.
runtime::Ref<net::data::banghui::BangWarLingStatus> copyAllocation(const net::data::banghui::BangWarLingStatus& from);

// The challenge screens' scrolling list: rows one under the other, `gap` pixels apart, left-aligned.
runtime::Ref<engine::display::DisplayObject> verticalList(double gap);

}

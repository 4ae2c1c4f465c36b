/*
 * Holds what the challenge screens share: settings read from the guild table with defaults behind
 * them, two display builders and a copier for token allocations. Nothing is cached, so each call
 * to `tokenItemId` or `tokenCap` looks the record up again.
 */
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"

#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/net/data/banghui/BangWarLingStatus.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::family::chuangguan {

runtime::Value warRecord() { return ::lumo::common::dat::DatTool::getDatObj("Banghui", runtime::Value("war")); }

int32_t tokenItemId()
{
    const runtime::Value war = warRecord();
    const runtime::Value& id = war.isObject() ? war["info"]["buffItemId"] : runtime::Value();
    // Only a null or undefined entry takes the default; a stored 0 is kept as 0.
    return id.isNullish() ? DEFAULT_TOKEN_ITEM : id.toInt32();
}

int32_t tokenCap()
{
    const runtime::Value war = warRecord();
    const runtime::Value& cap = war.isObject() ? war["info"]["buffItemLimit"] : runtime::Value();
    // With "buffItemLimit" at 30 the cap is 30; without the entry, or without the record, it is
    // 20.
    return cap.isNullish() ? DEFAULT_TOKEN_CAP : cap.toInt32();
}

runtime::Ref<components::VQIconLabel> bonusLabel(const std::string& icon, const std::string& text, double width)
{
    // The width comes in design units and is scaled here, so callers must not scale it first: 120
    // at a scale of 1.5 gives 180.
    auto label = runtime::make<components::VQIconLabel>(width * ::lumo::common::Constants::uiScale(),
        fonts::FontSize::getFontSizeFromPC(5), 0xFFFFFE, "Verdana");
    label->setIcon(icon, runtime::Value("ICON"));
    label->setText(text);
    return label;
}

runtime::Ref<engine::display::DisplayObject> verticalList(double gap)
{
    auto list = runtime::make<toolkit::controls::ScrollContainer>();
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    // The gap is used as given, in pixels, so callers scale it themselves.
    layout->setGap(gap);
    layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_LEFT);
    list->setLayout(layout);
    return list;
}

runtime::Ref<net::data::banghui::BangWarLingStatus> copyAllocation(const net::data::banghui::BangWarLingStatus& from)
{
    auto copy = runtime::make<net::data::banghui::BangWarLingStatus>();
    // Fields are copied one by one, so a field added to the record must be added here too or the
    // copy loses it.
    copy->hp = from.hp;
    copy->atk = from.atk;
    copy->def = from.def;
    copy->mp = from.mp;
    copy->events = from.events;
    return copy;
}

}

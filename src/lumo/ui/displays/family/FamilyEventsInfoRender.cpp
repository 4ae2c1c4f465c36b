/*
 * Draws one guild event as two lines of text, the sentence above and its age below. showRecords()
 * sets up a list to use this renderer and fills it with rows from FamilyDataManager; each row then
 * arrives through setData(), which splits the event text over the two fields. A flag in the row
 * selects the look of a battle record, and it affects position, colour and width, so the row's
 * data must be stored before the fields are built.
 */
#include "lumo/ui/displays/family/FamilyEventsInfoRender.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"

#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::family {

using ::lumo::common::Constants;

void FamilyEventsInfoRender::showRecords(components::VQList& list, const net::data::RecordList<net::data::banghui::BangEvent>& events)
{
    list.scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    list.scrollerProperties()->setProperty("verticalScrollPolicy", "on");
    list.setItemRendererType(toolkit::controls::ItemRendererType::of<FamilyEventsInfoRender>());
    // Without a manager the list's data provider is left as it was. The atlas is null because
    // these rows are only text, and the 1 marks them as battle records.
    if (auto* manager = familyData())
        list.setDataProvider(manager->getEventsInfoList(nullptr, events, 1));
}

bool FamilyEventsInfoRender::isRecord() const
{
    const auto& zhanji = _data["zhanji"];
    // Accepts either true or the number 1; other numbers, such as the default mode 0, and other
    // types count as an ordinary event.
    return zhanji.isBool() ? zhanji.asBool() : zhanji.isNumber() && zhanji.toNumber() == 1;
}

using namespace components::layout::vocabulary;

namespace {

// The event's line and its age below it; a battle record's greyed and nearer the edge.
DisplayRef line(FamilyEventsInfoRender& row, double inset)
{
    // The inset is in unscaled units, like the fixed 60. On a stage 640 wide at scale 1, an inset
    // of 80 leaves 640 - 60 - 80 = 500 for the text.
    const double u = Constants::uiScale();
    auto field = components::layout::text(Constants::StageWidth() - 60 * u - inset * u, 27 * u, "", fonts::FontSize::LITTLE_SMALL(),
        row.isRecord() ? 0xCCCCCC : 0x000000, false, "verdana");
    field->setHAlign("left");
    return field;
}

}

const components::layout::Row<FamilyEventsInfoRender> FamilyEventsInfoRender::kLayout[] = {
    { .name = "info", .kind = Kind::Custom, .x = [](const Ctx& c) { return (c.owner<FamilyEventsInfoRender>().isRecord() ? 2 : 10) * c.u; },
        .y = 10, .bind = to<&FamilyEventsInfoRender::_infoTf>,
        .make = [](FamilyEventsInfoRender& row, const Ctx&) { return line(row, 80); } },
    { .name = "time", .kind = Kind::Custom, .x = 10, .y = below("info"),
        .bind = to<&FamilyEventsInfoRender::_timeTf>, .make = [](FamilyEventsInfoRender& row, const Ctx&) { return line(row, 70); } },
};

void FamilyEventsInfoRender::setData(const runtime::Value& value)
{
    // An empty value leaves the row showing what it had.
    if (!value.toBoolean())
        return;
    _data = value;
    // The fields are built once, on the first value, and later values change only their text. A
    // renderer therefore keeps the colour and position chosen for its first row.
    if (!_infoTf || !_timeTf)
        components::layout::build(*this, kLayout);
    if (!_infoTf || !_timeTf)
        return;
    auto [info, age] = FamilyDataManager::splitEvent(_data["text"].isNullish() ? std::string() : _data["text"].toString());
    _infoTf->setText(info);
    _timeTf->setText(age);
    flatten();
}

double FamilyEventsInfoRender::height()
{
    // Two fields 27 high at scale 1 give 27 + 27 + 10 = 64. Before they exist, a scaled 55 stands
    // in, so a height can be given for a row with no data yet.
    if (_infoTf && _timeTf)
        return _infoTf->height() + _timeTf->height() + 10 * Constants::uiScale();
    return 55 * Constants::uiScale();
}

double FamilyEventsInfoRender::width()
{
    const double W = Constants::StageWidth();
    // A battle record is 60 scaled units narrower than the stage: 580 on a stage of 640 at scale
    // 1.
    return isRecord() ? W - 60 * Constants::uiScale() : W;
}

std::string FamilyEventsInfoRender::infoText() const { return _infoTf ? _infoTf->text() : std::string(); }
std::string FamilyEventsInfoRender::timeText() const { return _timeTf ? _timeTf->text() : std::string(); }

}

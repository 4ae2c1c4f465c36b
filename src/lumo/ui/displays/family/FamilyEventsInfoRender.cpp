#include "lumo/ui/displays/family/FamilyEventsInfoRender.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"

#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Elements.h"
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
    if (auto* manager = familyData())
        list.setDataProvider(manager->getEventsInfoList(nullptr, events, 1));
}

bool FamilyEventsInfoRender::isRecord() const
{
    const auto& zhanji = _data["zhanji"];
    return zhanji.isBool() ? zhanji.asBool() : zhanji.isNumber() && zhanji.toNumber() == 1;
}

void FamilyEventsInfoRender::setData(const runtime::Value& value)
{
    if (!value.toBoolean())
        return;
    _data = value;
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth();
    const uint32_t colour = isRecord() ? 0xCCCCCC : 0x000000;
    if (!_infoTf) {
        _infoTf = ::lumo::ui::components::layout::text(W - 60 * u - 80 * u, 27 * u, "", fonts::FontSize::LITTLE_SMALL(), colour, false, "verdana");
        _infoTf->setHAlign("left");
        _infoTf->setX(10 * u);
        _infoTf->setY(10 * u);
        addChild(_infoTf);
        _timeTf = ::lumo::ui::components::layout::text(W - 60 * u - 70 * u, 27 * u, "", fonts::FontSize::LITTLE_SMALL(), colour, false, "verdana");
        _timeTf->setHAlign("left");
        _timeTf->setX(_infoTf->x());
        _timeTf->setY(_infoTf->y() + _infoTf->height());
        addChild(_timeTf);
    }
    auto [info, age] = FamilyDataManager::splitEvent(_data["text"].isNullish() ? std::string() : _data["text"].toString());
    _infoTf->setText(info);
    _timeTf->setText(age);
    if (isRecord())
        _infoTf->setX(2 * u);
    flatten();
}

double FamilyEventsInfoRender::height()
{
    if (_infoTf && _timeTf)
        return _infoTf->height() + _timeTf->height() + 10 * Constants::uiScale();
    return 55 * Constants::uiScale();
}

double FamilyEventsInfoRender::width()
{
    const double W = Constants::StageWidth();
    return isRecord() ? W - 60 * Constants::uiScale() : W;
}

std::string FamilyEventsInfoRender::infoText() const { return _infoTf ? _infoTf->text() : std::string(); }
std::string FamilyEventsInfoRender::timeText() const { return _timeTf ? _timeTf->text() : std::string(); }

void FamilyEventsInfoRender::dispose()
{
    if (_infoTf)
        _infoTf->removeFromParent(true);
    if (_timeTf)
        _timeTf->removeFromParent(true);
    _infoTf = nullptr;
    _timeTf = nullptr;
    VQListRender::dispose();
}

}

#include "lumo/ui/displays/family/chuangguan/FamilySelectMemberRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/listRender/PricedChoiceRows.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/chuangguan/ChallengeShared.h"
#include "lumo/ui/displays/family/chuangguan/FamilyFenPeiPop.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/controls/List.h"

namespace lumo::ui::displays::family::chuangguan {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using MemberRow = FamilySelectMemberRender;

constexpr double ROW_HEIGHT = 150;

}

const components::layout::Row<MemberRow> MemberRow::kLayout[] = {
    { .name = "tiaowen", .region = "tiaowen", .width = fillWidth(60), .x = 0, .y = 0, .hidden = true,
        .touchable = true, .bind = to<&MemberRow::_bg> },
    Rows<MemberRow>::ground("diwen"),
    { .name = "name", .kind = Kind::Text, .size = FontSize::H2, .hAlign = "left", .width = 300, .height = 80,
        .x = alignLeft("diwen", 10), .y = alignTop("diwen", 10),
        .bind = to<&MemberRow::_nameTxt> },
    // The figures end short of the mark and the mark (40 units, unsized until it is shown)
    // 10 short of the ground's edge: 150 in from the strip's right, it stood on the
    // contribution it picks by.
    { .name = "level", .kind = Kind::Text, .size = FontSize::NORMAL, .hAlign = "left", .width = 150, .height = 40,
        .x = leftOf("check", 10), .y = below("tiaowen", 30), .late = true,
        .bind = to<&MemberRow::_levelTf> },
    { .name = "gongxian", .kind = Kind::Text, .size = FontSize::NORMAL, .hAlign = "left", .width = 150, .height = 40,
        .x = alignLeft("level"), .y = below("level"), .late = true,
        .bind = to<&MemberRow::_gongxianTf> },
    { .name = "check", .kind = Kind::Custom, .x = rightOf("diwen", -50),
        .y = centredIn(components::layout::owner), .bind = to<&MemberRow::_check>,
        .make = choiceCheck },
};

// Its own touch handling off: a touch on the row does nothing, only the mark reacts.
FamilySelectMemberRender::FamilySelectMemberRender() : ChoiceRowBase(false) {}

double FamilySelectMemberRender::height() { return ROW_HEIGHT * ::lumo::common::Constants::uiScale(); }

double FamilySelectMemberRender::width()
{
    return _bg ? _bg->width() : ::lumo::common::Constants::StageWidth() - 60 * ::lumo::common::Constants::uiScale();
}

void FamilySelectMemberRender::createUI()
{
    if (uiCreated || !_atlas)
        return;
    uiCreated = true;
    components::layout::build(*this, kLayout, { .atlas = _atlas });
    flatten();
}

void FamilySelectMemberRender::setData(const runtime::Value& value)
{
    _data = value;
    if (_data.isObject() && _data["atlas"].as<engine::textures::TextureAtlas>())
        _atlas = _data["atlas"].as<engine::textures::TextureAtlas>();
    createUI();
    if (!_data.isObject() || !uiCreated)
        return;
    if (_nameTxt)
        _nameTxt->setText(_data["name"].toString());
    if (_gongxianTf)
        _gongxianTf->setText("贡献：" + _data["total_contrib"].toString());
    if (_levelTf)
        _levelTf->setText("级别：" + _data["level"].toString());
    flatten();
}

// Every move of the selection to a row opens a new quantity pop-up; the number chosen for
// another member goes, so a cancelled quantity sends nothing.
void FamilySelectMemberRender::selectionChanged(bool selected)
{
    if (!selected)
        return;
    if (auto* family = familyData())
        family->fenpeiNum = 0;
    common::VQPopUpManager::addPopUp(runtime::make<FamilyFenPeiPop>(), true);
}

void FamilySelectMemberRender::onTouch(engine::events::TouchEvent&) { toggleSelection(); }

std::string FamilySelectMemberRender::nameText() const { return _nameTxt ? _nameTxt->text() : ""; }

}

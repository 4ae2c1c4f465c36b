/*
 * Draws one guild member's row and, when opened, a strip of the acts the viewer may take on that
 * member. The strip is built from a table with its buttons hidden; a rule table picks a bit mask
 * from the row's owner, the member's post and the viewer's post, and the chosen buttons are packed
 * from the right. Grave acts store their type, ask for confirmation and send their request from
 * onConfirmExit(). A change of post comes back through updateRank(), which redraws the post and
 * rebuilds an open strip.
 */
#include "lumo/ui/displays/family/FamilyMemberCell.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/handlers/BanghuiProcessor.h"
#include "lumo/net/data/banghui/BanghuiMember.h"
#include "lumo/net/data/banghui/ChangeRankRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/family/FamilyDataManager.h"
#include "lumo/ui/displays/family/FamilyRenMingPopWindow.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/displays/family/FamilyText.h"
#include "lumo/ui/displays/pop/NoticePopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::family {

namespace {

using namespace components::layout::vocabulary;
using fonts::FontSize;

// Wildcard of the rule table. It must stay distinct from every real post; 0, 1 and 2 are the ones
// the rules name.
constexpr int32_t ANY = -99;

// Who sees what, first row that fits.
struct StripRule {
    // True for the viewer's own row. It is compared exactly and has no wildcard, so own and other
    // rows need separate rules.
    bool own;
    int32_t memberPost; // ANY: any post
    int32_t viewer;     // ANY: any post
    // Button bits joined with |, tested one by one in showbtn().
    unsigned buttons;
};
using B = FamilyMemberCell::Button;
// Order matters: a specific post must stand above the ANY row that would also match it. For a
// viewer of post 1, a member of post 2 matches the fourth rule and gets CHUANWEI; were the fifth
// rule first, that button would be lost. The last rule catches all remaining rows of other
// members.
constexpr StripRule STRIP[] = {
    { true, 1, ANY, B::JIESAN },
    { true, ANY, ANY, B::TUICHU },
    { false, 0, 1, B::CHUMING | B::ZHENRONG | B::LIUYAN },
    { false, 2, 1, B::CHUANWEI | B::RENMING | B::CHUMING | B::ZHENRONG | B::LIUYAN },
    { false, ANY, 1, B::RENMING | B::CHUMING | B::ZHENRONG | B::LIUYAN },
    { false, 0, 2, B::CHUMING | B::ZHENRONG | B::LIUYAN },
    { false, ANY, 2, B::CHUMING | B::RENMING | B::ZHENRONG | B::LIUYAN },
    { false, ANY, ANY, B::ZHENRONG | B::LIUYAN },
};

// Centres a 45-high column on the background. The cut to an integer and the shift give a whole
// coordinate, rounded down: with y 0, height 120 and unit 1, 75 >> 1 is 37.
double columnY(const Ctx& c) { return double(runtime::ecma::toInt32(c["bg"].y() + c["bg"].height() - 45 * c.u) >> 1); }

// Wording of one confirmation. The type is the number given to onConfirmed<>() in the strip table
// and switched on again in onConfirmExit(), so all three places must agree.
struct Confirm {
    int32_t type;
    const char* before;
    const char* after; // null: no name in the text
};
constexpr Confirm CONFIRMS[] = {
    { 0, "你确定要解散联盟吗？", nullptr },
    { 1, "你确定要退出联盟吗？", nullptr },
    { 2, "你确定要传位给", "吗？" },
    { 3, "你确定要将", "从联盟除名吗？" },
};

}

// The five text columns are fetched by their names c0 to c4 in initViewUI(), so renaming one here
// means renaming it there. Only c1 is bound to a member as well, because the post can change while
// the row lives.
const components::layout::Row<FamilyMemberCell> FamilyMemberCell::kRow[] = {
    { .name = "bg", .region = "info_bg", .scale = rw(1), .x = centred, .y = 0,
        .touchable = true, .bind = to<&FamilyMemberCell::_cellbg> },
    { .name = "c0", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x000000, .hAlign = "left",
        .width = memberColumnPlus<60>, .height = 45, .x = 100, .y = columnY },
    { .name = "c1", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .hAlign = "center",
        .width = memberColumnPlus<40>, .height = 45, .x = memberColumnX<1>, .y = columnY, .bind = to<&FamilyMemberCell::_zhiwuTf> },
    { .name = "c2", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .hAlign = "center", .width = memberColumn,
        .height = 45, .x = memberColumnX<2>, .y = columnY },
    { .name = "c3", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .hAlign = "center",
        .width = memberColumnPlus<60>, .height = 45, .x = memberColumnX<3>, .y = columnY },
    { .name = "c4", .kind = Kind::Text, .size = FontSize::NORMAL, .color = 0x43281C, .hAlign = "center", .width = memberColumn,
        .height = 45, .x = memberColumnX<4>, .y = columnY },
    { .name = "note", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0xFF0000, .hAlign = "center", .width = 300,
        .height = 45, .x = 100, .y = below("bg", -50),
        .bind = to<&FamilyMemberCell::_shenQingStatsTf> },
};

// Built hidden; the viewer's post shows some, and the shown ones are packed from the right.
const components::layout::Row<FamilyMemberCell> FamilyMemberCell::kStrip[] = {
    { .name = "bg1", .region = "info_bg2", .scale = rw(1), .x = 70,
        .y = below("bg", -3),
        .bind = to<&FamilyMemberCell::_cellbg1> },
    { .name = "jiesan", .kind = Kind::Button, .region = "btn_my_up_skin", .down = "btn_my_down_skin", .icon = "jjiesan_up",
        .downIcon = "jiesan_down", .x = leftFromRight(130),
        .y = alignTop("bg1", 10), .hidden = true, .tap = &FamilyMemberCell::onConfirmed<0>,
        .bind = to<&FamilyMemberCell::_jiesanBtn> },
    { .name = "tuichu", .kind = Kind::Button, .region = "btn_my_down_skin", .down = "btn_down_skin", .icon = "tuichu_up",
        .downIcon = "tuichu_down", .x = leftFromRight(130),
        .y = alignTop("bg1", 10), .hidden = true, .tap = &FamilyMemberCell::onConfirmed<1>,
        .bind = to<&FamilyMemberCell::_tuichuBtn> },
    { .name = "renming", .kind = Kind::Button, .region = "btn_my_down_skin", .down = "btn_down_skin", .icon = "renming_up",
        .downIcon = "renming_down", .x = wholeCentred, .y = alignTop("bg1", 10), .hidden = true,
        .tap = &FamilyMemberCell::onRenming, .bind = to<&FamilyMemberCell::_renmingBtn> },
    { .name = "chuanwei", .kind = Kind::Button, .region = "btn_my_down_skin", .down = "btn_down_skin", .icon = "chuanwei_up",
        .downIcon = "chuanwei_down", .x = leftOf("renming", 10),
        .y = alignTop("bg1", 10), .hidden = true, .tap = &FamilyMemberCell::onConfirmed<2>,
        .bind = to<&FamilyMemberCell::_chuanweiBtn> },
    { .name = "chuming", .kind = Kind::Button, .region = "btn_my_down_skin", .down = "btn_down_skin", .icon = "chuming_up",
        .downIcon = "chuming_down", .x = leftOf("chuanwei", 10),
        .y = alignTop("bg1", 10), .hidden = true, .tap = &FamilyMemberCell::onConfirmed<3>,
        .bind = to<&FamilyMemberCell::_chumingBtn> },
    { .name = "zhenrong", .kind = Kind::Button, .region = "btn_my_down_skin", .down = "btn_down_skin", .icon = "duixing_up",
        .downIcon = "duixing_down", .x = rightOf("renming", 10),
        .y = alignTop("bg1", 10), .hidden = true, .tap = &FamilyMemberCell::onZhenrong,
        .bind = to<&FamilyMemberCell::_zhenrongBtn> },
    { .name = "liuyan", .kind = Kind::Button, .region = "btn_my_down_skin", .down = "btn_down_skin", .icon = "liuyan_up",
        .downIcon = "liuyan_down", .x = rightOf("zhenrong", 10),
        .y = alignTop("bg1", 10), .hidden = true, .tap = &FamilyMemberCell::onLiuyan,
        .bind = to<&FamilyMemberCell::_liuyanBtn> },
};

runtime::Ref<FamilyMemberCell> FamilyMemberCell::create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
    const runtime::Ref<net::data::banghui::BanghuiMember>& member)
{
    auto cell = runtime::make<FamilyMemberCell>();
    cell->_atlas = atlas;
    // A null member becomes a default record, so the rest of the cell can read _data without
    // checking it.
    cell->_data = member ? member : runtime::make<net::data::banghui::BanghuiMember>();
    cell->initViewUI();
    return cell;
}

void FamilyMemberCell::initViewUI()
{
    // The built parts are kept, because the strip built later places itself by this row's "bg".
    _rowParts = components::layout::build(*this, kRow, { .atlas = _atlas });
    _infoArr.clear();
    // A name that is absent or not a text field leaves a null entry instead of being skipped,
    // which keeps each index in step with texts below.
    for (const char* name : { "c0", "c1", "c2", "c3", "c4" })
        _infoArr.push_back(std::dynamic_pointer_cast<engine::text::TextField>(_rowParts[name]));
    const std::string texts[] = {
        cutName(_data->name.value_or(""), 4),
        familyData() ? familyData()->getFamilyMemberPost(_data->rank) : std::string(),
        std::to_string(_data->level),
        std::to_string(_data->arena_rank),
        std::to_string(_data->total_contrib),
    };
    for (size_t i = 0; i < _infoArr.size(); ++i)
        if (_infoArr[i])
            _infoArr[i]->setText(texts[i]);
    // Post 0 is the trainee; any other post leaves the note blank.
    if (_shenQingStatsTf)
        _shenQingStatsTf->setText(_data->rank == 0 ? TRAINEE_NOTE : "");
}

// Without a hub or player data the answer is false, so the row is treated as another member's and
// offers neither dissolving nor leaving.
bool FamilyMemberCell::ownRow() const
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    return hub && hub->data() && _data->player_id == hub->data()->playerId;
}

// Depends on its arguments and the table alone. For another member's row, a post 0 member seen by
// a post 2 viewer passes the first five rules and stops at the sixth, giving 64 + 8 + 4 = 76.
unsigned FamilyMemberCell::buttonsFor(bool ownRow, int32_t memberPost, int32_t viewerPost)
{
    for (const auto& rule : STRIP) {
        if (rule.own == ownRow && (rule.memberPost == ANY || rule.memberPost == memberPost)
            && (rule.viewer == ANY || rule.viewer == viewerPost))
            return rule.buttons;
    }
    return 0;
}

const components::layout::Handle<components::VQButton>& FamilyMemberCell::button(Button which) const
{
    // The function returns a reference, so the empty result needs an object that outlives the
    // call. It also answers a mask of several bits, which matches no case.
    static const components::layout::Handle<components::VQButton> none;
    switch (which) {
    case JIESAN: return _jiesanBtn;
    case TUICHU: return _tuichuBtn;
    case LIUYAN: return _liuyanBtn;
    case ZHENRONG: return _zhenrongBtn;
    case RENMING: return _renmingBtn;
    case CHUANWEI: return _chuanweiBtn;
    case CHUMING: return _chumingBtn;
    }
    return none;
}

void FamilyMemberCell::showbtn()
{
    // Starts from a clean strip: an open one is removed first, so a repeated call neither doubles
    // the buttons nor reads positions that an earlier packing has moved.
    hidebtn();
    if (!_cellbg)
        return;
    // The row's parts are passed as earlier elements, since the strip's background hangs below
    // "bg", which this table does not contain.
    components::layout::build(*this, kStrip, { .atlas = _atlas, .earlier = &_rowParts });
    // Without guild data the viewer counts as post 0, which on another member's row leaves just
    // the line-up and the message.
    const int32_t viewer = familyData() ? familyData()->myRank : 0;
    const unsigned shown = buttonsFor(ownRow(), _data->rank, viewer);
    // Slots right to left; the buttons take them in this order.
    const Button slotsOf[] = { LIUYAN, ZHENRONG, RENMING, CHUANWEI, CHUMING };
    // Dissolve and leave head the order and have no slot of their own. The rules grant one of them
    // at most, and without other buttons, so it takes the rightmost slot.
    const Button order[] = { JIESAN, TUICHU, LIUYAN, ZHENRONG, RENMING, CHUANWEI, CHUMING };
    double slots[std::size(slotsOf)] = {};
    // All positions are read before any button moves, because packing overwrites the same x
    // values.
    for (size_t i = 0; i < std::size(slotsOf); ++i)
        slots[i] = button(slotsOf[i]) ? button(slotsOf[i])->x() : 0;
    size_t next = 0;
    for (Button b : order) {
        auto& btn = button(b);
        if (!btn || !(shown & b))
            continue;
        btn->setVisible(true);
        // Example: with mask 76 the message takes slot 0, the line-up slot 1 and expel slot 2,
        // where the appoint button was laid out, so no gap remains. The index is capped at the
        // last slot; the rules show five buttons at most, so they stay within it.
        btn->setX(slots[std::min(next, std::size(slots) - 1)]);
        ++next;
    }
    // Runs after the last change of visibility and position.
    flatten();
}

// Safe to call on a closed strip, as null parts are passed over. showbtn() and dispose() both rely
// on that.
void FamilyMemberCell::hidebtn()
{
    for (auto* part : { static_cast<engine::display::DisplayObject*>(_cellbg1.get()),
             static_cast<engine::display::DisplayObject*>(_chumingBtn.get()),
             static_cast<engine::display::DisplayObject*>(_chuanweiBtn.get()),
             static_cast<engine::display::DisplayObject*>(_renmingBtn.get()),
             static_cast<engine::display::DisplayObject*>(_zhenrongBtn.get()),
             static_cast<engine::display::DisplayObject*>(_liuyanBtn.get()),
             static_cast<engine::display::DisplayObject*>(_tuichuBtn.get()),
             static_cast<engine::display::DisplayObject*>(_jiesanBtn.get()) }) {
        if (part)
            part->removeFromParent(true);
    }
    // Clearing this handle is what marks the row as closed, for expanded() and for updateRank().
    _cellbg1 = nullptr;
    _chumingBtn = _chuanweiBtn = _renmingBtn = _zhenrongBtn = _liuyanBtn = _tuichuBtn = _jiesanBtn = nullptr;
}

std::vector<FamilyMemberCell::Button> FamilyMemberCell::shownRightToLeft() const
{
    std::vector<Button> shown;
    for (Button b : { JIESAN, TUICHU, LIUYAN, ZHENRONG, RENMING, CHUANWEI, CHUMING })
        if (button(b) && button(b)->visible())
            shown.push_back(b);
    // Sorted by actual x, so the result reports what is on screen and not the packing order; the
    // stable sort keeps buttons with equal x in the order listed above.
    std::stable_sort(shown.begin(), shown.end(), [&](Button a, Button b) { return button(a)->x() > button(b)->x(); });
    return shown;
}

std::vector<std::string> FamilyMemberCell::columns() const
{
    std::vector<std::string> texts;
    for (const auto& field : _infoArr)
        texts.push_back(field ? field->text() : std::string());
    return texts;
}

std::string FamilyMemberCell::note() const { return _shenQingStatsTf ? _shenQingStatsTf->text() : std::string(); }

void FamilyMemberCell::updateRank(const net::data::banghui::ChangeRankRes& res)
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    // Matches player and server, as the change may concern the viewer. It has to be stored before
    // showbtn() runs, which reads the viewer's post from here.
    if (hub && hub->data() && res.player_id == hub->data()->playerId && res.server_id == hub->data()->serverId && familyData())
        familyData()->myRank = res.rank;
    _data->rank = res.rank;
    if (_zhiwuTf && familyData())
        _zhiwuTf->setText(familyData()->getFamilyMemberPost(res.rank));
    // The buttons depend on both posts, so an open strip is built again. For a viewer of post 1, a
    // member going from post 0 to 2 moves the mask from 76 to 124, adding appoint and pass the
    // lead. A closed strip stays closed.
    if (_cellbg1)
        showbtn();
    flatten();
}

void FamilyMemberCell::onLiuyan()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->ui())
        hub->ui()->showLeaveMSGWindow(_data->server_id, _data->player_id, _data->name.value_or(""));
}

void FamilyMemberCell::onZhenrong() { showLineUp(_data->server_id, _data->player_id); }

// Opens the window for choosing a post and changes nothing on the row itself; the row follows when
// updateRank() is called.
void FamilyMemberCell::onRenming()
{
    common::VQPopUpManager::addPopUp(
        runtime::make<FamilyRenMingPopWindow>(_data->name.value_or(""), _data->server_id, _data->player_id), true);
}

// Looks up the wording for the stored type. The initial -1 matches none, so without a chosen act
// no dialog opens.
void FamilyMemberCell::clickBtn()
{
    const auto* confirm = std::find_if(std::begin(CONFIRMS), std::end(CONFIRMS), [&](const Confirm& c) { return c.type == _clickType; });
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (confirm == std::end(CONFIRMS) || !hub)
        return;
    // The name goes between the two halves: type 2 with the name A reads "你确定要传位给A吗？". Types 0 and
    // 1 have no second half and show the first as it is.
    const std::string text = confirm->after ? confirm->before + _data->name.value_or("") + confirm->after : confirm->before;
    // Bound to the cell: a confirmation after the cell is gone does nothing.
    exitPopUpPnl_ = hub->addPopNoticeWindow("提示", text, runtime::bind(this, &FamilyMemberCell::onConfirmExit), 0);
}

// Runs on confirmation and acts on the type stored when the button was tapped, with the member
// taken from the row's record. If the guild handler is not there, nothing is sent.
void FamilyMemberCell::onConfirmExit()
{
    auto* guild = banghui();
    if (!guild)
        return;
    switch (_clickType) {
    case 0:
        guild->requestDisbandBanghui();
        // The guild's home asks the guild's state as it opens: only once this is answered.
        guild->afterLastRequest(runtime::bind(this, [this] { openPage("0506"); }));
        break;
    case 1:
        guild->requestLeaveBanghui();
        guild->afterLastRequest(runtime::bind(this, [this] { openPage("0506"); }));
        break;
    case 2:
        // Passing the lead is a change of post to 1, the post for which the rules show the
        // dissolve button on the own row.
        guild->requestChangeRank(_data->server_id, _data->player_id, 1);
        break;
    case 3:
        guild->requestExpelMember(_data->server_id, _data->player_id);
        // Sent side by side, the list could reach the server first and bring the member back.
        guild->afterLastRequest(runtime::bind(this, [this] {
            // Fetched again, because this runs after the answer and the pointer from the outer
            // call may no longer hold.
            if (auto* again = banghui())
                again->requestBanghuiMembers();
        }));
        break;
    default:
        break;
    }
}

void FamilyMemberCell::dispose()
{
    // A dialog still on screen is closed along with its row, since its question is about this
    // member; one that has already left the stage is merely released.
    if (exitPopUpPnl_ && exitPopUpPnl_->stage())
        exitPopUpPnl_->closeWindow();
    exitPopUpPnl_ = nullptr;
    hidebtn();
    // Drops the cell's hold on the row's elements before the base class finishes the teardown.
    _rowParts = {};
    FamilyRow::dispose();
}

}

#include "lumo/ui/displays/war/JuQingView.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/image/RIFaceBody.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::war {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using lumo::common::image::RIFaceBody;
using lumo::common::image::ResTextureImageBase;
using runtime::Value;

namespace {

// Lines are read up to this many, and stop at the first gap.
constexpr int32_t kMaxLines = 50;


// Gives an undefined Value when the data center or its role data is absent, so callers test
// isObject before reading a name or face.
Value talkRole(int32_t roleId)
{
    const auto& center = components::VQToolkitControl::center();
    return center && center->roleData ? center->roleData->roleRecord(roleId) : Value();
}

}

// The panel on the page's foot, over the bottom menu's top so the menu's words stay bare, the
// speaker's holder on its top edge, then the name and the line on the panel.
const JuQingView::Row JuQingView::kLayout[] = {
    { .name = "bg", .region = "bg", .width = fill,
        .y = fromBottom(0), .touchable = true, .bind = to<&JuQingView::_panel> },
    { .name = "roleClip", .kind = Kind::Control, .y = alignTop("bg", 10),
        .bind = to<&JuQingView::_roleClip> },
    { .name = "name", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = int32(300), .height = int32(heightOf("bg", -40)),
        .x = rw(30), .y = alignTop("bg", r(20)), .bind = to<&JuQingView::_nameTxt> },
    { .name = "dialog", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x000000, .hAlign = "left", .vAlign = "top",
        .width = int32(fillWidth(60)), .height = int32(heightOf("bg", -40)),
        .x = rw(30), .y = alignTop("bg", r(50)), .bind = to<&JuQingView::_dialog> },
};

JuQingView::JuQingView(int32_t talkId) : UIWindow(-1), _talkId(talkId)
{
    _data = lumo::common::dat::DatTool::getDatObj("QuestTalk", Value(talkId));
    // Both finders hand this pool id to the pictures they create, and findOther reads _data, so
    // the record and the pool come before them.
    _poolid = bag().pool(runtime::listener(this, &JuQingView::imgFlatten));
    findLeader();
    findOther();
    lumo::common::Debug::qeTrace(_myName + " vs " + _npcName, 1);
}

JuQingView::~JuQingView() = default;

void JuQingView::findLeader()
{
    // The leader is the team's first member; an empty team, or a member without a role, ends in
    // the same notice as a missing record.
    auto team = stored(ClientDataType::TEAM_RES);
    const auto* first = team && team->team && !team->team->members.empty() ? team->team->members.front().get() : nullptr;
    const Value record = first && first->role ? talkRole(first->role->role_id) : Value();
    if (!record.isObject()) {
        if (const auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(NO_LEADER);
        // Nothing to show the leader's lines with: the talk ends as soon as it is shown.
        _closing = true;
        return;
    }
    _myFace = ResTextureImageBase::create<RIFaceBody>(record["face"].toInt32(), _poolid);
    // Hidden until imgFlatten has given it a place.
    _myFace->setVisible(false);
    _myName = record["name"].isString() ? record["name"].toString() : "";
}

void JuQingView::findOther()
{
    // Lines are keyed "0", "1", "2" and so on. Lines with face 0 belong to the leader and are
    // passed over; the first other face settles the second speaker for the whole talk.
    for (int32_t i = 0; i < kMaxLines && _data.isObject(); ++i) {
        const Value line = _data[std::to_string(i)];
        if (line.isUndefined())
            break;
        const int32_t face = line["face"].toInt32();
        if (face == 0)
            continue;
        _npcFace = ResTextureImageBase::create<RIFaceBody>(face, _poolid);
        // The role id is worked out from the face: 52000123 leaves 123 and becomes 10000123.
        // Without a record the name stays empty, but the picture is still used.
        const Value record = talkRole(face % 52000000 + 10000000);
        _npcName = record.isObject() && record["name"].isString() ? record["name"].toString() : "";
        return;
    }
}

void JuQingView::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void JuQingView::initUI()
{
    UIWindow::initUI();
    addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &JuQingView::touchEventHandle));
    components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    // Index 0 puts the panel behind the speaker's holder and the texts.
    if (_panel)
        setChildIndex(_panel.get(), 0);
    const double s = Constants::uiScale();
    if (_myFace) {
        // The negative x scale mirrors the leader, so the two speakers face opposite ways;
        // imgFlatten allows for it when it sets x.
        _myFace->setScaleY(s);
        _myFace->setScaleX(-s);
    }
    if (_npcFace)
        _npcFace->setScale(s);
    showDialog(_talkIndex);
    flatten();
    common::Loading::hideLoading();
}

// Chooses by the same rule as showDialog, face 0 for the leader, and gives null once the index has
// run past the last line.
runtime::Ref<engine::display::DisplayObject> JuQingView::speaker() const
{
    if (!_data.isObject())
        return nullptr;
    const Value line = _data[std::to_string(_talkIndex)];
    if (line.isUndefined())
        return nullptr;
    return line["face"].toInt32() == 0 ? runtime::Ref<engine::display::DisplayObject>(_myFace)
                                       : runtime::Ref<engine::display::DisplayObject>(_npcFace);
}

void JuQingView::showDialog(int32_t index)
{
    // Both pictures are tried, since the one on show may belong to either side; the parent test
    // skips a picture that is not in the holder.
    if (_roleClip) {
        for (const auto& face : { _npcFace, _myFace })
            if (face && face->parent() == _roleClip.get())
                _roleClip->removeChild(face);
    }
    const Value line = _data.isObject() ? _data[std::to_string(index)] : Value();
    // A talk without a leader closes here on its first call, from initUI; any other closes when
    // the index passes its last line.
    if (_closing || line.isUndefined()) {
        close();
        return;
    }
    const bool leader = line["face"].toInt32() == 0;
    if (auto picture = leader ? _myFace : _npcFace; picture && _roleClip)
        _roleClip->addChild(picture);
    if (_nameTxt)
        _nameTxt->setText((leader ? _myName : _npcName) + ":");
    if (_dialog)
        _dialog->setText(line["content"].isString() ? line["content"].toString() : "");
    flatten();
}

void JuQingView::close()
{
    // Held while the pop-up manager disposes it.
    auto self = selfRef();
    toolkit::core::PopUpManager::removePopUp(this, true);
    common::VQPopUpManager::popDelay();
}

void JuQingView::touchEventHandle(engine::events::TouchEvent& event)
{
    // Only the end of a touch counts, so a press or a drag does not skip lines.
    if (!event.getTouch(stage(), engine::events::TouchPhase::ENDED))
        return;
    event.stopPropagation();
    showDialog(++_talkIndex);
}

void JuQingView::imgFlatten()
{
    if (_npcFace) {
        // Flush with the page's right edge, and raised by its own height so that its foot rests on
        // the holder's top.
        _npcFace->setX(width() - _npcFace->width());
        _npcFace->setY(-_npcFace->height());
        _npcFace->setVisible(true);
    }
    if (_myFace) {
        _myFace->setY(-_myFace->height());
        // A mirrored picture is drawn to the left of its x. With a width of 200, an x of 200 makes
        // it cover 0 to 200, flush with the left edge.
        _myFace->setX(_myFace->width());
        _myFace->setVisible(true);
    }
    flatten();
}

// The page's size is reported, whatever the children cover.
double JuQingView::width() { return Constants::StageWidth(); }

double JuQingView::height() { return Constants::StageHeight; }

void JuQingView::dispose()
{
    // At most one picture is in the holder at a time, so both are let go through their own
    // handles.
    for (auto* face : { &_myFace, &_npcFace }) {
        if (*face)
            (*face)->removeFromParent(true);
        *face = nullptr;
    }
    _data = Value();
    UIWindow::dispose();
}

}

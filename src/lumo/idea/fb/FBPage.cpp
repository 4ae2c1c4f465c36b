/*
 * Builds the dungeon list page and keeps its buttons in step with the dungeon list. initUI and the
 * FB_DATA event both feed show(), which builds the buttons for the first list it can draw and
 * afterwards only names and enables them. A button's name holds the dungeon id as text, and
 * openEntry reads the id back from there, so the two must agree on that form. The frame and the
 * help button need no list and are built first.
 */
#include "lumo/idea/fb/FBPage.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/idea/fb/EnterFBWindow.h"
#include "lumo/idea/fb/FBDataManager.h"
#include "lumo/idea/fb/protocol/FBData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQHelpWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"

namespace lumo::idea::fb {

using lumo::common::Constants;
using lumo::ui::components::VQButton;
using lumo::ui::components::layout::Ctx;
using namespace lumo::ui::components::layout::vocabulary;
using lumo::ui::components::layout::Kind;
using lumo::ui::components::layout::r;
using lumo::ui::components::layout::to;
using runtime::Value;

namespace {

// Two columns, three rows.
constexpr double dungeonX(int i) { return 100 + 260 * (i % 2); }
// Integer division steps the row: i = 3 gives column 1 and row 1, so x = 360 and y = 500.
constexpr double dungeonY(int i) { return 300 + 200 * (i / 2); }

// The list's entry i, or null when the list is shorter.
const protocol::FBInfo* entryAt(const protocol::FBData* data, int32_t i)
{
    // A negative i is turned away before the cast to size_t. The result is also null when the slot
    // holds no record, so one null test covers both cases for callers.
    if (!data || i < 0 || size_t(i) >= data->fbs.size())
        return nullptr;
    return data->fbs[size_t(i)].get();
}

// The first dungeon is always open; another once the one before it is cleared. A dungeon the
// list does not hold stays locked.
bool dungeonOpen(const protocol::FBData* data, int32_t i)
{
    if (!entryAt(data, i))
        return false;
    if (i == 0)
        return true;
    const protocol::FBInfo* before = entryAt(data, i - 1);
    // For i = 2 it is entry 1 that decides; a null entry there keeps the dungeon locked.
    return before && before->a;
}

}

// The frame's x halves the spare width as a whole number: 61 units left over give 30. The help
// button is placed from the frame's edges, so it moves with it.
const FBPage::Row FBPage::kLayout[] = {
    { .name = "frame", .region = "main_frame", .width = fillWidth(30),
        .height = [](const Ctx& c) { return Constants::MainBoardHeight() - 120 * c.u; },
        .x = [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - c.it().width()) >> 1); }, .y = r(120),
        .bind = to<&FBPage::_mainFrame> },
    { .name = "help", .kind = Kind::Button, .region = "helpSkin", .down = "helpDownSkin",
        .x = rightOf("frame", -85),
        .y = alignTop("frame"), .tap = &FBPage::onHelp, .bind = to<&FBPage::_helpBtn> },
};

#define LUMO_FB_DUNGEON(I)                                                                                      \
    { .name = "fb" #I, .kind = Kind::Button, .region = "fb" #I, .down = "fb" #I "_down", .disabled = "fb" #I "_dis", \
        .x = dungeonX(I - 1), .y = dungeonY(I - 1), .tap = &FBPage::onDungeon<I - 1>, .bind = &FBPage::bindDungeon<I - 1> }

const FBPage::Row FBPage::kDungeons[] = {
    LUMO_FB_DUNGEON(1), LUMO_FB_DUNGEON(2), LUMO_FB_DUNGEON(3), LUMO_FB_DUNGEON(4), LUMO_FB_DUNGEON(5), LUMO_FB_DUNGEON(6),
};

#undef LUMO_FB_DUNGEON

// Puts the built element in slot I. Anything but a VQButton is refused and leaves the slot empty,
// which show() and openEntry both check for.
template <int I>
bool FBPage::bindDungeon(FBPage& page, const runtime::Ref<engine::display::DisplayObject>& element)
{
    auto button = std::dynamic_pointer_cast<VQButton>(element);
    if (!button)
        return false;
    page._fbBtns[I] = button;
    return true;
}

// Without a data centre _handle stays null, so initUI has no list to draw and openEntry stops. The
// listener is set before the atlas is loaded, which is why show() has to test for the atlas.
FBPage::FBPage()
{
    if (const auto& data = center())
        _handle = data->fbDataM;
    on(lumo::game::dataCenter::ClientDataType::FB_DATA, &FBPage::show);
}

std::string FBPage::helpText()
{
    std::string text;
    for (const char* line : HELP_LINES)
        text += (text.empty() ? "" : "\n") + std::string(line);
    return text;
}

void FBPage::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FBPage::initUI()
{
    VQToolkitControl::initUI();
    lumo::ui::components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    // show() drops a list that comes before the atlas is ready, so the one the manager kept is
    // drawn here.
    if (_handle && _handle->fbData)
        show(_handle->fbData);
}

void FBPage::show(const runtime::Ref<protocol::FBData>& list)
{
    if (!atlasLoadComplete() || !list)
        return;
    // Slot 0 stands for the whole set: once it is filled, no later list builds the buttons again.
    if (!_fbBtns[0]) {
        auto atlas = getAtlas(ATLAS);
        if (!atlas)
            return;
        lumo::ui::components::layout::build(*this, kDungeons, { .atlas = atlas });
        for (int32_t i = 0; i < COUNT; ++i) {
            auto& button = _fbBtns[size_t(i)];
            if (!button)
                continue;
            // A missing entry leaves its button nameless: it opens no window.
            const protocol::FBInfo* entry = entryAt(list.get(), i);
            button->setName(entry ? std::to_string(entry->id) : "");
            // The label goes by position, record 1 for button 0, so a dungeon the list does not
            // hold can still show its name.
            const Value record = lumo::common::dat::DatTool::getDatObj("FB", Value(i + 1));
            button->setText(record.isObject() && record["name"].isString() ? record["name"].toString() : "");
        }
    }
    for (int32_t i = 0; i < COUNT; ++i) {
        auto& button = _fbBtns[size_t(i)];
        if (!button)
            continue;
        // A list that came short named no id here; a later full one does.
        if (const protocol::FBInfo* entry = entryAt(list.get(), i); entry && button->name().empty())
            button->setName(std::to_string(entry->id));
        // With three entries of which only the first has `a` set, buttons 0 and 1 are enabled and
        // 2 to 5 are not.
        button->setIsEnabled(dungeonOpen(list.get(), i));
    }
}

void FBPage::onHelp()
{
    Value data = Value::newObject();
    data.set("text", helpText());
    data.set("title", "帮助");
    lumo::ui::common::VQPopUpManager::addPopUp(runtime::make<lumo::ui::components::VQHelpWindow>(data, true, 1), true);
}

void FBPage::openEntry(int32_t i)
{
    const auto& button = _fbBtns[size_t(i)];
    if (!button || !_handle || !_handle->fbData || button->name().empty())
        return;
    // Turns the name show() wrote back into a number, "3" into 3. The entry is then found by this
    // id and not by i; reTimes stays 0 if none matches.
    const int32_t id = runtime::ecma::toInt32(Value(button->name()).toNumber());
    int32_t reTimes = 0;
    for (const auto& entry : _handle->fbData->fbs) {
        if (entry && entry->id == id) {
            reTimes = entry->reTimes;
            break;
        }
    }
    const Value record = lumo::common::dat::DatTool::getDatObj("FB", Value(id));
    Value data = Value::newObject();
    data.set("fbId", id);
    // A missing record or field becomes an empty string, so the window still gets both texts.
    data.set("title", record.isObject() && record["name"].isString() ? record["name"] : Value(""));
    data.set("gainDesc", record.isObject() && record["gainDesc"].isString() ? record["gainDesc"] : Value(""));
    data.set("reTimes", reTimes);
    lumo::ui::common::VQPopUpManager::addPopUp(runtime::make<EnterFBWindow>(data, true), true);
}

double FBPage::height() { return _mainFrame ? _mainFrame->height() : 0; }

void FBPage::dispose()
{
    // From here on openEntry finds no manager and opens nothing.
    _handle = nullptr;
    VQToolkitControl::dispose();
}

}

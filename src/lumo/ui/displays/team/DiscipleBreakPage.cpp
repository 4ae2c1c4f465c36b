/*
 * Runs a member's break-through page, whose soul and realm tabs share one head, name block and
 * close button. initUI builds two layout tables, sorts the elements that belong to a single tab
 * into two lists, and lets tabBar_changeHandler move the shared elements and show one of the
 * lists. Taps send requests for the member selected in the role manager. Both kinds of answer meet
 * in showRecord, which updates that shared member record and redraws the texts, so a page built
 * later starts from the new values.
 */
#include "lumo/ui/displays/team/DiscipleBreakPage.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/listRender/RealmBreakHeadListRender.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/RealmHelpPopWindow.h"
#include "lumo/ui/displays/team/CrewRoles.h"
#include "lumo/ui/displays/team/SlotBind.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/TiledRowsLayout.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using components::kOnLightGround;
using data::support::fieldOf;
using data::support::textOf;
using fonts::FontSize;
using lumo::common::Constants;
using runtime::Value;

namespace {

// Looks up one field of one row of the RoleBreak table, whose rows are keyed by their number as
// text. A missing table or row gives an empty Value instead of failing, so callers check the type
// of what they get.
Value breakTable(int32_t row, const std::string& key)
{
    Value table = lumo::common::dat::DatTool::getDatObj("Role", Value("RoleBreak"));
    Value record = table.isObject() ? table[std::to_string(row)] : Value();
    return record.isObject() ? record[key] : Value();
}

// Missing settings count as closed. initUI and showRecord both stop early on this, before the soul
// counts, the attributes and the realm values are written.
bool realmOpen()
{
    return game::GlobalVars::setting && game::GlobalVars::setting->openRealm;
}

// The four attribute rows in table order: their icon and the record key each shows.
constexpr const char* BREAK_ICONS[] = { "attack", "define", "hp", "mp" };
// Index i here must describe the same attribute as index i of the icons: position 1 pairs the
// picture "define" with the key "def". The realm tab reads its values through these keys too.
constexpr const char* BREAK_KEYS[] = { "atk", "def", "hp", "mp" };

// The table's texts stand on its dark ground; the soul counts above it on the tab's own.
runtime::Ref<engine::text::TextField> tableText(const Ctx& c, double width, uint32_t colour = 0xFFFFFE)
{
    // Sizes are scaled and then cut to whole units: a width of 150 at a scale of 1.25 is 187.5 and
    // becomes 187.
    auto field = components::layout::text(double(runtime::ecma::toInt32(width * c.u)), double(runtime::ecma::toInt32(40 * c.u)), "", FontSize::NORMAL(), colour);
    field->setVAlign("top");
    field->setHAlign("left");
    if (auto font = fonts::FontManager::labelFont())
        field->setFontName(font->name());
    field->setTouchable(false);
    return field;
}

}

// Helpers that the layout rows call for positions and elements. Sizes read from the head are
// multiplied by the scale here, so a head 100 wide at a scale of 1.5 takes 150 units.
struct BreakParts {
    static DiscipleBreakPage& page(const Ctx& c) { return c.owner<DiscipleBreakPage>(); }
    static double cellWidth(const Ctx& c) { return c["cell"].width() * c.u; }
    // Needs the tab panel to exist. It is reached through kTabPlaces, which tabBar_changeHandler
    // arranges after checking that handle.
    static bool soulTab(const Ctx& c) { return page(c)._tabPanel->selectIndex() == DiscipleBreakPage::SOUL; }
    // The member's name, grade and level stand right of its head.
    static double nameX(const Ctx& c) { return c["cell"].x() + cellWidth(c) + 30 * c.u; }
    // Slots 0 to 3 show the present values and 4 to 7 those of the next layer. The remainder by 4
    // picks the icon, so slots 1 and 5 both carry "define".
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> attr(DiscipleBreakPage&, const Ctx& c)
    {
        auto label = runtime::make<components::VQIconLabel>(300 * c.u, FontSize::H2(), 0xFFFFFE, "Verdana");
        label->setIconPaddingX(5 * c.u);
        label->setIconPaddingY(5 * c.u);
        label->setIcon(BREAK_ICONS[I % 4], Value("ICON"));
        label->setTouchable(false);
        return label;
    }
};

#define BREAK_ATTR(I, X)                                                                                                  \
    { .name = "attr" #I, .kind = Kind::Custom, .x = X, .y = r(530 + 40 * (I % 4)), .bind = &intoSlot<&DiscipleBreakPage::_attrs, I>,        \
        .make = &BreakParts::attr<I> }

// The elements of the soul tab and those both tabs share. A row that takes its place from another
// row stands after it, as "close" does after "break"; keep that order when adding rows. A new
// element meant for the soul tab alone must also be named in SOUL_TAB_ROWS, or it stays visible on
// the realm tab.
const DiscipleBreakPage::Row DiscipleBreakPage::kLayout[] = {
    { .name = "tabPanel", .kind = Kind::Custom, .y = r(120), .bind = to<&DiscipleBreakPage::_tabPanel>,
        .make = [](DiscipleBreakPage&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::VQTitlePanel>("");
        } },
    { .name = "cell", .kind = Kind::Custom, .x = [](const Ctx& c) { return c.W / 2 - c.it().width() * c.u; }, .y = r(240),
        .bind = to<&DiscipleBreakPage::_cell>,
        .make = [](DiscipleBreakPage& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::RoleHeadCell>(fieldOf(selectedCrewMember(), "role_id").toInt32(), p._poolid, false);
        } },
    { .name = "break", .kind = Kind::Button, .region = "btn_skin7", .down = "btn_skin71",
        .x = share(1, 2, 40), .y = fromBottom(10),
        .tap = &DiscipleBreakPage::onBreak, .bind = to<&DiscipleBreakPage::_breakBtn> },
    { .name = "close", .kind = Kind::Button, .region = "btn_skin8", .down = "btn_skin81",
        .x = [](const Ctx& c) { return c.W / 2 - c["break"].width() - 40 * c.u; }, .y = alignTop("break"),
        .tap = &DiscipleBreakPage::onClose, .bind = to<&DiscipleBreakPage::_closeBtn> },
    { .name = "name", .kind = Kind::Custom, .x = BreakParts::nameX, .y = alignTop("cell"), .bind = to<&DiscipleBreakPage::_nameTxt>,
        .make = [](DiscipleBreakPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The name comes from the role record found by the member's id, while the level
            // further down is read from the member itself. Without a record the field is made
            // empty, so the rows placed by it still have an anchor.
            auto* roles = crewRoles();
            Value record = roles ? roles->roleRecord(fieldOf(selectedCrewMember(), "role_id").toInt32()) : Value();
            auto field = components::layout::text(double(runtime::ecma::toInt32(200 * c.u)), double(runtime::ecma::toInt32(40 * c.u)),
                record.isObject() ? textOf(record["name"]) : std::string(), FontSize::NORMAL(), 0x442E13);
            field->setBold(true);
            field->setHAlign("left");
            field->setTouchable(false);
            return field;
        } },
    { .name = "qualityLabel", .region = "label_quality", .x = alignLeft("name"), .y = alignTop("name", 47), .bind = to<&DiscipleBreakPage::_qualityLabel> },
    { .name = "grade", .kind = Kind::Custom, .x = rightOf("qualityLabel"), .y = alignTop("qualityLabel", 3), .when = [](const Ctx& c) { return hasGradeMark(BreakParts::page(c).memberApt()); },
        .bind = to<&DiscipleBreakPage::_qualityIcon>,
        .make = [](DiscipleBreakPage& p, const Ctx&) { return gradeMark(p.memberApt()); } },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("name"), .y = alignTop("qualityLabel", r(38)), .bind = to<&DiscipleBreakPage::_levelLabel>,
        .make = [](DiscipleBreakPage& p, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The label font may be absent, in which case an empty font name is passed.
            auto font = fonts::FontManager::labelFont();
            auto label = runtime::make<components::VQIconLabel>(150 * c.u, FontSize::LITTLE_SMALL(), 0, font ? font->name() : std::string());
            label->setIcon("label_level", Value(std::static_pointer_cast<runtime::Object>(p.getAtlas("ui_disciple_break"))));
            label->setText(textOf(fieldOf(selectedCrewMember(), "level")));
            label->setTouchable(false);
            return label;
        } },
    { .name = "hasSoul", .region = "lb_have", .x = 80,
        .y = [](const Ctx& c) { return c["cell"].y() + c["cell"].height() * c.u + 10 * c.u; } },
    { .name = "hasSoulTxt", .kind = Kind::Custom, .x = rightOf("hasSoul", 5),
        .y = alignTop("hasSoul"), .bind = to<&DiscipleBreakPage::_hasSoulTxt>,
        .make = [](DiscipleBreakPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> { return tableText(c, 150, kOnLightGround); } },
    { .name = "needSoul", .region = "lb_need", .x = rightOf("hasSoulTxt", 5),
        .y = alignTop("hasSoul") },
    { .name = "needSoulTxt", .kind = Kind::Custom, .x = rightOf("needSoul", 5),
        .y = alignTop("hasSoul"), .bind = to<&DiscipleBreakPage::_needSoulTxt>,
        .make = [](DiscipleBreakPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> { return tableText(c, 150, kOnLightGround); } },
    { .name = "attrBg", .region = "attr_bg", .x = wholeCentred,
        .y = r(390) },
    { .name = "curLevel", .region = "cur_level", .x = alignLeft("attrBg", 60),
        .y = alignTop("attrBg", 15) },
    { .name = "nextLevel", .region = "next_level",
        .x = rightOf("attrBg", -164),
        .y = alignTop("attrBg", 15) },
    { .name = "cengciTxt", .kind = Kind::Custom, .x = alignLeft("attrBg", 60), .y = r(455),
        .bind = to<&DiscipleBreakPage::_cengciTxt>,
        .make = [](DiscipleBreakPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> { return tableText(c, 150); } },
    { .name = "cengci", .region = "img_level", .x = alignLeft("attrBg", 15), .y = r(460) },
    { .name = "cengciTxt2", .kind = Kind::Custom, .x = middleOf("attrBg", 105), .y = r(455),
        .bind = to<&DiscipleBreakPage::_cengciTxt2>,
        .make = [](DiscipleBreakPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> { return tableText(c, 150); } },
    { .name = "cengci2", .region = "img_level", .x = alignLeft("cengciTxt2", -50),
        .y = alignTop("cengci") },
    { .name = "qianliTxt", .kind = Kind::Custom, .x = rightOf("cengciTxt", -50),
        .y = alignTop("cengciTxt"), .bind = to<&DiscipleBreakPage::_txt_qianli>,
        .make = [](DiscipleBreakPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> { return tableText(c, 300); } },
    { .name = "qianli", .region = "lb_attr", .x = alignLeft("qianliTxt", -50),
        .y = alignTop("cengci") },
    { .name = "attrAddTxt", .kind = Kind::Custom,
        .x = rightOf("cengciTxt2", -50),
        .y = alignTop("qianliTxt"), .bind = to<&DiscipleBreakPage::_attrAddTxt>,
        .make = [](DiscipleBreakPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> { return tableText(c, 150); } },
    { .name = "qianli2", .region = "lb_attr", .x = alignLeft("attrAddTxt", -50),
        .y = alignTop("cengci2") },
    BREAK_ATTR(0, alignLeft("attrBg", 75)),
    BREAK_ATTR(1, alignLeft("attrBg", 75)),
    BREAK_ATTR(2, alignLeft("attrBg", 75)),
    BREAK_ATTR(3, alignLeft("attrBg", 75)),
    // The attributes' second column starts past the middle of their panel.
    BREAK_ATTR(4, middleOf("attrBg", 110)),
    BREAK_ATTR(5, middleOf("attrBg", 110)),
    BREAK_ATTR(6, middleOf("attrBg", 110)),
    BREAK_ATTR(7, middleOf("attrBg", 110)),
};

#undef BREAK_ATTR

// Where the head, the close button and the lines beside the head stand on each tab.
const DiscipleBreakPage::Row DiscipleBreakPage::kTabPlaces[] = {
    { .name = "cell", .x = [](const Ctx& c) { return BreakParts::soulTab(c) ? c.W / 2 - c.it().width() * c.u : 70 * c.u; } },
    { .name = "close", .x = [](const Ctx& c) { return c.W / 2 - c["break"].width() - (BreakParts::soulTab(c) ? 40 : 100) * c.u; },
        .y = alignTop("break") },
    { .name = "name", .x = BreakParts::nameX, .y = alignTop("cell") },
    { .name = "qualityLabel", .x = alignLeft("name"), .y = alignTop("name", 47) },
    { .name = "grade", .x = rightOf("qualityLabel"), .y = alignTop("qualityLabel", 3) },
    { .name = "level", .x = alignLeft("name"), .y = alignTop("qualityLabel", r(38)) },
};

// The realm tab's growth rows: icon and the attribute each shows.
constexpr const char* REALM_ICONS[] = { "attack", "define", "hp", "mp" };

// Makes the realm tab's four labels. The index goes straight into the icon array, without a
// remainder, as this tab has a single column.
struct RealmParts {
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> attr(DiscipleBreakPage&, const Ctx& c)
    {
        auto label = runtime::make<components::VQIconLabel>(150 * c.u, FontSize::LITTLE_SMALL(), kOnLightGround, "Verdana");
        label->setIconPaddingX(-5 * c.u);
        label->setIconPaddingY(5 * c.u);
        label->setIcon(REALM_ICONS[I], Value("ICON"));
        label->setTouchable(false);
        return label;
    }
};

#define REALM_ATTR(I, Y)                                                                                                  \
    { .name = "realmAttr" #I, .kind = Kind::Custom, .x = share(1, 2, 20), .y = r(Y),      \
        .bind = &intoSlot<&DiscipleBreakPage::_realmAttrs, I>, .make = &RealmParts::attr<I> }

// These rows place themselves by "break" from the first table, so that table has to be built
// earlier and handed over in the options. The quick button is centred: on a page 640 wide with a
// break button of 120 it starts at 320 - 60 = 260. Elements added here need their name in
// REALM_TAB_ROWS as well, or switching tabs does not hide them.
const DiscipleBreakPage::Row DiscipleBreakPage::kRealmLayout[] = {
    { .name = "quickPractice", .kind = Kind::Button, .region = "btn_skin9", .down = "btn_skin91",
        .x = [](const Ctx& c) { return c.W / 2 - c["break"].width() / 2; }, .y = alignTop("break"),
        .tap = &DiscipleBreakPage::onQuickPractice, .bind = to<&DiscipleBreakPage::_quickpracticeBtn> },
    { .name = "practice", .kind = Kind::Button, .region = "btn_skin10", .down = "btn_skin101",
        .x = share(1, 2, 100), .y = alignTop("break"),
        .tap = &DiscipleBreakPage::onPractice, .bind = to<&DiscipleBreakPage::_practiceBtn> },
    REALM_ATTR(0, 220),
    REALM_ATTR(1, 255),
    REALM_ATTR(2, 290),
    REALM_ATTR(3, 325),
    { .name = "help", .kind = Kind::Button, .region = "btn_help", .down = "btn_help",
        .x = fromRight(70), .y = r(220), .tap = &DiscipleBreakPage::onHelp,
        .bind = to<&DiscipleBreakPage::_helpBtn> },
    { .name = "souls", .kind = Kind::List, .width = fillWidth(140),
        .height = fillPage(r(415) + 115), .x = rw(70), .y = r(415),
        .bind = to<&DiscipleBreakPage::_listSoul> },
    { .name = "expBar", .kind = Kind::ProgressBar, .region = "progressbar_bg", .down = "progressbar_bar", .x = rw(120), .y = r(360),
        .bind = to<&DiscipleBreakPage::_expBar> },
    { .name = "levelBg", .region = "progressbar_bottom", .x = rw(70), .y = r(335) },
    { .name = "levelTxt", .kind = Kind::Custom, .x = rw(85), .y = r(335), .bind = to<&DiscipleBreakPage::_levelTxt>,
        .make = [](DiscipleBreakPage&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // The field covers two thirds of the level plate, cut to whole units: a plate 100 wide
            // gives 66. A longer number shrinks to fit.
            auto field = components::layout::text(double(runtime::ecma::toInt32(c["levelBg"].width() * 2 / 3)), double(runtime::ecma::toInt32(c["levelBg"].height())),
                "", FontSize::NORMAL(), 0x000000);
            field->setHAlign("center");
            field->setAutoScale(true);
            field->setTouchable(false);
            return field;
        } },
};

#undef REALM_ATTR

// The realm tab's own elements, by row name.
constexpr const char* REALM_TAB_ROWS[] = { "quickPractice", "practice", "realmAttr0", "realmAttr1", "realmAttr2", "realmAttr3",
    "help", "souls", "expBar", "levelBg", "levelTxt" };

// The soul tab's own elements, by row name.
constexpr const char* SOUL_TAB_ROWS[] = { "break", "hasSoul", "hasSoulTxt", "needSoul", "needSoulTxt", "attrBg", "curLevel",
    "nextLevel", "cengciTxt", "cengci", "cengciTxt2", "cengci2", "qianliTxt", "qianli", "attrAddTxt", "qianli2", "attr0", "attr1",
    "attr2", "attr3", "attr4", "attr5", "attr6", "attr7" };

// An index outside the letter list gives an empty string, which breakGain and breakNeed take as
// "no grade" and answer without a table lookup.
std::string DiscipleBreakPage::gradeLetter(int32_t apt)
{
    return apt >= 0 && apt < int32_t(data::RoleDataManger::GRADE_LETTERS.size()) ? data::RoleDataManger::GRADE_LETTERS[size_t(apt)]
                                                                                 : std::string();
}

// Reads the row before the given layer: layer 3 looks in row 2, under the grade's letter followed
// by "_potential". An unknown grade, a missing row or a value that is not a number counts as a
// gain of 0, so the sums made with it stay valid.
int32_t DiscipleBreakPage::breakGain(int32_t cengci, int32_t apt)
{
    std::string letter = gradeLetter(apt);
    Value gain = letter.empty() ? Value() : breakTable(cengci - 1, letter + "_potential");
    return gain.isNumber() ? runtime::ecma::toInt32(gain.toNumber()) : 0;
}

// Reads the row of the layer itself, unlike breakGain: layer 3 looks in row 3. The number is
// returned as text, and a missing one as an empty string, so the label stays blank instead of
// showing 0.
std::string DiscipleBreakPage::breakNeed(int32_t cengci, int32_t apt)
{
    std::string letter = gradeLetter(apt);
    Value need = letter.empty() ? Value() : breakTable(cengci, letter + "_break_count");
    return need.isNumber() ? need.toString() : std::string();
}

// Soul break answers are forwarded to onBreakData. The realm answer is handled in setData instead,
// because it also has to select its tab.
DiscipleBreakPage::DiscipleBreakPage() : CrewMemberWindow({ "ui_disciple_break", "ui_icon", "ui_xinfa" })
{
    forward(ClientDataType::SOUL_BREAK_DATA, &DiscipleBreakPage::onBreakData);
}

// Gives 0 when there is no manager or no record. hasGradeMark refuses 0, so the layout then makes
// no grade picture.
int32_t DiscipleBreakPage::memberApt() const
{
    auto* roles = crewRoles();
    Value record = roles ? roles->roleRecord(fieldOf(selectedCrewMember(), "role_id").toInt32()) : Value();
    return record.isObject() ? record["apt"].toInt32() : 0;
}

// The order matters: both tables are built first, then the atlas and list are prepared, the tab is
// selected, and the member's values are written last. A missing member is only traced, and the
// page is still built.
void DiscipleBreakPage::initUI()
{
    UIWindow::initUI();
    Value member = selectedCrewMember();
    if (member.isNullish())
        lumo::common::Debug::qeTrace("break-through page: no crew member selected");
    components::layout::Options options;
    options.atlas = getAtlas("ui_disciple_break");
    // The result is kept in a member because each tab change arranges the shared elements by it
    // again.
    _built = components::layout::build(*this, kLayout, options);
    const auto& built = _built;
    for (const char* name : SOUL_TAB_ROWS) {
        // A name whose element was not built is skipped, so the list holds what can really be
        // shown or hidden.
        if (auto element = built[name])
            _soulTab.emplace_back(element);
    }
    components::layout::Options realmOptions = options;
    // Lets the realm rows find elements of the first table by name, such as "break".
    realmOptions.earlier = &built;
    auto realm = components::layout::build(*this, kRealmLayout, realmOptions);
    for (const char* name : REALM_TAB_ROWS) {
        if (auto element = realm[name])
            _realmTab.emplace_back(element);
    }
    // Must be set before fillSouls below, which passes this atlas on with the soul rows.
    _xinfaAtlas = getAtlas("ui_xinfa");
    if (_expBar) {
        _expBar->setTextSize(FontSize::LITTLE_SMALL());
        _expBar->setFontColor(0xFFFFFF);
        _expBar->setPaddingLeft(lumo::common::VQUtil::numberDPITrans(5));
        _expBar->setPaddingTop(3 * Constants::uiScale());
    }
    if (_listSoul) {
        auto layout = std::make_shared<toolkit::layout::TiledRowsLayout>();
        layout->setHorizontalAlign(toolkit::layout::TiledRowsLayout::HORIZONTAL_ALIGN_CENTER);
        layout->setGap(5 * Constants::uiScale());
        _listSoul->setLayout(layout);
        _listSoul->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("off"));
        _listSoul->setItemRendererType(
            toolkit::controls::ItemRendererType::of<components::listRender::RealmBreakHeadListRender>());
    }
    if (_tabPanel) {
        // Index 0 puts the tab panel behind its siblings, so its ground does not cover the
        // elements built with it.
        setChildIndex(_tabPanel.get(), 0);
        auto tabs = Value::newArray();
        // The order of these icons sets the tab indexes, which must agree with SOUL and REALM.
        for (const char* icon : { "txt_break", "txt_realm_break" }) {
            Value tab = Value::newObject();
            tab.set("icon_name", icon);
            tabs.push(tab);
        }
        auto* roles = crewRoles();
        // The realm tab opens only when the role manager asks for exactly that page. Any other
        // value, or no manager, opens the soul tab.
        _tabPanel->setSelectIndex(roles && roles->realmpage() == REALM ? REALM : SOUL);
        _tabPanel->setOnChangeFun(runtime::bind(this, [this](engine::events::Event* event) { tabBar_changeHandler(event); }));
        _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabs));
    }
    int32_t cengci = fieldOf(member, "cengci").toInt32();
    int32_t potential = fieldOf(member, "potential").toInt32();
    showLayers(cengci);
    if (_txt_qianli)
        _txt_qianli->setText(std::to_string(potential));
    fillSouls(false);
    // Called by hand so that the starting tab is arranged and the other tab's elements are hidden
    // from the first view. The handler does not use its event, so null will do.
    tabBar_changeHandler(nullptr);
    // With the realm feature closed, the layers, the potential and the soul list are already
    // filled, and the remaining texts keep their initial state.
    if (!realmOpen())
        return;
    showSoulCounts(cengci);
    // The potential plus the gain read for this layer: 120 and 15 show 135.
    if (_attrAddTxt)
        _attrAddTxt->setText(std::to_string(potential + breakGain(cengci, memberApt())));
    showAttrs(fieldOf(member, "cur_realm"), fieldOf(member, "next_realm"));
    showRealm(member);
}

// Rebuilds the realm tab's soul list from the stored role bag. A refresh compares the number of
// rows before and after and forgets the picked soul when they differ: 5 rows becoming 4 may mean
// the pick was used up. With equal numbers the pick stays. The first fill passes false, as there
// is no earlier list to compare with.
void DiscipleBreakPage::fillSouls(bool refresh)
{
    auto* roles = crewRoles();
    if (!roles || !_listSoul)
        return;
    Value atlas = _xinfaAtlas ? Value(std::static_pointer_cast<runtime::Object>(_xinfaAtlas)) : Value::null();
    auto high = roles->getHighSoulListData(roles->getSoulListData(storedValue(ClientDataType::ROLE_BAG_DATA), atlas, _poolid, true));
    auto shown = _listSoul->dataProvider();
    // Has to be read before the new provider is set, since that replaces the old rows.
    size_t before = shown && shown->data().isArray() ? shown->data().length() : 0;
    size_t after = high && high->data().isArray() ? high->data().length() : 0;
    if (refresh && before != after)
        _usedSoul = Value::null();
    _listSoul->setDataProvider(high);
}

// Takes either the member or a server answer, as both are read by the same field names. Each label
// shows the grown value over its limit, so 30 grown of 100 reads "30/100".
void DiscipleBreakPage::showRealm(const Value& from)
{
    setExp(fieldOf(from, "realm_Num").toUint32(), fieldOf(from, "realm_Lv").toUint32());
    Value grow = fieldOf(from, "grow_realm");
    Value limit = fieldOf(from, "limit_realm");
    for (size_t i = 0; i < 4; ++i) {
        if (_realmAttrs[i])
            _realmAttrs[i]->setText(textOf(fieldOf(grow, BREAK_KEYS[i])) + "/" + textOf(fieldOf(limit, BREAK_KEYS[i])));
    }
}

// The level decides the bar's maximum through realmMax. With 30 points and a maximum of 120 the
// bar stands at 0.25 and reads "30/120". The cast to double keeps the fraction, which a
// whole-number division would cut to 0. The level text is written even when there is no bar.
void DiscipleBreakPage::setExp(uint32_t cur, uint32_t level)
{
    if (_levelTxt)
        _levelTxt->setText(std::to_string(level));
    if (!_expBar)
        return;
    int32_t most = realmMax(int32_t(level));
    _expBar->setValue(double(cur) / most);
    _expBar->setText(std::to_string(cur) + "/" + std::to_string(most));
    _expBar->validate();
}

// Sends one realm request for the selected member and the picked soul, passing isAll on unchanged.
// The main view is switched before the member is checked, so that happens even when no request
// follows.
void DiscipleBreakPage::sendRealm(int32_t isAll)
{
    hub()->ui()->switchMainView(8);
    Value roleId = fieldOf(selectedCrewMember(), "role_id");
    if (roleId.isNullish()) {
        lumo::common::Debug::qeTrace("break-through page: no crew member to practise");
        return;
    }
    // No pick sends soul 0: the server answers it.
    int32_t soul = _usedSoul.isNullish() ? 0 : runtime::ecma::toInt32(_usedSoul.toNumber());
    int32_t role = roleId.toInt32();
    // The lambda copies three plain integers and does not refer to the page, so it stays valid
    // whenever it is run.
    data::support::send([=](net::client::VQClient& client) { client.modRole()->requestRealmBreakThrough(role, soul, isAll); });
}

void DiscipleBreakPage::onHelp()
{
    common::Loading::showLoading();
    common::VQPopUpManager::addPopUp(runtime::make<qiyu::RealmHelpPopWindow>("船员觉醒说明"), true);
}

// The second column is the layer after the present one: layer 4 shows 4 and 5.
void DiscipleBreakPage::showLayers(int32_t cengci)
{
    if (_cengciTxt)
        _cengciTxt->setText(std::to_string(cengci));
    if (_cengciTxt2)
        _cengciTxt2->setText(std::to_string(cengci + 1));
}

// Finds the selected member's soul row in the bag and shows how many are owned and how many the
// layer needs. No atlas is passed, as only the row's count and quality are read. The quality of
// the soul picks the grade column here, not the result of memberApt.
void DiscipleBreakPage::showSoulCounts(int32_t cengci)
{
    auto* roles = crewRoles();
    if (!roles)
        return;
    Value memberId = fieldOf(selectedCrewMember(), "role_id");
    auto souls = roles->getSoulListData(storedValue(ClientDataType::ROLE_BAG_DATA), Value::null(), _poolid);
    runtime::Ref<data::rows::CrewRow> last;
    if (souls && souls->data().isArray()) {
        for (const auto& item : souls->data().asArray()) {
            auto soul = item.as<data::rows::CrewRow>();
            // The loose comparison lets a number match the same id held as text, so 7 equals "7".
            // The loop runs on after a match, so the last matching row is the one shown.
            if (soul && Value(soul->role_id).looseEquals(memberId))
                last = soul;
        }
    }
    // Without a soul of this member both texts are left as they were.
    if (!last)
        return;
    if (_hasSoulTxt)
        _hasSoulTxt->setText(textOf(last->count));
    if (_needSoulTxt)
        _needSoulTxt->setText(breakNeed(cengci, last->quality.toInt32()));
}

// Writes one attribute per pass into both columns: for i = 1 the present "def" goes to slot 1 and
// the next layer's to slot 5.
void DiscipleBreakPage::showAttrs(const Value& now, const Value& next)
{
    for (size_t i = 0; i < 4; ++i) {
        if (_attrs[i])
            _attrs[i]->setText(textOf(fieldOf(now, BREAK_KEYS[i])));
        if (_attrs[i + 4])
            _attrs[i + 4]->setText(textOf(fieldOf(next, BREAK_KEYS[i])));
        // The rows stand 40 units apart, less than a line of their size: each keeps to its
        // 40-unit field, its text shrinking to fit.
        for (size_t k : { size_t(i), size_t(i + 4) }) {
            // The label and its inner text field are both checked, as the height is set on the
            // inner field.
            if (_attrs[k] && _attrs[k]->txt()) {
                _attrs[k]->txt()->setAutoScale(true);
                _attrs[k]->txt()->setHeight(runtime::ecma::toInt32(40 * Constants::uiScale()));
            }
        }
    }
}

// Runs on a tab tap and once from initUI. It gives up unless the panel, head, break button and
// close button all exist, because the places in kTabPlaces are worked out from them. An index that
// is neither tab changes nothing.
void DiscipleBreakPage::tabBar_changeHandler(engine::events::Event*)
{
    if (!_tabPanel || !_cell || !_breakBtn || !_closeBtn)
        return;
    int32_t tab = _tabPanel->selectIndex();
    if (tab != SOUL && tab != REALM)
        return;
    const bool soul = tab == SOUL;
    // Moves the shared elements for the tab now selected. At scale 1 on a page 640 wide, with a
    // break button of 120, the close button starts at 320 - 120 - 40 = 160 on the soul tab and at
    // 100 on the realm tab. The name block is placed again too, since it follows the head.
    components::layout::arrange(*this, kTabPlaces, _built);
    for (auto& element : _soulTab) {
        if (element)
            element->setVisible(soul);
    }
    for (auto& element : _realmTab) {
        if (element)
            element->setVisible(!soul);
    }
}

// Draws the record without choosing a tab, whereas the realm answer in setData selects the realm
// tab first.
void DiscipleBreakPage::onBreakData(const Value& data)
{
    showRecord(data);
}

// Takes the realm answer for itself and leaves every other key to the base class.
void DiscipleBreakPage::setData(const std::string& key, const Value& data)
{
    if (key != ClientDataType::SOUL_REALM_BREAK_DATA.name) {
        UIWindow::setData(key, data);
        return;
    }
    if (_tabPanel)
        _tabPanel->setSelectIndex(REALM);
    showRecord(data);
}

// The common end of both answers. A null record is dropped. Any other is stored, but it is counted
// and drawn only when the atlases are loaded and the page is on stage.
void DiscipleBreakPage::showRecord(const Value& data)
{
    if (data.isNullish())
        return;
    _data = data;
    if (!atlasLoadComplete() || !inStage)
        return;
    int32_t cengci = fieldOf(data, "cengci").toInt32();
    showLayers(cengci);
    int32_t gain = breakGain(cengci, memberApt());
    Value member = selectedCrewMember();
    int32_t potential = fieldOf(member, "potential").toInt32();
    // The shared member record keeps the raised potential and the layer for the next build. A
    // record of a layer already counted (a realm practice answers with the same record) raises
    // nothing again, or every practice would add the layer's gain once more.
    if (cengci > fieldOf(member, "cengci").toInt32()) {
        // With the member at layer 2, a potential of 100 and a gain of 10, a record of layer 3
        // stores 110 and layer 3. A second record of layer 3 fails the test above and leaves 110.
        potential += gain;
        // The member may be a typed record or a plain object, and each needs its own way of
        // writing. Both must store the potential and the layer together, as the stored layer is
        // what stops a second raise.
        if (auto role = member.as<net::data::player::RoleData>()) {
            role->potential = potential;
            role->cengci = cengci;
        } else if (member.isObject()) {
            member.set("potential", potential);
            member.set("cengci", cengci);
        }
    }
    if (_txt_qianli)
        _txt_qianli->setText(std::to_string(potential));
    if (_attrAddTxt)
        _attrAddTxt->setText(std::to_string(potential + gain));
    // Refreshing here also drops a pick when the answer changed the number of souls.
    fillSouls(true);
    if (!realmOpen())
        return;
    showSoulCounts(cengci);
    // After an answer the attributes come from the record itself, while initUI reads the same
    // fields from the member.
    showAttrs(fieldOf(data, "cur_realm"), fieldOf(data, "next_realm"));
    showRealm(data);
}

// Sends just the member's id through the role manager and changes nothing on the page. The new
// layer appears when an answer reaches showRecord.
void DiscipleBreakPage::onBreak()
{
    auto* roles = crewRoles();
    Value roleId = fieldOf(selectedCrewMember(), "role_id");
    if (!roles || roleId.isNullish()) {
        lumo::common::Debug::qeTrace("break-through page: no crew member to break through");
        return;
    }
    roles->requestSoulBreakThrough(roleId.toInt32());
}

// The soul rows are made with the same pool as the head, so both are drawn again when its pictures
// arrive.
void DiscipleBreakPage::imgFlatten()
{
    CrewMemberWindow::imgFlatten();
    if (_listSoul)
        _listSoul->childrenFlatten();
}

// Drops the record, the pick and the atlas, and empties both tab lists before the base is
// disposed, so a late tab change would find no element to show or hide.
void DiscipleBreakPage::dispose()
{
    _data = Value::null();
    _usedSoul = Value::null();
    _xinfaAtlas = nullptr;
    _soulTab.clear();
    _realmTab.clear();
    UIWindow::dispose();
}

}

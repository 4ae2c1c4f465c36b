/*
 * Builds two sample pages for the page tests. SamplePage has one button and puts a listener,
 * timers, a tween and an icon pool into its bag; SampleWidgetPage extends it with tabs, labels, a
 * progress bar, boxes and a scrolling list. In both, initialize() names the atlases and asks for
 * them to be loaded, and initUI() builds from their textures. The pool id made by the base page
 * travels through the row data to the list's icons.
 */
#include "PageTestSamplePage.h"

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQLayerElementRender.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"

namespace testing_support {

namespace {

// The pages' brown for words on light paper: white would not read there.
constexpr uint32_t INK = 0x43281C;

// A row of the widget page's list: an item icon and its name, drawn into the list's layers.
class SampleRow : public lumo::ui::components::VQLayerElementRender {
public:
    using VQLayerElementRender::VQLayerElementRender;
    std::string className() const override { return "testing_support::SampleRow"; }
    void initUI() override
    {
        // The keys read here and below (id, pool, kind, name) are the ones buildRows() sets; a key
        // renamed in one place must be renamed in the other.
        addItemIcon(data()["id"].toInt32(), data()["pool"].toInt32(), data()["kind"].toInt32(), 10, 10);
        auto format = runtime::Value::newObject();
        format.set("width", 300);
        format.set("size", 8);
        format.set("color", INK);
        addTextField(data()["name"].toString(), 140, 40, format);
    }
};

runtime::Ref<engine::text::TextField> label(const char* text)
{
    return runtime::make<engine::text::TextField>(120, 30, text, "Verdana", 20, INK);
}

}

SamplePage::SamplePage() : UIWindow(0)
{
    // Routed data waits for initUI and then arrives once; a wrong type is traced, not cast.
    on(SAMPLE_DATA, &SamplePage::showRecord);
    forward(SAMPLE_COUNT, &SamplePage::showCount);
}

void SamplePage::initUI()
{
    UIWindow::initUI();
    // The atlas named in initialize() must be loaded by the time this runs, as its textures are
    // used straight away.
    auto atlas = getAtlas(ATLAS);
    button = runtime::make<lumo::ui::components::VQButton>();
    button->setDefaultSkin(runtime::make<engine::display::Image>(atlas->getTexture("btnReturn_default")));
    button->setDownSkin(runtime::make<engine::display::Image>(atlas->getTexture("btnReturn_down")));
    button->setX(40);
    button->setY(120);
    button->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &SamplePage::onTap));
    addChild(button);
    // Everything held on other services goes into the bag; dispose empties it.
    bag().listen(*stage(), engine::events::Event::RESIZE, runtime::listener(this, &SamplePage::onResize));
    bag().tick(runtime::listener(this, &SamplePage::onTick), true, 10);
    // The lambda holds a bare this, so the timer must not outlive the page; being in the bag ties
    // it to the page's disposal.
    bag().interval([this] { ++intervals; }, 1000);
    auto pulse = runtime::make<engine::animation::Tween>(button, 2.0);
    pulse->animate("alpha", 0.5);
    bag().tween(pulse);
    // Kept in a member because the derived page hands it to its list rows later.
    poolId = bag().pool(runtime::listener(this, &SamplePage::onPoolReady));
}

void SamplePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void SampleWidgetPage::initUI()
{
    // The base goes first: buildTabs() needs its button as the place to insert at, and buildRows()
    // needs poolId.
    SamplePage::initUI();
    buildTabs();
    buildLabelsBarAndBoxes();
    buildRows();
}

void SampleWidgetPage::initialize()
{
    SamplePage::initialize();
    addAtlas("ui_title");
    addAtlas("ui_rank_select");
    // The base call has already asked for its own atlas, before these two names were added, so
    // loading is asked for again.
    loadAtlas();
}

void SampleWidgetPage::buildTabs()
{
    tabs = runtime::make<lumo::ui::components::VQTitlePanel>();
    tabs->bgHeight = 780;
    tabs->setY(160);
    // One object per tab, with the name of its title picture under icon_name; the order of the
    // array is the order of the tabs.
    auto tabList = runtime::Value::newArray();
    for (const char* name : { "txt_disciple", "txt_ronghe", "txt_realm" }) {
        auto item = runtime::Value::newObject();
        item.set("icon_name", name);
        tabList.push(item);
    }
    tabs->setDataProvider(runtime::make<toolkit::data::ListCollection>(tabList));
    tabs->setOnChangeFun(runtime::bind(this, &SampleWidgetPage::onTab));
    // Beneath the page's button.
    addChildAt(tabs, getChildIndex(button.get()));
}

void SampleWidgetPage::buildLabelsBarAndBoxes()
{
    auto gold = runtime::make<lumo::ui::components::VQIconLabel>(200, 16, INK);
    gold->setIcon("gold");
    gold->setText("1200");
    gold->setX(220);
    gold->setY(310);
    addChild(gold);
    auto silver = runtime::make<lumo::ui::components::VQIconLabel>(200, 16, INK);
    silver->setIcon("silver");
    silver->setText("35000");
    silver->setX(400);
    silver->setY(310);
    addChild(silver);

    // getImage takes the atlas as a Value, so the reference is cast to its base Object and wrapped
    // once for both pictures.
    const runtime::Value title(std::static_pointer_cast<runtime::Object>(getAtlas("ui_title")));
    bar = runtime::make<lumo::ui::components::VQProgressBar>();
    bar->setBgSkin(lumo::common::VQUtil::getImage("exp_bg", title));
    bar->setFillSkin(lumo::common::VQUtil::getImage("exp_bar", title));
    bar->setPaddingLeft(2);
    bar->setPaddingTop(2);
    // Text and fill are set apart and nothing ties them together: 60 of 100 is 0.6, and a change
    // to one needs the same change to the other.
    bar->setText("60/100");
    bar->setValue(0.6);
    bar->setX(40);
    bar->setY(400);
    addChild(bar);

    // One atlas serves all three boxes. They show different states: a selected radio box, a
    // selected check box, and a disabled check box without a label.
    auto boxes = getAtlas("ui_rank_select");
    auto radio = runtime::make<lumo::ui::components::PointRadioBox>(boxes);
    radio->setSelected(true);
    radio->setLabel(label("全部"));
    radio->setX(40);
    radio->setY(450);
    addChild(radio);
    auto check = runtime::make<lumo::ui::components::LeafCheckBox>(boxes);
    check->setSelected(true);
    check->setLabel(label("显示"));
    check->setX(240);
    check->setY(450);
    addChild(check);
    auto disabled = runtime::make<lumo::ui::components::LeafCheckBox>(boxes);
    disabled->setDisabeld(true);
    disabled->setX(440);
    disabled->setY(450);
    addChild(disabled);
}

void SampleWidgetPage::buildRows()
{
    // The list spans x 40 to 600 and y 540 to 920, which stays inside the 640 x 960 stage of the
    // page tests.
    rows = runtime::make<lumo::ui::common::layerScrollController::LayerScrollContainer>();
    rows->setX(40);
    rows->setY(540);
    rows->setWidth(560);
    rows->setHeight(380);
    addChild(rows);
    struct Item {
        int32_t id;
        int32_t kind;
        const char* name;
    };
    // The rows differ in kind as well as id, so the icon call in SampleRow is made with more than
    // one kind, and once with a negative id.
    const Item items[] = { { 22010002, 0, "装备" }, { 10010001, 2, "队伍" }, { -1, 0, "元宝" } };
    double y = 0;
    for (const auto& item : items) {
        auto data = runtime::Value::newObject();
        data.set("id", item.id);
        data.set("kind", item.kind);
        data.set("pool", poolId);
        data.set("name", item.name);
        auto row = lumo::ui::components::VQLayerElementRender::create<SampleRow>(data);
        // The row is placed before it joins the list. Rows start at 0, 120 and 240, so at 120 each
        // the three take 360 of the 380 the list is high.
        row->setY(y);
        rows->addElement(row);
        y += 120;
    }
}

}

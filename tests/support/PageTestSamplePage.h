#pragma once

// The sample page of the page tests, the goldens and the page-cycle benchmark: a page as
// every feature page is written on the bases (see "Pages" in docs/ARCHITECTURE.md). The
// benchmark, built without the tests, compiles PageTestSamplePage.cpp itself.

#include <string>

#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQProgressBar.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/UIWindow.h"
#include "runtime/Value.h"

namespace engine::events {
class Event;
}

namespace lumo::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace testing_support {

// A record the sample page is sent under "SampleData".
class SampleRecord : public runtime::Object {
public:
    explicit SampleRecord(int32_t v = 0) : value(v) {}
    std::string className() const override { return "testing_support::SampleRecord"; }
    int32_t value;
};

// The sample page's keys, which no table of the game sends.
inline constexpr lumo::game::dataCenter::DataKey<SampleRecord> SAMPLE_DATA { "SampleData" };
inline constexpr lumo::game::dataCenter::DataKey<runtime::Value> SAMPLE_COUNT { "SampleCount" };

class SamplePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "testing_support::SamplePage";
    static constexpr const char* ATLAS = "ui_setting";

    SamplePage();
    std::string className() const override { return NAME; }

    void initUI() override;

    runtime::Ref<lumo::ui::components::VQButton> button;
    int32_t shownValue = -1;
    runtime::Value shownCount;
    int taps = 0;
    int ticks = 0;
    int intervals = 0;
    int resizes = 0;
    int32_t poolId = 0;

protected:
    void initialize() override;

private:
    void showRecord(const runtime::Ref<SampleRecord>& record) { shownValue = record->value; }
    void showCount(const runtime::Value& count) { shownCount = count; }
    void onTap() { ++taps; }
    void onTick() { ++ticks; }
    void onResize() { ++resizes; }
    void onPoolReady() {}
};

// The sample page with the game's widgets on it: a tab panel, icon labels, a bar, the three
// kinds of box and a list of layered item rows (the page of the widget picture).
class SampleWidgetPage : public SamplePage {
public:
    static constexpr const char* NAME = "testing_support::SampleWidgetPage";
    std::string className() const override { return NAME; }

    void initUI() override;

    runtime::Ref<lumo::ui::components::VQTitlePanel> tabs;
    runtime::Ref<lumo::ui::components::VQProgressBar> bar;
    runtime::Ref<lumo::ui::common::layerScrollController::LayerScrollContainer> rows;
    int32_t tabShown = -1;

protected:
    void initialize() override;

private:
    void buildTabs();
    void buildLabelsBarAndBoxes();
    void buildRows();
    void onTab(engine::events::Event*) { tabShown = tabs->selectIndex(); }
};

}

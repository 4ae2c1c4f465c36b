#pragma once

// The sample page of the page tests, the goldens and the page-cycle benchmark: a page as
// every feature page is written on the bases (see "Pages" in docs/ARCHITECTURE.md).

#include <string>

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/displays/UIWindow.h"
#include "runtime/Listener.h"

namespace testing_support {

// A record the sample page is sent under "SampleData".
class SampleRecord : public runtime::Object {
public:
    explicit SampleRecord(int32_t v = 0) : value(v) {}
    std::string className() const override { return "testing_support::SampleRecord"; }
    int32_t value;
};

class SamplePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "testing_support::SamplePage";
    static constexpr const char* ATLAS = "ui_setting";

    SamplePage() : UIWindow(0)
    {
        // Routed data waits for initUI and then arrives once; a wrong type is traced, not cast.
        on<SampleRecord>("SampleData", &SamplePage::showRecord);
        forward("SampleCount", &SamplePage::showCount);
    }
    std::string className() const override { return NAME; }

    void initUI() override
    {
        UIWindow::initUI();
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
        bag().interval([this] { ++intervals; }, 1000);
        auto pulse = runtime::make<engine::animation::Tween>(button, 2.0);
        pulse->animate("alpha", 0.5);
        bag().tween(pulse);
        poolId = bag().pool(runtime::listener(this, &SamplePage::onPoolReady));
    }

    runtime::Ref<lumo::ui::components::VQButton> button;
    int32_t shownValue = -1;
    runtime::Value shownCount;
    int taps = 0;
    int ticks = 0;
    int intervals = 0;
    int resizes = 0;
    int32_t poolId = 0;

protected:
    void initialize() override
    {
        UIWindow::initialize();
        addAtlas(ATLAS);
        loadAtlas();
    }

private:
    void showRecord(const runtime::Ref<SampleRecord>& record) { shownValue = record->value; }
    void showCount(const runtime::Value& count) { shownCount = count; }
    void onTap() { ++taps; }
    void onTick() { ++ticks; }
    void onResize() { ++resizes; }
    void onPoolReady() {}
};

}

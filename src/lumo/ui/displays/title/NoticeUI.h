#pragma once

#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::title {

// The one-line announcement ticker: notices scroll from right to left on two alternating
// lines, the next following the current one at a fixed gap. Idle, it has the notice data
// manager look for timed notices once a second.
class NoticeUI : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::NoticeUI";
    // The widest text one line draws; wider notices are cut into pieces shown back to back.
    static constexpr double MAX_LINE_WIDTH = 2048;

    NoticeUI();
    std::string className() const override { return NAME; }

    // Queued at the front when `rightNow`, else at the back; starts the ticker once built.
    virtual void addNotice(const runtime::Ref<net::data::message::MessageChat>& message);
    virtual void startMove();
    virtual void enterFrameHandler(engine::events::Event& event);
    // Opens the game configuration's "URL" in the browser; only an http or https address.
    virtual void go360BBS(engine::events::Event& event);

    void initUI() override;
    void dispose() override;

    const std::vector<runtime::Ref<net::data::message::MessageChat>>& notices() const { return _notices; }
    const components::layout::Handle<engine::text::TextField>& line1() const { return _txt1; }
    const components::layout::Handle<engine::text::TextField>& line2() const { return _txt2; }
    bool isStart() const { return _isStart; }

    const double notice_gap;
    const double speed;

protected:
    void initialize() override;

private:
    static const components::layout::Row<NoticeUI> kBackground[];
    static const components::layout::Row<NoticeUI> kLayout[];

    // Loads the next queued record into the line; null when the queue was empty.
    runtime::Ref<net::data::message::MessageChat> loadLine(engine::text::TextField& line);
    void placeAfter(engine::text::TextField& line, engine::text::TextField& other,
        const runtime::Ref<net::data::message::MessageChat>& loaded);
    void recycle(engine::text::TextField& line, engine::text::TextField& other);
    void clearLine(engine::text::TextField& line);

    components::layout::Handle<engine::text::TextField> _txt1;
    components::layout::Handle<engine::text::TextField> _txt2;
    std::vector<runtime::Ref<net::data::message::MessageChat>> _notices;
    bool _isStart = false;
};

}

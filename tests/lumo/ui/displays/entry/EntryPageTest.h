#pragma once

// What the tests of the entry and home pages share on top of the page fixture: the system
// notices on the stage, typing into the focused field, the stage-pixel centre of a display
// object and golden pictures of the whole stage at half size.

#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "lumo/ui/displays/title/SystemNoticeView.h"
#include "runtime/text/TextInput.h"
#include "support/PageTest.h"
#include "EntryGolden.h"

namespace entry_test {

class EntryPageTest : public testing_support::PageTest {
protected:
    std::vector<std::string> notices() const
    {
        std::vector<std::string> texts;
        auto& stage = engine->stage();
        for (int32_t i = 0; i < stage->numChildren(); ++i)
            if (auto view = std::dynamic_pointer_cast<lumo::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                texts.push_back(view->text());
        return texts;
    }
    std::string lastNotice() const
    {
        auto all = notices();
        return all.empty() ? std::string() : all.back();
    }
    static runtime::geom::Point centreOf(engine::display::DisplayObject& object)
    {
        auto bounds = object.getBounds(&object);
        return object.localToGlobal({ bounds.x + bounds.width / 2, bounds.y + bounds.height / 2 });
    }
    void tapOn(engine::display::DisplayObject& object)
    {
        auto c = centreOf(object);
        tap(c.x, c.y);
    }
    // Types into the native field that has the focus, as the keyboard would.
    void type(const std::string& text)
    {
        runtime::text::TextInput::text(text);
        frames(1);
    }
    // The stage as drawn now, at half size, against tests/<folder>/<name>.png (a feature's
    // pages keep theirs in a folder of their own).
    void expectGolden(const std::string& name, const std::string& folder = "lumo/golden/entry")
    {
        frames(2);
        EXPECT_EQ(compareStageAtHalfSize(*engine, name, folder), "") << name;
    }
};

}

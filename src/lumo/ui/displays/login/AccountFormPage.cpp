/*
 * Gives the account forms their common behaviour: loading the atlas, building the title, moving
 * the focus along the fields, checking rules and switching pages. A page builds its title first,
 * adds its fields and chains them; on submit it reads them with valueOf and puts its rules through
 * passes.
 */
#include "lumo/ui/displays/login/AccountFormPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Listener.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/ToolkitEventType.h"

namespace lumo::ui::displays::login {


void AccountFormPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

namespace {

using components::layout::Ctx;
using namespace components::layout::vocabulary;
using components::layout::Kind;
using DisplayRef = runtime::Ref<engine::display::DisplayObject>;

}

const components::layout::Row<AccountFormPage> AccountFormPage::kTitle[] = {
    { .name = "bg", .kind = Kind::Custom,
        .make = [](AccountFormPage& page, const Ctx&) -> DisplayRef { return FormFactory::coverImage(page.atlas(), "bg"); } },
    { .name = "titleSkin", .region = "titleSkin" },
    { .name = "title", .kind = Kind::Custom, .scale = 1, .x = centred,
        .y = components::layout::r(35), .make = [](AccountFormPage& page, const Ctx&) -> DisplayRef {
            return components::layout::image(page.atlas(), page._titleText);
        } },
};

components::layout::Built AccountFormPage::buildTitle(const char* text)
{
    // Set before the build, because the "title" row takes the name of its picture from this
    // member. Only the pointer is kept, so the text must live at least until the build is done.
    _titleText = text;
    return components::layout::build(*this, kTitle, { .atlas = atlas() });
}

std::string AccountFormPage::valueOf(const runtime::Ref<toolkit::controls::TextInput>& input) const
{
    return input ? _placeholders.valueOf(*input) : std::string();
}

void AccountFormPage::chainFields(const std::vector<runtime::Ref<toolkit::controls::TextInput>>& fields,
    std::function<void()> onLast)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        // Held weakly, so a field's listener does not keep the next field alive. For the last
        // field it stays empty, and the listener runs onLast instead, if there is one.
        runtime::WeakRef<toolkit::controls::TextInput> next;
        if (i + 1 < fields.size())
            next = fields[i + 1];
        fields[i]->addEventListener(toolkit::core::ToolkitEventType::ENTER, runtime::Listener::fn(this, [next, onLast] {
            if (auto field = next.lock())
                field->setFocus();
            else if (onLast)
                onLast();
        }));
    }
}

void AccountFormPage::swapTo(const std::string& code)
{
    if (hub() && hub()->ui())
        hub()->ui()->swapPage(code);
}

void AccountFormPage::notice(const std::string& text)
{
    hub()->addSystemNotice(text);
}

// The conditions are worked out by the caller before this runs, even those after a failing one, so
// no rule may rely on an earlier one having passed. An empty list passes.
bool AccountFormPage::passes(std::initializer_list<Rule> rules)
{
    for (const Rule& rule : rules) {
        if (rule.fails) {
            notice(rule.notice);
            return false;
        }
    }
    return true;
}

void AccountFormPage::dispose()
{
    // Pending text settings are cancelled before the base class takes the page apart.
    _placeholders.clear();
    UIWindow::dispose();
}

}

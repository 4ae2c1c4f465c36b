#include "lumo/ui/displays/login/AccountFormPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/displays/login/FormFactory.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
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

runtime::Ref<engine::display::Image> AccountFormPage::addTitle(const std::string& text)
{
    auto atlas = this->atlas();
    addChild(FormFactory::coverImage(atlas, "bg"));
    auto titleSkin = FormFactory::scaledImage(atlas, "titleSkin");
    addChild(titleSkin);
    auto title = FormFactory::scaledImage(atlas, text);
    title->setX((lumo::common::Constants::StageWidth() - title->width()) / 2);
    title->setMy(35);
    addChild(title);
    return titleSkin;
}

std::string AccountFormPage::valueOf(const runtime::Ref<toolkit::controls::TextInput>& input) const
{
    return input ? _placeholders.valueOf(*input) : std::string();
}

void AccountFormPage::chainFields(const std::vector<runtime::Ref<toolkit::controls::TextInput>>& fields,
    std::function<void()> onLast)
{
    for (size_t i = 0; i < fields.size(); ++i) {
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

void AccountFormPage::onTriggered(components::VQButton& button, std::function<void()> handler)
{
    button.addEventListener(engine::events::Event::TRIGGERED, runtime::Listener::fn(this, std::move(handler)));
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
    _placeholders.clear();
    UIWindow::dispose();
}

}

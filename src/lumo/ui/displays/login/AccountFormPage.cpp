#include "lumo/ui/displays/login/AccountFormPage.h"

#include "engine/events/Event.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Listener.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/core/ToolkitEventType.h"

namespace lumo::ui::displays::login {

using lumo::game::handlers::GameHandle;

void AccountFormPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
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
    if (auto& hub = GameHandle::getInstance(); hub && hub->ui())
        hub->ui()->swapPage(code);
}

void AccountFormPage::notice(const std::string& text)
{
    GameHandle::getInstance()->addSystemNotice(text);
}

void AccountFormPage::dispose()
{
    _placeholders.clear();
    UIWindow::dispose();
}

}

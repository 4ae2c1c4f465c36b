/*
 * Keeps one tab selected and moves its highlight and the owner's notification together. Taps and
 * later calls of setSelectIndex both end in setSelectedBtn, which reskins the old and the new
 * button before the change function is queued. Until createBtns has run, a chosen index is only
 * stored, and the build then takes it as the first selection.
 */
#include "lumo/ui/components/TabbedPanel.h"

#include <string>
#include <utility>

#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components {

void TabbedPanel::setOnChangeFun(ChangeFun fun)
{
    if (!_changeFun)
        _changeFun = std::move(fun);
}

void TabbedPanel::setSelectIndex(int32_t index)
{
    if (index == _selectIndex)
        return;
    if (!_tabsBuilt) {
        _selectIndex = index;
        return;
    }
    if (index < 0 || index >= static_cast<int32_t>(_btns.size())) {
        runtime::trace(std::string(_traceName) + ": no tab " + std::to_string(index) + " to select among " + std::to_string(_btns.size()));
        return;
    }
    setSelectedBtn(index);
}

void TabbedPanel::deferFlatten()
{
    // Runs later, so it also takes in what changes on the panel after this call.
    callater([this] { flatten(); });
}

void TabbedPanel::createBtns()
{
    if (!_contentBg)
        return;
    _btns = tabs::build(*this, _btns, tabAtlas(), _dataProvider.get(), _selectIndex, isSmallBtn, _contentBg->x(),
        _contentBg->y(), _contentBg->width(), runtime::listener(this, &TabbedPanel::onTrigger));
    // From here on a selection goes through the buttons instead of only being stored.
    _tabsBuilt = true;
    onTabChaneEventHandle(nullptr);
}

void TabbedPanel::onTrigger(engine::events::Event& event)
{
    for (size_t i = 0; i < _btns.size(); ++i) {
        // A tap on the selected tab matches nothing, so the owner is not told again.
        if (static_cast<int32_t>(i) != _selectIndex && _btns[i].get() == event.currentTarget()) {
            setSelectedBtn(static_cast<int32_t>(i));
            return;
        }
    }
}

void TabbedPanel::setSelectedBtn(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(_btns.size()))
        return;
    auto atlas = tabAtlas();
    const double width = tabs::fit(static_cast<int32_t>(_btns.size()), _contentBg->width());
    // An index stored before the tabs were built may name no button, so only an existing one gets
    // its normal look back.
    if (_selectIndex >= 0 && _selectIndex < static_cast<int32_t>(_btns.size()))
        tabs::reskin(*_btns[_selectIndex], atlas, false, isSmallBtn, _contentBg->y(), width);
    _selectIndex = index;
    tabs::reskin(*_btns[index], atlas, true, isSmallBtn, _contentBg->y(), width);
    onTabChaneEventHandle(nullptr);
    deferFlatten();
}

void TabbedPanel::onTabChaneEventHandle(engine::events::Event* event)
{
    flatten();
    if (_changeFun) {
        // Always on the next frame, never inside the tap's own handling.
        callater([this, event] {
            // Asked again because dispose clears the function, possibly between the queueing and
            // this call.
            if (_changeFun)
                _changeFun(event);
        });
    }
}

void TabbedPanel::dispose()
{
    tabs::dispose(_btns);
    _changeFun = nullptr;
    _dataProvider = nullptr;
    VQToolkitControl::dispose();
}

}

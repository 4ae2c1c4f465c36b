#include "lumo/ui/components/VQTitlePanel_XueZhan.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Log.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components {


using namespace layout::vocabulary;

const layout::Row<VQTitlePanel_XueZhan> VQTitlePanel_XueZhan::kLayout[] = {
    { .name = "content", .kind = Kind::Scale9, .region = "content_bg", .grid = { 70, 108, 398, 427 }, .scale = layout::px(1),
        .width = [](const Ctx& c) { return c.owner<VQTitlePanel_XueZhan>()._width; },
        .height = [](const Ctx& c) { return c.owner<VQTitlePanel_XueZhan>()._height - 80 * c.u; },
        .bind = to<&VQTitlePanel_XueZhan::_contentBg> },
    { .name = "diwen", .region = "diwen",
        .x = alignRight("content"),
        .y = alignBottom("content") },
};

VQTitlePanel_XueZhan::VQTitlePanel_XueZhan(const runtime::Ref<engine::textures::TextureAtlas>& atlas, double width, double height)
    : _atlas(atlas), _width(width), _height(height)
{
    layout::build(*this, kLayout, { .atlas = _atlas });
    if (_contentBg)
        _contentBg->setTouchable(false);
}

void VQTitlePanel_XueZhan::setOnChangeFun(ChangeFun fun)
{
    if (!_changeFun)
        _changeFun = std::move(fun);
}

void VQTitlePanel_XueZhan::setDataProvider(const runtime::Ref<toolkit::data::ListCollection>& list)
{
    _dataProvider = list;
    createBtns();
}

void VQTitlePanel_XueZhan::setSelectIndex(int32_t index)
{
    if (index == _selectIndex)
        return;
    if (!_tabsBuilt) {
        _selectIndex = index;
        return;
    }
    if (index < 0 || index >= static_cast<int32_t>(_btns.size())) {
        runtime::trace("VQTitlePanel_XueZhan: no tab " + std::to_string(index) + " to select among "
            + std::to_string(_btns.size()));
        return;
    }
    setSelectedBtn(index);
}

double VQTitlePanel_XueZhan::height() { return _contentBg ? _contentBg->height() : 0; }

void VQTitlePanel_XueZhan::createBtns()
{
    if (!_contentBg)
        return;
    _btns = tabs::build(*this, _btns, _atlas, _dataProvider.get(), _selectIndex, isSmallBtn, _contentBg->x(),
        _contentBg->y(), runtime::listener(this, &VQTitlePanel_XueZhan::onTrigger));
    _tabsBuilt = true;
    onTabChaneEventHandle(nullptr);
}

void VQTitlePanel_XueZhan::onTrigger(engine::events::Event& event)
{
    for (size_t i = 0; i < _btns.size(); ++i) {
        if (static_cast<int32_t>(i) != _selectIndex && _btns[i].get() == event.currentTarget()) {
            setSelectedBtn(static_cast<int32_t>(i));
            return;
        }
    }
}

void VQTitlePanel_XueZhan::setSelectedBtn(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(_btns.size()))
        return;
    if (_selectIndex >= 0 && _selectIndex < static_cast<int32_t>(_btns.size()))
        tabs::reskin(*_btns[_selectIndex], _atlas, false, isSmallBtn, _contentBg->y());
    _selectIndex = index;
    tabs::reskin(*_btns[index], _atlas, true, isSmallBtn, _contentBg->y());
    onTabChaneEventHandle(nullptr);
    callater([this] { flatten(); });
}

void VQTitlePanel_XueZhan::onTabChaneEventHandle(engine::events::Event* event)
{
    flatten();
    if (_changeFun) {
        callater([this, event] {
            if (_changeFun)
                _changeFun(event);
        });
    }
}

void VQTitlePanel_XueZhan::dispose()
{
    tabs::dispose(_btns);
    _changeFun = nullptr;
    _dataProvider = nullptr;
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}

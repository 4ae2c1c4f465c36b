#include "lumo/ui/components/VQTitlePanel.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "runtime/Log.h"
#include "toolkit/display/Scale9Image.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components {

using engine::display::DisplayObject;
using lumo::common::Constants;
using lumo::common::VQUtil;

namespace {

void removeAndDispose(runtime::Ref<DisplayObject>& object)
{
    if (!object)
        return;
    object->removeFromParent();
    object->dispose();
    object = nullptr;
}

}

VQTitlePanel::VQTitlePanel(std::string titleName) : _titleName(std::move(titleName)) {}

void VQTitlePanel::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

runtime::Ref<engine::textures::TextureAtlas> VQTitlePanel::tabAtlas() { return getAtlas(ATLAS); }

void VQTitlePanel::deferFlatten()
{
    callater([this] { flatten(); });
}

void VQTitlePanel::initUI()
{
    VQToolkitControl::initUI();
    const double u = Constants::uiScale();
    auto atlas = tabAtlas();
    const double width = std::isnan(bgWidth) ? Constants::StageWidth() - 20 * u : bgWidth;
    const double height = std::isnan(bgHeight) ? Constants::MainBoardHeight() - y() : bgHeight;

    _bg = VQUtil::getScale9Image("pk_bg", runtime::Value(std::static_pointer_cast<runtime::Object>(atlas)),
        runtime::geom::Rectangle(20, 20, 543, 700));
    _bg->setHeight(height);
    _bg->setWidth(width);
    _bg->setX(runtime::ecma::toInt32(Constants::StageWidth() - _bg->width()) >> 1);
    addChildAt(_bg, 0);

    _contentBg = VQUtil::getScale9Image("content_bg", runtime::Value(std::static_pointer_cast<runtime::Object>(atlas)),
        runtime::geom::Rectangle(70, 108, 398, 427));
    _contentBg->setMy(70);
    _contentBg->setX(_bg->x() + 20 * u);
    _contentBg->setHeight(_bg->height() - _contentBg->y() - 10 * u);
    _contentBg->setTouchable(false);
    _contentBg->setWidth(_bg->width() - 40 * u);
    addChild(_contentBg);

    if (auto diwen = layout::image(atlas, "diwen")) {
        diwen->setScale(u);
        diwen->setX(_contentBg->x() + _contentBg->width() - diwen->width());
        diwen->setY(_contentBg->y() + _contentBg->height() - diwen->height());
        addChild(diwen);
    }

    if (!_titleName.empty()) {
        _title = layout::image(atlas, _titleName);
        _titleBg = layout::image(atlas, "tab_skin3");
        if (_title && _titleBg) {
            _title->setScale(u);
            _titleBg->setScale(u);
            _titleBg->setY(_contentBg->y() - 43 * u);
            _titleBg->setWidth(_title->width() + 30 * u);
            _titleBg->setX(_contentBg->x() + 10 * u);
            _title->setX(_titleBg->x() + 10 * u);
            _title->setY(_titleBg->y() + (_titleBg->height() - _title->height()) * 0.5);
            addChild(_titleBg);
            addChild(_title);
        }
    } else if (_dataProvider) {
        createBtns();
    }

    auto left = layout::image(atlas, "huawen");
    auto right = layout::image(atlas, "huawen");
    if (left && right) {
        left->setScale(u);
        left->setX(_bg->x() - 5 * u);
        left->setY(_bg->height() - left->height());
        // The right one is the left one mirrored.
        right->setScaleY(u);
        right->setScaleX(-u);
        right->setX(_bg->x() + _bg->width() + 5 * u);
        right->setY(left->y());
        addChild(left);
        addChild(right);
    }
    deferFlatten();
}

double VQTitlePanel::contentBgWidth()
{
    if (_contentBg)
        return _contentBg->width();
    return Constants::StageWidth() - 60 * Constants::uiScale();
}

double VQTitlePanel::contentBgHeight()
{
    if (_contentBg)
        return _contentBg->height();
    return Constants::MainBoardHeight() - y() - 100 * Constants::uiScale();
}

void VQTitlePanel::updateContentBg(const runtime::Ref<DisplayObject>& background)
{
    if (!background || background == _contentBg)
        return;
    const double u = Constants::uiScale();
    removeAndDispose(_contentBg);
    _contentBg = background;
    _contentBg->setMy(70);
    if (_bg) {
        _contentBg->setX(_bg->x() + 10 * u);
        _contentBg->setHeight(_bg->height() - _contentBg->y() - 10 * u);
        _contentBg->setWidth(_bg->width() - 20 * u);
    }
    _contentBg->setTouchable(false);
    addChildAt(_contentBg, _bg ? getChildIndex(_bg.get()) + 1 : 0);
    deferFlatten();
}

void VQTitlePanel::setOnChangeFun(ChangeFun fun)
{
    if (!_changeFun)
        _changeFun = std::move(fun);
}

void VQTitlePanel::setDataProvider(const runtime::Ref<toolkit::data::ListCollection>& list)
{
    _dataProvider = list;
    // With a title there are no tabs; before the build, initUI makes them.
    if (_atlasLoadComplete && stage() && _titleName.empty() && _contentBg) {
        createBtns();
        deferFlatten();
    }
}

void VQTitlePanel::setSelectIndex(int32_t index)
{
    if (index == _selectIndex)
        return;
    if (!_tabsBuilt) {
        _selectIndex = index;
        return;
    }
    if (index < 0 || index >= static_cast<int32_t>(_btns.size())) {
        runtime::trace("VQTitlePanel: no tab " + std::to_string(index) + " to select among "
            + std::to_string(_btns.size()));
        return;
    }
    setSelectedBtn(index);
}

double VQTitlePanel::height() { return _bg ? _bg->height() : 0; }

void VQTitlePanel::swapPageComplete(bool) {}

void VQTitlePanel::createBtns()
{
    _btns = tabs::build(*this, _btns, tabAtlas(), _dataProvider.get(), _selectIndex, isSmallBtn, _contentBg->x(),
        _contentBg->y(), runtime::listener(this, &VQTitlePanel::onTrigger));
    _tabsBuilt = true;
    onTabChaneEventHandle(nullptr);
}

void VQTitlePanel::onTrigger(engine::events::Event& event)
{
    for (size_t i = 0; i < _btns.size(); ++i) {
        if (static_cast<int32_t>(i) != _selectIndex && _btns[i].get() == event.currentTarget()) {
            setSelectedBtn(static_cast<int32_t>(i));
            return;
        }
    }
}

void VQTitlePanel::setSelectedBtn(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(_btns.size()))
        return;
    auto atlas = tabAtlas();
    if (_selectIndex >= 0 && _selectIndex < static_cast<int32_t>(_btns.size()))
        tabs::reskin(*_btns[_selectIndex], atlas, false, isSmallBtn, _contentBg->y());
    _selectIndex = index;
    tabs::reskin(*_btns[index], atlas, true, isSmallBtn, _contentBg->y());
    onTabChaneEventHandle(nullptr);
    deferFlatten();
}

void VQTitlePanel::onTabChaneEventHandle(engine::events::Event* event)
{
    flatten();
    if (_changeFun) {
        // Always on the next frame, never inside the tap's own handling.
        callater([this, event] {
            if (_changeFun)
                _changeFun(event);
        });
    }
}

void VQTitlePanel::dispose()
{
    removeAndDispose(_bg);
    removeAndDispose(_contentBg);
    removeAndDispose(_titleBg);
    removeAndDispose(_title);
    tabs::dispose(_btns);
    _changeFun = nullptr;
    _dataProvider = nullptr;
    VQToolkitControl::dispose();
}

}

/*
 * Declares the sprite that presents one guild from an atlas and a BanghuiOpenInfo record. Its
 * images, text fields and buttons are held in Handle members, and a static table of rows typed on
 * this class describes the layout. Const accessors hand those handles out for reading, while the
 * tap methods are public and can also be called directly.
 */
#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family {

// The player's own guild on the entry page: name, level, members, experience, the notice (the
// leader taps it to change it), the fourteen newest events and the doors to the guild's pages.
class FamilyContent : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyContent";
    static constexpr const char* DEFAULT_NOTICE = "盟主看起来很懒，什么公告也没有发！";
    static constexpr size_t MAX_EVENTS = 14;

    // Returns a counted reference, so the caller shares ownership of the new sprite.
    static runtime::Ref<FamilyContent> create(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const runtime::Ref<net::data::banghui::BanghuiOpenInfo>& data);
    std::string className() const override { return NAME; }

    void updateNotice();
    void dispose() override;

    // Public because the accessors' return types use it; the private members below are declared
    // with the same alias.
    template <class T>
    using Handle = components::layout::Handle<T>;
    // These accessors return a reference to the member handle itself, so it is valid only while
    // this object lives, and the const keeps callers from rebinding it.
    const Handle<engine::text::TextField>& noticeField() const { return _familyNoticeTf; }
    const Handle<engine::text::TextField>& nameField() const { return _familyNameTf; }
    const Handle<engine::text::TextField>& levelField() const { return _familyLevelTf; }
    const Handle<engine::text::TextField>& membersField() const { return _familyRenShuTf; }
    const Handle<engine::text::TextField>& expField() const { return _familyExpTf; }
    const Handle<engine::text::TextField>& eventsField() const { return _familyDynamicInfo; }
    const Handle<engine::text::TextField>& agesField() const { return _timeColumn; }
    const Handle<engine::display::Image>& noticeBackground() const { return _familyNoticeBg; }
    // The guild's pages by button, as a person would find them.
    const Handle<components::VQButton>& button(const std::string& name) const;

    // Taps of the buttons.
    void onChuangGuan();
    void onJianShe();
    void onZhanZheng();
    void onCaiQuan();
    void onGuanLi();
    void onChengYuan();
    void onLiaoTian();
    void onPaiHang();
    void onZhanLiPin();
    void onClickNoticeHandler(engine::events::TouchEvent& event);

private:
    // One table serves all instances. As a static member it may name the private handles and the
    // tap methods of the class.
    static const components::layout::Row<FamilyContent> kLayout[];
    void initUI();
    void showEvents();

    // Counted references: the atlas and the record stay alive at least as long as these members
    // hold them.
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<net::data::banghui::BanghuiOpenInfo> _data;

    Handle<engine::display::Image> _familyNameBg, _familyLevelBg, _familyInfoBg, _familyNoticeBg, _guanLiBg,
        _familyDynamicTitle, _familyDynamicBg, _familyDynamicBg1;
    Handle<engine::text::TextField> _familyNameTf, _familyLevelTf, _familyRenShuTf, _familyExpTf, _familyNoticeTf,
        _familyDynamicInfo, _timeColumn;
    Handle<components::VQButton> _jiansheBtn, _chuangGuanBtn, _zhanzhengBtn, _caiquanBtn, _guanliBtn, _chengyuanBtn,
        _liaotianBtn, _paihangBtn, _zhanlipinBtn;
};

}

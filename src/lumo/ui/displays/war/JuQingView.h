#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::war {

// The campaign's story talk, shown as a full-screen pop-up: one "QuestTalk" conversation line by
// line between the crew's leader (face 0) and the first other face it names, each finished
// touch the next line; after the last it closes and the next parked pop-up shows. A side
// without a picture is left out: no leader record closes the talk after its notice.
class JuQingView : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.war::JuQingView";
    static constexpr const char* ATLAS = "ui_juqing";
    static constexpr const char* NO_LEADER = "角色数据错误";

    explicit JuQingView(int32_t talkId);
    ~JuQingView() override;
    std::string className() const override { return NAME; }

    int32_t talkId() const { return _talkId; }
    int32_t talkIndex() const { return _talkIndex; }
    double width() override;
    double height() override;
    void dispose() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<engine::text::TextField>& nameText() const { return _nameTxt; }
    const Handle<engine::text::TextField>& dialogText() const { return _dialog; }
    const runtime::Ref<lumo::common::image::RIFaceBody>& myFace() const { return _myFace; }
    const runtime::Ref<lumo::common::image::RIFaceBody>& npcFace() const { return _npcFace; }
    // The picture of the line shown, null when its side has none.
    runtime::Ref<engine::display::DisplayObject> speaker() const;

protected:
    void initialize() override;
    void initUI() override;

private:
    using Row = components::layout::Row<JuQingView>;
    static const Row kLayout[];

    void findLeader();
    void findOther();
    void showDialog(int32_t index);
    void close();
    void touchEventHandle(engine::events::TouchEvent& event);
    void imgFlatten();

    int32_t _talkId;
    runtime::Value _data;
    int32_t _talkIndex = 0;
    int32_t _poolid = -1;
    bool _closing = false;
    runtime::Ref<lumo::common::image::RIFaceBody> _myFace;
    runtime::Ref<lumo::common::image::RIFaceBody> _npcFace;
    std::string _myName;
    std::string _npcName;
    Handle<engine::display::Image> _panel;
    Handle<engine::text::TextField> _dialog;
    Handle<engine::text::TextField> _nameTxt;
    Handle<toolkit::core::ToolkitControl> _roleClip;
};

}

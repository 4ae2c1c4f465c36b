#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

// What a prayer for souls gave: the role whose souls came, how many, its name and description.
class XuYuanResultWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XuYuanResultWindow";

    explicit XuYuanResultWindow(runtime::Value res);
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }
    void closeWindow() override;

    // The congratulation line for `count` souls of the role named `name`.
    static std::string congratulation(int32_t count, const std::string& name);
    const runtime::Ref<components::RoleHeadCell>& targetHeader() const { return _targetHeader; }
    const std::string& lineText() const { return _lineText; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<XuYuanResultWindow> kLayout[];

    void touchOkBtnHandler();
    void imageLoafComplete();
    runtime::Value roleRecord() const;

    runtime::Value _res;
    runtime::Ref<net::data::huodong::XuyuanRes> _data;
    int32_t _poolid = -1;
    std::string _lineText;
    runtime::Ref<components::RoleHeadCell> _targetHeader;
};

}

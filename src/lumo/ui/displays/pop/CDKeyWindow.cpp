#include "lumo/ui/displays/pop/CDKeyWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/VipDataManager.h"

namespace lumo::ui::displays::pop {

namespace {
const runtime::Ref<data::VipDataManager>& vipData() { return game::handlers::GameHandle::getInstance()->data()->vipData; }
}

CodeInputWindow::Texts CDKeyWindow::texts() const
{
    return { "兑换礼包", "请输入兑换码：", 300, 90, "输入兑换码不能为空!", "兑换码长度过长!" };
}

// The post shows no loading indicator, so nothing else stops a second tap from sending again.
bool CDKeyWindow::ready() const { return !vipData()->cdKeyInFlight(); }

bool CDKeyWindow::send(const std::string& code)
{
    vipData()->requestCDKey(code);
    return false;
}

}

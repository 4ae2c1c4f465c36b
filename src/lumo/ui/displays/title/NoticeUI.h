#pragma once

#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::net::data::message {
class MessageChat;
}

namespace lumo::ui::displays::title {

// The scrolling notice ticker; queues the public notices it is fed.
class NoticeUI : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::NoticeUI";
    std::string className() const override { return NAME; }

    void addNotice(const runtime::Ref<net::data::message::MessageChat>& msg)
    {
        if (msg)
            _notices.push_back(msg);
    }
    const std::vector<runtime::Ref<net::data::message::MessageChat>>& notices() const { return _notices; }

private:
    std::vector<runtime::Ref<net::data::message::MessageChat>> _notices;
};

}

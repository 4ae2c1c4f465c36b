#include "lumo/ui/displays/qiyu/ZhiDianCell.h"

#include "lumo/game/dataCenter/ClientDataType.h"

namespace lumo::ui::displays::qiyu {

using game::dataCenter::ClientDataType;

ZhiDianCell::ZhiDianCell(const runtime::Value& data)
{
    if (!data.isNullish())
        setData(ClientDataType::ZHIDIAN_DATA.name, data);
}

void ZhiDianCell::setData(const std::string& key, const runtime::Value& data)
{
    if (key == ClientDataType::ZHIDIAN_DATA.name && data.isObject() && data["index"].isNumber())
        _zhiDianIndex = data["index"].toInt32();
    ActivityCell::setData(key, data);
}

}

#include "lumo/common/image/RISpiritIcon.h"

#include "lumo/common/dat/DatTool.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"

namespace lumo::common::image {

std::string RISpiritIcon::filePath()
{
    return "Spirit/Spirit_" + std::to_string(_id);
}

runtime::Value RISpiritIcon::datobj()
{
    if (_datobj.isNullish()) {
        dat::DatTool::getDatFileObj(datType());
        runtime::Value items = dat::DatTool::getDatObj(datType(), runtime::Value("items"));
        runtime::Value record = items[std::to_string(_id)];
        _datobj = record.isUndefined() ? runtime::Value::null() : record;
    }
    return _datobj;
}

}

/*
 * Lets headers refer to UI classes by pointer or reference without including their definitions,
 * which keeps include chains short and breaks cycles. The types stay incomplete here: code that
 * constructs one, calls its members or derives from it must include the real header. Namespace and
 * name must match the definition exactly, or the line declares a new, unrelated type.
 */
#pragma once

// Declarations of the classes headers name without needing their definitions.

namespace lumo::ui::common::layerScrollController {
class LayerElementBase;
class LayerScrollContainer;
}
namespace lumo::ui::components {
class ActivityHeaderList;
class AttrIconLabelList;
class EquipBodyCell;
class EquipCell;
class EquipIcon;
class ItemCell;
class ItemIcon;
class ItemIcon2;
class LeafCheckBox;
// Declared with struct while its neighbours use class; keep the keyword the same as in the
// definition, since some compilers warn on a mismatch or encode it in symbol names.
struct PageClass;
class PointRadioBox;
class RewardHeaderList;
class RoleHeadCell;
class SkillBodyCell;
class SkillIcon;
class TextArea;
class VQButton;
class VQCell;
class VQIconLabel;
class VQLayerPageList;
class VQLayerPageListRender;
class VQList;
class VQLootChipCell;
class VQPopupWindow;
class VQProgressBar;
class VQTitlePanel;
class VQTitlePanel_XueZhan;
class VQToolkitControl;
}
namespace lumo::ui::components::bottomMenu {
class BtnBottomMenuItem;
}
namespace lumo::ui::components::layout {
class Built;
class Ctx;
}
namespace lumo::ui::data {
class CanJuanDataManager;
class CashShopDataManager;
class MessageDataManager;
class PkDataManager;
class QiYuDataManager;
class RewardDataManager;
class RoleDataManger;
class TeamDataManager;
class WarDataManager;
}
namespace lumo::ui::data::rows {
class CrewRow;
class EquipRow;
class SkillRow;
}
namespace lumo::ui::displays {
class BgPage;
}
namespace lumo::ui::displays::baoshi {
class EquipXiangQianData;
}
namespace lumo::ui::displays::bottom {
class BottomPage;
}
namespace lumo::ui::displays::chenghao {
class ChengHaoCellRender;
class ChengHaoInfo;
}
namespace lumo::ui::displays::chongzhiyouli {
class CZYLItemInfo;
class ChongZhiYouLiPopWindow;
}
namespace lumo::ui::displays::chongzhu {
class BtnSelect;
class EquipChongZhuData;
}
namespace lumo::ui::displays::create {
class TeamCreateWindow;
}
namespace lumo::ui::displays::equip::jinglian {
class EquipJingLianData;
}
namespace lumo::ui::displays::family::familyFight {
class FFFightReport;
}
namespace lumo::ui::displays::kuafu {
class JiLiPopWindow;
}
namespace lumo::ui::displays::pop {
class ChongZhiPopWindow;
class InfoPopWindow;
class NoticePopWindow;
class TiLiAddPopWindow;
}
namespace lumo::ui::displays::qiandao {
// A different type from components::ItemIcon above; with both namespaces in scope, an unqualified
// ItemIcon is ambiguous, so qualify it.
class ItemIcon;
class QianDaoPopWindow;
}
namespace lumo::ui::displays::qiyu {
class CanJuanBookCell;
class XueZhanRankWindow;
}
namespace lumo::ui::displays::qiyu::tanbao {
class EffectHolder;
}
namespace lumo::ui::displays::rendao {
class RenDaoCell;
}
namespace lumo::ui::displays::skill::xiulian {
class SkillXiuLianPanel;
}
namespace lumo::ui::displays::subTeam {
// Separate from displays::pop::NoticePopWindow, in both name and namespace.
class NoticePopWindow2;
class SubTeamCellRender;
}
namespace lumo::ui::displays::team {
class TeamRoleView;
}

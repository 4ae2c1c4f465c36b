/*
 * Holds the game's display texts and serves them in three ways: as named constants, by key, and as
 * whole tables. One table of key and text pairs is the source, and each named constant takes its
 * pointer from a fixed position in it, so table order and constant list must stay in step. Texts
 * with marks such as {0} are patterns that substitute fills with values, while lists of words are
 * kept as arrays and gathered in a second table. The help pages have a table of their own, turned
 * into a runtime array on request. The tables are constant, so reading needs no setup call.
 */
#include "toplevel/Lang.h"

namespace {

// Position and key both matter here: the constants below read rows by number, find reads them by
// key. A row put in or taken out in the middle shifts each later constant to a wrong text without
// any compile error, as all rows have the same type. New rows therefore belong at the end. Being
// constexpr, the table is ready before any dynamic initialization, so static objects elsewhere may
// use the constants.
constexpr Lang::Entry TEXTS[] = {
    { "GAME_NOTICE_TISHI", "提示" },
    { "GAME_NOTICE_EXIT", "要退出游戏吗？" },
    { "QEUTIL_TIME_SECOND", "{0}秒前" },
    { "QEUTIL_TIME_MINUTE", "{0}分钟前" },
    { "QEUTIL_TIME_HOUR", "{0}小时前" },
    { "QEUTIL_TIME_DAY", "{0}天前" },
    { "QEUTIL_TIME_MS", "{0}分钟{1}秒" },
    { "DATACENTER_NOTICE_NOOPEN", "暂未开放，敬请期待!" },
    { "GAMEHANDLE_TITLE_VER", "版本有更新" },
    { "GAMEHANDLE_NOTICE_1", "游戏版本过低，请打开【XX】更新【云帆录】" },
    { "GAMEHANDLE_NOTICE_2", "请到游戏官网重新下载安装" },
    { "GAMECLIENT_NOTICE_DB", "db 错误" },
    { "GAMECLIENT_NOTICE_PASS", "密码错误" },
    { "GAMECLIENT_NOTICE_ACC", "账号不存在" },
    { "GAMECLIENT_NOTICE_PARAM", "参数错误" },
    { "GAMECLIENT_NOTICE_LOGIN", "登陆失败~" },
    { "GAMECLIENT_NOTICE_LINK", "无法连接登陆服务器~" },
    { "GAMECLIENT_NOTICE_FIX", "修改失败" },
    { "GAMECLIENT_NOTICE_SEVERLIST", "请求服务器列表失败~" },
    { "GAMECLIENT_NOTICE_ACCERR", "账号已经存在" },
    { "GAMECLIENT_NOTICE_SIGNFAIL", "注册失败~" },
    { "GAMEUI_JINGJI", "船长，提示。" },
    { "GAMEUI_BAQI", "船长，提示。" },
    { "GAMEUI_TIANBEIQUE", "天阙贝" },
    { "GAMEUI_LIANMENG", "船长，提示。" },
    { "GAMEUI_SECRETSHOP", "涟月岛" },
    { "LOADING_TIMEOUT", "亲,响应超时，请稍后再试试！" },
    { "NDSDKMANAGER_YUANBAO", "船长，平台提示。" },
    { "NDSDKMANAGER_LOGIN_CACLE", "船长，平台提示。" },
    { "NDSDKMANAGER_LOGIN_ERR", "平台出错了！" },
    { "NDSDKMANAGER_BUY_SUC", "平台成功！" },
    { "NDSDKMANAGER_BUY_CACLE", "船长，平台提示。" },
    { "NDSDKMANAGER_BUY_MESS", "船长，平台提示。" },
    { "NDSDKMANAGER_SUBLIME", "船长，平台提示。" },
    { "NDSDKMANAGER_BUY_FAIL", "平台失败！" },
    { "PPSDKMANAGER_CLOSE_BUY", "船长，平台提示。" },
    { "PPSDKMANAGER_YUANBAO", "元宝" },
    { "QIHOOSDKMANAGER_NOTICE_1", "船长，平台提示1。" },
    { "QIHOOSDKMANAGER_NOTICE_2", "船长，平台提示2。" },
    { "QIHOOSDKMANAGER_NOTICE_3", "船长，平台提示3。" },
    { "QIHOOSDKMANAGER_NOTICE_4", "船长，平台提示4。" },
    { "UCSDKMANAGER_SERVERNAME", "云帆录" },
    { "UCSDKMANAGER_NOTICE_1", "船长，平台提示1。" },
    { "UCSDKMANAGER_NOTICE_2", "船长，平台提示2。" },
    { "CANJUANOWNERLISTRENDER_CANJUAN", "碎片:" },
    { "DISCIPLELISTRENDER_STATE", "船长，船员提示。" },
    { "EQUIPFRAGMENTLISTRENDER_CANJUAN", "船长，装备提示。" },
    { "EQUIPFRAGMENTLISTRENDER_CANJUANNUM", "船长，装备提示。" },
    { "EQUIPFRAGMENTLISTRENDER_LEFTCOUNT", "船长，装备提示。" },
    { "EQUIPFRAGMENTLISTRENDER_ZHUANGBEI", "船长，装备提示。" },
    { "EQUIPLISTRENDER_FIT", "装备适合：" },
    { "EQUIPLISTRENDER_PINZHI", "装备品质：" },
    { "EQUIPLISTRENDER_JIAZHI", "装备价值：" },
    { "EQUIPSELECTLISTRENDER_FIT", "装备适合：" },
    { "EQUIPSELECTLISTRENDER_PINZHI", "装备品质：" },
    { "EQUIPSELECTLISTRENDER_JIAZHI", "装备价值：" },
    { "HEADLISTRENDER_UNLOCK", "船长，头像提示。" },
    { "HEADLISTRENDER_NEED_UNLOCK", "船长，头像提示。" },
    { "PKLISTRENDER_SCORE", "船长，竞技提示。" },
    { "PKLISTRENDER_RANK", "船长，竞技提示。" },
    { "PKLISTRENDER_NOSEE", "船长，竞技提示。" },
    { "SELECTROLELISTRENDER_CHECK_1", "船长，船员提示1。" },
    { "SELECTROLELISTRENDER_CHECK_2", "船长，船员提示2。" },
    { "SELECTROLELISTRENDER_CHECK_3", "船长，船员提示3。" },
    { "SELECTROLELISTRENDER_NOTICE", "船长，船员提示。" },
    { "SKILLLISTRENDER_FIT", "技能适合：" },
    { "SKILLLISTRENDER_PINZHI", "技能品质：" },
    { "SKILLLISTRENDER_JIAZHI", "技能价值：" },
    { "SKILLSELECTLISTRENDER_FIT", "技能适合：" },
    { "SKILLSELECTLISTRENDER_PINZHI", "技能品质：" },
    { "SKILLSELECTLISTRENDER_JIAZHI", "技能价值：" },
    { "SOULLISTRENDER_SOUL", "船长，灵魂提示。" },
    { "SOULLISTRENDER_NUM", "灵魂数量：" },
    { "SOULLISTRENDER_TUPO", "船长，灵魂提示。" },
    { "SOULLISTRENDER_ZHAOMU", "船长，灵魂提示。" },
    { "TEAMHEADERLISTRENDER_UNLOCK_LEVEL", "船队等级：" },
    { "TEAMHEADERLISTRENDER_NEED_ITEM", "船长，船队提示。" },
    { "XINFALISTRENDER_LINGLI", "船长，心法提示。" },
    { "XINFALISTRENDER_CUR", "船长，心法提示。" },
    { "ITEMICON2_LINGHUN", " 灵魂" },
    { "ITEMICON2_SUIPIAN", " 碎片" },
    { "ITEMICON2_YUANBAO", "元宝" },
    { "ITEMICON2_SULAN", "苏兰" },
    { "CAIQUANDATAMANAGER_YINBI", "船长，猜拳提示。" },
    { "CAIQUANDATAMANAGER_YUANBAO", "船长，猜拳提示。" },
    { "CANJUANDATAMANAGER_SUC", "残卷成功！" },
    { "EQUIPDATAMANAGER_SUC", "装备成功！" },
    { "EQUIPDATAMANAGER_GET_SULAN", "船长，装备提示。" },
    { "EQUIPDATAMANAGER_STRENGTHING", "船长，装备提示。" },
    { "MESSAGEDATAMANAGER_LIANMENG", "船长，消息提示。" },
    { "SKILLDATAMANAGER_DANTI", "船长，技能提示。" },
    { "SKILLDATAMANAGER_QUNTI", "船长，技能提示。" },
    { "TEAMDATAMANAGER_ACTIVE_100", "船长，船队提示100。" },
    { "TEAMDATAMANAGER_ACTIVE_HIGH", "船长，船队提示。" },
    { "TEAMDATAMANAGER_ACTIVE_LOW", "船长，船队提示。" },
    { "TEAMDATAMANAGER_ACTIVE_DESC", "激活第{0}位需要消耗守护之泪{1}个，{2}是否确认激活？" },
    { "TEAMDATAMANAGER_ACTIVE_NOTICE", "船长，船队提示。" },
    { "TEAMDATAMANAGER_ACTIVE_NOPEOPLE", "船长，船队提示。" },
    { "TEAMDATAMANAGER_ATTRUP", "船长，船队提示。" },
    { "VIPDATAMANAGER_YUANBAO_DOUBLE", "船长，VIP提示。" },
    { "VIPDATAMANAGER_BAIWAN", "百万苏兰" },
    { "VIPDATAMANAGER_MOJING", "船长，VIP提示。" },
    { "VIPDATAMANAGER_ZHUYUQIU", "船长，VIP提示。" },
    { "VIPDATAMANAGER_BUY_FAIL", "充值失败" },
    { "VIPDATAMANAGER_BUY_SUC", "成功充值{0}元宝" },
    { "VIPDATAMANAGER_BUY_ERR", "充值异常" },
    { "VIPDATAMANAGER_NOTICE_BUYERR", "很抱歉，充值失败！" },
    { "VIPDATAMANAGER_NOTICE_QUERY", "很抱歉，查询失败！" },
    { "VIPDATAMANAGER_SIGN_ERR", "签名错误" },
    { "VIPDATAMANAGER_NOACTIVE", "卡未激活或无效" },
    { "VIPDATAMANAGER_CARD_USED", "卡已经使用过" },
    { "VIPDATAMANAGER_CARD_TIMEOUT", "卡已过期" },
    { "VIPDATAMANAGER_SYSTEM_BUSY", "系统忙,稍后再试" },
    { "VIPDATAMANAGER_PASS_ERR", "密码错误" },
    { "VIPDATAMANAGER_BUY_TIME", "充值成功，若到账延迟，您多体谅噢~" },
    { "VIPDATAMANAGER_CODE_1", "兑换码错误" },
    { "VIPDATAMANAGER_CODE_2", "兑换码已经被使用过" },
    { "VIPDATAMANAGER_CODE_3", "已经领取过此类型的礼包，第二次领取" },
    { "VIPDATAMANAGER_CODE_4", "系统错误，请稍后再兑换" },
    { "VIPDATAMANAGER_CODE_5", "领取物品未知:{0}" },
    { "VIPDATAMANAGER_CODE_6", "兑换失败" },
    { "WarDataManager_notice_1", "船长，战争提示1。" },
    { "WarDataManager_notice_2", "船长，战争提示2。" },
    { "WarDataManager_notice_3", "船长，战争提示3。" },
    { "WarDataManager_notice_4", "船长，战争提示4。" },
    { "BAGITEMRENDER_NUM", "背包数量：" },
    { "BAGPANEL_NOTICE_1", "船长，背包提示1。" },
    { "BAOXIANGINFOWINDOW_TITLE_1", "宝箱标题1" },
    { "BAOXIANGINFOWINDOW_LAB_1", "宝箱1：" },
    { "BAOXIANGINFOWINDOW_YUANBAO", "船长，宝箱提示。" },
    { "BAOXIANGINFOWINDOW_SULAN", "船长，宝箱提示。" },
    { "BAOXIANGINFOWINDOW_GONGXI_1", "船长，宝箱提示1。" },
    { "BAOXIANGINFOWINDOW_GONGXI_2", "船长，宝箱提示2。" },
    { "LIBAOINFOWINDOW_TITLE_1", "礼包标题1" },
    { "LIBAOINFOWINDOW_TITLE_2", "礼包标题2" },
    { "LIBAOINFOWINDOW_TITLE_3", "礼包标题3" },
    { "LIBAOITEMRANDERER_YUANBAO", "船长，礼包提示。" },
    { "LIBAOITEMRANDERER_SULAN", "船长，礼包提示。" },
    { "LIBAOITEMRANDERER_SUIPIAN", "船长，礼包提示。" },
    { "LIBAOITEMRANDERER_LINGHUN", "船长，礼包提示。" },
    { "GEMSTONEITEMINFOPOPWINDOW_FITINFO", "船长，宝石提示。" },
    { "GEMSTONELEVELUPPOPWINDOW_UP_STONE", "船长，宝石提示。" },
    { "GEMSTONELEVELUPPOPWINDOW_STONE_NUM", "宝石数量：" },
    { "GEMSTONELEVELUPPOPWINDOW_NUM_INPUT", "宝石数量：" },
    { "GEMSTONELEVELUPPOPWINDOW_TIP_UPLEVEL", "船长，宝石提示。" },
    { "GEMSTONELEVELUPPOPWINDOW_TIP_SUC", "宝石成功！" },
    { "GEMSTONELEVELUPPOPWINDOW_TIP_NEED", "船长，宝石提示。" },
    { "GEMSTONELEVELUPPOPWINDOW_TIP_QIANGHUA", "船长，宝石提示。" },
    { "GEMSTONELEVELUPPOPWINDOW_LEVEL", "宝石等级：" },
    { "GEMSTONELEVELUPPOPWINDOW_NUM", "宝石数量：" },
    { "GEMSTONELEVELUPPOPWINDOW_ATTR", "宝石属性：" },
    { "GEMSTONELEVELUPPOPWINDOW_TIP_STONE", "船长，宝石提示。" },
    { "GEMSTONELEVELUPRENDER_NUM", "宝石数量：" },
    { "GEMSTONESELECTPOPWINDOW_1", "船长，宝石提示1。" },
    { "GEMSTONESELECTPOPWINDOW_2", "船长，宝石提示2。" },
    { "TANBEN_SELECT_POPUP_TITLE", "拓本" },
    { "GEMSTONESELECTRENDER_NUM", "宝石数量：" },
    { "GEMSTONEXIANGQIANRENDER_XIANGQIAN", "船长，宝石提示。" },
    { "GEMSTONEXIANGQIANRENDER_QIANGHUA", "船长，宝石提示。" },
    { "GEMSTONEXIANGQIANRENDER_TIP_LEVEL", "宝石等级：" },
    { "SENDMESSAGEWINDOW_TIP_1", "船长，聊天提示1。" },
    { "SENDMESSAGEWINDOW_TIP_2", "输入聊天内容,最多40字" },
    { "CHENGHAOCELLRENDER_LAB_SHENJIA", "称号：" },
    { "CHENGHAOCELLRENDER_LAB_QISHI", "称号：" },
    { "CHENGHAOINFOWINDOW_INFO_CHENGJIU", "船长，称号信息。" },
    { "CHENGHAOINFOWINDOW_LAB_GET", "称号：" },
    { "CHENGHAOINFOWINDOW_LAB_NOGET", "称号：" },
    { "CHENGHAOINFOWINDOW_LAB_TIME", "称号时间：" },
    { "CHENGHAOINFOWINDOW_LAB_FOREVER", "称号：" },
    { "CHENGHAOINFOWINDOW_LAB_UPLEVEL", "称号：" },
    { "CHENGHAOINFOWINDOW_LAB_1", "称号1：" },
    { "CHENGHAOINFOWINDOW_LAB_2", "00:00:00" },
    { "CHENGHAOINFOWINDOW_LAB_3", "称号3：" },
    { "CHENGHAOINFOWINDOW_LAB_4", "称号4：" },
    { "CHENGHAOINFOWINDOW_LAB_5", "称号5：" },
    { "CHENGHAOINFOWINDOW_LAB_6", "称号6：" },
    { "CHENGHAOINFOWINDOW_ARR_5", "东海-海盗王" },
    { "CHENGHAOINFOWINDOW_ARR_6", "南洋-海盗王" },
    { "CHENGHAOINFOWINDOW_ARR_7", "西礁-海盗王" },
    { "CHENGHAOINFOWINDOW_ARR_8", "北冰洋-鲨鱼帮主" },
    { "CHENGHAOINFOWINDOW_ARR_9", "霁川-鲨鱼帮主" },
    { "CHENGHAOINFOWINDOW_ARR_10", "黑石湾-鲨鱼帮主" },
    { "CHENGHAOINFOWINDOW_ARR_11", "东海-铁甲船长" },
    { "CHENGHAOINFOWINDOW_ARR_12", "南洋-铁甲船长" },
    { "CHENGHAOINFOWINDOW_ARR_13", "西礁-铁甲船长" },
    { "CHENGHAOINFOWINDOW_ARR_14", "北冰洋-幽灵船" },
    { "CHENGHAOINFOWINDOW_ARR_15", "霁川-幽灵船" },
    { "CHENGHAOINFOWINDOW_ARR_16", "黑石湾-幽灵船" },
    { "CHENGHAOINFOWINDOW_ARR_17", "东海-风暴女巫" },
    { "CHENGHAOINFOWINDOW_ARR_18", "南洋-风暴女巫" },
    { "CHENGHAOINFOWINDOW_ARR_19", "西礁-风暴女巫" },
    { "CHENGHAOINFOWINDOW_ARR_20", "北冰洋-深海巨妖" },
    { "CHENGHAOINFOWINDOW_ARR_21", "霁川-深海巨妖" },
    { "CHENGHAOINFOWINDOW_ARR_22", "黑石湾-深海巨妖" },
    { "CHENGHAOINFOWINDOW_TIP_1", "船长，称号提示1。" },
    { "CHENGHAOINFOWINDOW_TIP_2", "船长，称号提示2。" },
    { "CHENGHAOINFOWINDOW_TIP_3", "船长，称号提示3。" },
    { "CHENGHAOINFOWINDOW_TIP_4", "船长，称号提示4。" },
    { "CHENGHAOINFOWINDOW_TIP_5", "船长，称号提示5。" },
    { "CHENGHAOINFOWINDOW_TIP_6", "船长，称号提示6。" },
    { "CHENGHAOINFOWINDOW_TIP_7", "船长，称号提示7。" },
    { "CHENGHAOINFOWINDOW_TIP_8", "船长，称号提示8。" },
    { "CHENGHAOINFOWINDOW_TIP_9", "船长，称号提示9。" },
    { "CHENGHAOINFOWINDOW_TIP_10", "船长，称号提示10。" },
    { "CHENGHAOINFOWINDOW_TIP_11", "船长，称号提示11。" },
    { "CHENGHAOINFOWINDOW_TIP_12", "船长，称号提示12。" },
    { "CHENGHAOINFOWINDOW_TIP_13", "船长，称号提示13。" },
    { "CHENGHAOINFOWINDOW_TIP_14", "船长，称号提示14。" },
    { "CHENGHAOINFOWINDOW_TIP_15", "船长，称号提示15。" },
    { "CHENGHAOUPGRADE_TIP", "船长，称号提示。" },
    { "CHONGZHICENTERPAGE_CUR_ACC", "当前帐户：" },
    { "CHONGZHICENTERPAGE_ACC_MONEY", "帐户余额：" },
    { "CHONGZHICENTERPAGE_RUOQI", "船长，充值提示。" },
    { "CHONGZHICENTERPAGE_TIP_1", "船长，充值提示1。" },
    { "CHONGZHICENTERPAGE_TIP_2", "请选择支付方式" },
    { "CHONGZHICENTERPAGEUC_INFO_1", "船长，充值信息1。" },
    { "CHONGZHICENTERPAGEUC_INFO_2", "船长，充值信息2。" },
    { "CHONGZHICENTERPAGEUC_INFO_3", "船长，充值信息3。" },
    { "CHONGZHICENTERPAGEUC_INFO_4", "船长，充值信息4。" },
    { "CHONGZHICENTERPAGEUC_INFO_5", "船长，充值信息5。" },
    { "CHONGZHICENTERPAGEUC_INFO_6", "船长，充值信息6。" },
    { "CHONGZHIKAPAGE_LAB_YUAN", "元" },
    { "CHONGZHIKAPAGE_RECHARGE_1", "您将转入支付宝官方页面进行充值" },
    { "CHONGZHIKAPAGE_RECHARGE_2", "充值卡序列号" },
    { "CHONGZHIKAPAGE_RECHARGE_3", "充值卡密码" },
    { "CHONGZHIKAPAGE_RECHARGE_4", "您选择的面额必须与手机充值卡面额保持一致\r以免导致支付不成功或充值卡余额丢失" },
    { "CHONGZHIKAPAGE_RECHARGE_5", "请选择您的面额" },
    { "CHONGZHIKAPAGE_RECHARGE_6", "请输入正确的面额" },
    { "CHONGZHIKAPAGE_RECHARGE_7", "请输入您的充值卡序列号" },
    { "CHONGZHIKAPAGE_RECHARGE_8", "请输入您的密码" },
    { "CHONGZHIKAPAGE_RECHARGE_9", "序列号或密码长度错误" },
    { "CHONGZHIKAPAGE_NUM_YUAN", "充值数量：" },
    { "CHONGZHIPAGE_NAME_1", "云帆录" },
    { "CHONGZHIPAGE_NAME_2", "云帆录" },
    { "CHONGZHISUREPAGE_MONEY", "您的充值面额是                   元" },
    { "CHONGZHISUREPAGE_SERIAL_NUMBER", "充值卡序列号" },
    { "CHONGZHISUREPAGE_CARD_PASS", "充值卡密码" },
    { "CHONGZHIYOULILISTRENDER_LAB_1", "充值1：" },
    { "CHONGZHIYOULILISTRENDER_LAB_2", "充值2：" },
    { "CHONGZHIYOULILISTRENDER_LAB_3", "充值3：" },
    { "CHONGZHIYOULILISTRENDER_LAB_4", "充值4：" },
    { "CHONGZHIYOULILISTRENDER_LAB_5", "充值5：" },
    { "CHONGZHIYOULILISTRENDER_LAB_6", "充值6：" },
    { "CHONGZHIYOULILISTRENDER_LAB_7", "充值7：" },
    { "CHONGZHIYOULIPOPWINDOW_TIP", "船长，充值提示。" },
    { "TEAMCREATEWINDOW_BOAT_1", "船长，船队提示1。" },
    { "TEAMCREATEWINDOW_BOAT_2", "船长，船队提示2。" },
    { "EQUIPJINGLIANWINDOW_TIP_1", "船长，装备提示1。" },
    { "EQUIPJINGLIANWINDOW_TIP_2", "船长，装备提示2。" },
    { "JINGLIANRESLUTPOPWINDOW_TITLE_1", "精炼标题1" },
    { "JINGLIANRESLUTPOPWINDOW_TITLE_2", "精炼标题2" },
    { "JINGLIANRESLUTPOPWINDOW_TITLE_3", "精炼标题3" },
    { "EQUIPINFOPANEL_TIP_1", "船长，装备提示1。" },
    { "EQUIPINFOPANEL_TIP_2", "船长，装备提示2。" },
    { "EQUIPINFOPANEL_TIP_3", "船长，装备提示3。" },
    { "EQUIPPAGE_TIP_1", "船长，装备提示1。" },
    { "EQUIPPAGE_TIP_2", "船长，装备提示2。" },
    { "EQUIPSELLELEMENTRENDER_PINZHI", "装备品质：" },
    { "EQUIPSELLELEMENTRENDER_COST", "装备花费：" },
    { "EQUIPSELLELEMENTRENDER_FIT", "装备适合：" },
    { "EQUIPSELLPAGE_SELL_1", "船长，装备提示1。" },
    { "EQUIPSELLPAGE_SELL_2", "船长，装备提示2。" },
    { "FAMILYCAIQUANPAGE_GAMETIP", "船长，联盟猜拳提示。" },
    { "FAMILYCAIQUANPAGE_TIMEBEGIN", "船长，联盟猜拳提示。" },
    { "FAMILYCAIQUANPAGE_GAME_SHITOU", "石头" },
    { "FAMILYCAIQUANPAGE_GAME_JIANDAO", "剪刀" },
    { "FAMILYCAIQUANPAGE_GAME_BU", "布" },
    { "FAMILYCAIQUANPAGE_GAMETIP_1", "船长，联盟猜拳提示1。" },
    { "FAMILYCAIQUANPAGE_GAMETIP_2", "船长，联盟猜拳提示2。" },
    { "FAMILYCAIQUANPAGE_TIME_1", "刚刚" },
    { "FAMILYCAIQUANPAGE_TIME_MINUTE", "{0}分钟前" },
    { "FAMILYCAIQUANPAGE_TIME_HOUR", "{0}小时前" },
    { "FAMILYCAIQUANPAGE_TIME_DAY", "{0}天前" },
    { "FAMILYCAIQUANPAGE_GAME_PING", "平局" },
    { "FAMILYCAIQUANPAGE_GAME_WIN", "胜利" },
    { "FAMILYCAIQUANPOPWINDOW_TITLE", "联盟猜拳" },
    { "FAMILYCAIQUANPOPWINDOW_TIMETIP", "船长，联盟猜拳提示。" },
    { "FAMILYCAIQUANPOPWINDOW_TIP_1", "船长，联盟猜拳提示1。" },
    { "FAMILYCAIQUANPOPWINDOW_TIP_2", "船长，联盟猜拳提示2。" },
    { "FAMILYCAIQUANPOPWINDOW_TIP_3", "船长，联盟猜拳提示3。" },
    { "FAMILYCAIQUANRESULTPOPWINDOW_RESULT_1", "船长，联盟猜拳提示1。" },
    { "FAMILYCAIQUANRESULTPOPWINDOW_RESULT_2", "船长，联盟猜拳提示2。" },
    { "FAMILYCAIQUANRESULTPOPWINDOW_RESULT_3", "船长，联盟猜拳提示3。" },
    { "FAMILYCAIQUANRESULTPOPWINDOW_RESULT_4", "船长，联盟猜拳提示4。" },
    { "FAMILYCAIQUANRESULTPOPWINDOW_RESULT_5", "船长，联盟猜拳提示5。" },
    { "FAMILYCAIQUANZHANJIPOPWINDOW_TITLE", "联盟猜拳" },
    { "FAMILYCAIQUANZHANJIPOPWINDOW_TEXT", "船长，联盟猜拳说明。" },
    { "FAMILYCONTENT_NOTICE_DEFALUT", "船长，联盟提示。" },
    { "FAMILYCONTENT_PEOPLE", "船长，联盟提示。" },
    { "FAMILYCONTENT_EXP", "船长，联盟提示。" },
    { "FAMILYCONTENT_FAMILY_NOTICE", "船长，联盟提示。" },
    { "FAMILYCONTENT_NOTICE_1", "船长，联盟提示1。" },
    { "FAMILYCONTENT_NOTICE_2", "船长，联盟提示2。" },
    { "FAMILYCREATEPOPWINDOW_NAME", "输入联盟名(最多5个汉字)" },
    { "FAMILYCREATEPOPWINDOW_LAB_1", "联盟1：" },
    { "FAMILYCREATEPOPWINDOW_LAB_2", "联盟2：" },
    { "FAMILYCREATEPOPWINDOW_LAB_3", "联盟3：" },
    { "FAMILYCREATEPOPWINDOW_LAB_4", "联盟4：" },
    { "FAMILYCREATEPOPWINDOW_LAB_5", "联盟5：" },
    { "FAMILYCREATEPOPWINDOW_LAB_6", "联盟6：" },
    { "FAMILYCREATEPOPWINDOW_LAB_7", "联盟7：" },
    { "FAMILYCREATEPOPWINDOW_LAB_8", "联盟名最长为五个汉字" },
    { "FAMILYDATAMANAGER_TIME_1", "刚刚" },
    { "FAMILYDATAMANAGER_TIME_MINUTE", "{0}分钟前" },
    { "FAMILYDATAMANAGER_TIME_HOUR", "{0}小时前" },
    { "FAMILYDATAMANAGER_TIME_DAY", "{0}天前" },
    { "FamilyDataManager_lab_1", "船长，提示1。" },
    { "FamilyDataManager_lab_2", "船长，提示2。" },
    { "FamilyDataManager_lab_3", "船长，提示3。" },
    { "FamilyDataManager_lab_4", "船长，提示4。" },
    { "FamilyDataManager_lab_5", "船长，提示5。" },
    { "FAMILYDATAMANAGER_POST_1", "船长，联盟提示1。" },
    { "FAMILYDATAMANAGER_POST_2", "船长，联盟提示2。" },
    { "FAMILYDATAMANAGER_POST_3", "船长，联盟提示3。" },
    { "FAMILYDATAMANAGER_POST_4", "船长，联盟提示4。" },
    { "FAMILYDATAMANAGER_POST_5", "船长，联盟提示5。" },
    { "FAMILYINFOPOPWINDOW_FAMILYINFO", "船长，联盟提示。" },
    { "FAMILYINFOPOPWINDOW_PEOPLENUM", "船长，联盟提示。" },
    { "FAMILYINFOPOPWINDOW_NONOTICE", "船长，联盟提示。" },
    { "FAMILYINFOPOPWINDOW_NOTICE_TEAM", "船长，联盟提示。" },
    { "FAMILYJIANSHEPAGE_BUILD_OVER", "船长，联盟提示。" },
    { "FAMILYJIANSHEPAGE_BUILD_SUC", "联盟成功！" },
    { "FAMILYJOINCELL_NOTICE_1", "船长，联盟提示1。" },
    { "FAMILYJOINCELL_NOTICE_2", "船长，联盟提示2。" },
    { "FAMILYJOINPAGE_TITLE", "联盟" },
    { "FAMILYMODIFYNOTICEPOPWINDOW_DEFALUTTEXT", "输入聊天内容,最多35字" },
    { "FAMILYMODIFYNOTICEPOPWINDOW_TITLE", "联盟" },
    { "FAMILYPAGE_NOTICE", "船长，联盟提示。" },
    { "FAMILYRANKRENDER_NOTICE", "船长，联盟提示。" },
    { "FAMILYRENMINGPOPWINDOW_TITLE", "联盟" },
    { "FAMILYSHENQINGPAGE_NOTICE", "船长，联盟提示。" },
    { "FIGHTPAGE_NOTICE", "船长，敌况未明，不能跳过战斗" },
    { "ENEMYITEMRENDERER_TEXT", "船长，仇敌说明。" },
    { "ENYUANPAGE_TIP_1", "船长，恩怨提示1。" },
    { "ENYUANPAGE_TIP_2", "船长，恩怨提示2。" },
    { "ENYUANPAGE_TIP_3", "船长，恩怨提示3。" },
    { "LEAVEMESSEGEWINDOW_DEFAULTTEXT", "船长，留言提示。" },
    { "GUIDEMANAGER_INFO", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0" },
    { "BUGLABAPOPWINDOW_NOTICE_1", "船长，喇叭提示1。" },
    { "BUGLABAPOPWINDOW_NOTICE_2", "船长，喇叭提示2。" },
    { "BUGLABAPOPWINDOW_NOTICE_3", "船长，喇叭提示3。" },
    { "KUAFUPKLISTRENDER_NOTICE_1", "船长，跨服竞技提示1。" },
    { "KUAFUPKLISTRENDER_NOTICE_2", "船长，跨服竞技提示2。" },
    { "KUAFUPKLISTRENDER_NOTICE_3", "船长，跨服竞技提示3。" },
    { "KUAFUPKLISTRENDER_NOTICE_4", "船长，跨服竞技提示4。" },
    { "KUAFUPKVIEW_RANK_1", "船长，跨服竞技提示1。" },
    { "KUAFUPKVIEW_RANK_2", "船长，跨服竞技提示2。" },
    { "KUAFUPKVIEW_RANK_3", "船长，跨服竞技提示3。" },
    { "TEAMROLEADDEXPPOPWINDOW_NOTICE_1", "船长，船队提示1。" },
    { "TEAMROLEADDEXPPOPWINDOW_NOTICE_2", "船长，船队提示2。" },
    { "TEAMROLEADDEXPPOPWINDOW_NOTICE_3", "船长，船队提示3。" },
    { "TEAMROLEADDEXPPOPWINDOW_NOTICE_4", "船长，船队提示4。" },
    { "TEAMROLEADDEXPPOPWINDOW_NOTICE_5", "船长，船队提示5。" },
    { "TEAMROLEADDEXPRESULTPOPWINDOW_TITLE", "船队" },
    { "TEAMROLEADDLISTRENDER_NOTICE_1", "船长，船队提示1。" },
    { "TEAMROLEADDLISTRENDER_NOTICE_2", "船长，船队提示2。" },
    { "TEAMROLEADDLISTRENDER_NOTICE_3", "船长，船队提示3。" },
    { "TEAMROLEADDLISTRENDER_NOTICE_4", "船长，船队提示4。" },
    { "TEAMROLEADDLISTRENDER_NOTICE_5", "船长，船队提示5。" },
    { "TEAMROLEADDLISTRENDER_NOTICE_6", "船长，船队提示6。" },
    { "ZHANBAOLISTRENDER_QU_NUM", "[{0}区]{1}" },
    { "ZHANBAOVIEW_NOTICE", "可观看跨服竞技前10名的战斗情况" },
    { "JiLiPopWindow_notice_1", "船长，激励提示1。" },
    { "JiLiPopWindow_notice_2", "船长，激励提示2。" },
    { "JiLiPopWindow_notice_3", "船长，激励提示3。" },
    { "JiLiPopWindow_notice_4", "船长，激励提示4。" },
    { "JiLiPopWindow_notice_5", "剩余时间：{0}小时{1}分钟" },
    { "JiLiPopWindow_notice_6", "船长，激励提示6。" },
    { "JiLiPopWindow_notice_7", "船长，激励提示7。" },
    { "LOGINGAMEPAGE_DEFAULTNAME", "船长，登录提示。" },
    { "LOGINGAMEPAGE_DEFAULTPASS", "船长，登录提示。" },
    { "LOGINGAMEPAGE_ACC", "船长，登录提示。" },
    { "LOGINGAMEPAGE_PASS", "船长，登录提示。" },
    { "LOGINGAMEPAGE_NOTICE_1", "船长，登录提示1。" },
    { "LOGINGAMEPAGE_NOTICE_2", "船长，登录提示2。" },
    { "LOGINPAGE2_NOTICE_1", "字母开头6-23个字母或数字" },
    { "LOGINPAGE2_NOTICE_2", "任意6-20个字母或数字" },
    { "LOGINPAGE2_NOTICE_3", "最新版本:{0}。" },
    { "LOGINPAGE2_NOTICE_4", "建议升级。" },
    { "LOGINPAGE2_NOTICE_5", "当前版本：{0}。{1}" },
    { "LOGINPAGE2_NOTICE_6", "船长，登录提示6。" },
    { "LOGINPAGE2_NOTICE_7", "船长，登录提示7。" },
    { "LOGINPAGE2_NOTICE_8", "船长，登录提示8。" },
    { "LOGINPAGE2_NOTICE_9", "用户名的长度不能小于6位" },
    { "LOGINPAGE2_NOTICE_10", "用户名的长度不能超过30位" },
    { "LOGINPAGE2_NOTICE_11", "船长，登录提示11。" },
    { "LOGINPAGE2_NOTICE_12", "密码的长度不能小于6位" },
    { "LOGINPAGE2_NOTICE_13", "密码的长度不能超过20位" },
    { "MODIFYPASSWARDPAGE_NOTICE_1", "船长，修改密码提示1。" },
    { "MODIFYPASSWARDPAGE_NOTICE_2", "船长，修改密码提示2。" },
    { "MODIFYPASSWARDPAGE_NOTICE_3", "船长，修改密码提示3。" },
    { "MODIFYPASSWARDPAGE_NOTICE_4", "船长，修改密码提示4。" },
    { "MODIFYPASSWARDPAGE_NOTICE_5", "船长，修改密码提示5。" },
    { "MODIFYPASSWARDPAGE_NOTICE_6", "船长，修改密码提示6。" },
    { "MODIFYPASSWARDPAGE_NOTICE_7", "船长，修改密码提示7。" },
    { "MODIFYPASSWARDPAGE_NOTICE_8", "船长，修改密码提示8。" },
    { "MODIFYPASSWARDPAGE_NOTICE_9", "船长，修改密码提示9。" },
    { "REGISTERPAGE_DEFALUTTEXT", "船长，注册提示。" },
    { "REGISTERPAGE_ACC", "船长，注册提示。" },
    { "REGISTERPAGE_PASS", "船长，注册提示。" },
    { "REGISTERPAGE_LAB_4", "注册4：" },
    { "REGISTERPAGE_LAB_5", "注册5：" },
    { "REGISTERPAGE_NOTICE_6", "船长，注册提示6。" },
    { "REGISTERPAGE_NOTICE_7", "船长，注册提示7。" },
    { "REGISTERPAGE_NOTICE_8", "密码长度不能小于6位" },
    { "REGISTERPAGE_NOTICE_9", "密码长度不能超过16位" },
    { "REGISTERPAGE_NOTICE_10", "船长，注册提示10。" },
    { "REGISTERPAGE_NOTICE_11", "两次输入的密码不匹配" },
    { "REGISTERPAGE_NOTICE_12", "您输入的手机号码有误" },
    { "MAILITEMRENDER_NOTICE_1", "船长，邮件提示1。" },
    { "MAILITEMRENDER_NOTICE_2", "船长，邮件提示2。" },
    { "MAILITEMRENDER_NOTICE_3", "船长，邮件提示3。" },
    { "MAILITEMRENDER_NOTICE_4", "船长，邮件提示4。" },
    { "MAILITEMRENDER_NOTICE_5", "船长，邮件提示5。" },
    { "MAILITEMRENDER_NOTICE_6", "船长，邮件提示6。" },
    { "MAILITEMRENDER_NOTICE_7", "船长，邮件提示7。" },
    { "MAILITEMRENDER2_NOTICE_1", "船长，邮件提示1。" },
    { "MAILITEMRENDER2_NOTICE_2", "船长，邮件提示2。" },
    { "MAILITEMRENDER2_NOTICE_3", "船长，邮件提示3。" },
    { "MAILITEMRENDER2_NOTICE_4", "船长，邮件提示4。" },
    { "MAILITEMRENDER2_NOTICE_5", "船长，邮件提示5。" },
    { "MAILITEMRENDER2_NOTICE_6", "船长，邮件提示6。" },
    { "MAILITEMRENDER2_NOTICE_7", "船长，邮件提示7。" },
    { "MAILITEMRENDER2_NOTICE_8", "船长，邮件提示8。" },
    { "MAILITEMRENDER2_NOTICE_9", "船长，邮件提示9。" },
    { "MAILITEMRENDER2_NOTICE_10", "船长，邮件提示10。" },
    { "MAIL_FRIEND_HAS_GOT", "船长，邮件提示。" },
    { "GONGGAOPOPWINDOW_TITLE", "公告" },
    { "NOTICEITEMRENDERER_NOTICE_1", "船长，公告提示1。" },
    { "NOTICEITEMRENDERER_NOTICE_2", "船长，公告提示2。" },
    { "HUIFUYIZHIWINDOW_NOTICE_1", "船长，恢复意志提示1。" },
    { "HUIFUYIZHIWINDOW_NOTICE_2", "船长，恢复意志提示2。" },
    { "HUIFUYIZHIWINDOW_NOTICE_3", "船长，恢复意志提示3。" },
    { "HUIFUYIZHIWINDOW_NOTICE_4", "船长，恢复意志提示4。" },
    { "HUIFUYIZHIWINDOW_NOTICE_5", "船长，恢复意志提示5。" },
    { "HUIFUYIZHIWINDOW_NOTICE_6", "船长，恢复意志提示6。" },
    { "HUIFUYIZHIWINDOW_NOTICE_7", "船长，恢复意志提示7。" },
    { "HUIFUYIZHIWINDOW_NOTICE_8", "船长，恢复意志提示8。" },
    { "HUIFUYIZHIWINDOW_NOTICE_9", "船长，恢复意志提示9。" },
    { "PKLISTVIEW_NOTICE_1", "当前排名：{0}         当前剩余挑战次数：{1}" },
    { "PKLISTVIEW_NOTICE_2", "船长，竞技提示2。" },
    { "PKLISTVIEW_NOTICE_3", "船长，竞技提示3。" },
    { "PKLISTVIEW_NOTICE_4", "船长，竞技提示4。" },
    { "PKPRIZELISTVIEW_SCORE_1", "船长，竞技提示1。" },
    { "PKPRIZELISTVIEW_SCORE_2", "船长，竞技提示2。" },
    { "PKPRIZELISTVIEW_NOTICE_1", "下次刷新时间：{0}" },
    { "PRIZEELEMENTRENDER_NOTICE_1", "需竞技积分：" },
    { "PRIZEELEMENTRENDER_NOTICE_2", "需跨服积分：" },
    { "PRIZEELEMENTRENDER_NOTICE_3", "跨服积分不足" },
    { "PRIZEELEMENTRENDER_NOTICE_4", "竞技积分不足" },
    { "USEITEMWINDOW_TITLE_1", "使用标题1" },
    { "USEITEMWINDOW_TITLE_2", "使用标题2" },
    { "BUYITEMPOP_TITLE_1", "购买标题1" },
    { "BUYITEMPOP_TITLE_2", "购买标题2" },
    { "BUYITEMPOP_TITLE_3", "购买标题3" },
    { "CANJUANFAILPOPWINDOW_TITLE_1", "夺取碎片失败" },
    { "CANJUANFAILPOPWINDOW_TITLE_2", "船长船长，对手战败后立即逃之夭夭，追赶不及，未能获得碎片" },
    { "CANJUANFAILPOPWINDOW_TITLE_3", "败给对手，未能获取碎片" },
    { "CANJUANSUCCESSPOPWINDOW_TITLE_1", "获得技能碎片" },
    { "CANJUANSUCCESSPOPWINDOW_TITLE_2", "恭喜船长，居然在对手身上搜出了一份{0}碎片，距离获得{1}又近了一步" },
    { "CANJUANSUCCESSPOPWINDOW_TITLE_3", "{0}碎片之{1}" },
    { "CANJUANSUCCESSPOPWINDOW_TITLE_4", "获得数量:1" },
    { "CANJUANSUCCESSPOPWINDOW_TITLE_5", "{0}碎片之{1}是{2}的一部分碎片，收集齐{3}份碎片后，通过拼合即可得到" },
    { "CASHSHOPBUYRESULT_TITLE_1", "商城标题1" },
    { "CASHSHOPBUYRESULT_TITLE_2", "商城标题2" },
    { "CASHSHOPBUYRESULT_TITLE_3", "商城标题3" },
    { "CASHSHOPBUYRESULT_TITLE_4", "商城标题4" },
    { "CDKEYRESULT_TITLE_1", "兑换成功" },
    { "CDKEYRESULT_TITLE_2", "船长，您兑换的礼包已经放入包裹，可在【首页-背包】中查看" },
    { "CDKEYWINDOW_TITLE_1", "兑换码标题1" },
    { "CDKEYWINDOW_TITLE_2", "兑换码标题2" },
    { "CDKEYWINDOW_NOTICE_1", "输入兑换码不能为空!" },
    { "CDKEYWINDOW_NOTICE_2", "兑换码长度过长!" },
    { "CHONGZHICONFIRMWINDOW_TITLE_1", "充值标题1" },
    { "CHONGZHICONFIRMWINDOW_TITLE_2", "充值标题2" },
    { "CHONGZHIPOPELEMENTRENDER_TITLE_1", "充值标题1" },
    { "CHONGZHIPOPELEMENTRENDER_TITLE_2", "云帆录" },
    { "CHONGZHIPOPELEMENTRENDER_TITLE_3", "充值标题3" },
    { "CHONGZHIPOPWINDOW_NOTICE_1", "船长，充值提示1。" },
    { "CHONGZHIPOPWINDOW_NOTICE_2", "船长，充值提示2。" },
    { "CHONGZHIPOPWINDOW_NOTICE_3", "船长，充值提示3。" },
    { "DISCONNECTPOP_TIP_1", "网络连接中断" },
    { "DISCONNECTPOP_TIP_2", "网络不给力，连接中断，请重新登录！" },
    { "DISCONNECTPOP_TIP_3", "温馨提示" },
    { "DISCONNECTPOP_TIP_4", "亲，重新连接多次失败，建议离开游戏，然后片刻再继续游戏" },
    { "FIRSTCHONGZHIMOREWINDOW_TITLE_1", "标题1" },
    { "FIRSTCHONGZHIMOREWINDOW_TITLE_2", "标题2" },
    { "FIRSTCHONGZHIMOREWINDOW_TITLE_3", "标题3" },
    { "FIRSTCHONGZHIMOREWINDOW_TITLE_4", "标题4" },
    { "FIRSTCHONGZHIMOREWINDOW_TITLE_5", "标题5" },
    { "FIRSTCHONGZHIMOREWINDOW_TITLE_6", "云帆录" },
    { "FIRSTCHONGZHIMOREWINDOW_TITLE_7", "标题7" },
    { "INFOPOPWINDOW_LAB_1", "船长信息1：" },
    { "INFOPOPWINDOW_LAB_2", "船长信息2：" },
    { "INFOPOPWINDOW_LAB_3", "船长信息3：" },
    { "INFOPOPWINDOW_LAB_4", "船长信息4：" },
    { "INFOPOPWINDOW_LAB_5", "船长信息5：" },
    { "INFOPOPWINDOW_LAB_6", "船长信息6：" },
    { "INFOPOPWINDOW_LAB_7", "船长信息7：" },
    { "INFOPOPWINDOW_LAB_8", "船长信息8：" },
    { "INFOPOPWINDOW_LAB_9", "船长信息9：" },
    { "INFOPOPWINDOW_LAB_10", "船长信息10：" },
    { "INFOPOPWINDOW_LAB_11", "船长信息11：" },
    { "INFOPOPWINDOW_LAB_12", "船长信息12：" },
    { "INFOPOPWINDOW_LAB_13", "船长信息13：" },
    { "INFOPOPWINDOW_LAB_14", "船长信息14：" },
    { "INFOPOPWINDOW_LAB_15", "船长信息15：" },
    { "INFOPOPWINDOW_LAB_16", "船长信息16：" },
    { "LEVELUPWINDOW_INFO_1", "船长，升级信息1。" },
    { "LEVELUPWINDOW_INFO_2", "船长，升级信息2。" },
    { "LEVELUPWINDOW_INFO_3", "船长，升级信息3。" },
    { "LEVELUPWINDOW_INFO_4", "船长，升级信息4。" },
    { "LEVELUPWINDOW_INFO_5", "船长，升级信息5。" },
    { "NOTICEPOPWINDOW_EXIT", "船长，公告提示。" },
    { "NOTICEPOPWINDOWFORQMRT_EXIT", "船长，公告提示。" },
    { "PKPRIZEGETRESULTPOP_LAB_1", "恭喜船长！" },
    { "PKPRIZEGETRESULTPOP_LAB_2", "竞技2：" },
    { "PKPRIZEGETRESULTPOP_LAB_3", "竞技3：" },
    { "PKPRIZEGETRESULTPOP_LAB_4", "船员训练，激发潜能，获得更强实力" },
    { "QUESTTIMEPOPWINDOW_LAB_1", "冒险1：" },
    { "QUESTTIMEPOPWINDOW_LAB_2", "冒险2：" },
    { "QUESTTIMEPOPWINDOW_LAB_3", "冒险3：" },
    { "QUESTTIMEPOPWINDOW_LAB_4", "冒险4：" },
    { "RANDOMRESPOPWINDOW_TITLE_1", "随机奖励标题1" },
    { "RANDOMRESPOPWINDOW_TITLE_2", "随机奖励标题2" },
    { "RANDOMRESPOPWINDOW_TITLE_3", "随机奖励标题3" },
    { "RANDOMRESPOPWINDOW_TITLE_4", "随机奖励标题4" },
    { "RANDOMRESPOPWINDOW_TITLE_5", "随机奖励标题5" },
    { "RANDOMRESPOPWINDOW_TITLE_6", "随机奖励标题6" },
    { "RANDOMRESPOPWINDOW_TITLE_7", "随机奖励标题7" },
    { "RANKPOPWINDOW_TITLE_1", "排序标题1" },
    { "RongHeHelpWindow_text_1", "船长，提示1。" },
    { "RongHeHelpWindow_text_2", "船长，提示2。" },
    { "SHOWTEAMPOPWINDOW_TITLE", "阵容" },
    { "TILIADDPOPWINDOW_TEXT_1", "船长，体力说明1。" },
    { "TILIADDPOPWINDOW_TEXT_2", "船长，体力说明2。" },
    { "TILIADDPOPWINDOW_TEXT_3", "船长，体力说明3。" },
    { "TILIADDPOPWINDOW_TEXT_4", "船长，体力说明4。" },
    { "TILIADDPOPWINDOW_TEXT_5", "船长，体力说明5。" },
    { "TILIADDPOPWINDOW_TEXT_6", "船长，体力说明6。" },
    { "TILIADDPOPWINDOW_TEXT_7", "船长，体力说明7。" },
    { "TILIADDPOPWINDOW_TEXT_8", "船长，体力说明8。" },
    { "TILIADDPOPWINDOW_TEXT_9", "船长，体力说明9。" },
    { "VIPCONTENTELEMENTRENDER_LAB_1", "VIP1：" },
    { "VIPCONTENTELEMENTRENDER_LAB_2", "VIP2：" },
    { "VIPCONTENTELEMENTRENDER_LAB_3", "VIP3：" },
    { "VIPCONTENTELEMENTRENDER_LAB_4", "VIP4：" },
    { "VIPCONTENTELEMENTRENDER_LAB_5", "VIP5：" },
    { "VIPCONTENTELEMENTRENDER_LAB_6", "VIP6：" },
    { "VIPCONTENTELEMENTRENDER_LAB_7", "VIP7：" },
    { "VIPCONTENTELEMENTRENDER_LAB_8", "VIP8：" },
    { "VIPCONTENTELEMENTRENDER_LAB_9", "VIP9：" },
    { "VIPCONTENTELEMENTRENDER_LAB_10", "VIP10：" },
    { "VIPCONTENTELEMENTRENDER_LAB_11", "VIP11：" },
    { "VIPCONTENTPOP_TEXT_1", "船长，VIP说明1。" },
    { "VIPCONTENTPOP_TEXT_2", "船长，VIP说明2。" },
    { "VIPCONTENTPOP_TEXT_3", "船长，VIP说明3。" },
    { "XUEZHANRANKPRIZEWINDOW_TITLE_1", "血战标题1" },
    { "XUEZHANRANKPRIZEWINDOW_TITLE_2", "血战标题2" },
    { "XUEZHANRANKPRIZEWINDOW_TITLE_3", "血战标题3" },
    { "XUEZHANRANKPRIZEWINDOW_TITLE_4", "血战标题4" },
    { "YUANBAONOTICEWINDOW_TEXT_1", "元宝不足" },
    { "YUANBAONOTICEWINDOW_TEXT_2", "船长，您的元宝不足，通过充值可获得元宝。" },
    { "ZHAOCAIRESULTWINDOW_NOTICE", "船长，招财提示。" },
    { "YUANPOPWINDOW_LABEL_1", "元宝1：" },
    { "YUANPOPWINDOW_LABEL_2", "元宝2：" },
    { "YUANPOPWINDOW_LABEL_3", "元宝3：" },
    { "YUANPOPWINDOW_LABEL_4", "元宝4：" },
    { "ITEMICON_WAN", "万" },
    { "QIANDAOPOPWINDOW_TITLE_1", "签到标题1" },
    { "QIANDAOPOPWINDOW_TITLE_2", "签到标题2" },
    { "CAIQUANCELL_REFRESH", "刷新" },
    { "CAIQUANFAILEDTIPWINDOW_TIP_1", "道具不足" },
    { "CAIQUANFAILEDTIPWINDOW_TIP_2", "船长，您没有该道具哦，冒险中可获得。\n（梅尔顿只需要未被使用的1级道具）" },
    { "CAIQUANFAILEDTIPWINDOW_TIP_3", "购买失败" },
    { "CAIQUANFAILEDTIPWINDOW_TIP_4", "船长，您的元宝不足，通过充值可获得元宝。" },
    { "CAIQUANPOPWINDOW_NOTICE_1", "你要是赢了我呢，就给你双倍奖励，要是输了呢，东西我就拿走了！出拳吧！" },
    { "CAIQUANPOPWINDOW_NOTICE_2", "物品不存在" },
    { "CAIQUANRESULTWINDOW_TIP_1", "嚯嚯，运气不错嘛！这些就归你了！" },
    { "CAIQUANRESULTWINDOW_TIP_2", "东西我就拿走了哦！哈哈哈..." },
    { "KAOROUDIANCANPAGE_TIP_1", "船长，烤肉大会提示1。" },
    { "KAOROUDIANCANPAGE_TIP_2", "船长，烤肉大会提示2。" },
    { "KAOROUDIANCANPAGE_TIP_3", "船长，烤肉大会提示3。" },
    { "KAOROUDIANCANPAGE_TIP_4", "船长，烤肉大会提示4。" },
    { "KAOROUDIANCANPAGE_TIP_5", "船长，烤肉大会提示5。" },
    { "KAOROUDIANCANPAGE_TIP_7", "船长，烤肉大会提示7。" },
    { "KAOROUDIANCANPAGE_TIP_8", "船长，烤肉大会提示8。" },
    { "KAOROUDIANCANPAGE_TIP_9", "船长，烤肉大会提示9。" },
    { "KAOROUDIANCANPAGE_TIP_10", "船长，烤肉大会提示10。" },
    { "KAOROUDUIHUANPAGE_NOTICE_1", "船长，烤肉大会提示1。" },
    { "KAOROUDUIHUANPAGE_NOTICE_2", "船长，烤肉大会提示2。" },
    { "KAOROUDUIHUANPAGE_NOTICE_3", "船长，烤肉大会提示3。" },
    { "KAOROUDUIHUANPAGE_NOTICE_4", "船长，烤肉大会提示4。" },
    { "KAOROUDUIHUANPAGE_NOTICE_5", "船长，烤肉大会提示5。" },
    { "KAOROUDUIHUANPAGE_NOTICE_6", "船长，烤肉大会提示6。" },
    { "KAOROUDUIHUANRESULTPOPWINDOW_TITLE_1", "烤肉大会标题1" },
    { "KAOROUDUIHUANRESULTPOPWINDOW_TITLE_2", "烤肉大会标题2" },
    { "KAOROUDUIHUANRESULTPOPWINDOW_TITLE_3", "烤肉大会标题3" },
    { "KAOROUDUIHUANRESULTPOPWINDOW_TITLE_4", "烤肉大会标题4" },
    { "KAOROUDUIHUANRESULTPOPWINDOW_TITLE_5", "烤肉大会标题5" },
    { "KAOROUKAICHIRESULTPOPWINDOW_TITLE_1", "烤肉大会标题1" },
    { "KAOROUKAICHIRESULTPOPWINDOW_TITLE_2", "烤肉大会标题2" },
    { "KAOROUKAICHIRESULTPOPWINDOW_TITLE_3", "烤肉大会标题3" },
    { "LANGHUNFUDICELL_TEXT_1", "船长，琅嬛福地说明1。" },
    { "LANGHUNFUDICELL_TEXT_2", "船长，琅嬛福地说明2。" },
    { "LANGHUNFUDICELL_TEXT_3", "船长，琅嬛福地说明3。" },
    { "LANGHUNFUDICELL_TEXT_4", "船长，琅嬛福地说明4。" },
    { "LANGHUNFUDICELL_TEXT_5", "船长，琅嬛福地说明5。" },
    { "LANGHUNFUDICELL_TEXT_6", "{0}万" },
    { "LANGHUNFUDICELL_TEXT_7", "船长，琅嬛福地说明7。" },
    { "LANGHUNFUDICELL_TEXT_8", "船长，琅嬛福地说明8。" },
    { "LANGHUNFUDICELL_TEXT_9", "船长，琅嬛福地说明9。" },
    { "LANGHUNFUDICELL_TEXT_10", "船长，琅嬛福地说明10。" },
    { "LANGHUNFUDICELL_TEXT_11", "船长，琅嬛福地说明11。" },
    { "PRIZEPOPWINDOW_TITLE_1", "奖励标题1" },
    { "PRIZEPOPWINDOW_TITLE_2", "奖励标题2" },
    { "PRIZEPOPWINDOW_TITLE_3", "奖励标题3" },
    { "PRIZEPOPWINDOW_TITLE_4", "奖励标题4" },
    { "PRIZEPOPWINDOW_TITLE_5", "奖励标题5" },
    { "PRIZEPOPWINDOW_TITLE_6", "奖励标题6" },
    { "PRIZEPOPWINDOW_TITLE_7", "奖励标题7" },
    { "PAIHANGLISTRENDER_NOTICE_1", "{0}级海军，经过{1}分钟被{2}击杀。伤害榜前十名可获得秘制朱玉球和苏兰。" },
    { "PAIHANGLISTRENDER_NOTICE_2", "暂时没有排行，赶快去拯救霁川！" },
    { "PAIHANGLISTRENDER_NOTICE_3", "伤害：{0}" },
    { "PAIHANGLISTRENDER_NOTICE_4", "该船队无法查看阵容" },
    { "LUOXUCELL_NOTICE_1", "船长，沧溟战争提示1。" },
    { "LUOXUCELL_NOTICE_2", "船长，沧溟战争提示2。" },
    { "LUOXUCELL_NOTICE_3", "船长，沧溟战争提示3。" },
    { "LUOXUCELL_NOTICE_4", "船长，沧溟战争提示4。" },
    { "LUOXUCELL_NOTICE_5", "船长，沧溟战争提示5。" },
    { "LUOXUFIGHTPAGE_LAB_1", "沧溟战争1：" },
    { "LUOXUFIGHTPAGE_LAB_2", "沧溟战争2：" },
    { "LUOXUFIGHTPAGE_LAB_3", "沧溟战争3：" },
    { "LUOXUFIGHTPAGE_LAB_5", "沧溟战争5：" },
    { "LUOXUPAIHANGWINDOW_TITLE_1", "沧溟战争标题1" },
    { "LUOXUPAIHANGWINDOW_TITLE_2", "沧溟战争标题2" },
    { "TANBAOCELL_CELL", "船长，探宝提示。" },
    { "TANBAOGAINRENDER_TEXT_1", "船长，探宝说明1。" },
    { "TANBAOGAINRENDER_TEXT_2", "船长，探宝说明2。" },
    { "TANBAOGAINRENDER_TEXT_3", "船长，探宝说明3。" },
    { "TANBAOGAINRENDER_TEXT_4", "船长，探宝说明4。" },
    { "TANBAOGAINRENDER_TEXT_5", "船长，探宝说明5。" },
    { "TANBAOGAINRENDER_TEXT_6", "船长，探宝说明6。" },
    { "TANBAOGAINWIDOW_TITLE", "探宝" },
    { "TANBAOITEMICON_NAME_1", "探宝名称1" },
    { "TANBAOITEMICON_NAME_2", "探宝名称2" },
    { "TANBAOITEMICON_NAME_3", "探宝名称3" },
    { "TANBAOITEMICON_NAME_4", "探宝名称4" },
    { "TANBAOITEMICON_NAME_5", "探宝名称5" },
    { "TANBAOITEMICON_NAME_6", "探宝名称6" },
    { "TANBAOITEMICON_NAME_7", "探宝名称7" },
    { "TANBAOITEMICON_NAME_8", "探宝名称8" },
    { "TANBAOPAGE_NOTICE_1", "船长，探宝提示1。" },
    { "TANBAOPAGE_NOTICE_2", "船长，探宝提示2。" },
    { "TANBAOPAGE_NOTICE_3", "船长，探宝提示3。" },
    { "XIULIANRESULTPOPWINDOW_TITLE_1", "修炼标题1" },
    { "XIULIANRESULTPOPWINDOW_TITLE_2", "修炼标题2" },
    { "XIULIANRESULTPOPWINDOW_TITLE_3", "修炼标题3" },
    { "XIULIANSTARTPANE_TEXT_1", "船长，修炼说明1。" },
    { "XIULIANSTARTPANE_TEXT_2", "船长，修炼说明2。" },
    { "CANBAICELL_TEXT_1", "船长，参拜说明1。" },
    { "CANBAICELL_TEXT_2", "船长，参拜说明2。" },
    { "CANBAICELL_TEXT_3", "船长，参拜说明3。" },
    { "SUIPIANCELL_SUIPIANINFO", "船长，碎片提示。" },
    { "CONSUMEREBATECELL_NOTICE_1", "船长，消费返利提示1。" },
    { "CONSUMEREBATECELL_NOTICE_2", "船长，消费返利提示2。" },
    { "CONSUMEREBATECELL_NOTICE_3", "船长，消费返利提示3。" },
    { "CONSUMEREBATECELL_NOTICE_4", "船长，消费返利提示4。" },
    { "CONSUMEREBATECELL_NOTICE_5", "船长，消费返利提示5。" },
    { "CONSUMEREBATECELL_NOTICE_6", "船长，消费返利提示6。" },
    { "CONSUMEREBATECELL_NOTICE_7", "船长，消费返利提示7。" },
    { "CONSUMEREBATECELL_NOTICE_8", "船长，消费返利提示8。" },
    { "CONSUMEREBATECELL_NOTICE_9", "船长，消费返利提示9。" },
    { "CONSUMEREBATECELL_NOTICE_10", "船长，消费返利提示10。" },
    { "CONTINUOUSLANDINGCELL_TEXT_1", "船长，连续登录说明1。" },
    { "CONTINUOUSLANDINGCELL_TEXT_2", "船长，连续登录说明2。" },
    { "CONTINUOUSLANDINGCELL_TEXT_3", "船长，连续登录说明3。" },
    { "CONTINUOUSLANDINGCELL_TEXT_4", "船长，连续登录说明4。" },
    { "CONTINUOUSLANDINGLISTRENDER_LAB_1", "连续登录      天" },
    { "CONTINUOUSLANDINGLISTRENDER_LAB_2", "连续登录2：" },
    { "CONTINUOUSLANDINGLISTRENDER_LAB_3", "连续登录3：" },
    { "CONTINUOUSLANDINGLISTRENDER_LAB_4", "连续登录4：" },
    { "CONTINUOUSLANDINGLISTRENDER_LAB_5", "连续登录5：" },
    { "CONTINUOUSLANDINGLISTRENDER_LAB_6", "连续登录6：" },
    { "LAMIANCELL_LAB_1", "拉面1：" },
    { "LAMIANCELL_LAB_2", "拉面2：" },
    { "LAMIANCELL_LAB_3", "拉面3：" },
    { "LAMIANCELL_LAB_4", "拉面4：" },
    { "LAMIANCELL_LAB_5", "拉面5：" },
    { "LAMIANCELL_LAB_6", "拉面6：" },
    { "LAMIANCELL_LAB_7", "拉面7：" },
    { "LAMIANCELL_LAB_8", "拉面8：" },
    { "LAMIANCELL_LAB_9", "拉面9：" },
    { "LAMIANCELL_LAB_10", "拉面10：" },
    { "LEVELPRIZECELL_INFO", "船长，等级奖励信息。" },
    { "LEVELPRIZEELEMENTRENDER_LAB", "升级到　级送" },
    { "XUEZHANINDEXCELL_INFO_1", "船长，血战信息1。" },
    { "XUEZHANINDEXCELL_INFO_2", "船长，血战信息2。" },
    { "XUEZHANINDEXCELL_INFO_3", "船长，血战信息3。" },
    { "XUEZHANPRIZECELL_IOS_1", "船长，血战提示1。" },
    { "XUEZHANPRIZECELL_IOS_2", "船长，血战提示2。" },
    { "XUEZHANPRIZECELL_IOS_3", "船长，血战提示3。" },
    { "XUEZHANPRIZECELL_IOS_4", "船长，血战提示4。" },
    { "XUEZHANRANKITEMRENDERER_INFO", "船长，血战信息。" },
    { "XUEZHANRANKWINDOW_TITLE_1", "血战标题1" },
    { "XUEZHANRANKWINDOW_TITLE_2", "血战标题2" },
    { "XUEZHANRANKWINDOW_TITLE_3", "血战标题3" },
    { "XUEZHANRANKWINDOW_TITLE_4", "血战标题4" },
    { "XUEZHANRANKWINDOW_TITLE_5", "血战标题5" },
    { "XUEZHANRANKWINDOW_TITLE_6", "血战标题6" },
    { "XUEZHANRANKWINDOW_TITLE_7", "血战标题7" },
    { "XUEZHANRANKWINDOW_TITLE_8", "血战标题8" },
    { "XUEZHANRESULTCELL_TEXT_1", "船长，血战说明1。" },
    { "XUEZHANRESULTCELL_TEXT_2", "船长，血战说明2。" },
    { "XUEZHANRESULTCELL_TEXT_3", "船长，血战说明3。" },
    { "XUEZHANRESULTCELL_TEXT_4", "船长，血战说明4。" },
    { "XUEZHANSELECTEDPROPCELL2_IOS_1", "船长，血战提示1。" },
    { "XUEZHANSELECTEDPROPCELL2_IOS_2", "船长，血战提示2。" },
    { "XUEZHANSELECTEDPROPCELL_IOS_1", "船长，血战提示1。" },
    { "XUEZHANSELECTEDPROPCELL_IOS_2", "船长，血战提示2。" },
    { "XUEZHANSELECTEDPROPCELL_IOS_3", "船长，血战提示3。" },
    { "XUEZHANTEAMCELL_IOS_1", "每关作战不死不休，只要获胜就能一直挑战\r今日单场最多：闯关  {0}  得船锚 {1}\r已闯过 {2} 关    累计得船锚{3}   剩{4}" },
    { "XUEZHANTEAMCELL_IOS_2", "船长，血战提示2。" },
    { "XUEZHANTEAMCELL_IOS_3", "船长，血战提示3。" },
    { "XUYUANCELL_TIP_1", "船长，许愿提示1。" },
    { "XUYUANCELL_TIP_2", "船长，许愿提示2。" },
    { "XUYUANCELL_TIP_3", "船长，许愿提示3。" },
    { "XUYUANRESULTWINDOW_TITLE_1", "许愿标题1" },
    { "XUYUANRESULTWINDOW_TITLE_2", "许愿标题2" },
    { "XUYUANRESULTWINDOW_TITLE_3", "许愿标题3" },
    { "ZHAOCAICELL_TIP_1", "船长，招财提示1。" },
    { "ZHAOCAICELL_TIP_2", "船长，招财提示2。" },
    { "ZHAOCAICELL_TIP_3", "船长，招财提示3。" },
    { "ZHAOCAICELL_TIP_5", "船长，招财提示5。" },
    { "ZHAOCAICELL_TIP_6", "船长，招财提示6。" },
    { "ZHAOCAICELL_TIP_7", "{0}天{1}小时{2}分钟{3}秒" },
    { "ZHIDIANCELL_LAB_1", "指点1：" },
    { "ZHIDIANCELL_LAB_2", "指点2：" },
    { "ZHIDIANCELL_LAB_3", "指点3：" },
    { "ZHIDIANCELL_LAB_4", "指点4：" },
    { "ZHIDIANCELL_LAB_5", "指点5：" },
    { "ZHIDIANRESULTWINDOW_TITLE_1", "指点标题1" },
    { "ZHIDIANRESULTWINDOW_TITLE_2", "指点标题2" },
    { "JINGQILISTRENDER_TEXT_1", "船长，精气说明1。" },
    { "JINGQILISTRENDER_TEXT_2", "船长，精气说明2。" },
    { "JINGQILISTRENDER_TEXT_3", "船长，精气说明3。" },
    { "JINGQIPANEL_LAB_1", "精气1：" },
    { "JINGQIPANEL_LAB_2", "精气2：" },
    { "JINGQIPANEL_LAB_3", "精气3：" },
    { "RENDAOINFOPOPWINDOW_TITLE_1", "天阙贝标题1" },
    { "RENDAOINFOPOPWINDOW_TITLE_2", "天阙贝标题2" },
    { "RENDAOINFOPOPWINDOW_TITLE_3", "天阙贝标题3" },
    { "RENDAOOWENLISTRENDER_TEXT_1", "船长，天阙贝说明1。" },
    { "RENDAOOWENLISTRENDER_TEXT_2", "船长，天阙贝说明2。" },
    { "RENDAOOWENLISTRENDER_TEXT_3", "船长，天阙贝说明3。" },
    { "RENDAOPANEL_TITLE", "天阙贝" },
    { "RENDAOSELECTLISTRENDER_LAB_1", "天阙贝1：" },
    { "RENDAOSELECTLISTRENDER_LAB_2", "天阙贝2：" },
    { "RENDAOSHENGJIPAGE_TEXT_1", "当前：" },
    { "RENDAOSHENGJIPAGE_TEXT_2", "下一级：" },
    { "RENDAOSHENGJIPAGE_TEXT_3", "   已达到最高等级!" },
    { "RENDAOSHENGJIPAGE_TEXT_4", "点击下方贝壳升级" },
    { "RENDAOSHENGJIPAGE_TEXT_5", "天阙贝等级已达到最高" },
    { "RENDAOSHENGJIPAGE_TEXT_6", "升级确认" },
    { "RENDAOSHENGJIPAGE_TEXT_7", "您选择了消耗A级以上的贝壳，确定么？" },
    { "RENDAOSHENGJIPAGE_TEXT_8", "请选择消耗的天阙贝" },
    { "XIUXIPANEL_TEXT_1", "船长，休息说明1。" },
    { "XIUXIPANEL_TEXT_2", "船长，休息说明2。" },
    { "XIUXIPANEL_TEXT_3", "船长，休息说明3。" },
    { "XIUXIPANEL_TEXT_4", "船长，休息说明4。" },
    { "XIUXIPANEL_TEXT_5", "船长，休息说明5。" },
    { "ABOUTPAGE_TITLE_1", "关于标题1" },
    { "ABOUTPAGE_TITLE_2", "1群：100000001" },
    { "SETTINGITEMRENDER_LAB_1", "设置1：" },
    { "SETTINGITEMRENDER_LAB_2", "设置2：" },
    { "SETTINGITEMRENDER_LAB_3", "设置3：" },
    { "SETTINGITEMRENDER_LAB_4", "设置4：" },
    { "SETTINGITEMRENDER_LAB_5", "设置5：" },
    { "SETTINGITEMRENDER_LAB_6", "设置6：" },
    { "SETTINGITEMRENDER_LAB_7", "设置7：" },
    { "SETTINGITEMRENDER_LAB_8", "设置8：" },
    { "SETTINGITEMRENDER_LAB_9", "设置9：" },
    { "SETTINGITEMRENDER_LAB_10", "设置10：" },
    { "SETTINGITEMRENDER_LAB_11", "设置11：" },
    { "SETTINGITEMRENDER_LAB_12", "设置12：" },
    { "SETTINGITEMRENDER_LAB_13", "设置13：" },
    { "SETTINGITEMRENDER_LAB_14", "设置14：" },
    { "SETTINGITEMRENDER_LAB_15", "设置15：" },
    { "SETTINGITEMRENDER_LAB_16", "设置16：" },
    { "SETTINGPAGE_NOTICE_1", "获取游戏最新情报\n关注微信：yunfanlu" },
    { "SETTINGPAGE_NOTICE_2", "已是最新版本，无需更新!" },
    { "SKILLINFOPANEL_TITLE_1", "技能标题1" },
    { "SKILLINFOPANEL_TITLE_2", "技能标题2" },
    { "SKILLINFOPANEL_TITLE_3", "技能标题3" },
    { "SKILLINFOPANEL_TITLE_4", "技能标题4" },
    { "SKILLINFOPANEL_TITLE_5", "技能标题5" },
    { "SKILLINFOPANEL2_TITLE_DEFAULT", "技能" },
    { "SKILLPAGE_TITLE", "技能" },
    { "SKILLTHINKPAGE_LAB_1", "领悟1：" },
    { "SKILLTHINKPAGE_LAB_2", "领悟2：" },
    { "SKILLTHINKPAGE_LAB_3", "领悟3：" },
    { "SKILLTHINKPAGE_LAB_4", "领悟4：" },
    { "SKILLTHINKSELECTELEMENTRENDER_LAB_1", "领悟1：" },
    { "SKILLTHINKSELECTELEMENTRENDER_LAB_2", "领悟2：" },
    { "SKILLTHINKSELECTELEMENTRENDER_LAB_3", "领悟3：" },
    { "SKILLTHINKSELECTELEMENTRENDER_LAB_4", "领悟4：" },
    { "SKILLTHINKSELECTPAGE_DESC", "船长，领悟说明。" },
    { "GETPARTNERCELL_TITLE_1", "招募标题1" },
    { "GETPARTNERCELL_TITLE_2", "招募标题2" },
    { "GETPARTNERCELL_TITLE_3", "招募标题3" },
    { "STOREITEMELEMENT_TITLE_1", "商店标题1" },
    { "STOREITEMELEMENT_TITLE_2", "商店标题2" },
    { "STOREITEMELEMENT_TITLE_3", "商店标题3" },
    { "STOREITEMELEMENT_TITLE_4", "商店标题4" },
    { "BUYITEMPOPWINDOW_TITLE_1", "购买标题1" },
    { "BUYITEMPOPWINDOW_TITLE_2", "购买标题2" },
    { "BUYITEMPOPWINDOW_TITLE_3", "购买标题3" },
    { "BUYITEMPOPWINDOW_TITLE_4", "购买标题4" },
    { "BUYITEMPOPWINDOW_TITLE_5", "购买标题5" },
    { "BUYITEMPOPWINDOW_TITLE_6", "购买标题6" },
    { "MEMBERATTRLISTRENDER_TITLE_1", "属性标题1" },
    { "MEMBERATTRLISTRENDER_TITLE_2", "属性标题2" },
    { "MEMBERATTRLISTRENDER_TITLE_3", "属性标题3" },
    { "MEMBERATTRLISTRENDER_TITLE_4", "属性标题4" },
    { "MEMBERATTRLISTRENDER_TITLE_5", "属性标题5" },
    { "NOTICEPOPWINDOW2_NOTICE_1", "船长，公告提示1。" },
    { "NOTICEPOPWINDOW2_NOTICE_2", "船长，公告提示2。" },
    { "NOTICEPOPWINDOW2_NOTICE_3", "船长，公告提示3。" },
    { "SUBTEAMCELLRENDER_TITLE_1", "替补标题1" },
    { "SUBTEAMCELLRENDER_TITLE_2", "替补标题2" },
    { "SUBTEAMCELLRENDER_TITLE_4", "替补标题4" },
    { "SUBTEAMCELLRENDER_TITLE_5", "替补标题5" },
    { "SUBTEAMPOPWINDOW_TITLE", "替补" },
    { "SUZHANLISTRENDER_TITLE_1", "速战标题1" },
    { "SUZHANLISTRENDER_TITLE_2", "速战标题2" },
    { "SUZHANLISTRENDER_TITLE_3", "速战标题3" },
    { "SUZHANLISTRENDER_TITLE_4", "速战标题4" },
    { "SUZHANLISTRENDER_TITLE_5", "速战标题5" },
    { "SUZHANLISTRENDER_TITLE_6", "速战标题6" },
    { "SUZHANLISTRENDER_TITLE_7", "速战标题7" },
    { "SUZHANLISTRENDER_TITLE_8", "速战标题8" },
    { "SUZHANPOPWINDOW_TITLE", "速战" },
    { "CHUANGONGBAGRENDER_TITLE_1", "传功标题1" },
    { "CHUANGONGBAGRENDER_TITLE_2", "传功标题2" },
    { "CHUANGONGPOPWINDOW_TIP", "船长，传功提示。" },
    { "DISCIPLEBREAKPAGE_TITLE_1", "船员标题1" },
    { "DISCIPLEBREAKPAGE_TITLE_2", "船员标题2" },
    { "DISCIPLEBREAKPAGE_TITLE_3", "船员标题3" },
    { "DISCIPLEBREAKPAGE_TITLE_4", "船员标题4" },
    { "DISCIPLEFOSTEPAGER_TITLE_1", "船员标题1" },
    { "DISCIPLEFOSTEPAGER_TITLE_2", "船员标题2" },
    { "DISCIPLEFOSTEPAGER_TITLE_3", "船员标题3" },
    { "DISCIPLEFOSTEPAGER_TITLE_4", "船员标题4" },
    { "DISCIPLEFOSTEPAGER_TITLE_5", "船员标题5" },
    { "DISCIPLEFOSTEPAGER_TITLE_6", "船员标题6" },
    { "DISCIPLEFOSTEPAGER_TITLE_7", "船员标题7" },
    { "DISCIPLEFOSTEPAGER_TITLE_8", "船员标题8" },
    { "DISCIPLEFOSTEPAGER_TITLE_9", "船员标题9" },
    { "DISCIPLEPAGE_TITLE_1", "船员标题1" },
    { "DISCIPLEPAGE_TITLE_2", "船员标题2" },
    { "DISCIPLETRANSPAGE_TITLE_1", "船员标题1" },
    { "DISCIPLETRANSPAGE_TITLE_2", "船员标题2" },
    { "DISCIPLETRANSPAGE_TITLE_3", "船员标题3" },
    { "DISCIPLETRANSPAGE_TITLE_4", "船员标题4" },
    { "DISCIPLETRANSPAGE_TITLE_5", "船员标题5" },
    { "DISCIPLETRANSPAGE_TITLE_6", "船员标题6" },
    { "DISCIPLETRANSPAGE_TITLE_7", "船员标题7" },
    { "FOSTERRESULTVIEW_TITLE_1", "培养标题1" },
    { "FOSTERRESULTVIEW_TITLE_2", "培养标题2" },
    { "FOSTERRESULTVIEW_TITLE_3", "培养标题3" },
    { "ROLECARD_TITLE_1", "船员标题1" },
    { "ROLEGETVIEW_TIP_1", "船长，船员提示1。" },
    { "ROLEGETVIEW_TIP_2", "船长，船员提示2。" },
    { "ROLEGETVIEW_TIP_3", "船长，船员提示3。" },
    { "ROLEGETVIEW_TIP_4", "船长，船员提示4。" },
    { "ROLEGETVIEW_TIP_5", "船长，船员提示5。" },
    { "ROLEGETVIEW_TIP_6", "船长，船员提示6。" },
    { "ROLEGETVIEW_TIP_7", "船长，船员提示7。" },
    { "ROLEGETVIEW_TIP_8", "船长，船员提示8。" },
    { "ROLEGETVIEW_TIP_9", "船长，船员提示9。" },
    { "ROLEINFOPANEL_TIP_1", "船长，船员提示1。" },
    { "ROLEINFOPANEL_TIP_2", "船长，船员提示2。" },
    { "ROLEINFOPANEL_TIP_3", "船长，船员提示3。" },
    { "ROLEINFOPANEL_TIP_4", "船长，船员提示4。" },
    { "ROLEINFOPANEL_TIP_5", "船长，船员提示5。" },
    { "ROLESELECTPAGE_TIP_1", "船长，船员提示1。" },
    { "RONGHECELLRENDER_NOTICE", "船长，融合提示。" },
    { "RONGHEPANEL_TIP_1", "船长，融合提示1。" },
    { "RONGHEPANEL_TIP_2", "船长，融合提示2。" },
    { "RONGHEPOPWINDOW_TIP_1", "船长，融合提示1。" },
    { "RONGHEPOPWINDOW_TIP_2", "船长，融合提示2。" },
    { "RONGHEPOPWINDOW_TIP_3", "船长，融合提示3。" },
    { "RONGHEPOPWINDOW_TIP_4", "船长，融合提示4。" },
    { "RONGHEPOPWINDOW_TIP_5", "船长，融合提示5。" },
    { "RONGHEPOPWINDOW_TIP_6", "船长，融合提示6。" },
    { "RONGHEPOPWINDOW_TIP_7", "船长，融合提示7。" },
    { "RONGHEPOPWINDOW_TIP_8", "船长，融合提示8。" },
    { "RONGHEPOPWINDOW_TIP_9", "船长，融合提示9。" },
    { "RONGHEPOPWINDOW_TIP_10", "船长，融合提示10。" },
    { "TEAMROLECELLRENDER_TIP_1", "船长，船队提示1。" },
    { "TEAMROLECELLRENDER_TIP_2", "船长，船队提示2。" },
    { "TRANSFORMSELECTPAGE_TEXT_1", "船长，传承说明1。" },
    { "TITLEINFOUI3_TITLE", "称号" },
    { "JUQINGVIEW_TIP", "船长，剧情提示。" },
    { "WARLISTCELL_TIP_1", "船长，战役提示1。" },
    { "WARLISTCELL_TIP_2", "船长，战役提示2。" },
    { "WARLISTCELL_TIP_3", "船长，战役提示3。" },
    { "WARLISTCELL_TIP_4", "船长，战役提示4。" },
    { "WARLISTCELL_TIP_5", "船长，战役提示5。" },
    { "WARLISTCELL_TIP_6", "船长，战役提示6。" },
    { "WARLISTCELL_TIP_7", "船长，战役提示7。" },
    { "WARLISTCELL_TIP_8", "船长，战役提示8。" },
    { "WARLISTCELL_TIP_9", "船长，战役提示9。" },
    { "WARLISTCELL_TIP_10", "船长，战役提示10。" },
    { "WARLISTCELL_TIP_11", "船长，战役提示11。" },
    { "XINFAHEADRENDER_SOUL", "船长，心法提示。" },
    { "XINFAUPWINDOW_NOTICE_1", "船长，心法提示1。" },
    { "XINFAUPWINDOW_NOTICE_2", "船长，心法提示2。" },
    { "XINFAUPWINDOW_NOTICE_3", "船长，心法提示3。" },
    { "XINFAUPWINDOW_NOTICE_4", "船长，心法提示4。" },
    { "XINFAWINDOW_BAQI", "船长，心法提示。" },
    { "SKILLTHINKPAGE_NOSKILLS", "船长，领悟提示。" },
    { "PLAYERGROWCELL_STR1", "船长，成长计划提示1。" },
    { "PLAYERGROWCELL_STR2", "船长，成长计划提示2。" },
    { "PLAYERGROWCELL_STR3", "船长，成长计划提示3。" },
    { "PLAYERGROWCELL_STR11", "船长，成长计划提示11。" },
    { "PLAYERGROWCELL_STR22", "船长，成长计划提示22。" },
    { "PLAYERGROWCELL_STR33", "船长，成长计划提示33。" },
    { "PLAYERGROWELEMENTRENDER_STR1", "船长，成长计划提示1。" },
    { "PLAYERGROWELEMENTRENDER_STR2", "船长，成长计划提示2。" },
    { "PLAYERGROWELEMENTRENDER_STR3", "船长，成长计划提示3。" },
    { "FAMILY_PAIMING", "船长，联盟提示。" },
    { "FAMILYBUZHENCELL_DESC1", "船长，联盟提示1。" },
    { "FAMILYGUANZHUANANDLINGJIANG_DES1", "船长，联盟提示1。" },
    { "FAMILYGUANZHUANANDLINGJIANG_DES2", "船长，联盟提示2。" },
    { "FAMILYGUANZHUANANDLINGJIANG_DES3", "船长，联盟提示3。" },
    { "FAMILYGHUANGGUANPANE_DES1", "船长，联盟提示1。" },
    { "FAMILYGHUANGGUANPANE_DES2", "船长，联盟提示2。" },
    { "FAMILYGHUANGGUANPANE_DES3", "船长，联盟提示3。" },
    { "FAMILYGHUANGGUANPANE_DES4", "船长，联盟提示4。" },
    { "FAMILYGHUANGGUANPANE_DES5", "船长，联盟提示5。" },
    { "FAMILYGHUANGGUANPANE_DES6", "船长，联盟提示6。" },
    { "FAMILYGHUANGGUANPANE_DES7", "船长，联盟提示7。" },
    { "FAMILYGHUANGGUANPANE_DES8", "船长，联盟提示8。" },
    { "FAMILYGHUANGGUANPANE_DES9", "船长，联盟提示9。" },
    { "FAMILYGHUANGGUANPANE_DES10", "船长，联盟提示10。" },
    { "FAMILYGHUANGGUANPANE_DES11", "船长，联盟提示11。" },
    { "FAMILYZHANKUANGCELL_DES1", "船长，联盟战况提示1。" },
    { "FAMILYZHANKUANGCELL_DES2", "船长，联盟战况提示2。" },
    { "FAMILYZHANKUANGCELL_DES3", "船长，联盟战况提示3。" },
    { "FAMILYZHANKUANGCELL_DES4", "船长，联盟战况提示4。" },
    { "FAMILYZHANKUANGCELL_DES5", "船长，联盟战况提示5。" },
    { "FAMILYZHANKUANGPOPWINDOW_DES1", "船长，联盟战况提示1。" },
    { "FAMILYZHANKUANGPOPWINDOW_DES2", "船长，联盟战况提示2。" },
    { "FAMILY_FENPEI_ERR", "联盟出错了！" },
    { "FAMILYZHANLIPINPAGE_DES1", "船长，联盟提示1。" },
    { "FAMILYDATAMANAGER_DES1", "船长，联盟提示1。" },
    { "FAMILYDATAMANAGER_DES2", "船长，联盟提示2。" },
    { "FAMILYDATAMANAGER_DES3", "船长，联盟提示3。" },
    { "FAMILYFENPEIPOP_TITLE_TIP", "船长，联盟提示。" },
    { "FAMILYFENPEIPOP_DESC1", "船长，联盟提示1。" },
    { "FAMILYSELECTMEMBERRENDER_GONGXIAN", "船长，联盟提示。" },
    { "FFFIGHTPAGE_DESC1", "船长，联盟战提示1。" },
    { "FFFIGHTPAGE_DESC2", "船长，联盟战提示2。" },
    { "CHONGZHU_RESULT_POP_TITLE", "重铸" },
    { "QUANBU_TXT", "全部" },
    { "WUQI_TXT", "武器" },
    { "FANGJU_TXT", "防具" },
    { "SHIPIN_TXT", "饰品" },
    { "XIANYOU_TXT", "现有：" },
    { "GONGJIA_TXT", "攻+{0}%" },
    { "FANGJIA_TXT", "防+{0}%" },
    { "XUEJIA_TXT", "血+{0}%" },
    { "CHAJIA_TXT", "气+{0}%" },
    { "GEDANG_TXT", "格挡+{0}%" },
    { "POZHAO_TXT", "破招+{0}%" },
    { "MINGZHONG_TXT", "命中+{0}%" },
    { "FANGBAO_TXT", "防爆+{0}%" },
    { "BAOJI_TXT", "暴击+{0}%" },
    { "SHANBI_TXT", "闪避+{0}%" },
    { "FENGJIE_EQUIP_RES", "船长，分解提示。" },
    { "YINBI_NUM", "苏兰数量：" },
    { "CHONGZHU_DESC_1", "船长，重铸说明1。" },
    { "CHONGZHU_DESC_2", "船长，重铸说明2。" },
    { "CHONGZHU_DESC_3", "船长，重铸说明3。" },
    { "CHONGZHU_TITLE_1", "重铸标题1" },
    { "CHONGZHU_TITLE_2", "重铸标题2" },
    { "CHONGZHU_TITLE_3", "重铸标题3" },
    { "CHONGZHU_DESC_11", "船长，重铸说明11。" },
    { "CHONGZHU_DESC_22", "船长，重铸说明22。" },
    { "FENJIE_TISHI", "船长，分解提示。" },
    { "EXCHANGE_TIP", "船长，兑换提示。" },
    { "PLAYERGROWCELL_VIP", "船长，成长计划提示。" },
    { "PLAYERGROWCELL_BUY_SUC", "成长计划成功！" },
    { "PLAYERGROWCELL_GET_SUC", "成长计划成功！" },
    { "EquipPage_NOTICE", "船长，提示。" },
    { "SkillPage_NOTICE", "船长，提示。" },
    { "NearChanelPage_NOTICE", "亲，网络较慢，请稍后。" },
    { "VERSION_UPDATE_KUAIYONG", "游戏版本过低，请打开【XX】更新【云帆录】" },
    { "LUOXUCELL_AUTO_CACLE", "船长，沧溟战争提示。" },
    { "LUOXUCELL_VIP", "VIP{0}才能托管哦" },
    { "LUOXUCELL_AUTO_NOTICE", "\n选择托管后，在每日20点沧溟战争开启时会检查船长您的元宝余额，若余额不足{0}时，会取消托管，需要您手动参与；否则会立即扣除{1}元宝并开启托管。开启托管后，整个沧溟战争的过程将自动完成。船队会自动攻击，死亡后需等待60秒才可复活自动开始下一次攻击。\n\n请各位船长注意：\n\n1、托管过程中，各位船长可以离线参与沧溟战争。\n2、托管后，在当日的沧溟战争过程中无法再手动操作。\n3、托管后，每次攻击得到的朱玉球和银币奖励与手动操作一致。\n4、若当日沧溟战争中，船长获得了排名奖励或者最终击杀奖励，同样会发给各位船长（通过首页的日志系统）。\n5、托管后，在当日的沧溟战争系统中不会再产生任何的苏兰和元宝消耗。\n6、完成当日的沧溟战争后，不会保持托管状态。若船长需要明日继续托管，须再次手动点击托管按钮。\n" },
    { "WILL_GOTO_BIGUAN", "船长，提示。" },
    { "TABEN_EFFECT_DESC", "船长，拓本说明。" },
    { "KEYING_LEVEL_S", "S级刻印" },
    { "KEYING_LEVEL_A", "A级刻印" },
    { "KEYING_LEVEL_B", "B级刻印" },
    { "KEYING_LEVEL_LIMIT", "刻印等级：" },
    { "KEYING_COMING_SOON", "暂未开放，敬请期待。" },
    { "KEYING_WILLING_TAKEOFF", "船长，刻印提示。" },
    { "ZU_ZHAN_CAN_JUAN", "船长，提示。" },
    { "CAN_JUAN_LOW_PRO", "船长，残卷提示。" },
    { "CAN_JUAN_PRO", "船长，残卷提示。" },
    { "CAN_JUAN_HIGHER_PRO", "船长，残卷提示。" },
    { "CAN_JUAN_UP_PRO", "船长，残卷提示。" },
    { "EQUIP_PIECE", "装备碎片" },
    { "SOUL_DES", "灵魂" },
    { "LUEDUO", "掠夺" },
    { "COMMON_SILVER_COIN", "苏兰" },
    { "CAN_JUAN_SUCC_NAME", "残卷" },
    { "CANJUAN_FIGHT_RESULT", "船长，残卷提示。" },
    { "JINGJI_RESULT", "船长，提示。" },
    { "KEYING", "刻印" },
    { "LIANYUEDAOPAGE_KEYINTUZHI", "刻印图纸{0}" },
    { "LIANYUEDAOPAGE_TEXT_1", "需1个" },
    { "LIANYUEDAOPAGE_TEXT_2", "当前有{0}令牌" },
    { "LIANYUEDAOPAGE_TEXT_3", "需{0}元宝" },
    { "LIANYUEDAOPAGE_TEXT_4", "剩余元宝\n刷新{0}次" },
    { "LIANYUEDAOPAGE_TEXT_5", "\n\n1.\t每3小时拍卖行自动刷新1次，刷新多种道具，每种道具均可兑换1次。\n\n2.\t点击刷新按钮时，优先消耗1枚刷新令道具，刷新令不足时，点击之后消耗50元宝。\n\n3.\t手动刷新有更高几率出现贵重物品。\n\n4.\tVIP等级越高，每日元宝刷新次数越多。\n\n5.\t可以使用刻印图纸兑换珍稀的各种刻印和刻印碎片。\n\n6.\t刻印图纸可以在涟月岛拍卖行中兑换或者通过售卖其他刻印获取。" },
    { "LIANYUEDAOPAGE_TEXT_6", "规则介绍" },
    { "LIANYUEDAOPAGERENDER_TEXT_1", "船长，涟月岛说明1。" },
    { "LIANYUEDAOPAGERENDER_TEXT_2", "船长，涟月岛说明2。" },
    { "LIANYUEDAOPAGERENDER_TEXT_3", "船长，涟月岛说明3。" },
    { "LIANYUEDAOPAGERENDER_TEXT_4", "船长，涟月岛说明4。" },
    { "CANJUANSUCCESSPOPWINDOW2_TEXT_1", "船长，残卷说明1。" },
    { "SKILL_XIU_LIAN_CELLRENDER_NOTICE", "船长，技能修炼提示。" },
    { "SKILL_XIU_LIAN_TIP_1", "船长，技能修炼提示1。" },
    { "SKILL_XIU_LIAN_TIP_2", "船长，技能修炼提示2。" },
    { "SKILL_XIU_LIAN_TIP_3", "船长，技能修炼提示3。" },
    { "SKILL_XIU_LIAN_TIP_4", "船长，技能修炼提示4。" },
    { "CHONGZHIKA_MAX", "充值卡充值最多支持500或500以下" },
    { "VIPDATAMANAGER_NOTICE_BUYUNKNOWN", "充值结果暂未确认，请稍后查看元宝是否到账，切勿重复充值！" },
    { "GAMEUI_NOTICE_DAMAGED", "游戏数据损坏，无法打开该页面，请到游戏官网重新下载安装" },
};

}

// From here each constant takes the row with its number, counted from 0, and its name should equal
// the key of that row. The two exit texts repeat the wording of Game::EXIT_TITLE and
// Game::EXIT_QUESTION, which are literals of their own; a change here does not reach the exit
// window that Game opens.
const char* const Lang::GAME_NOTICE_TISHI = TEXTS[0].text;
const char* const Lang::GAME_NOTICE_EXIT = TEXTS[1].text;
// The four age texts take one number each, already converted to the unit: 7200 seconds have to be
// passed as 2 to the hour text to give "2小时前". Choosing the unit is up to the caller, since the
// pattern only inserts what it is given.
const char* const Lang::QEUTIL_TIME_SECOND = TEXTS[2].text;
const char* const Lang::QEUTIL_TIME_MINUTE = TEXTS[3].text;
const char* const Lang::QEUTIL_TIME_HOUR = TEXTS[4].text;
const char* const Lang::QEUTIL_TIME_DAY = TEXTS[5].text;
// Takes two values, minutes and then the seconds left over: 75 seconds are passed as 1 and 15 and
// give "1分钟15秒".
const char* const Lang::QEUTIL_TIME_MS = TEXTS[6].text;
// KEYING_COMING_SOON says the same but ends in a different punctuation mark, so a search for the
// full wording of one does not find the other.
const char* const Lang::DATACENTER_NOTICE_NOOPEN = TEXTS[7].text;
const char* const Lang::GAMEHANDLE_TITLE_VER = TEXTS[8].text;
// The bracketed XX is plain text and not a {n} mark, so substitute leaves it as it is.
// VERSION_UPDATE_KUAIYONG has the same wording in row 998; both rows need the edit when it
// changes.
const char* const Lang::GAMEHANDLE_NOTICE_1 = TEXTS[9].text;
const char* const Lang::GAMEHANDLE_NOTICE_2 = TEXTS[10].text;
const char* const Lang::GAMECLIENT_NOTICE_DB = TEXTS[11].text;
// The wording equals that of VIPDATAMANAGER_PASS_ERR in row 113, which is a separate row;
// rewording the login message leaves the other alone.
const char* const Lang::GAMECLIENT_NOTICE_PASS = TEXTS[12].text;
// Says that the account does not exist. GAMECLIENT_NOTICE_ACCERR, with nearly the same name, says
// the opposite, that it exists already; mixing them up compiles and misleads the player.
const char* const Lang::GAMECLIENT_NOTICE_ACC = TEXTS[13].text;
const char* const Lang::GAMECLIENT_NOTICE_PARAM = TEXTS[14].text;
const char* const Lang::GAMECLIENT_NOTICE_LOGIN = TEXTS[15].text;
// Says that the login server could not be reached, where GAMECLIENT_NOTICE_LOGIN says that the
// login itself failed. The closing "~" is part of both texts.
const char* const Lang::GAMECLIENT_NOTICE_LINK = TEXTS[16].text;
const char* const Lang::GAMECLIENT_NOTICE_FIX = TEXTS[17].text;
// The name is spelled SEVERLIST in the member and in the key. find compares exactly, so the usual
// spelling of the word would return null.
const char* const Lang::GAMECLIENT_NOTICE_SEVERLIST = TEXTS[18].text;
const char* const Lang::GAMECLIENT_NOTICE_ACCERR = TEXTS[19].text;
const char* const Lang::GAMECLIENT_NOTICE_SIGNFAIL = TEXTS[20].text;
// This constant, GAMEUI_BAQI and GAMEUI_LIANMENG have equal wording but rows 21, 22 and 24 of
// their own, so each can be reworded without touching the others.
const char* const Lang::GAMEUI_JINGJI = TEXTS[21].text;
const char* const Lang::GAMEUI_BAQI = TEXTS[22].text;
// The same word titles RENDAOPANEL_TITLE in row 755 and is written into other texts from row 749
// to 765. Those are full sentences and labels, not built from this constant, so renaming the thing
// means editing each of them.
const char* const Lang::GAMEUI_TIANBEIQUE = TEXTS[23].text;
const char* const Lang::GAMEUI_LIANMENG = TEXTS[24].text;
// The name of the place is written again inside LIANYUEDAOPAGE_TEXT_5 and the LIANYUEDAOPAGERENDER
// texts, which do not read this constant.
const char* const Lang::GAMEUI_SECRETSHOP = TEXTS[25].text;
// A complete sentence with no marks; passing it through substitute returns it unchanged whatever
// values are given.
const char* const Lang::LOADING_TIMEOUT = TEXTS[26].text;
const char* const Lang::NDSDKMANAGER_YUANBAO = TEXTS[27].text;
// CACLE is the spelling of both member and key here, in NDSDKMANAGER_BUY_CACLE and in
// LUOXUCELL_AUTO_CACLE. Correcting it in one place only would break the agreement between constant
// and key on which lookup by name rests.
const char* const Lang::NDSDKMANAGER_LOGIN_CACLE = TEXTS[28].text;
const char* const Lang::NDSDKMANAGER_LOGIN_ERR = TEXTS[29].text;
// Success is row 30 and failure row 34, with three further rows between them, so the pair cannot
// be reached by stepping one row on.
const char* const Lang::NDSDKMANAGER_BUY_SUC = TEXTS[30].text;
const char* const Lang::NDSDKMANAGER_BUY_CACLE = TEXTS[31].text;
const char* const Lang::NDSDKMANAGER_BUY_MESS = TEXTS[32].text;
const char* const Lang::NDSDKMANAGER_SUBLIME = TEXTS[33].text;
const char* const Lang::NDSDKMANAGER_BUY_FAIL = TEXTS[34].text;
const char* const Lang::PPSDKMANAGER_CLOSE_BUY = TEXTS[35].text;
// The name of this currency also stands alone in ITEMICON2_YUANBAO, row 81, and inside many
// sentences. None of them is composed from another, so the word has to be changed row by row.
const char* const Lang::PPSDKMANAGER_YUANBAO = TEXTS[36].text;
// The four numbered texts lie in rows 37 to 40, so the row is the suffix plus 36: NOTICE_3 is row
// 39. Numbering inside a name starts at 1 while the table starts at 0.
const char* const Lang::QIHOOSDKMANAGER_NOTICE_1 = TEXTS[37].text;
const char* const Lang::QIHOOSDKMANAGER_NOTICE_2 = TEXTS[38].text;
const char* const Lang::QIHOOSDKMANAGER_NOTICE_3 = TEXTS[39].text;
const char* const Lang::QIHOOSDKMANAGER_NOTICE_4 = TEXTS[40].text;
// The game's own name, which also fills rows 232, 233, 476 and 490 alone and is written into the
// sentences of rows 9 and 998 and the first line of GUIDEMANAGER_SAIS. A renamed game needs all of
// these changed.
const char* const Lang::UCSDKMANAGER_SERVERNAME = TEXTS[41].text;
const char* const Lang::UCSDKMANAGER_NOTICE_1 = TEXTS[42].text;
const char* const Lang::UCSDKMANAGER_NOTICE_2 = TEXTS[43].text;
// Ends in a narrow ASCII colon, where most labels of the table end in the wide one. Code that
// strips or looks for the colon has to allow for both; the wide one is a character of several
// bytes in UTF-8.
const char* const Lang::CANJUANOWNERLISTRENDER_CANJUAN = TEXTS[44].text;
const char* const Lang::DISCIPLELISTRENDER_STATE = TEXTS[45].text;
// Four rows, 46 to 49, with equal wording. The constants still point at separate rows, so a caller
// must choose by name and cannot tell from the displayed text which one it used.
const char* const Lang::EQUIPFRAGMENTLISTRENDER_CANJUAN = TEXTS[46].text;
const char* const Lang::EQUIPFRAGMENTLISTRENDER_CANJUANNUM = TEXTS[47].text;
const char* const Lang::EQUIPFRAGMENTLISTRENDER_LEFTCOUNT = TEXTS[48].text;
const char* const Lang::EQUIPFRAGMENTLISTRENDER_ZHUANGBEI = TEXTS[49].text;
// A label that ends in its colon and has no mark, so the value is to be joined after it.
// substitute would drop the value silently, because it has no place to put it.
const char* const Lang::EQUIPLISTRENDER_FIT = TEXTS[50].text;
const char* const Lang::EQUIPLISTRENDER_PINZHI = TEXTS[51].text;
const char* const Lang::EQUIPLISTRENDER_JIAZHI = TEXTS[52].text;
// Rows 53 to 55 repeat the wording of rows 50 to 52 for a second kind of list. Changing one set
// leaves the other as it was, which shows as two wordings for the same property.
const char* const Lang::EQUIPSELECTLISTRENDER_FIT = TEXTS[53].text;
const char* const Lang::EQUIPSELECTLISTRENDER_PINZHI = TEXTS[54].text;
const char* const Lang::EQUIPSELECTLISTRENDER_JIAZHI = TEXTS[55].text;
// Rows 56 and 57 differ in key but not in wording, so the text alone does not tell the player
// which of the two states applies.
const char* const Lang::HEADLISTRENDER_UNLOCK = TEXTS[56].text;
const char* const Lang::HEADLISTRENDER_NEED_UNLOCK = TEXTS[57].text;
const char* const Lang::PKLISTRENDER_SCORE = TEXTS[58].text;
const char* const Lang::PKLISTRENDER_RANK = TEXTS[59].text;
const char* const Lang::PKLISTRENDER_NOSEE = TEXTS[60].text;
// The suffix plus 60 gives the row, so CHECK_1 is 61 and CHECK_3 is 63.
// SELECTROLELISTRENDER_NOTICE follows as row 64 and is not part of the numbering.
const char* const Lang::SELECTROLELISTRENDER_CHECK_1 = TEXTS[61].text;
const char* const Lang::SELECTROLELISTRENDER_CHECK_2 = TEXTS[62].text;
const char* const Lang::SELECTROLELISTRENDER_CHECK_3 = TEXTS[63].text;
const char* const Lang::SELECTROLELISTRENDER_NOTICE = TEXTS[64].text;
// The skill labels follow the same pattern as the equipment labels of rows 50 to 55: suitability,
// quality and value, first for the plain list and then in rows 68 to 70 for the selection list.
const char* const Lang::SKILLLISTRENDER_FIT = TEXTS[65].text;
const char* const Lang::SKILLLISTRENDER_PINZHI = TEXTS[66].text;
const char* const Lang::SKILLLISTRENDER_JIAZHI = TEXTS[67].text;
const char* const Lang::SKILLSELECTLISTRENDER_FIT = TEXTS[68].text;
const char* const Lang::SKILLSELECTLISTRENDER_PINZHI = TEXTS[69].text;
const char* const Lang::SKILLSELECTLISTRENDER_JIAZHI = TEXTS[70].text;
const char* const Lang::SOULLISTRENDER_SOUL = TEXTS[71].text;
// Of the four SOULLISTRENDER texts only this one is a label that expects a number after it; the
// others are closed sentences.
const char* const Lang::SOULLISTRENDER_NUM = TEXTS[72].text;
const char* const Lang::SOULLISTRENDER_TUPO = TEXTS[73].text;
const char* const Lang::SOULLISTRENDER_ZHAOMU = TEXTS[74].text;
// A label for a number joined behind it, while the next row is a closed sentence. The two can
// therefore not be swapped in code that appends a value.
const char* const Lang::TEAMHEADERLISTRENDER_UNLOCK_LEVEL = TEXTS[75].text;
const char* const Lang::TEAMHEADERLISTRENDER_NEED_ITEM = TEXTS[76].text;
const char* const Lang::XINFALISTRENDER_LINGLI = TEXTS[77].text;
const char* const Lang::XINFALISTRENDER_CUR = TEXTS[78].text;
// The leading space belongs to the text here and in the next row. It keeps the word apart from
// whatever is put before it, so trimming these strings would run name and word together.
const char* const Lang::ITEMICON2_LINGHUN = TEXTS[79].text;
const char* const Lang::ITEMICON2_SUIPIAN = TEXTS[80].text;
const char* const Lang::ITEMICON2_YUANBAO = TEXTS[81].text;
// The currency name stands alone again in COMMON_SILVER_COIN, row 1018; the two rows have to be
// kept equal by hand.
const char* const Lang::ITEMICON2_SULAN = TEXTS[82].text;
const char* const Lang::CAIQUANDATAMANAGER_YINBI = TEXTS[83].text;
const char* const Lang::CAIQUANDATAMANAGER_YUANBAO = TEXTS[84].text;
// This and the next text report success and are closed sentences, so the name of the item gained
// has no place in them.
const char* const Lang::CANJUANDATAMANAGER_SUC = TEXTS[85].text;
const char* const Lang::EQUIPDATAMANAGER_SUC = TEXTS[86].text;
const char* const Lang::EQUIPDATAMANAGER_GET_SULAN = TEXTS[87].text;
const char* const Lang::EQUIPDATAMANAGER_STRENGTHING = TEXTS[88].text;
const char* const Lang::MESSAGEDATAMANAGER_LIANMENG = TEXTS[89].text;
const char* const Lang::SKILLDATAMANAGER_DANTI = TEXTS[90].text;
const char* const Lang::SKILLDATAMANAGER_QUNTI = TEXTS[91].text;
// The 100 in the name is only a part of the key. The text is fixed, so neither it nor the HIGH and
// LOW variants in rows 93 and 94 can show a computed number.
const char* const Lang::TEAMDATAMANAGER_ACTIVE_100 = TEXTS[92].text;
const char* const Lang::TEAMDATAMANAGER_ACTIVE_HIGH = TEXTS[93].text;
const char* const Lang::TEAMDATAMANAGER_ACTIVE_LOW = TEXTS[94].text;
// Takes three values: the position, the amount needed, and a piece of text set before the closing
// question. An empty string as the third leaves the question alone, so 7, 20 and "" give
// "激活第7位需要消耗守护之泪20个，是否确认激活？". With only two values the player would see a literal {2}.
const char* const Lang::TEAMDATAMANAGER_ACTIVE_DESC = TEXTS[95].text;
const char* const Lang::TEAMDATAMANAGER_ACTIVE_NOTICE = TEXTS[96].text;
const char* const Lang::TEAMDATAMANAGER_ACTIVE_NOPEOPLE = TEXTS[97].text;
const char* const Lang::TEAMDATAMANAGER_ATTRUP = TEXTS[98].text;
const char* const Lang::VIPDATAMANAGER_YUANBAO_DOUBLE = TEXTS[99].text;
// The amount is written out as a word in the text. Another amount needs another text, since there
// is no mark to fill.
const char* const Lang::VIPDATAMANAGER_BAIWAN = TEXTS[100].text;
const char* const Lang::VIPDATAMANAGER_MOJING = TEXTS[101].text;
const char* const Lang::VIPDATAMANAGER_ZHUYUQIU = TEXTS[102].text;
// The short form; VIPDATAMANAGER_NOTICE_BUYERR in row 106 is the full sentence for the same
// outcome. VIPDATAMANAGER_BUY_ERR between them speaks of an irregularity in the purchase, not of a
// plain failure.
const char* const Lang::VIPDATAMANAGER_BUY_FAIL = TEXTS[103].text;
// The value goes between verb and currency name: 60 gives "成功充值60元宝". The unit is already in the
// text, so only the amount is passed.
const char* const Lang::VIPDATAMANAGER_BUY_SUC = TEXTS[104].text;
const char* const Lang::VIPDATAMANAGER_BUY_ERR = TEXTS[105].text;
const char* const Lang::VIPDATAMANAGER_NOTICE_BUYERR = TEXTS[106].text;
// Reports that a query failed, which says nothing about whether a payment went through; the row
// before it is the one for a failed payment.
const char* const Lang::VIPDATAMANAGER_NOTICE_QUERY = TEXTS[107].text;
const char* const Lang::VIPDATAMANAGER_SIGN_ERR = TEXTS[108].text;
// Rows 109 to 111 keep three reasons for a refused card apart: not active or invalid, already
// used, and expired. Each tells the player something different to do, so they should not be merged
// into one message.
const char* const Lang::VIPDATAMANAGER_NOACTIVE = TEXTS[109].text;
const char* const Lang::VIPDATAMANAGER_CARD_USED = TEXTS[110].text;
const char* const Lang::VIPDATAMANAGER_CARD_TIMEOUT = TEXTS[111].text;
const char* const Lang::VIPDATAMANAGER_SYSTEM_BUSY = TEXTS[112].text;
const char* const Lang::VIPDATAMANAGER_PASS_ERR = TEXTS[113].text;
// Reports success with a warning that the amount may arrive late. It suits a payment that was
// accepted but not yet credited, unlike VIPDATAMANAGER_BUY_SUC, which names an amount as done.
const char* const Lang::VIPDATAMANAGER_BUY_TIME = TEXTS[114].text;
// The suffix plus 114 gives the row, so CODE_1 is 115 and CODE_6 is 120. All but CODE_5 are
// complete as they stand.
const char* const Lang::VIPDATAMANAGER_CODE_1 = TEXTS[115].text;
const char* const Lang::VIPDATAMANAGER_CODE_2 = TEXTS[116].text;
const char* const Lang::VIPDATAMANAGER_CODE_3 = TEXTS[117].text;
const char* const Lang::VIPDATAMANAGER_CODE_4 = TEXTS[118].text;
// The only one of the six with a mark: the value names the unknown item, so 1001 gives
// "领取物品未知:1001". Shown without substitute, the mark itself would appear on screen.
const char* const Lang::VIPDATAMANAGER_CODE_5 = TEXTS[119].text;
const char* const Lang::VIPDATAMANAGER_CODE_6 = TEXTS[120].text;
// The key is in mixed case, unlike its neighbours. find is case sensitive, so the name in capitals
// finds nothing.
const char* const Lang::WarDataManager_notice_1 = TEXTS[121].text;
const char* const Lang::WarDataManager_notice_2 = TEXTS[122].text;
const char* const Lang::WarDataManager_notice_3 = TEXTS[123].text;
const char* const Lang::WarDataManager_notice_4 = TEXTS[124].text;
// A label whose number is joined after the colon; the text has no mark for it.
const char* const Lang::BAGITEMRENDER_NUM = TEXTS[125].text;
const char* const Lang::BAGPANEL_NOTICE_1 = TEXTS[126].text;
const char* const Lang::BAOXIANGINFOWINDOW_TITLE_1 = TEXTS[127].text;
const char* const Lang::BAOXIANGINFOWINDOW_LAB_1 = TEXTS[128].text;
// Rows 129 and 130 have equal wording for two different rewards, and neither has a mark, so
// amounts have to be shown by other means.
const char* const Lang::BAOXIANGINFOWINDOW_YUANBAO = TEXTS[129].text;
const char* const Lang::BAOXIANGINFOWINDOW_SULAN = TEXTS[130].text;
const char* const Lang::BAOXIANGINFOWINDOW_GONGXI_1 = TEXTS[131].text;
const char* const Lang::BAOXIANGINFOWINDOW_GONGXI_2 = TEXTS[132].text;
// Titles 1 to 3 are rows 133 to 135. The two groups around them also start their numbers at 1, so
// the prefix is needed to tell them apart.
const char* const Lang::LIBAOINFOWINDOW_TITLE_1 = TEXTS[133].text;
const char* const Lang::LIBAOINFOWINDOW_TITLE_2 = TEXTS[134].text;
const char* const Lang::LIBAOINFOWINDOW_TITLE_3 = TEXTS[135].text;
// RANDERER is the spelling of this group in member and key alike, and RENDER that of most others.
// Lookup by name needs the letters exactly as they are here.
const char* const Lang::LIBAOITEMRANDERER_YUANBAO = TEXTS[136].text;
const char* const Lang::LIBAOITEMRANDERER_SULAN = TEXTS[137].text;
const char* const Lang::LIBAOITEMRANDERER_SUIPIAN = TEXTS[138].text;
const char* const Lang::LIBAOITEMRANDERER_LINGHUN = TEXTS[139].text;
const char* const Lang::GEMSTONEITEMINFOPOPWINDOW_FITINFO = TEXTS[140].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_UP_STONE = TEXTS[141].text;
// The same label is held five times, in rows 142, 143, 149, 152 and 156. Each belongs to a
// different key, so a reworded label has to be entered in all five to stay uniform.
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_STONE_NUM = TEXTS[142].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_NUM_INPUT = TEXTS[143].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_TIP_UPLEVEL = TEXTS[144].text;
// The only text of its group that reports success; the other TIP rows around it are general hints
// with equal wording.
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_TIP_SUC = TEXTS[145].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_TIP_NEED = TEXTS[146].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_TIP_QIANGHUA = TEXTS[147].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_LEVEL = TEXTS[148].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_NUM = TEXTS[149].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_ATTR = TEXTS[150].text;
const char* const Lang::GEMSTONELEVELUPPOPWINDOW_TIP_STONE = TEXTS[151].text;
const char* const Lang::GEMSTONELEVELUPRENDER_NUM = TEXTS[152].text;
const char* const Lang::GEMSTONESELECTPOPWINDOW_1 = TEXTS[153].text;
const char* const Lang::GEMSTONESELECTPOPWINDOW_2 = TEXTS[154].text;
// Stands in the middle of the GEMSTONESELECT rows although its prefix differs. Rows follow no
// sorting by name, so a binary search over the keys would not work.
const char* const Lang::TANBEN_SELECT_POPUP_TITLE = TEXTS[155].text;
const char* const Lang::GEMSTONESELECTRENDER_NUM = TEXTS[156].text;
const char* const Lang::GEMSTONEXIANGQIANRENDER_XIANGQIAN = TEXTS[157].text;
const char* const Lang::GEMSTONEXIANGQIANRENDER_QIANGHUA = TEXTS[158].text;
const char* const Lang::GEMSTONEXIANGQIANRENDER_TIP_LEVEL = TEXTS[159].text;
const char* const Lang::SENDMESSAGEWINDOW_TIP_1 = TEXTS[160].text;
// The limit of 40 is written into the sentence and not filled in. If the input field is given
// another limit, this text must be changed with it. Characters are meant, not bytes: 40 Chinese
// characters take 120 bytes in UTF-8.
const char* const Lang::SENDMESSAGEWINDOW_TIP_2 = TEXTS[161].text;
// This label is shared word for word by several CHENGHAO rows, among them 163, 165, 166, 168 and
// 169. The distinct keys are all that separates the cases they stand for.
const char* const Lang::CHENGHAOCELLRENDER_LAB_SHENJIA = TEXTS[162].text;
const char* const Lang::CHENGHAOCELLRENDER_LAB_QISHI = TEXTS[163].text;
const char* const Lang::CHENGHAOINFOWINDOW_INFO_CHENGJIU = TEXTS[164].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_GET = TEXTS[165].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_NOGET = TEXTS[166].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_TIME = TEXTS[167].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_FOREVER = TEXTS[168].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_UPLEVEL = TEXTS[169].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_1 = TEXTS[170].text;
// A clock reading in the form of hours, minutes and seconds, not a label like its neighbours. It
// has no marks, so a running time has to replace the whole string instead of being substituted
// into it.
const char* const Lang::CHENGHAOINFOWINDOW_LAB_2 = TEXTS[171].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_3 = TEXTS[172].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_4 = TEXTS[173].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_5 = TEXTS[174].text;
const char* const Lang::CHENGHAOINFOWINDOW_LAB_6 = TEXTS[175].text;
// Numbering starts at 5 here, with no ARR_1 to ARR_4 in the table. The row is the suffix plus 171:
// ARR_5 is 176 and ARR_22 is 193. Code that builds the key from a number has to stay between 5 and
// 22, since find returns null outside that range.
const char* const Lang::CHENGHAOINFOWINDOW_ARR_5 = TEXTS[176].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_6 = TEXTS[177].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_7 = TEXTS[178].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_8 = TEXTS[179].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_9 = TEXTS[180].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_10 = TEXTS[181].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_11 = TEXTS[182].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_12 = TEXTS[183].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_13 = TEXTS[184].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_14 = TEXTS[185].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_15 = TEXTS[186].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_16 = TEXTS[187].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_17 = TEXTS[188].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_18 = TEXTS[189].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_19 = TEXTS[190].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_20 = TEXTS[191].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_21 = TEXTS[192].text;
const char* const Lang::CHENGHAOINFOWINDOW_ARR_22 = TEXTS[193].text;
// Fifteen texts in rows 194 to 208, so the row is the suffix plus 193. A key built as text keeps
// its number without leading zeros: TIP_9 and TIP_10 exist, TIP_09 does not.
const char* const Lang::CHENGHAOINFOWINDOW_TIP_1 = TEXTS[194].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_2 = TEXTS[195].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_3 = TEXTS[196].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_4 = TEXTS[197].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_5 = TEXTS[198].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_6 = TEXTS[199].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_7 = TEXTS[200].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_8 = TEXTS[201].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_9 = TEXTS[202].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_10 = TEXTS[203].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_11 = TEXTS[204].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_12 = TEXTS[205].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_13 = TEXTS[206].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_14 = TEXTS[207].text;
const char* const Lang::CHENGHAOINFOWINDOW_TIP_15 = TEXTS[208].text;
const char* const Lang::CHENGHAOUPGRADE_TIP = TEXTS[209].text;
// Both this and the next row are labels with the colon included; the account name and the balance
// are to be joined behind them.
const char* const Lang::CHONGZHICENTERPAGE_CUR_ACC = TEXTS[210].text;
const char* const Lang::CHONGZHICENTERPAGE_ACC_MONEY = TEXTS[211].text;
const char* const Lang::CHONGZHICENTERPAGE_RUOQI = TEXTS[212].text;
const char* const Lang::CHONGZHICENTERPAGE_TIP_1 = TEXTS[213].text;
const char* const Lang::CHONGZHICENTERPAGE_TIP_2 = TEXTS[214].text;
// The suffix plus 214 gives the row, up to INFO_6 in row 220. The prefix ends in UC and so differs
// from the CHONGZHICENTERPAGE rows just before, which have TIP texts and no INFO texts.
const char* const Lang::CHONGZHICENTERPAGEUC_INFO_1 = TEXTS[215].text;
const char* const Lang::CHONGZHICENTERPAGEUC_INFO_2 = TEXTS[216].text;
const char* const Lang::CHONGZHICENTERPAGEUC_INFO_3 = TEXTS[217].text;
const char* const Lang::CHONGZHICENTERPAGEUC_INFO_4 = TEXTS[218].text;
const char* const Lang::CHONGZHICENTERPAGEUC_INFO_5 = TEXTS[219].text;
const char* const Lang::CHONGZHICENTERPAGEUC_INFO_6 = TEXTS[220].text;
// Only the unit, to be put after an amount. It has no leading space, so 50 and this text join to
// "50元".
const char* const Lang::CHONGZHIKAPAGE_LAB_YUAN = TEXTS[221].text;
// The nine RECHARGE texts mix several roles: a notice here, field labels in 2 and 3, a warning in
// 4, and prompts or errors from 5 on. The suffix is therefore only a serial number and not a step
// of the process; the row is the suffix plus 221.
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_1 = TEXTS[222].text;
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_2 = TEXTS[223].text;
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_3 = TEXTS[224].text;
// The line break inside is a carriage return and not a line feed. Code that splits or measures
// lines by "\n" would treat this as a single line. XUEZHANTEAMCELL_IOS_1 uses the same kind of
// break.
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_4 = TEXTS[225].text;
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_5 = TEXTS[226].text;
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_6 = TEXTS[227].text;
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_7 = TEXTS[228].text;
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_8 = TEXTS[229].text;
// Covers serial number and password in one message, so it does not tell the player which of the
// two has the wrong length, and it names no length.
const char* const Lang::CHONGZHIKAPAGE_RECHARGE_9 = TEXTS[230].text;
const char* const Lang::CHONGZHIKAPAGE_NUM_YUAN = TEXTS[231].text;
const char* const Lang::CHONGZHIPAGE_NAME_1 = TEXTS[232].text;
const char* const Lang::CHONGZHIPAGE_NAME_2 = TEXTS[233].text;
// The run of spaces before the unit is a gap for an amount that is laid over the text. It is no
// mark, so substitute cannot fill it; collapsing the spaces would push the unit under the number.
const char* const Lang::CHONGZHISUREPAGE_MONEY = TEXTS[234].text;
// This and the next row repeat the wording of CHONGZHIKAPAGE_RECHARGE_2 and RECHARGE_3, rows 223
// and 224. The entry page and the confirmation stay alike only if both pairs are edited.
const char* const Lang::CHONGZHISUREPAGE_SERIAL_NUMBER = TEXTS[235].text;
const char* const Lang::CHONGZHISUREPAGE_CARD_PASS = TEXTS[236].text;
// Seven labels in rows 237 to 243, the suffix plus 236. Each ends in a colon and expects its value
// behind it.
const char* const Lang::CHONGZHIYOULILISTRENDER_LAB_1 = TEXTS[237].text;
const char* const Lang::CHONGZHIYOULILISTRENDER_LAB_2 = TEXTS[238].text;
const char* const Lang::CHONGZHIYOULILISTRENDER_LAB_3 = TEXTS[239].text;
const char* const Lang::CHONGZHIYOULILISTRENDER_LAB_4 = TEXTS[240].text;
const char* const Lang::CHONGZHIYOULILISTRENDER_LAB_5 = TEXTS[241].text;
const char* const Lang::CHONGZHIYOULILISTRENDER_LAB_6 = TEXTS[242].text;
const char* const Lang::CHONGZHIYOULILISTRENDER_LAB_7 = TEXTS[243].text;
const char* const Lang::CHONGZHIYOULIPOPWINDOW_TIP = TEXTS[244].text;
const char* const Lang::TEAMCREATEWINDOW_BOAT_1 = TEXTS[245].text;
const char* const Lang::TEAMCREATEWINDOW_BOAT_2 = TEXTS[246].text;
const char* const Lang::EQUIPJINGLIANWINDOW_TIP_1 = TEXTS[247].text;
const char* const Lang::EQUIPJINGLIANWINDOW_TIP_2 = TEXTS[248].text;
// RESLUT is how member and key spell it. The spelling has to stay the same in both for find to
// reach the text that the constant holds.
const char* const Lang::JINGLIANRESLUTPOPWINDOW_TITLE_1 = TEXTS[249].text;
const char* const Lang::JINGLIANRESLUTPOPWINDOW_TITLE_2 = TEXTS[250].text;
const char* const Lang::JINGLIANRESLUTPOPWINDOW_TITLE_3 = TEXTS[251].text;
const char* const Lang::EQUIPINFOPANEL_TIP_1 = TEXTS[252].text;
const char* const Lang::EQUIPINFOPANEL_TIP_2 = TEXTS[253].text;
const char* const Lang::EQUIPINFOPANEL_TIP_3 = TEXTS[254].text;
const char* const Lang::EQUIPPAGE_TIP_1 = TEXTS[255].text;
const char* const Lang::EQUIPPAGE_TIP_2 = TEXTS[256].text;
// A fourth set of equipment labels, for quality, cost and suitability. Its order differs from rows
// 50 to 52, which begin with suitability, so a loop over three rows from the first one cannot
// serve both sets.
const char* const Lang::EQUIPSELLELEMENTRENDER_PINZHI = TEXTS[257].text;
const char* const Lang::EQUIPSELLELEMENTRENDER_COST = TEXTS[258].text;
const char* const Lang::EQUIPSELLELEMENTRENDER_FIT = TEXTS[259].text;
const char* const Lang::EQUIPSELLPAGE_SELL_1 = TEXTS[260].text;
const char* const Lang::EQUIPSELLPAGE_SELL_2 = TEXTS[261].text;
const char* const Lang::FAMILYCAIQUANPAGE_GAMETIP = TEXTS[262].text;
const char* const Lang::FAMILYCAIQUANPAGE_TIMEBEGIN = TEXTS[263].text;
// Rows 264 to 266 are the three hand signs in the order rock, scissors, paper. In this order each
// sign beats the next one and the last beats the first.
const char* const Lang::FAMILYCAIQUANPAGE_GAME_SHITOU = TEXTS[264].text;
const char* const Lang::FAMILYCAIQUANPAGE_GAME_JIANDAO = TEXTS[265].text;
const char* const Lang::FAMILYCAIQUANPAGE_GAME_BU = TEXTS[266].text;
const char* const Lang::FAMILYCAIQUANPAGE_GAMETIP_1 = TEXTS[267].text;
const char* const Lang::FAMILYCAIQUANPAGE_GAMETIP_2 = TEXTS[268].text;
// For something that just happened, without a mark. The three rows after it take a number, so code
// that picks a row by age must call substitute only for those, although calling it here does no
// harm.
const char* const Lang::FAMILYCAIQUANPAGE_TIME_1 = TEXTS[269].text;
const char* const Lang::FAMILYCAIQUANPAGE_TIME_MINUTE = TEXTS[270].text;
const char* const Lang::FAMILYCAIQUANPAGE_TIME_HOUR = TEXTS[271].text;
const char* const Lang::FAMILYCAIQUANPAGE_TIME_DAY = TEXTS[272].text;
// A draw and a win have a text under this prefix; there is no row for a loss. A lookup of such a
// key would give null.
const char* const Lang::FAMILYCAIQUANPAGE_GAME_PING = TEXTS[273].text;
const char* const Lang::FAMILYCAIQUANPAGE_GAME_WIN = TEXTS[274].text;
const char* const Lang::FAMILYCAIQUANPOPWINDOW_TITLE = TEXTS[275].text;
const char* const Lang::FAMILYCAIQUANPOPWINDOW_TIMETIP = TEXTS[276].text;
const char* const Lang::FAMILYCAIQUANPOPWINDOW_TIP_1 = TEXTS[277].text;
const char* const Lang::FAMILYCAIQUANPOPWINDOW_TIP_2 = TEXTS[278].text;
const char* const Lang::FAMILYCAIQUANPOPWINDOW_TIP_3 = TEXTS[279].text;
// The suffix plus 279 gives the row: RESULT_1 is 280 and RESULT_5 is 284. No result text has a
// mark, so names or amounts cannot be put into them.
const char* const Lang::FAMILYCAIQUANRESULTPOPWINDOW_RESULT_1 = TEXTS[280].text;
const char* const Lang::FAMILYCAIQUANRESULTPOPWINDOW_RESULT_2 = TEXTS[281].text;
const char* const Lang::FAMILYCAIQUANRESULTPOPWINDOW_RESULT_3 = TEXTS[282].text;
const char* const Lang::FAMILYCAIQUANRESULTPOPWINDOW_RESULT_4 = TEXTS[283].text;
const char* const Lang::FAMILYCAIQUANRESULTPOPWINDOW_RESULT_5 = TEXTS[284].text;
const char* const Lang::FAMILYCAIQUANZHANJIPOPWINDOW_TITLE = TEXTS[285].text;
const char* const Lang::FAMILYCAIQUANZHANJIPOPWINDOW_TEXT = TEXTS[286].text;
// DEFALUT is spelled the same in member and key, and again in
// FAMILYMODIFYNOTICEPOPWINDOW_DEFALUTTEXT and REGISTERPAGE_DEFALUTTEXT, while the LOGINGAMEPAGE
// names use DEFAULT. A key typed from memory should be checked against the table.
const char* const Lang::FAMILYCONTENT_NOTICE_DEFALUT = TEXTS[287].text;
const char* const Lang::FAMILYCONTENT_PEOPLE = TEXTS[288].text;
const char* const Lang::FAMILYCONTENT_EXP = TEXTS[289].text;
const char* const Lang::FAMILYCONTENT_FAMILY_NOTICE = TEXTS[290].text;
const char* const Lang::FAMILYCONTENT_NOTICE_1 = TEXTS[291].text;
const char* const Lang::FAMILYCONTENT_NOTICE_2 = TEXTS[292].text;
// The limit of five Chinese characters is fixed in the wording and stated again in
// FAMILYCREATEPOPWINDOW_LAB_8, row 301. Both must follow the limit of the input field. Five such
// characters are 15 bytes in UTF-8, so a check by string length would have to count differently.
const char* const Lang::FAMILYCREATEPOPWINDOW_NAME = TEXTS[293].text;
const char* const Lang::FAMILYCREATEPOPWINDOW_LAB_1 = TEXTS[294].text;
const char* const Lang::FAMILYCREATEPOPWINDOW_LAB_2 = TEXTS[295].text;
const char* const Lang::FAMILYCREATEPOPWINDOW_LAB_3 = TEXTS[296].text;
const char* const Lang::FAMILYCREATEPOPWINDOW_LAB_4 = TEXTS[297].text;
const char* const Lang::FAMILYCREATEPOPWINDOW_LAB_5 = TEXTS[298].text;
const char* const Lang::FAMILYCREATEPOPWINDOW_LAB_6 = TEXTS[299].text;
const char* const Lang::FAMILYCREATEPOPWINDOW_LAB_7 = TEXTS[300].text;
// A full sentence about the length limit, unlike LAB_1 to LAB_7, which are labels ending in a
// colon. Code that goes through the group and appends values should stop at 7.
const char* const Lang::FAMILYCREATEPOPWINDOW_LAB_8 = TEXTS[301].text;
// The same four age texts as rows 269 to 272, held again under another prefix. The minute, hour
// and day patterns are also in rows 3 to 5, so a new wording for ages touches three places.
const char* const Lang::FAMILYDATAMANAGER_TIME_1 = TEXTS[302].text;
const char* const Lang::FAMILYDATAMANAGER_TIME_MINUTE = TEXTS[303].text;
const char* const Lang::FAMILYDATAMANAGER_TIME_HOUR = TEXTS[304].text;
const char* const Lang::FAMILYDATAMANAGER_TIME_DAY = TEXTS[305].text;
// FamilyDataManager in mixed case and FAMILYDATAMANAGER in capitals are two groups side by side.
// Because find distinguishes case, the lab texts are reached only by the first spelling and the
// POST, TIME and DES texts only by the second.
const char* const Lang::FamilyDataManager_lab_1 = TEXTS[306].text;
const char* const Lang::FamilyDataManager_lab_2 = TEXTS[307].text;
const char* const Lang::FamilyDataManager_lab_3 = TEXTS[308].text;
const char* const Lang::FamilyDataManager_lab_4 = TEXTS[309].text;
const char* const Lang::FamilyDataManager_lab_5 = TEXTS[310].text;
// Five texts in rows 311 to 315, the suffix plus 310. They are numbered from 1, so an index that
// starts at 0 has to be raised by one before it is made into a key.
const char* const Lang::FAMILYDATAMANAGER_POST_1 = TEXTS[311].text;
const char* const Lang::FAMILYDATAMANAGER_POST_2 = TEXTS[312].text;
const char* const Lang::FAMILYDATAMANAGER_POST_3 = TEXTS[313].text;
const char* const Lang::FAMILYDATAMANAGER_POST_4 = TEXTS[314].text;
const char* const Lang::FAMILYDATAMANAGER_POST_5 = TEXTS[315].text;
const char* const Lang::FAMILYINFOPOPWINDOW_FAMILYINFO = TEXTS[316].text;
const char* const Lang::FAMILYINFOPOPWINDOW_PEOPLENUM = TEXTS[317].text;
const char* const Lang::FAMILYINFOPOPWINDOW_NONOTICE = TEXTS[318].text;
const char* const Lang::FAMILYINFOPOPWINDOW_NOTICE_TEAM = TEXTS[319].text;
const char* const Lang::FAMILYJIANSHEPAGE_BUILD_OVER = TEXTS[320].text;
// The only row of its group that reports a success; BUILD_OVER before it has the general wording.
const char* const Lang::FAMILYJIANSHEPAGE_BUILD_SUC = TEXTS[321].text;
const char* const Lang::FAMILYJOINCELL_NOTICE_1 = TEXTS[322].text;
const char* const Lang::FAMILYJOINCELL_NOTICE_2 = TEXTS[323].text;
const char* const Lang::FAMILYJOINPAGE_TITLE = TEXTS[324].text;
// States a limit of 35, whereas the chat prompt in row 161 states 40. The two prompts look alike,
// and each has to match the input field it is shown in.
const char* const Lang::FAMILYMODIFYNOTICEPOPWINDOW_DEFALUTTEXT = TEXTS[325].text;
const char* const Lang::FAMILYMODIFYNOTICEPOPWINDOW_TITLE = TEXTS[326].text;
const char* const Lang::FAMILYPAGE_NOTICE = TEXTS[327].text;
const char* const Lang::FAMILYRANKRENDER_NOTICE = TEXTS[328].text;
const char* const Lang::FAMILYRENMINGPOPWINDOW_TITLE = TEXTS[329].text;
const char* const Lang::FAMILYSHENQINGPAGE_NOTICE = TEXTS[330].text;
// Tells the player why a battle may not be skipped. It is a full sentence without marks and can be
// shown directly.
const char* const Lang::FIGHTPAGE_NOTICE = TEXTS[331].text;
const char* const Lang::ENEMYITEMRENDERER_TEXT = TEXTS[332].text;
const char* const Lang::ENYUANPAGE_TIP_1 = TEXTS[333].text;
const char* const Lang::ENYUANPAGE_TIP_2 = TEXTS[334].text;
const char* const Lang::ENYUANPAGE_TIP_3 = TEXTS[335].text;
// MESSEGE is the spelling in member and key. SENDMESSAGEWINDOW uses the common spelling, so the
// two window names do not follow one rule.
const char* const Lang::LEAVEMESSEGEWINDOW_DEFAULTTEXT = TEXTS[336].text;
// A row of zeros separated by commas, not a sentence. It is one string, so a reader that wants
// single numbers must split it at the commas, and rewording or spacing it out would change what
// such a reader gets.
const char* const Lang::GUIDEMANAGER_INFO = TEXTS[337].text;
const char* const Lang::BUGLABAPOPWINDOW_NOTICE_1 = TEXTS[338].text;
const char* const Lang::BUGLABAPOPWINDOW_NOTICE_2 = TEXTS[339].text;
const char* const Lang::BUGLABAPOPWINDOW_NOTICE_3 = TEXTS[340].text;
// The row is the suffix plus 340, which makes NOTICE_4 row 344; the RANK texts that follow start
// again at 1 in row 345.
const char* const Lang::KUAFUPKLISTRENDER_NOTICE_1 = TEXTS[341].text;
const char* const Lang::KUAFUPKLISTRENDER_NOTICE_2 = TEXTS[342].text;
const char* const Lang::KUAFUPKLISTRENDER_NOTICE_3 = TEXTS[343].text;
const char* const Lang::KUAFUPKLISTRENDER_NOTICE_4 = TEXTS[344].text;
const char* const Lang::KUAFUPKVIEW_RANK_1 = TEXTS[345].text;
const char* const Lang::KUAFUPKVIEW_RANK_2 = TEXTS[346].text;
const char* const Lang::KUAFUPKVIEW_RANK_3 = TEXTS[347].text;
// Two groups with nearly the same prefix follow each other: the window's five notices in rows 348
// to 352 and, after one title, the six of TEAMROLEADDLISTRENDER in rows 354 to 359. NOTICE_6
// exists only in the second.
const char* const Lang::TEAMROLEADDEXPPOPWINDOW_NOTICE_1 = TEXTS[348].text;
const char* const Lang::TEAMROLEADDEXPPOPWINDOW_NOTICE_2 = TEXTS[349].text;
const char* const Lang::TEAMROLEADDEXPPOPWINDOW_NOTICE_3 = TEXTS[350].text;
const char* const Lang::TEAMROLEADDEXPPOPWINDOW_NOTICE_4 = TEXTS[351].text;
const char* const Lang::TEAMROLEADDEXPPOPWINDOW_NOTICE_5 = TEXTS[352].text;
const char* const Lang::TEAMROLEADDEXPRESULTPOPWINDOW_TITLE = TEXTS[353].text;
const char* const Lang::TEAMROLEADDLISTRENDER_NOTICE_1 = TEXTS[354].text;
const char* const Lang::TEAMROLEADDLISTRENDER_NOTICE_2 = TEXTS[355].text;
const char* const Lang::TEAMROLEADDLISTRENDER_NOTICE_3 = TEXTS[356].text;
const char* const Lang::TEAMROLEADDLISTRENDER_NOTICE_4 = TEXTS[357].text;
const char* const Lang::TEAMROLEADDLISTRENDER_NOTICE_5 = TEXTS[358].text;
const char* const Lang::TEAMROLEADDLISTRENDER_NOTICE_6 = TEXTS[359].text;
// The first value goes inside the square brackets as a zone number and the second follows them: 3
// and "A" give "[3区]A". The brackets are plain text; only the braces mark a place for a value.
const char* const Lang::ZHANBAOLISTRENDER_QU_NUM = TEXTS[360].text;
// The top ten is written into the sentence, so a change of how many battles can be watched needs a
// change here.
const char* const Lang::ZHANBAOVIEW_NOTICE = TEXTS[361].text;
const char* const Lang::JiLiPopWindow_notice_1 = TEXTS[362].text;
const char* const Lang::JiLiPopWindow_notice_2 = TEXTS[363].text;
const char* const Lang::JiLiPopWindow_notice_3 = TEXTS[364].text;
const char* const Lang::JiLiPopWindow_notice_4 = TEXTS[365].text;
// The remaining time has to be split by the caller: 125 minutes are passed as 2 and 5 and give
// "剩余时间：2小时5分钟". Of the seven texts in this group only this one has marks.
const char* const Lang::JiLiPopWindow_notice_5 = TEXTS[366].text;
const char* const Lang::JiLiPopWindow_notice_6 = TEXTS[367].text;
const char* const Lang::JiLiPopWindow_notice_7 = TEXTS[368].text;
// Name and password prompts are separate rows even though their wording is equal, and both are
// closed sentences, so they suit an empty field and not a label before one.
const char* const Lang::LOGINGAMEPAGE_DEFAULTNAME = TEXTS[369].text;
const char* const Lang::LOGINGAMEPAGE_DEFAULTPASS = TEXTS[370].text;
const char* const Lang::LOGINGAMEPAGE_ACC = TEXTS[371].text;
const char* const Lang::LOGINGAMEPAGE_PASS = TEXTS[372].text;
const char* const Lang::LOGINGAMEPAGE_NOTICE_1 = TEXTS[373].text;
const char* const Lang::LOGINGAMEPAGE_NOTICE_2 = TEXTS[374].text;
// Describes an accepted user name: a letter first and 6 to 23 letters or digits. It is a hint
// only; no check reads its numbers, so the rule and this sentence have to be changed together.
const char* const Lang::LOGINPAGE2_NOTICE_1 = TEXTS[375].text;
// The hint for the password, 6 to 20 letters or digits. The errors in rows 386 and 387 state the
// same two bounds, so the three texts belong together when the limits change.
const char* const Lang::LOGINPAGE2_NOTICE_2 = TEXTS[376].text;
// Takes the newest version as a ready text: "1.2.3" gives "最新版本:1.2.3。". The full stop is already
// there, so the value should bring none.
const char* const Lang::LOGINPAGE2_NOTICE_3 = TEXTS[377].text;
const char* const Lang::LOGINPAGE2_NOTICE_4 = TEXTS[378].text;
// Two values: the current version and a text that follows the full stop. The second can hold other
// notices of this group, such as rows 377 and 378; passed as an empty string it leaves just the
// version. Leaving it out of the values would show a literal {1}.
const char* const Lang::LOGINPAGE2_NOTICE_5 = TEXTS[379].text;
const char* const Lang::LOGINPAGE2_NOTICE_6 = TEXTS[380].text;
const char* const Lang::LOGINPAGE2_NOTICE_7 = TEXTS[381].text;
const char* const Lang::LOGINPAGE2_NOTICE_8 = TEXTS[382].text;
// The lower and upper bound are two texts, so the caller must know which side was missed: below 6
// takes this one, above the maximum the next. The numbers are written out and not filled in.
const char* const Lang::LOGINPAGE2_NOTICE_9 = TEXTS[383].text;
const char* const Lang::LOGINPAGE2_NOTICE_10 = TEXTS[384].text;
const char* const Lang::LOGINPAGE2_NOTICE_11 = TEXTS[385].text;
// The password counterpart of the pair in rows 383 and 384: a password of 5 characters is too
// short for this text, one of 21 too long for the next.
const char* const Lang::LOGINPAGE2_NOTICE_12 = TEXTS[386].text;
const char* const Lang::LOGINPAGE2_NOTICE_13 = TEXTS[387].text;
// Nine notices in rows 388 to 396, the suffix plus 387. PASSWARD is the spelling in member and key
// alike.
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_1 = TEXTS[388].text;
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_2 = TEXTS[389].text;
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_3 = TEXTS[390].text;
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_4 = TEXTS[391].text;
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_5 = TEXTS[392].text;
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_6 = TEXTS[393].text;
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_7 = TEXTS[394].text;
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_8 = TEXTS[395].text;
const char* const Lang::MODIFYPASSWARDPAGE_NOTICE_9 = TEXTS[396].text;
const char* const Lang::REGISTERPAGE_DEFALUTTEXT = TEXTS[397].text;
const char* const Lang::REGISTERPAGE_ACC = TEXTS[398].text;
const char* const Lang::REGISTERPAGE_PASS = TEXTS[399].text;
// Two labels numbered 4 and 5 stand between three unnumbered texts and the notices from 6 on. The
// numbers run on across LAB and NOTICE, so NOTICE_1 to NOTICE_5 and LAB_6 do not exist.
const char* const Lang::REGISTERPAGE_LAB_4 = TEXTS[400].text;
const char* const Lang::REGISTERPAGE_LAB_5 = TEXTS[401].text;
const char* const Lang::REGISTERPAGE_NOTICE_6 = TEXTS[402].text;
const char* const Lang::REGISTERPAGE_NOTICE_7 = TEXTS[403].text;
// The bounds for a new password are 6 here and 16 in the next row, while the login page texts
// state 20 as the upper one. These are separate rows and each speaks for its own page.
const char* const Lang::REGISTERPAGE_NOTICE_8 = TEXTS[404].text;
const char* const Lang::REGISTERPAGE_NOTICE_9 = TEXTS[405].text;
const char* const Lang::REGISTERPAGE_NOTICE_10 = TEXTS[406].text;
// Belongs to the comparison of the two entered passwords, and the next row to the phone number.
// Both are plain statements with nothing to fill in.
const char* const Lang::REGISTERPAGE_NOTICE_11 = TEXTS[407].text;
const char* const Lang::REGISTERPAGE_NOTICE_12 = TEXTS[408].text;
// Seven notices in rows 409 to 415. The group after it has a 2 in its prefix and ten notices, so a
// key made from prefix and number must keep that 2 in front of the underscore.
const char* const Lang::MAILITEMRENDER_NOTICE_1 = TEXTS[409].text;
const char* const Lang::MAILITEMRENDER_NOTICE_2 = TEXTS[410].text;
const char* const Lang::MAILITEMRENDER_NOTICE_3 = TEXTS[411].text;
const char* const Lang::MAILITEMRENDER_NOTICE_4 = TEXTS[412].text;
const char* const Lang::MAILITEMRENDER_NOTICE_5 = TEXTS[413].text;
const char* const Lang::MAILITEMRENDER_NOTICE_6 = TEXTS[414].text;
const char* const Lang::MAILITEMRENDER_NOTICE_7 = TEXTS[415].text;
// The row is the suffix plus 415 here and the suffix plus 408 in the group before, so NOTICE_3 is
// row 418 in this group and row 411 in the other.
const char* const Lang::MAILITEMRENDER2_NOTICE_1 = TEXTS[416].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_2 = TEXTS[417].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_3 = TEXTS[418].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_4 = TEXTS[419].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_5 = TEXTS[420].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_6 = TEXTS[421].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_7 = TEXTS[422].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_8 = TEXTS[423].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_9 = TEXTS[424].text;
const char* const Lang::MAILITEMRENDER2_NOTICE_10 = TEXTS[425].text;
const char* const Lang::MAIL_FRIEND_HAS_GOT = TEXTS[426].text;
const char* const Lang::GONGGAOPOPWINDOW_TITLE = TEXTS[427].text;
const char* const Lang::NOTICEITEMRENDERER_NOTICE_1 = TEXTS[428].text;
const char* const Lang::NOTICEITEMRENDERER_NOTICE_2 = TEXTS[429].text;
// The suffix plus 429 gives the row, from NOTICE_1 in 430 to NOTICE_9 in 438. None has a mark, so
// values passed along with them are ignored.
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_1 = TEXTS[430].text;
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_2 = TEXTS[431].text;
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_3 = TEXTS[432].text;
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_4 = TEXTS[433].text;
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_5 = TEXTS[434].text;
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_6 = TEXTS[435].text;
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_7 = TEXTS[436].text;
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_8 = TEXTS[437].text;
const char* const Lang::HUIFUYIZHIWINDOW_NOTICE_9 = TEXTS[438].text;
// Two values, the rank and the challenges left: 12 and 3 show rank 12 and three attempts. The wide
// gap between the two halves is made of spaces in the text and keeps them apart on one line.
const char* const Lang::PKLISTVIEW_NOTICE_1 = TEXTS[439].text;
const char* const Lang::PKLISTVIEW_NOTICE_2 = TEXTS[440].text;
const char* const Lang::PKLISTVIEW_NOTICE_3 = TEXTS[441].text;
const char* const Lang::PKLISTVIEW_NOTICE_4 = TEXTS[442].text;
const char* const Lang::PKPRIZELISTVIEW_SCORE_1 = TEXTS[443].text;
const char* const Lang::PKPRIZELISTVIEW_SCORE_2 = TEXTS[444].text;
// Takes one value that must already be a readable time, such as "21:00". A raw number of seconds
// would be printed as it is, since substitute does no formatting of its own.
const char* const Lang::PKPRIZELISTVIEW_NOTICE_1 = TEXTS[445].text;
// The four texts form two pairs that are crossed: 1 asks for arena points and 4 says they are
// short, 2 asks for cross-server points and 3 says those are short. Adding two to the suffix would
// therefore pick the message for the other kind of points.
const char* const Lang::PRIZEELEMENTRENDER_NOTICE_1 = TEXTS[446].text;
const char* const Lang::PRIZEELEMENTRENDER_NOTICE_2 = TEXTS[447].text;
const char* const Lang::PRIZEELEMENTRENDER_NOTICE_3 = TEXTS[448].text;
const char* const Lang::PRIZEELEMENTRENDER_NOTICE_4 = TEXTS[449].text;
const char* const Lang::USEITEMWINDOW_TITLE_1 = TEXTS[450].text;
const char* const Lang::USEITEMWINDOW_TITLE_2 = TEXTS[451].text;
// BUYITEMPOP here and BUYITEMPOPWINDOW in rows 814 to 819 are different prefixes with the same
// kind of wording. TITLE_1 to TITLE_3 exist in both, TITLE_4 and up only in the longer one.
const char* const Lang::BUYITEMPOP_TITLE_1 = TEXTS[452].text;
const char* const Lang::BUYITEMPOP_TITLE_2 = TEXTS[453].text;
const char* const Lang::BUYITEMPOP_TITLE_3 = TEXTS[454].text;
// The title for a fight that brought no fragment. The next two rows give the reason: TITLE_2 for a
// beaten opponent who got away and TITLE_3 for a lost fight, so the choice depends on the result
// of the battle.
const char* const Lang::CANJUANFAILPOPWINDOW_TITLE_1 = TEXTS[455].text;
const char* const Lang::CANJUANFAILPOPWINDOW_TITLE_2 = TEXTS[456].text;
const char* const Lang::CANJUANFAILPOPWINDOW_TITLE_3 = TEXTS[457].text;
const char* const Lang::CANJUANSUCCESSPOPWINDOW_TITLE_1 = TEXTS[458].text;
// The first value names what the fragment belongs to and the second the thing it brings closer.
// Both are inserted into one sentence, so they should come without punctuation of their own.
const char* const Lang::CANJUANSUCCESSPOPWINDOW_TITLE_2 = TEXTS[459].text;
// A short name built from two values, the thing and the piece. TITLE_5 in row 462 starts with the
// same pattern, so the same first two values give matching names in title and description.
const char* const Lang::CANJUANSUCCESSPOPWINDOW_TITLE_3 = TEXTS[460].text;
// The amount 1 is part of the text. A gain of more than one cannot be shown with it, as there is
// no mark to fill.
const char* const Lang::CANJUANSUCCESSPOPWINDOW_TITLE_4 = TEXTS[461].text;
// Takes four values, the most but one of any text here: thing, piece, what it is part of, and the
// number of pieces needed. The marks number from 0, so the needed amount is the fourth value and
// goes to {3}.
const char* const Lang::CANJUANSUCCESSPOPWINDOW_TITLE_5 = TEXTS[462].text;
const char* const Lang::CASHSHOPBUYRESULT_TITLE_1 = TEXTS[463].text;
const char* const Lang::CASHSHOPBUYRESULT_TITLE_2 = TEXTS[464].text;
const char* const Lang::CASHSHOPBUYRESULT_TITLE_3 = TEXTS[465].text;
const char* const Lang::CASHSHOPBUYRESULT_TITLE_4 = TEXTS[466].text;
// Title and message for an accepted code. The message names the place in the menus where the gift
// is found, so a renamed menu has to be followed here.
const char* const Lang::CDKEYRESULT_TITLE_1 = TEXTS[467].text;
const char* const Lang::CDKEYRESULT_TITLE_2 = TEXTS[468].text;
const char* const Lang::CDKEYWINDOW_TITLE_1 = TEXTS[469].text;
const char* const Lang::CDKEYWINDOW_TITLE_2 = TEXTS[470].text;
// For an empty entry; the next row is for one that is too long. The length is not named there, so
// changing the allowed length needs no edit of the text.
const char* const Lang::CDKEYWINDOW_NOTICE_1 = TEXTS[471].text;
const char* const Lang::CDKEYWINDOW_NOTICE_2 = TEXTS[472].text;
const char* const Lang::CHONGZHICONFIRMWINDOW_TITLE_1 = TEXTS[473].text;
const char* const Lang::CHONGZHICONFIRMWINDOW_TITLE_2 = TEXTS[474].text;
// Two purchase groups meet here: the window texts of rows 478 to 480 and the three element titles.
// The middle title is the game's name and not a numbered title like the other two.
const char* const Lang::CHONGZHIPOPELEMENTRENDER_TITLE_1 = TEXTS[475].text;
const char* const Lang::CHONGZHIPOPELEMENTRENDER_TITLE_2 = TEXTS[476].text;
const char* const Lang::CHONGZHIPOPELEMENTRENDER_TITLE_3 = TEXTS[477].text;
const char* const Lang::CHONGZHIPOPWINDOW_NOTICE_1 = TEXTS[478].text;
const char* const Lang::CHONGZHIPOPWINDOW_NOTICE_2 = TEXTS[479].text;
const char* const Lang::CHONGZHIPOPWINDOW_NOTICE_3 = TEXTS[480].text;
// The short statement of the lost connection; the next row is the same event as a full sentence
// that asks for a new login. TIP_3 is a general heading, so the numbers do not mark rising
// severity.
const char* const Lang::DISCONNECTPOP_TIP_1 = TEXTS[481].text;
const char* const Lang::DISCONNECTPOP_TIP_2 = TEXTS[482].text;
const char* const Lang::DISCONNECTPOP_TIP_3 = TEXTS[483].text;
// For the case that several attempts to reconnect failed. It gives no count, so the number of
// attempts can change without touching it.
const char* const Lang::DISCONNECTPOP_TIP_4 = TEXTS[484].text;
// Seven titles in rows 485 to 491, the suffix plus 484. TITLE_6 holds the game's name, so a loop
// that treats all seven alike would show that name among the titles.
const char* const Lang::FIRSTCHONGZHIMOREWINDOW_TITLE_1 = TEXTS[485].text;
const char* const Lang::FIRSTCHONGZHIMOREWINDOW_TITLE_2 = TEXTS[486].text;
const char* const Lang::FIRSTCHONGZHIMOREWINDOW_TITLE_3 = TEXTS[487].text;
const char* const Lang::FIRSTCHONGZHIMOREWINDOW_TITLE_4 = TEXTS[488].text;
const char* const Lang::FIRSTCHONGZHIMOREWINDOW_TITLE_5 = TEXTS[489].text;
const char* const Lang::FIRSTCHONGZHIMOREWINDOW_TITLE_6 = TEXTS[490].text;
const char* const Lang::FIRSTCHONGZHIMOREWINDOW_TITLE_7 = TEXTS[491].text;
// Sixteen labels in rows 492 to 507, so the row is the suffix plus 491: LAB_10 is 501. In an
// alphabetical order LAB_10 would come before LAB_2, another reason why table order has to be
// taken from the rows and not from sorted keys.
const char* const Lang::INFOPOPWINDOW_LAB_1 = TEXTS[492].text;
const char* const Lang::INFOPOPWINDOW_LAB_2 = TEXTS[493].text;
const char* const Lang::INFOPOPWINDOW_LAB_3 = TEXTS[494].text;
const char* const Lang::INFOPOPWINDOW_LAB_4 = TEXTS[495].text;
const char* const Lang::INFOPOPWINDOW_LAB_5 = TEXTS[496].text;
const char* const Lang::INFOPOPWINDOW_LAB_6 = TEXTS[497].text;
const char* const Lang::INFOPOPWINDOW_LAB_7 = TEXTS[498].text;
const char* const Lang::INFOPOPWINDOW_LAB_8 = TEXTS[499].text;
const char* const Lang::INFOPOPWINDOW_LAB_9 = TEXTS[500].text;
const char* const Lang::INFOPOPWINDOW_LAB_10 = TEXTS[501].text;
const char* const Lang::INFOPOPWINDOW_LAB_11 = TEXTS[502].text;
const char* const Lang::INFOPOPWINDOW_LAB_12 = TEXTS[503].text;
const char* const Lang::INFOPOPWINDOW_LAB_13 = TEXTS[504].text;
const char* const Lang::INFOPOPWINDOW_LAB_14 = TEXTS[505].text;
const char* const Lang::INFOPOPWINDOW_LAB_15 = TEXTS[506].text;
const char* const Lang::INFOPOPWINDOW_LAB_16 = TEXTS[507].text;
// Five texts in rows 508 to 512. They are closed sentences, so old and new values of a level-up
// have to be shown apart from them.
const char* const Lang::LEVELUPWINDOW_INFO_1 = TEXTS[508].text;
const char* const Lang::LEVELUPWINDOW_INFO_2 = TEXTS[509].text;
const char* const Lang::LEVELUPWINDOW_INFO_3 = TEXTS[510].text;
const char* const Lang::LEVELUPWINDOW_INFO_4 = TEXTS[511].text;
const char* const Lang::LEVELUPWINDOW_INFO_5 = TEXTS[512].text;
// The next key adds FORQMRT in front of the underscore. Both rows have the same wording and can be
// changed apart.
const char* const Lang::NOTICEPOPWINDOW_EXIT = TEXTS[513].text;
const char* const Lang::NOTICEPOPWINDOWFORQMRT_EXIT = TEXTS[514].text;
// An exclamation that stands alone, whereas rows 516 and 517 are labels with a colon and row 518
// is a full sentence. The LAB in the names does not promise one form.
const char* const Lang::PKPRIZEGETRESULTPOP_LAB_1 = TEXTS[515].text;
const char* const Lang::PKPRIZEGETRESULTPOP_LAB_2 = TEXTS[516].text;
const char* const Lang::PKPRIZEGETRESULTPOP_LAB_3 = TEXTS[517].text;
const char* const Lang::PKPRIZEGETRESULTPOP_LAB_4 = TEXTS[518].text;
const char* const Lang::QUESTTIMEPOPWINDOW_LAB_1 = TEXTS[519].text;
const char* const Lang::QUESTTIMEPOPWINDOW_LAB_2 = TEXTS[520].text;
const char* const Lang::QUESTTIMEPOPWINDOW_LAB_3 = TEXTS[521].text;
const char* const Lang::QUESTTIMEPOPWINDOW_LAB_4 = TEXTS[522].text;
// The suffix plus 522 gives the row, so TITLE_7 is 529.
const char* const Lang::RANDOMRESPOPWINDOW_TITLE_1 = TEXTS[523].text;
const char* const Lang::RANDOMRESPOPWINDOW_TITLE_2 = TEXTS[524].text;
const char* const Lang::RANDOMRESPOPWINDOW_TITLE_3 = TEXTS[525].text;
const char* const Lang::RANDOMRESPOPWINDOW_TITLE_4 = TEXTS[526].text;
const char* const Lang::RANDOMRESPOPWINDOW_TITLE_5 = TEXTS[527].text;
const char* const Lang::RANDOMRESPOPWINDOW_TITLE_6 = TEXTS[528].text;
const char* const Lang::RANDOMRESPOPWINDOW_TITLE_7 = TEXTS[529].text;
// Only title 1 is a single text. RANKPOPWINDOW_TITLE_2 and RANKPOPWINDOW_TITLE_3 are arrays
// further down, so find knows this key but returns null for those two.
const char* const Lang::RANKPOPWINDOW_TITLE_1 = TEXTS[530].text;
const char* const Lang::RongHeHelpWindow_text_1 = TEXTS[531].text;
const char* const Lang::RongHeHelpWindow_text_2 = TEXTS[532].text;
const char* const Lang::SHOWTEAMPOPWINDOW_TITLE = TEXTS[533].text;
// Nine texts in rows 534 to 542, the suffix plus 533. Although they belong to one window they are
// separate strings, so joining them needs line breaks supplied by the caller.
const char* const Lang::TILIADDPOPWINDOW_TEXT_1 = TEXTS[534].text;
const char* const Lang::TILIADDPOPWINDOW_TEXT_2 = TEXTS[535].text;
const char* const Lang::TILIADDPOPWINDOW_TEXT_3 = TEXTS[536].text;
const char* const Lang::TILIADDPOPWINDOW_TEXT_4 = TEXTS[537].text;
const char* const Lang::TILIADDPOPWINDOW_TEXT_5 = TEXTS[538].text;
const char* const Lang::TILIADDPOPWINDOW_TEXT_6 = TEXTS[539].text;
const char* const Lang::TILIADDPOPWINDOW_TEXT_7 = TEXTS[540].text;
const char* const Lang::TILIADDPOPWINDOW_TEXT_8 = TEXTS[541].text;
const char* const Lang::TILIADDPOPWINDOW_TEXT_9 = TEXTS[542].text;
// Eleven labels in rows 543 to 553, the suffix plus 542. The digits shown in the label come from
// the text itself and are not filled in.
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_1 = TEXTS[543].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_2 = TEXTS[544].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_3 = TEXTS[545].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_4 = TEXTS[546].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_5 = TEXTS[547].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_6 = TEXTS[548].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_7 = TEXTS[549].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_8 = TEXTS[550].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_9 = TEXTS[551].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_10 = TEXTS[552].text;
const char* const Lang::VIPCONTENTELEMENTRENDER_LAB_11 = TEXTS[553].text;
const char* const Lang::VIPCONTENTPOP_TEXT_1 = TEXTS[554].text;
const char* const Lang::VIPCONTENTPOP_TEXT_2 = TEXTS[555].text;
const char* const Lang::VIPCONTENTPOP_TEXT_3 = TEXTS[556].text;
const char* const Lang::XUEZHANRANKPRIZEWINDOW_TITLE_1 = TEXTS[557].text;
const char* const Lang::XUEZHANRANKPRIZEWINDOW_TITLE_2 = TEXTS[558].text;
const char* const Lang::XUEZHANRANKPRIZEWINDOW_TITLE_3 = TEXTS[559].text;
const char* const Lang::XUEZHANRANKPRIZEWINDOW_TITLE_4 = TEXTS[560].text;
// The bare statement that the currency is short; the next row says the same with advice. That
// longer sentence is held again in CAIQUANFAILEDTIPWINDOW_TIP_4, row 575, and has to be edited in
// both.
const char* const Lang::YUANBAONOTICEWINDOW_TEXT_1 = TEXTS[561].text;
const char* const Lang::YUANBAONOTICEWINDOW_TEXT_2 = TEXTS[562].text;
const char* const Lang::ZHAOCAIRESULTWINDOW_NOTICE = TEXTS[563].text;
const char* const Lang::YUANPOPWINDOW_LABEL_1 = TEXTS[564].text;
const char* const Lang::YUANPOPWINDOW_LABEL_2 = TEXTS[565].text;
const char* const Lang::YUANPOPWINDOW_LABEL_3 = TEXTS[566].text;
const char* const Lang::YUANPOPWINDOW_LABEL_4 = TEXTS[567].text;
// The unit for ten thousand, to be put after a number already divided: 250000 is shown as 25
// followed by this text. LANGHUNFUDICELL_TEXT_6 in row 608 holds the same unit as a pattern with a
// mark.
const char* const Lang::ITEMICON_WAN = TEXTS[568].text;
const char* const Lang::QIANDAOPOPWINDOW_TITLE_1 = TEXTS[569].text;
const char* const Lang::QIANDAOPOPWINDOW_TITLE_2 = TEXTS[570].text;
const char* const Lang::CAIQUANCELL_REFRESH = TEXTS[571].text;
const char* const Lang::CAIQUANFAILEDTIPWINDOW_TIP_1 = TEXTS[572].text;
// Has a line feed inside, so it takes at least two lines on screen. A display of fixed height for
// one line would cut off the part in brackets.
const char* const Lang::CAIQUANFAILEDTIPWINDOW_TIP_2 = TEXTS[573].text;
const char* const Lang::CAIQUANFAILEDTIPWINDOW_TIP_3 = TEXTS[574].text;
const char* const Lang::CAIQUANFAILEDTIPWINDOW_TIP_4 = TEXTS[575].text;
// Spoken by the opponent before the game and names the stakes, double reward or loss of the item.
// If the reward rule changes, the sentence has to change with it.
const char* const Lang::CAIQUANPOPWINDOW_NOTICE_1 = TEXTS[576].text;
const char* const Lang::CAIQUANPOPWINDOW_NOTICE_2 = TEXTS[577].text;
// The words for a player who won; the next row is for one who lost. Both are spoken by the
// opponent, so "mine" and "yours" are seen from the other side.
const char* const Lang::CAIQUANRESULTWINDOW_TIP_1 = TEXTS[578].text;
const char* const Lang::CAIQUANRESULTWINDOW_TIP_2 = TEXTS[579].text;
const char* const Lang::KAOROUDIANCANPAGE_TIP_1 = TEXTS[580].text;
const char* const Lang::KAOROUDIANCANPAGE_TIP_2 = TEXTS[581].text;
const char* const Lang::KAOROUDIANCANPAGE_TIP_3 = TEXTS[582].text;
const char* const Lang::KAOROUDIANCANPAGE_TIP_4 = TEXTS[583].text;
const char* const Lang::KAOROUDIANCANPAGE_TIP_5 = TEXTS[584].text;
// There is no TIP_6. From here on the row is the suffix plus 578, while TIP_1 to TIP_5 are the
// suffix plus 579: TIP_5 is 584 and TIP_7 is 585. A loop over the numbers must leave out 6 or
// accept the null that find returns.
const char* const Lang::KAOROUDIANCANPAGE_TIP_7 = TEXTS[585].text;
const char* const Lang::KAOROUDIANCANPAGE_TIP_8 = TEXTS[586].text;
const char* const Lang::KAOROUDIANCANPAGE_TIP_9 = TEXTS[587].text;
const char* const Lang::KAOROUDIANCANPAGE_TIP_10 = TEXTS[588].text;
// Six notices in rows 589 to 594. The result window that follows has a longer prefix with titles
// only, numbered from 1 again.
const char* const Lang::KAOROUDUIHUANPAGE_NOTICE_1 = TEXTS[589].text;
const char* const Lang::KAOROUDUIHUANPAGE_NOTICE_2 = TEXTS[590].text;
const char* const Lang::KAOROUDUIHUANPAGE_NOTICE_3 = TEXTS[591].text;
const char* const Lang::KAOROUDUIHUANPAGE_NOTICE_4 = TEXTS[592].text;
const char* const Lang::KAOROUDUIHUANPAGE_NOTICE_5 = TEXTS[593].text;
const char* const Lang::KAOROUDUIHUANPAGE_NOTICE_6 = TEXTS[594].text;
const char* const Lang::KAOROUDUIHUANRESULTPOPWINDOW_TITLE_1 = TEXTS[595].text;
const char* const Lang::KAOROUDUIHUANRESULTPOPWINDOW_TITLE_2 = TEXTS[596].text;
const char* const Lang::KAOROUDUIHUANRESULTPOPWINDOW_TITLE_3 = TEXTS[597].text;
const char* const Lang::KAOROUDUIHUANRESULTPOPWINDOW_TITLE_4 = TEXTS[598].text;
const char* const Lang::KAOROUDUIHUANRESULTPOPWINDOW_TITLE_5 = TEXTS[599].text;
// KAICHI here against DUIHUAN in the five rows before; the titles carry equal wording where the
// numbers agree, so a wrong prefix would not be noticed on screen until the number passes 3.
const char* const Lang::KAOROUKAICHIRESULTPOPWINDOW_TITLE_1 = TEXTS[600].text;
const char* const Lang::KAOROUKAICHIRESULTPOPWINDOW_TITLE_2 = TEXTS[601].text;
const char* const Lang::KAOROUKAICHIRESULTPOPWINDOW_TITLE_3 = TEXTS[602].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_1 = TEXTS[603].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_2 = TEXTS[604].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_3 = TEXTS[605].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_4 = TEXTS[606].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_5 = TEXTS[607].text;
// The only text of its group with a mark. The caller divides by ten thousand first: 250000 is
// passed as 25 and gives "25万". Passing the undivided number would show it ten thousand times too
// large.
const char* const Lang::LANGHUNFUDICELL_TEXT_6 = TEXTS[608].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_7 = TEXTS[609].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_8 = TEXTS[610].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_9 = TEXTS[611].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_10 = TEXTS[612].text;
const char* const Lang::LANGHUNFUDICELL_TEXT_11 = TEXTS[613].text;
const char* const Lang::PRIZEPOPWINDOW_TITLE_1 = TEXTS[614].text;
const char* const Lang::PRIZEPOPWINDOW_TITLE_2 = TEXTS[615].text;
const char* const Lang::PRIZEPOPWINDOW_TITLE_3 = TEXTS[616].text;
const char* const Lang::PRIZEPOPWINDOW_TITLE_4 = TEXTS[617].text;
const char* const Lang::PRIZEPOPWINDOW_TITLE_5 = TEXTS[618].text;
const char* const Lang::PRIZEPOPWINDOW_TITLE_6 = TEXTS[619].text;
const char* const Lang::PRIZEPOPWINDOW_TITLE_7 = TEXTS[620].text;
// Three values in the order of the sentence: the level of the enemy, the minutes it took, and who
// gave the last blow. The reward for the top ten is fixed text, so it has to be edited when the
// rule changes.
const char* const Lang::PAIHANGLISTRENDER_NOTICE_1 = TEXTS[621].text;
// Stands in for the list when nobody is ranked yet, so an empty ranking shows a reason instead of
// a blank page.
const char* const Lang::PAIHANGLISTRENDER_NOTICE_2 = TEXTS[622].text;
// One value, the damage, put after the wide colon: 1500 gives "伤害：1500". Large numbers are not
// shortened here; a unit must be part of the value.
const char* const Lang::PAIHANGLISTRENDER_NOTICE_3 = TEXTS[623].text;
const char* const Lang::PAIHANGLISTRENDER_NOTICE_4 = TEXTS[624].text;
const char* const Lang::LUOXUCELL_NOTICE_1 = TEXTS[625].text;
const char* const Lang::LUOXUCELL_NOTICE_2 = TEXTS[626].text;
const char* const Lang::LUOXUCELL_NOTICE_3 = TEXTS[627].text;
const char* const Lang::LUOXUCELL_NOTICE_4 = TEXTS[628].text;
const char* const Lang::LUOXUCELL_NOTICE_5 = TEXTS[629].text;
const char* const Lang::LUOXUFIGHTPAGE_LAB_1 = TEXTS[630].text;
const char* const Lang::LUOXUFIGHTPAGE_LAB_2 = TEXTS[631].text;
const char* const Lang::LUOXUFIGHTPAGE_LAB_3 = TEXTS[632].text;
// LAB_4 is not in the table, so LAB_5 follows LAB_3 directly as row 633. Treating the row as the
// suffix plus 629, which holds for the first three, would lead to row 634, a title of another
// window.
const char* const Lang::LUOXUFIGHTPAGE_LAB_5 = TEXTS[633].text;
const char* const Lang::LUOXUPAIHANGWINDOW_TITLE_1 = TEXTS[634].text;
const char* const Lang::LUOXUPAIHANGWINDOW_TITLE_2 = TEXTS[635].text;
const char* const Lang::TANBAOCELL_CELL = TEXTS[636].text;
const char* const Lang::TANBAOGAINRENDER_TEXT_1 = TEXTS[637].text;
const char* const Lang::TANBAOGAINRENDER_TEXT_2 = TEXTS[638].text;
const char* const Lang::TANBAOGAINRENDER_TEXT_3 = TEXTS[639].text;
const char* const Lang::TANBAOGAINRENDER_TEXT_4 = TEXTS[640].text;
const char* const Lang::TANBAOGAINRENDER_TEXT_5 = TEXTS[641].text;
const char* const Lang::TANBAOGAINRENDER_TEXT_6 = TEXTS[642].text;
// WIDOW is the spelling in member and key. The rows before it belong to a render prefix with six
// texts, and this one to the window itself.
const char* const Lang::TANBAOGAINWIDOW_TITLE = TEXTS[643].text;
// Eight names in rows 644 to 651, the suffix plus 643, so an index counted from 0 is the suffix
// less one and NAME_1 belongs to index 0.
const char* const Lang::TANBAOITEMICON_NAME_1 = TEXTS[644].text;
const char* const Lang::TANBAOITEMICON_NAME_2 = TEXTS[645].text;
const char* const Lang::TANBAOITEMICON_NAME_3 = TEXTS[646].text;
const char* const Lang::TANBAOITEMICON_NAME_4 = TEXTS[647].text;
const char* const Lang::TANBAOITEMICON_NAME_5 = TEXTS[648].text;
const char* const Lang::TANBAOITEMICON_NAME_6 = TEXTS[649].text;
const char* const Lang::TANBAOITEMICON_NAME_7 = TEXTS[650].text;
const char* const Lang::TANBAOITEMICON_NAME_8 = TEXTS[651].text;
const char* const Lang::TANBAOPAGE_NOTICE_1 = TEXTS[652].text;
const char* const Lang::TANBAOPAGE_NOTICE_2 = TEXTS[653].text;
const char* const Lang::TANBAOPAGE_NOTICE_3 = TEXTS[654].text;
const char* const Lang::XIULIANRESULTPOPWINDOW_TITLE_1 = TEXTS[655].text;
const char* const Lang::XIULIANRESULTPOPWINDOW_TITLE_2 = TEXTS[656].text;
const char* const Lang::XIULIANRESULTPOPWINDOW_TITLE_3 = TEXTS[657].text;
const char* const Lang::XIULIANSTARTPANE_TEXT_1 = TEXTS[658].text;
const char* const Lang::XIULIANSTARTPANE_TEXT_2 = TEXTS[659].text;
const char* const Lang::CANBAICELL_TEXT_1 = TEXTS[660].text;
const char* const Lang::CANBAICELL_TEXT_2 = TEXTS[661].text;
const char* const Lang::CANBAICELL_TEXT_3 = TEXTS[662].text;
const char* const Lang::SUIPIANCELL_SUIPIANINFO = TEXTS[663].text;
// The suffix plus 663 gives the row, ten notices in all up to row 673.
const char* const Lang::CONSUMEREBATECELL_NOTICE_1 = TEXTS[664].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_2 = TEXTS[665].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_3 = TEXTS[666].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_4 = TEXTS[667].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_5 = TEXTS[668].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_6 = TEXTS[669].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_7 = TEXTS[670].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_8 = TEXTS[671].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_9 = TEXTS[672].text;
const char* const Lang::CONSUMEREBATECELL_NOTICE_10 = TEXTS[673].text;
const char* const Lang::CONTINUOUSLANDINGCELL_TEXT_1 = TEXTS[674].text;
const char* const Lang::CONTINUOUSLANDINGCELL_TEXT_2 = TEXTS[675].text;
const char* const Lang::CONTINUOUSLANDINGCELL_TEXT_3 = TEXTS[676].text;
const char* const Lang::CONTINUOUSLANDINGCELL_TEXT_4 = TEXTS[677].text;
// The six spaces in the middle are the gap for the number of days, drawn separately. Unlike LAB_2
// to LAB_6 this label does not end in a colon, so a value joined behind it would stand after the
// word for day.
const char* const Lang::CONTINUOUSLANDINGLISTRENDER_LAB_1 = TEXTS[678].text;
const char* const Lang::CONTINUOUSLANDINGLISTRENDER_LAB_2 = TEXTS[679].text;
const char* const Lang::CONTINUOUSLANDINGLISTRENDER_LAB_3 = TEXTS[680].text;
const char* const Lang::CONTINUOUSLANDINGLISTRENDER_LAB_4 = TEXTS[681].text;
const char* const Lang::CONTINUOUSLANDINGLISTRENDER_LAB_5 = TEXTS[682].text;
const char* const Lang::CONTINUOUSLANDINGLISTRENDER_LAB_6 = TEXTS[683].text;
// Ten labels in rows 684 to 693, the suffix plus 683, each with its colon at the end.
const char* const Lang::LAMIANCELL_LAB_1 = TEXTS[684].text;
const char* const Lang::LAMIANCELL_LAB_2 = TEXTS[685].text;
const char* const Lang::LAMIANCELL_LAB_3 = TEXTS[686].text;
const char* const Lang::LAMIANCELL_LAB_4 = TEXTS[687].text;
const char* const Lang::LAMIANCELL_LAB_5 = TEXTS[688].text;
const char* const Lang::LAMIANCELL_LAB_6 = TEXTS[689].text;
const char* const Lang::LAMIANCELL_LAB_7 = TEXTS[690].text;
const char* const Lang::LAMIANCELL_LAB_8 = TEXTS[691].text;
const char* const Lang::LAMIANCELL_LAB_9 = TEXTS[692].text;
const char* const Lang::LAMIANCELL_LAB_10 = TEXTS[693].text;
const char* const Lang::LEVELPRIZECELL_INFO = TEXTS[694].text;
// Has a gap for the level as well, but made of one wide space. That is a character of several
// bytes in UTF-8 and not matched by code that looks for an ASCII space.
const char* const Lang::LEVELPRIZEELEMENTRENDER_LAB = TEXTS[695].text;
const char* const Lang::XUEZHANINDEXCELL_INFO_1 = TEXTS[696].text;
const char* const Lang::XUEZHANINDEXCELL_INFO_2 = TEXTS[697].text;
const char* const Lang::XUEZHANINDEXCELL_INFO_3 = TEXTS[698].text;
const char* const Lang::XUEZHANPRIZECELL_IOS_1 = TEXTS[699].text;
const char* const Lang::XUEZHANPRIZECELL_IOS_2 = TEXTS[700].text;
const char* const Lang::XUEZHANPRIZECELL_IOS_3 = TEXTS[701].text;
const char* const Lang::XUEZHANPRIZECELL_IOS_4 = TEXTS[702].text;
const char* const Lang::XUEZHANRANKITEMRENDERER_INFO = TEXTS[703].text;
// Eight titles in rows 704 to 711. XUEZHANRANKPRIZEWINDOW has four titles with the same wording in
// rows 557 to 560, so the two windows must be told apart by prefix.
const char* const Lang::XUEZHANRANKWINDOW_TITLE_1 = TEXTS[704].text;
const char* const Lang::XUEZHANRANKWINDOW_TITLE_2 = TEXTS[705].text;
const char* const Lang::XUEZHANRANKWINDOW_TITLE_3 = TEXTS[706].text;
const char* const Lang::XUEZHANRANKWINDOW_TITLE_4 = TEXTS[707].text;
const char* const Lang::XUEZHANRANKWINDOW_TITLE_5 = TEXTS[708].text;
const char* const Lang::XUEZHANRANKWINDOW_TITLE_6 = TEXTS[709].text;
const char* const Lang::XUEZHANRANKWINDOW_TITLE_7 = TEXTS[710].text;
const char* const Lang::XUEZHANRANKWINDOW_TITLE_8 = TEXTS[711].text;
const char* const Lang::XUEZHANRESULTCELL_TEXT_1 = TEXTS[712].text;
const char* const Lang::XUEZHANRESULTCELL_TEXT_2 = TEXTS[713].text;
const char* const Lang::XUEZHANRESULTCELL_TEXT_3 = TEXTS[714].text;
const char* const Lang::XUEZHANRESULTCELL_TEXT_4 = TEXTS[715].text;
// The prefix with the 2 comes first, in rows 716 and 717, and the one without it after, in rows
// 718 to 720. IOS_3 exists only for the prefix without the 2.
const char* const Lang::XUEZHANSELECTEDPROPCELL2_IOS_1 = TEXTS[716].text;
const char* const Lang::XUEZHANSELECTEDPROPCELL2_IOS_2 = TEXTS[717].text;
const char* const Lang::XUEZHANSELECTEDPROPCELL_IOS_1 = TEXTS[718].text;
const char* const Lang::XUEZHANSELECTEDPROPCELL_IOS_2 = TEXTS[719].text;
const char* const Lang::XUEZHANSELECTEDPROPCELL_IOS_3 = TEXTS[720].text;
// The text with the most marks, five of them over three lines divided by carriage returns. The
// first two values are the best run, stages and anchors; the other three are stages passed,
// anchors gathered and what is left. Passing fewer than five leaves the remaining marks visible.
const char* const Lang::XUEZHANTEAMCELL_IOS_1 = TEXTS[721].text;
const char* const Lang::XUEZHANTEAMCELL_IOS_2 = TEXTS[722].text;
const char* const Lang::XUEZHANTEAMCELL_IOS_3 = TEXTS[723].text;
const char* const Lang::XUYUANCELL_TIP_1 = TEXTS[724].text;
const char* const Lang::XUYUANCELL_TIP_2 = TEXTS[725].text;
const char* const Lang::XUYUANCELL_TIP_3 = TEXTS[726].text;
const char* const Lang::XUYUANRESULTWINDOW_TITLE_1 = TEXTS[727].text;
const char* const Lang::XUYUANRESULTWINDOW_TITLE_2 = TEXTS[728].text;
const char* const Lang::XUYUANRESULTWINDOW_TITLE_3 = TEXTS[729].text;
const char* const Lang::ZHAOCAICELL_TIP_1 = TEXTS[730].text;
const char* const Lang::ZHAOCAICELL_TIP_2 = TEXTS[731].text;
const char* const Lang::ZHAOCAICELL_TIP_3 = TEXTS[732].text;
// TIP_4 is missing from the table, so this row is 733 and not 734. For TIP_5 to TIP_7 the row is
// the suffix plus 728, for the first three the suffix plus 729.
const char* const Lang::ZHAOCAICELL_TIP_5 = TEXTS[733].text;
const char* const Lang::ZHAOCAICELL_TIP_6 = TEXTS[734].text;
// Four values from days down to seconds, each the remainder of the larger unit: 90061 seconds are
// 1, 1, 1 and 1 and give "1天1小时1分钟1秒". A zero is printed too, so the length of the text stays
// nearly steady while it counts down.
const char* const Lang::ZHAOCAICELL_TIP_7 = TEXTS[735].text;
const char* const Lang::ZHIDIANCELL_LAB_1 = TEXTS[736].text;
const char* const Lang::ZHIDIANCELL_LAB_2 = TEXTS[737].text;
const char* const Lang::ZHIDIANCELL_LAB_3 = TEXTS[738].text;
const char* const Lang::ZHIDIANCELL_LAB_4 = TEXTS[739].text;
const char* const Lang::ZHIDIANCELL_LAB_5 = TEXTS[740].text;
const char* const Lang::ZHIDIANRESULTWINDOW_TITLE_1 = TEXTS[741].text;
const char* const Lang::ZHIDIANRESULTWINDOW_TITLE_2 = TEXTS[742].text;
const char* const Lang::JINGQILISTRENDER_TEXT_1 = TEXTS[743].text;
const char* const Lang::JINGQILISTRENDER_TEXT_2 = TEXTS[744].text;
const char* const Lang::JINGQILISTRENDER_TEXT_3 = TEXTS[745].text;
const char* const Lang::JINGQIPANEL_LAB_1 = TEXTS[746].text;
const char* const Lang::JINGQIPANEL_LAB_2 = TEXTS[747].text;
const char* const Lang::JINGQIPANEL_LAB_3 = TEXTS[748].text;
const char* const Lang::RENDAOINFOPOPWINDOW_TITLE_1 = TEXTS[749].text;
const char* const Lang::RENDAOINFOPOPWINDOW_TITLE_2 = TEXTS[750].text;
const char* const Lang::RENDAOINFOPOPWINDOW_TITLE_3 = TEXTS[751].text;
const char* const Lang::RENDAOOWENLISTRENDER_TEXT_1 = TEXTS[752].text;
const char* const Lang::RENDAOOWENLISTRENDER_TEXT_2 = TEXTS[753].text;
const char* const Lang::RENDAOOWENLISTRENDER_TEXT_3 = TEXTS[754].text;
const char* const Lang::RENDAOPANEL_TITLE = TEXTS[755].text;
const char* const Lang::RENDAOSELECTLISTRENDER_LAB_1 = TEXTS[756].text;
const char* const Lang::RENDAOSELECTLISTRENDER_LAB_2 = TEXTS[757].text;
// This and the next row are labels for the value now and after the upgrade. At the highest level
// there is no next value, and row 760 is worded for that case.
const char* const Lang::RENDAOSHENGJIPAGE_TEXT_1 = TEXTS[758].text;
const char* const Lang::RENDAOSHENGJIPAGE_TEXT_2 = TEXTS[759].text;
// The three leading spaces set it off from the text it is appended to; trimmed, it would run into
// the value before it. TEXT_5 in row 762 says the same as a full sentence that can stand alone.
const char* const Lang::RENDAOSHENGJIPAGE_TEXT_3 = TEXTS[760].text;
const char* const Lang::RENDAOSHENGJIPAGE_TEXT_4 = TEXTS[761].text;
const char* const Lang::RENDAOSHENGJIPAGE_TEXT_5 = TEXTS[762].text;
// A heading for the question in the next row, which warns that shells of grade A or higher would
// be used up. The grade is fixed in that sentence, so a different threshold needs another wording.
const char* const Lang::RENDAOSHENGJIPAGE_TEXT_6 = TEXTS[763].text;
const char* const Lang::RENDAOSHENGJIPAGE_TEXT_7 = TEXTS[764].text;
// Asks for a choice of what to consume, so it fits an attempt to upgrade with nothing selected. It
// uses the full name of the shell, where TEXT_4 and TEXT_7 use the short word.
const char* const Lang::RENDAOSHENGJIPAGE_TEXT_8 = TEXTS[765].text;
const char* const Lang::XIUXIPANEL_TEXT_1 = TEXTS[766].text;
const char* const Lang::XIUXIPANEL_TEXT_2 = TEXTS[767].text;
const char* const Lang::XIUXIPANEL_TEXT_3 = TEXTS[768].text;
const char* const Lang::XIUXIPANEL_TEXT_4 = TEXTS[769].text;
const char* const Lang::XIUXIPANEL_TEXT_5 = TEXTS[770].text;
const char* const Lang::ABOUTPAGE_TITLE_1 = TEXTS[771].text;
const char* const Lang::ABOUTPAGE_TITLE_2 = TEXTS[772].text;
// Sixteen labels in rows 773 to 788, the suffix plus 772. The number is only a name, so reordering
// the settings on the page does not require moving rows.
const char* const Lang::SETTINGITEMRENDER_LAB_1 = TEXTS[773].text;
const char* const Lang::SETTINGITEMRENDER_LAB_2 = TEXTS[774].text;
const char* const Lang::SETTINGITEMRENDER_LAB_3 = TEXTS[775].text;
const char* const Lang::SETTINGITEMRENDER_LAB_4 = TEXTS[776].text;
const char* const Lang::SETTINGITEMRENDER_LAB_5 = TEXTS[777].text;
const char* const Lang::SETTINGITEMRENDER_LAB_6 = TEXTS[778].text;
const char* const Lang::SETTINGITEMRENDER_LAB_7 = TEXTS[779].text;
const char* const Lang::SETTINGITEMRENDER_LAB_8 = TEXTS[780].text;
const char* const Lang::SETTINGITEMRENDER_LAB_9 = TEXTS[781].text;
const char* const Lang::SETTINGITEMRENDER_LAB_10 = TEXTS[782].text;
const char* const Lang::SETTINGITEMRENDER_LAB_11 = TEXTS[783].text;
const char* const Lang::SETTINGITEMRENDER_LAB_12 = TEXTS[784].text;
const char* const Lang::SETTINGITEMRENDER_LAB_13 = TEXTS[785].text;
const char* const Lang::SETTINGITEMRENDER_LAB_14 = TEXTS[786].text;
const char* const Lang::SETTINGITEMRENDER_LAB_15 = TEXTS[787].text;
const char* const Lang::SETTINGITEMRENDER_LAB_16 = TEXTS[788].text;
const char* const Lang::SETTINGPAGE_NOTICE_1 = TEXTS[789].text;
// Shown when there is nothing newer to fetch. The text names no version, so it stays right after
// each release.
const char* const Lang::SETTINGPAGE_NOTICE_2 = TEXTS[790].text;
const char* const Lang::SKILLINFOPANEL_TITLE_1 = TEXTS[791].text;
const char* const Lang::SKILLINFOPANEL_TITLE_2 = TEXTS[792].text;
const char* const Lang::SKILLINFOPANEL_TITLE_3 = TEXTS[793].text;
const char* const Lang::SKILLINFOPANEL_TITLE_4 = TEXTS[794].text;
const char* const Lang::SKILLINFOPANEL_TITLE_5 = TEXTS[795].text;
// The prefix has a 2 and the key ends in DEFAULT; it is the single text of that prefix.
// SKILLPAGE_TITLE in the next row has equal wording in its own row.
const char* const Lang::SKILLINFOPANEL2_TITLE_DEFAULT = TEXTS[796].text;
const char* const Lang::SKILLPAGE_TITLE = TEXTS[797].text;
// The page's labels in rows 798 to 801 and the selection list's in rows 802 to 805 agree in
// wording and number. The distance is four rows, so LAB_2 is 799 in the first and 803 in the
// second.
const char* const Lang::SKILLTHINKPAGE_LAB_1 = TEXTS[798].text;
const char* const Lang::SKILLTHINKPAGE_LAB_2 = TEXTS[799].text;
const char* const Lang::SKILLTHINKPAGE_LAB_3 = TEXTS[800].text;
const char* const Lang::SKILLTHINKPAGE_LAB_4 = TEXTS[801].text;
const char* const Lang::SKILLTHINKSELECTELEMENTRENDER_LAB_1 = TEXTS[802].text;
const char* const Lang::SKILLTHINKSELECTELEMENTRENDER_LAB_2 = TEXTS[803].text;
const char* const Lang::SKILLTHINKSELECTELEMENTRENDER_LAB_3 = TEXTS[804].text;
const char* const Lang::SKILLTHINKSELECTELEMENTRENDER_LAB_4 = TEXTS[805].text;
const char* const Lang::SKILLTHINKSELECTPAGE_DESC = TEXTS[806].text;
const char* const Lang::GETPARTNERCELL_TITLE_1 = TEXTS[807].text;
const char* const Lang::GETPARTNERCELL_TITLE_2 = TEXTS[808].text;
const char* const Lang::GETPARTNERCELL_TITLE_3 = TEXTS[809].text;
const char* const Lang::STOREITEMELEMENT_TITLE_1 = TEXTS[810].text;
const char* const Lang::STOREITEMELEMENT_TITLE_2 = TEXTS[811].text;
const char* const Lang::STOREITEMELEMENT_TITLE_3 = TEXTS[812].text;
const char* const Lang::STOREITEMELEMENT_TITLE_4 = TEXTS[813].text;
// Six titles in rows 814 to 819, the suffix plus 813. The shorter prefix BUYITEMPOP is found in
// rows 452 to 454.
const char* const Lang::BUYITEMPOPWINDOW_TITLE_1 = TEXTS[814].text;
const char* const Lang::BUYITEMPOPWINDOW_TITLE_2 = TEXTS[815].text;
const char* const Lang::BUYITEMPOPWINDOW_TITLE_3 = TEXTS[816].text;
const char* const Lang::BUYITEMPOPWINDOW_TITLE_4 = TEXTS[817].text;
const char* const Lang::BUYITEMPOPWINDOW_TITLE_5 = TEXTS[818].text;
const char* const Lang::BUYITEMPOPWINDOW_TITLE_6 = TEXTS[819].text;
const char* const Lang::MEMBERATTRLISTRENDER_TITLE_1 = TEXTS[820].text;
const char* const Lang::MEMBERATTRLISTRENDER_TITLE_2 = TEXTS[821].text;
const char* const Lang::MEMBERATTRLISTRENDER_TITLE_3 = TEXTS[822].text;
const char* const Lang::MEMBERATTRLISTRENDER_TITLE_4 = TEXTS[823].text;
const char* const Lang::MEMBERATTRLISTRENDER_TITLE_5 = TEXTS[824].text;
// The 2 belongs to the window name, so NOTICEPOPWINDOW2_NOTICE_1 and NOTICEPOPWINDOW_EXIT have
// different prefixes; no key begins with NOTICEPOPWINDOW_NOTICE.
const char* const Lang::NOTICEPOPWINDOW2_NOTICE_1 = TEXTS[825].text;
const char* const Lang::NOTICEPOPWINDOW2_NOTICE_2 = TEXTS[826].text;
const char* const Lang::NOTICEPOPWINDOW2_NOTICE_3 = TEXTS[827].text;
const char* const Lang::SUBTEAMCELLRENDER_TITLE_1 = TEXTS[828].text;
const char* const Lang::SUBTEAMCELLRENDER_TITLE_2 = TEXTS[829].text;
// Number 3 of this group is an array, SUBTEAMCELLRENDER_TITLE_3, and has no row here. Titles 4 and
// 5 are therefore rows 830 and 831, one less than the step from titles 1 and 2 would suggest.
const char* const Lang::SUBTEAMCELLRENDER_TITLE_4 = TEXTS[830].text;
const char* const Lang::SUBTEAMCELLRENDER_TITLE_5 = TEXTS[831].text;
const char* const Lang::SUBTEAMPOPWINDOW_TITLE = TEXTS[832].text;
// Eight titles in rows 833 to 840, the suffix plus 832; the window's own title follows in row 841
// under another prefix.
const char* const Lang::SUZHANLISTRENDER_TITLE_1 = TEXTS[833].text;
const char* const Lang::SUZHANLISTRENDER_TITLE_2 = TEXTS[834].text;
const char* const Lang::SUZHANLISTRENDER_TITLE_3 = TEXTS[835].text;
const char* const Lang::SUZHANLISTRENDER_TITLE_4 = TEXTS[836].text;
const char* const Lang::SUZHANLISTRENDER_TITLE_5 = TEXTS[837].text;
const char* const Lang::SUZHANLISTRENDER_TITLE_6 = TEXTS[838].text;
const char* const Lang::SUZHANLISTRENDER_TITLE_7 = TEXTS[839].text;
const char* const Lang::SUZHANLISTRENDER_TITLE_8 = TEXTS[840].text;
const char* const Lang::SUZHANPOPWINDOW_TITLE = TEXTS[841].text;
const char* const Lang::CHUANGONGBAGRENDER_TITLE_1 = TEXTS[842].text;
const char* const Lang::CHUANGONGBAGRENDER_TITLE_2 = TEXTS[843].text;
const char* const Lang::CHUANGONGPOPWINDOW_TIP = TEXTS[844].text;
const char* const Lang::DISCIPLEBREAKPAGE_TITLE_1 = TEXTS[845].text;
const char* const Lang::DISCIPLEBREAKPAGE_TITLE_2 = TEXTS[846].text;
const char* const Lang::DISCIPLEBREAKPAGE_TITLE_3 = TEXTS[847].text;
const char* const Lang::DISCIPLEBREAKPAGE_TITLE_4 = TEXTS[848].text;
// PAGER is the ending in member and key, where the neighbouring groups end in PAGE. The nine
// titles are rows 849 to 857, the suffix plus 848.
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_1 = TEXTS[849].text;
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_2 = TEXTS[850].text;
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_3 = TEXTS[851].text;
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_4 = TEXTS[852].text;
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_5 = TEXTS[853].text;
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_6 = TEXTS[854].text;
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_7 = TEXTS[855].text;
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_8 = TEXTS[856].text;
const char* const Lang::DISCIPLEFOSTEPAGER_TITLE_9 = TEXTS[857].text;
const char* const Lang::DISCIPLEPAGE_TITLE_1 = TEXTS[858].text;
const char* const Lang::DISCIPLEPAGE_TITLE_2 = TEXTS[859].text;
// Seven titles in rows 860 to 866, with the wording of the other DISCIPLE groups repeated. TITLE_1
// exists in four such groups, so the text seen on screen does not reveal the constant behind it.
const char* const Lang::DISCIPLETRANSPAGE_TITLE_1 = TEXTS[860].text;
const char* const Lang::DISCIPLETRANSPAGE_TITLE_2 = TEXTS[861].text;
const char* const Lang::DISCIPLETRANSPAGE_TITLE_3 = TEXTS[862].text;
const char* const Lang::DISCIPLETRANSPAGE_TITLE_4 = TEXTS[863].text;
const char* const Lang::DISCIPLETRANSPAGE_TITLE_5 = TEXTS[864].text;
const char* const Lang::DISCIPLETRANSPAGE_TITLE_6 = TEXTS[865].text;
const char* const Lang::DISCIPLETRANSPAGE_TITLE_7 = TEXTS[866].text;
const char* const Lang::FOSTERRESULTVIEW_TITLE_1 = TEXTS[867].text;
const char* const Lang::FOSTERRESULTVIEW_TITLE_2 = TEXTS[868].text;
const char* const Lang::FOSTERRESULTVIEW_TITLE_3 = TEXTS[869].text;
const char* const Lang::ROLECARD_TITLE_1 = TEXTS[870].text;
// The suffix plus 870 gives the row, nine texts up to row 879. ROLEINFOPANEL starts again at 1 in
// row 880.
const char* const Lang::ROLEGETVIEW_TIP_1 = TEXTS[871].text;
const char* const Lang::ROLEGETVIEW_TIP_2 = TEXTS[872].text;
const char* const Lang::ROLEGETVIEW_TIP_3 = TEXTS[873].text;
const char* const Lang::ROLEGETVIEW_TIP_4 = TEXTS[874].text;
const char* const Lang::ROLEGETVIEW_TIP_5 = TEXTS[875].text;
const char* const Lang::ROLEGETVIEW_TIP_6 = TEXTS[876].text;
const char* const Lang::ROLEGETVIEW_TIP_7 = TEXTS[877].text;
const char* const Lang::ROLEGETVIEW_TIP_8 = TEXTS[878].text;
const char* const Lang::ROLEGETVIEW_TIP_9 = TEXTS[879].text;
const char* const Lang::ROLEINFOPANEL_TIP_1 = TEXTS[880].text;
const char* const Lang::ROLEINFOPANEL_TIP_2 = TEXTS[881].text;
const char* const Lang::ROLEINFOPANEL_TIP_3 = TEXTS[882].text;
const char* const Lang::ROLEINFOPANEL_TIP_4 = TEXTS[883].text;
const char* const Lang::ROLEINFOPANEL_TIP_5 = TEXTS[884].text;
const char* const Lang::ROLESELECTPAGE_TIP_1 = TEXTS[885].text;
const char* const Lang::RONGHECELLRENDER_NOTICE = TEXTS[886].text;
const char* const Lang::RONGHEPANEL_TIP_1 = TEXTS[887].text;
const char* const Lang::RONGHEPANEL_TIP_2 = TEXTS[888].text;
// Ten texts in rows 889 to 898, the suffix plus 888. RONGHEPANEL just before has two of its own,
// and RongHeHelpWindow is far up in rows 531 and 532 and in mixed case.
const char* const Lang::RONGHEPOPWINDOW_TIP_1 = TEXTS[889].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_2 = TEXTS[890].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_3 = TEXTS[891].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_4 = TEXTS[892].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_5 = TEXTS[893].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_6 = TEXTS[894].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_7 = TEXTS[895].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_8 = TEXTS[896].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_9 = TEXTS[897].text;
const char* const Lang::RONGHEPOPWINDOW_TIP_10 = TEXTS[898].text;
const char* const Lang::TEAMROLECELLRENDER_TIP_1 = TEXTS[899].text;
const char* const Lang::TEAMROLECELLRENDER_TIP_2 = TEXTS[900].text;
const char* const Lang::TRANSFORMSELECTPAGE_TEXT_1 = TEXTS[901].text;
const char* const Lang::TITLEINFOUI3_TITLE = TEXTS[902].text;
const char* const Lang::JUQINGVIEW_TIP = TEXTS[903].text;
// Eleven texts in rows 904 to 914, the suffix plus 903. WARLISTCELL in capitals is no relation of
// the mixed-case WarDataManager keys as far as lookup goes: each must be written in its own case.
const char* const Lang::WARLISTCELL_TIP_1 = TEXTS[904].text;
const char* const Lang::WARLISTCELL_TIP_2 = TEXTS[905].text;
const char* const Lang::WARLISTCELL_TIP_3 = TEXTS[906].text;
const char* const Lang::WARLISTCELL_TIP_4 = TEXTS[907].text;
const char* const Lang::WARLISTCELL_TIP_5 = TEXTS[908].text;
const char* const Lang::WARLISTCELL_TIP_6 = TEXTS[909].text;
const char* const Lang::WARLISTCELL_TIP_7 = TEXTS[910].text;
const char* const Lang::WARLISTCELL_TIP_8 = TEXTS[911].text;
const char* const Lang::WARLISTCELL_TIP_9 = TEXTS[912].text;
const char* const Lang::WARLISTCELL_TIP_10 = TEXTS[913].text;
const char* const Lang::WARLISTCELL_TIP_11 = TEXTS[914].text;
const char* const Lang::XINFAHEADRENDER_SOUL = TEXTS[915].text;
const char* const Lang::XINFAUPWINDOW_NOTICE_1 = TEXTS[916].text;
const char* const Lang::XINFAUPWINDOW_NOTICE_2 = TEXTS[917].text;
const char* const Lang::XINFAUPWINDOW_NOTICE_3 = TEXTS[918].text;
const char* const Lang::XINFAUPWINDOW_NOTICE_4 = TEXTS[919].text;
const char* const Lang::XINFAWINDOW_BAQI = TEXTS[920].text;
const char* const Lang::SKILLTHINKPAGE_NOSKILLS = TEXTS[921].text;
const char* const Lang::PLAYERGROWCELL_STR1 = TEXTS[922].text;
const char* const Lang::PLAYERGROWCELL_STR2 = TEXTS[923].text;
const char* const Lang::PLAYERGROWCELL_STR3 = TEXTS[924].text;
// The suffixes jump from 3 to 11, 22 and 33, each a doubled digit. They are rows 925 to 927, so
// they follow directly on STR1 to STR3, three rows further on: STR2 is 923 and STR22 is 926.
const char* const Lang::PLAYERGROWCELL_STR11 = TEXTS[925].text;
const char* const Lang::PLAYERGROWCELL_STR22 = TEXTS[926].text;
const char* const Lang::PLAYERGROWCELL_STR33 = TEXTS[927].text;
const char* const Lang::PLAYERGROWELEMENTRENDER_STR1 = TEXTS[928].text;
const char* const Lang::PLAYERGROWELEMENTRENDER_STR2 = TEXTS[929].text;
const char* const Lang::PLAYERGROWELEMENTRENDER_STR3 = TEXTS[930].text;
const char* const Lang::FAMILY_PAIMING = TEXTS[931].text;
const char* const Lang::FAMILYBUZHENCELL_DESC1 = TEXTS[932].text;
const char* const Lang::FAMILYGUANZHUANANDLINGJIANG_DES1 = TEXTS[933].text;
const char* const Lang::FAMILYGUANZHUANANDLINGJIANG_DES2 = TEXTS[934].text;
const char* const Lang::FAMILYGUANZHUANANDLINGJIANG_DES3 = TEXTS[935].text;
// Eleven texts in rows 936 to 946, the suffix plus 935. DES is written straight before the number,
// with no underscore between, unlike the NOTICE and TIP groups; a key built with one would not be
// found.
const char* const Lang::FAMILYGHUANGGUANPANE_DES1 = TEXTS[936].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES2 = TEXTS[937].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES3 = TEXTS[938].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES4 = TEXTS[939].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES5 = TEXTS[940].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES6 = TEXTS[941].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES7 = TEXTS[942].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES8 = TEXTS[943].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES9 = TEXTS[944].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES10 = TEXTS[945].text;
const char* const Lang::FAMILYGHUANGGUANPANE_DES11 = TEXTS[946].text;
const char* const Lang::FAMILYZHANKUANGCELL_DES1 = TEXTS[947].text;
const char* const Lang::FAMILYZHANKUANGCELL_DES2 = TEXTS[948].text;
const char* const Lang::FAMILYZHANKUANGCELL_DES3 = TEXTS[949].text;
const char* const Lang::FAMILYZHANKUANGCELL_DES4 = TEXTS[950].text;
const char* const Lang::FAMILYZHANKUANGCELL_DES5 = TEXTS[951].text;
const char* const Lang::FAMILYZHANKUANGPOPWINDOW_DES1 = TEXTS[952].text;
const char* const Lang::FAMILYZHANKUANGPOPWINDOW_DES2 = TEXTS[953].text;
// The only text around here that reports an error and so is not interchangeable with the hints
// before and after it.
const char* const Lang::FAMILY_FENPEI_ERR = TEXTS[954].text;
const char* const Lang::FAMILYZHANLIPINPAGE_DES1 = TEXTS[955].text;
const char* const Lang::FAMILYDATAMANAGER_DES1 = TEXTS[956].text;
const char* const Lang::FAMILYDATAMANAGER_DES2 = TEXTS[957].text;
const char* const Lang::FAMILYDATAMANAGER_DES3 = TEXTS[958].text;
const char* const Lang::FAMILYFENPEIPOP_TITLE_TIP = TEXTS[959].text;
const char* const Lang::FAMILYFENPEIPOP_DESC1 = TEXTS[960].text;
const char* const Lang::FAMILYSELECTMEMBERRENDER_GONGXIAN = TEXTS[961].text;
const char* const Lang::FFFIGHTPAGE_DESC1 = TEXTS[962].text;
const char* const Lang::FFFIGHTPAGE_DESC2 = TEXTS[963].text;
const char* const Lang::CHONGZHU_RESULT_POP_TITLE = TEXTS[964].text;
// Rows 965 to 968 are single words for all, weapon, armour and ornament. They end in _TXT without
// a page prefix and have no marks, unlike the _TXT rows from 970 on.
const char* const Lang::QUANBU_TXT = TEXTS[965].text;
const char* const Lang::WUQI_TXT = TEXTS[966].text;
const char* const Lang::FANGJU_TXT = TEXTS[967].text;
const char* const Lang::SHIPIN_TXT = TEXTS[968].text;
const char* const Lang::XIANYOU_TXT = TEXTS[969].text;
const char* const Lang::GONGJIA_TXT = TEXTS[970].text;
const char* const Lang::FANGJIA_TXT = TEXTS[971].text;
const char* const Lang::XUEJIA_TXT = TEXTS[972].text;
const char* const Lang::CHAJIA_TXT = TEXTS[973].text;
const char* const Lang::GEDANG_TXT = TEXTS[974].text;
const char* const Lang::POZHAO_TXT = TEXTS[975].text;
const char* const Lang::MINGZHONG_TXT = TEXTS[976].text;
const char* const Lang::FANGBAO_TXT = TEXTS[977].text;
const char* const Lang::BAOJI_TXT = TEXTS[978].text;
const char* const Lang::SHANBI_TXT = TEXTS[979].text;
const char* const Lang::FENGJIE_EQUIP_RES = TEXTS[980].text;
const char* const Lang::YINBI_NUM = TEXTS[981].text;
const char* const Lang::CHONGZHU_DESC_1 = TEXTS[982].text;
const char* const Lang::CHONGZHU_DESC_2 = TEXTS[983].text;
const char* const Lang::CHONGZHU_DESC_3 = TEXTS[984].text;
const char* const Lang::CHONGZHU_TITLE_1 = TEXTS[985].text;
const char* const Lang::CHONGZHU_TITLE_2 = TEXTS[986].text;
const char* const Lang::CHONGZHU_TITLE_3 = TEXTS[987].text;
// As with the PLAYERGROWCELL texts, 11 and 22 are suffixes of their own and not the eleventh and
// twenty-second text; they are rows 988 and 989.
const char* const Lang::CHONGZHU_DESC_11 = TEXTS[988].text;
const char* const Lang::CHONGZHU_DESC_22 = TEXTS[989].text;
// FENJIE here and FENGJIE in row 980 are two spellings for texts with equal wording. A search for
// one of them misses the other.
const char* const Lang::FENJIE_TISHI = TEXTS[990].text;
const char* const Lang::EXCHANGE_TIP = TEXTS[991].text;
const char* const Lang::PLAYERGROWCELL_VIP = TEXTS[992].text;
// Bought and collected have separate rows with equal wording, so they can be given different
// messages later without touching any caller.
const char* const Lang::PLAYERGROWCELL_BUY_SUC = TEXTS[993].text;
const char* const Lang::PLAYERGROWCELL_GET_SUC = TEXTS[994].text;
// Three keys in mixed case follow, and NearChanelPage has one n where two are usual. Both details
// count for find, which compares character by character.
const char* const Lang::EquipPage_NOTICE = TEXTS[995].text;
const char* const Lang::SkillPage_NOTICE = TEXTS[996].text;
const char* const Lang::NearChanelPage_NOTICE = TEXTS[997].text;
const char* const Lang::VERSION_UPDATE_KUAIYONG = TEXTS[998].text;
const char* const Lang::LUOXUCELL_AUTO_CACLE = TEXTS[999].text;
// One value, the level required: 5 gives "VIP5才能托管哦". The letters VIP are in the text, so only the
// number is passed.
const char* const Lang::LUOXUCELL_VIP = TEXTS[1000].text;
// The first value is the balance below which the automatic entry is cancelled and the second the
// amount taken at once; the sentence works with equal or different numbers. Start hour, waiting
// time and the six rules are fixed text and must follow the game's rules by hand. Line feeds at
// both ends belong to the layout.
const char* const Lang::LUOXUCELL_AUTO_NOTICE = TEXTS[1001].text;
const char* const Lang::WILL_GOTO_BIGUAN = TEXTS[1002].text;
const char* const Lang::TABEN_EFFECT_DESC = TEXTS[1003].text;
// Grades S, A and B have a text each; there is none for C, so code that makes the key from a grade
// letter must expect null for that one.
const char* const Lang::KEYING_LEVEL_S = TEXTS[1004].text;
const char* const Lang::KEYING_LEVEL_A = TEXTS[1005].text;
const char* const Lang::KEYING_LEVEL_B = TEXTS[1006].text;
const char* const Lang::KEYING_LEVEL_LIMIT = TEXTS[1007].text;
const char* const Lang::KEYING_COMING_SOON = TEXTS[1008].text;
const char* const Lang::KEYING_WILLING_TAKEOFF = TEXTS[1009].text;
const char* const Lang::ZU_ZHAN_CAN_JUAN = TEXTS[1010].text;
// Four texts on chances, with equal wording in rows 1011 to 1014. The grading lies in the keys
// alone: LOW, none, HIGHER and UP.
const char* const Lang::CAN_JUAN_LOW_PRO = TEXTS[1011].text;
const char* const Lang::CAN_JUAN_PRO = TEXTS[1012].text;
const char* const Lang::CAN_JUAN_HIGHER_PRO = TEXTS[1013].text;
const char* const Lang::CAN_JUAN_UP_PRO = TEXTS[1014].text;
// The word pair for an equipment fragment, with no leading space. ITEMICON2_SUIPIAN brings the
// space and only the second half, so the two are not exchangeable when a name is joined in front.
const char* const Lang::EQUIP_PIECE = TEXTS[1015].text;
const char* const Lang::SOUL_DES = TEXTS[1016].text;
const char* const Lang::LUEDUO = TEXTS[1017].text;
const char* const Lang::COMMON_SILVER_COIN = TEXTS[1018].text;
const char* const Lang::CAN_JUAN_SUCC_NAME = TEXTS[1019].text;
const char* const Lang::CANJUAN_FIGHT_RESULT = TEXTS[1020].text;
const char* const Lang::JINGJI_RESULT = TEXTS[1021].text;
const char* const Lang::KEYING = TEXTS[1022].text;
// The value follows the noun with no space: 5 gives "刻印图纸5". Any sign such as a multiplication
// mark has to be part of the value.
const char* const Lang::LIANYUEDAOPAGE_KEYINTUZHI = TEXTS[1023].text;
// The amount 1 is fixed, whereas the next three rows take theirs as a value. A price of more than
// one piece cannot be shown with this text.
const char* const Lang::LIANYUEDAOPAGE_TEXT_1 = TEXTS[1024].text;
const char* const Lang::LIANYUEDAOPAGE_TEXT_2 = TEXTS[1025].text;
// The price is passed as a value here, while the rules in LIANYUEDAOPAGE_TEXT_5 name 50 in plain
// text. A new price therefore reaches this label by itself, but the rules only by an edit.
const char* const Lang::LIANYUEDAOPAGE_TEXT_3 = TEXTS[1026].text;
// Two lines divided by a line feed, with the count of refreshes in the second. The field that
// shows it needs room for both.
const char* const Lang::LIANYUEDAOPAGE_TEXT_4 = TEXTS[1027].text;
// The rules of the page as one string with line feeds and tabs for the layout. The refresh
// interval of three hours and the price of 50 are written in, and there are no marks, so each
// change of these rules is a change of this text. TEXT_6 after it is the heading.
const char* const Lang::LIANYUEDAOPAGE_TEXT_5 = TEXTS[1028].text;
const char* const Lang::LIANYUEDAOPAGE_TEXT_6 = TEXTS[1029].text;
const char* const Lang::LIANYUEDAOPAGERENDER_TEXT_1 = TEXTS[1030].text;
const char* const Lang::LIANYUEDAOPAGERENDER_TEXT_2 = TEXTS[1031].text;
const char* const Lang::LIANYUEDAOPAGERENDER_TEXT_3 = TEXTS[1032].text;
const char* const Lang::LIANYUEDAOPAGERENDER_TEXT_4 = TEXTS[1033].text;
const char* const Lang::CANJUANSUCCESSPOPWINDOW2_TEXT_1 = TEXTS[1034].text;
const char* const Lang::SKILL_XIU_LIAN_CELLRENDER_NOTICE = TEXTS[1035].text;
// Four tips in rows 1036 to 1039, the suffix plus 1035. The prefix is written with underscores
// between its parts, unlike the other skill prefixes.
const char* const Lang::SKILL_XIU_LIAN_TIP_1 = TEXTS[1036].text;
const char* const Lang::SKILL_XIU_LIAN_TIP_2 = TEXTS[1037].text;
const char* const Lang::SKILL_XIU_LIAN_TIP_3 = TEXTS[1038].text;
const char* const Lang::SKILL_XIU_LIAN_TIP_4 = TEXTS[1039].text;
// The upper limit for a card payment, 500, is part of the sentence and has to agree with the
// amounts the page offers.
const char* const Lang::CHONGZHIKA_MAX = TEXTS[1040].text;
// For a payment whose result is not known. It is neither the success text nor the failure text,
// because either could be wrong: a player told of a failure might pay twice, which the sentence
// warns against.
const char* const Lang::VIPDATAMANAGER_NOTICE_BUYUNKNOWN = TEXTS[1041].text;
// The highest row number in use. A further text takes row 1043, added behind the last one with a
// constant to match, and no existing number has to change.
const char* const Lang::GAMEUI_NOTICE_DAMAGED = TEXTS[1042].text;

// The index is the digit itself, so QEUTIL_NUMBER[3] is "三". It covers 0 to 9 only; a number such
// as 12 has to be put together from digits by the caller, and an index of 10 is outside the array.
const std::array<const char*, 10> Lang::QEUTIL_NUMBER = { "零", "一", "二", "三", "四", "五", "六", "七", "八", "九" };
// The order is life, energy, attack, defence. An index into this array does not fit
// SUBTEAMCELLRENDER_TITLE_3, which begins with energy and has life second.
const std::array<const char*, 4> Lang::TEAMDATAMANAGER_ATTR = { "生命", "气力", "攻击力", "防御" };
// Seven ways to pay; the first is no card, the six after it are. Code that stores the chosen index
// depends on this order, so a new entry belongs at the end. The lower-case ka is part of the name
// and of its key in LISTS.
const std::array<const char*, 7> Lang::CHONGZHICENTERPAGE_ka = { "支付宝", "移动充值卡", "联通充值卡", "电信充值卡", "Q币卡", "盛大卡", "网易卡" };
// Four column heads, where FAMILYMEMBERPAGE_TABS has five. The third is also worded differently,
// so the shorter array is not simply the start of the longer one.
const std::array<const char*, 4> Lang::FAMILYINFOPOPWINDOW_ZHIWU = { "成员", "职务", "船长级别", "竞技排名" };
// Five column heads that must stay in the order of the columns they are put over.
// FAMILYRANKPAGE_TABS holds the same words in the same order as a separate array.
const std::array<const char*, 5> Lang::FAMILYJOINPAGE_ARRAY = { "排名", "联盟", "盟主", "等级", "人数" };
// Adds the contribution as a fifth column to the heads of member, post, level and rank.
const std::array<const char*, 5> Lang::FAMILYMEMBERPAGE_TABS = { "成员", "职务", "级别", "竞技排名", "贡献" };
const std::array<const char*, 5> Lang::FAMILYRANKPAGE_TABS = { "排名", "联盟", "盟主", "等级", "人数" };
// Three heads only. The count is part of the array type, so adding a column means changing the
// declaration as well as this line.
const std::array<const char*, 3> Lang::FAMILYSHENQINGPAGE_ACTION = { "申请队伍", "等级", "竞技排名" };
const std::array<const char*, 20> Lang::GUIDEMANAGER_SAIS = { "船长，欢迎来到云帆录的世界！", "点击这里招募你的第一位船员。", "很好！船员已经加入了船队。", "点击船队，查看你的船员。", "为船员穿上装备，战斗力会大大提升。", "点击装备栏，选择一件装备。", "装备完成！现在去冒险吧。", "点击冒险，开始你的第一次航行。", "选择第一个事件，击败海上的敌人。", "战斗会自动进行，耐心观看吧。", "胜利！你获得了经验和苏兰。", "船员升级了，属性提升了。", "现在去学习一门技能。", "点击技能，为船员装备技能。", "技能在战斗中会随机触发。", "去竞技场与其他船长切磋吧。", "竞技排名越高，奖励越丰厚。", "每天记得来签到领取奖励哦。", "有不懂的地方可以查看帮助。", "船长，祝你一帆风顺，再见！" };
// The five groups are in the order crew, weapon, armour, ornament, skill. A selected position is
// only meaningful with this order.
const std::array<const char*, 5> Lang::RANKPOPWINDOW_TITLE_2 = { "船员", "兵器", "防具", "饰品", "技能" };
// Index 0 stands for falling quality and 1 for rising, so a flag used as index has to be true for
// the rising order.
const std::array<const char*, 2> Lang::RANKPOPWINDOW_TITLE_3 = { "品质降", "品质升" };
// Four names given twice, so positions 0 to 3 and 4 to 7 match: 5 shows the same word as 1. A
// caller with two blocks of four values can use one running index without taking a remainder.
const std::array<const char*, 8> Lang::SUBTEAMCELLRENDER_TITLE_3 = { "气力", "血量", "防御", "攻击", "气力", "血量", "防御", "攻击" };

namespace {

// Pairs each array with its name for code that goes through all lists. These names are not in
// TEXTS, so find does not know them. An array added above is not listed by itself; it needs a row
// here, with the name spelled like the member.
const Lang::ListEntry LISTS[] = {
    { "QEUTIL_NUMBER", Lang::QEUTIL_NUMBER },
    { "TEAMDATAMANAGER_ATTR", Lang::TEAMDATAMANAGER_ATTR },
    { "CHONGZHICENTERPAGE_ka", Lang::CHONGZHICENTERPAGE_ka },
    { "FAMILYINFOPOPWINDOW_ZHIWU", Lang::FAMILYINFOPOPWINDOW_ZHIWU },
    { "FAMILYJOINPAGE_ARRAY", Lang::FAMILYJOINPAGE_ARRAY },
    { "FAMILYMEMBERPAGE_TABS", Lang::FAMILYMEMBERPAGE_TABS },
    { "FAMILYRANKPAGE_TABS", Lang::FAMILYRANKPAGE_TABS },
    { "FAMILYSHENQINGPAGE_ACTION", Lang::FAMILYSHENQINGPAGE_ACTION },
    { "GUIDEMANAGER_SAIS", Lang::GUIDEMANAGER_SAIS },
    { "RANKPOPWINDOW_TITLE_2", Lang::RANKPOPWINDOW_TITLE_2 },
    { "RANKPOPWINDOW_TITLE_3", Lang::RANKPOPWINDOW_TITLE_3 },
    { "SUBTEAMCELLRENDER_TITLE_3", Lang::SUBTEAMCELLRENDER_TITLE_3 },
};

}

namespace {

// One page of the help: a heading and its explanation, both pointers to literals that live as long
// as the program.
struct HelpEntry {
    // Becomes the "name" property of the object built for this entry.
    const char* name;
    // Becomes the "content" property. It is passed on as it is, without substitution, so it should
    // hold no {n} marks.
    const char* content;
};

// The order here is the order in the help list, since the entries are handed out from first to
// last. Game rules are written out as numbers, for example a crew level of at most three times the
// ship level, so 60 at ship level 20, and one point of stamina every half hour. Such sentences do
// not follow a change of the rules by themselves.
constexpr HelpEntry HELP[] = {
    { "战船等级", "战船等级影响船员与装备等级上限，船员与装备等级上限不大于战船等级的3倍。" },
    { "船队威望", "积攒够船队威望可提升战船等级，通过冒险和与其他战船对战获得。" },
    { "苏兰", "游戏中的基础货币。主要用于强化装备。" },
    { "元宝", "通过充值或某些活动获得，用于招募高阶船员与购买特殊道具，可以获得更好的游戏感受。" },
    { "体力", "冒险时消耗，每半小时恢复1点。" },
    { "精力", "与其他战船对战时消耗，每半小时恢复1点。" },
    { "VIP", "船长尊贵属性，分为13级，级别越高获得的特权越多，可通过充值提升等级，具体VIP特权可在商城-充值页面里查看。" },
    { "船员等级", "船员等级越高战斗力越强，品质越高升级后提升越多。" },
    { "船员经验", "积攒够船员经验可提升船员等级，通过冒险和与其他战船对战获得。" },
    { "船员品质", "分为S、A、B、C四个品质，S级最强，品质越高升级后基础属性加成越高。" },
    { "船员灵魂", "船员只能拥有一名，攒够灵魂可招募船员，越高品质招募需要灵魂数量越多。" },
    { "血", "船员生命值，基础属性之一，降为零则死亡。" },
    { "攻", "船员攻击力，基础属性之一，越高对敌人造成的伤害越高。" },
    { "防", "船员防御力，基础属性之一，越高受到的伤害越低。" },
    { "气", "船员气力值，基础属性之一，越高释放技能时伤害越高。" },
    { "義", "船员与其他船员、装备和技能的情义，与有情义的船员同时出战或装备相应的装备与技能可以提升基础属性。" },
    { "装备", "分为武器、防具和饰品，分别等价船员员的攻、防和血，每个船员可装备一件，装备也有S、A、B、C四个品质。" },
    { "技能", "同样分为S、A、B、C四个品质，战斗中触发可增加伤害，SA技能有超华丽特效，部分技能会增加基础属性，每个船员会有一个天赋技能，可再学习两门技能。" },
    { "回合单挑", "战斗中前两轮为回合单挑模式，每个船员单挑一名敌人，无对手时轮空，全部单挑分出胜负但某一方未被全灭或5回合内不分胜负会自动进入下一轮，第二轮结束后还没有分出胜负进入气力值比拼模式。" },
    { "气力比拼", "战斗进行到第三轮进入气力值比拼模式，双方剩余船员的气力值与血量相加互相抵消，先比拼气力值，气力值耗尽后比拼血量，某一方血量归零则失败。" },
    { "市集", "在此处可以招募船员和购买特殊道具。" },
    { "冒险", "带领船员进行冒险行为，冒险中有大大小小的事件，每一个事件下都需要对付很多波敌人，从他们身上能得到经验、苏兰甚至宝贵的道具，每个事件的难度不同科挑战次数也不同，次数消耗完可通过元宝来补充。" },
    { "竞技", "带领船员与其他战船比试，竞技中排名越高获得的奖励越好。" },
    { "活动-掠夺技能", "拥有某个技能的碎片后即可触发活动-掠夺技能，点击碎片空白区域进入碎片详细信息，再次点击【掠夺技能】按钮进入拥有该碎片的玩家列表，点击【抢】按钮开始战斗，战斗需要消耗1点精力，战斗胜利有一定概率获得碎片。" },
};

// Replaces each occurrence of from in place. from must not be empty, because an empty text is
// found at every position and the loop would go on inserting; the caller here passes at least
// "{0}". With no occurrence the text stays as it is.
void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continues behind the inserted text, so a value that contains the mark itself is not
        // replaced again and the loop ends. For "{0}/{0}" and "10" the first pass gives "10/{0}"
        // with pos 2, the second "10/10" with pos 5.
        pos += to.size();
    }
}

}

// A view of the whole table without copying it. The rows are constant and live as long as the
// program, so the view may be kept.
std::span<const Lang::Entry> Lang::texts() { return TEXTS; }

// The counterpart of texts for the arrays; a caller that wants every text has to read both.
std::span<const Lang::ListEntry> Lang::lists() { return LISTS; }

// Looks a text up by name at run time and returns the same pointer as the constant of that name.
// It goes through the rows from the start, up to the full table for an unknown key, so the
// constants are the cheaper way where the name is known in advance. The result belongs to the
// table and must not be freed.
const char* Lang::find(std::string_view key)
{
    for (const Entry& e : TEXTS) {
        // Compares whole contents and case, not addresses, so a key built at run time is found as
        // well. If a key stood in two rows, the earlier one would win.
        if (key == e.key)
            return e.text;
    }
    // An unknown key is told by null and not by an empty text, so a caller has to test before
    // making a string of it. substitute accepts the null and gives an empty string.
    return nullptr;
}

// Takes the constants and the result of find directly. Null counts as an empty text, because
// making a std::string from a null pointer is undefined.
std::string Lang::substitute(const char* text, const runtime::ValueArray& values)
{
    if (!text)
        return "";
    // The explicit std::string selects the other overload; passing text as it is would call this
    // one again without end.
    return substitute(std::string(text), values);
}

// Fills {0}, {1} and so on with the values at those positions and returns a new string, leaving
// the pattern untouched. A mark may occur several times or in any order. Values without a mark are
// ignored, and marks without a value stay visible in the result.
std::string Lang::substitute(const std::string& text, const runtime::ValueArray& values)
{
    const runtime::ValueArray* args = &values;
    // A caller may pass its values one by one or as a single array. One array is opened up, so a
    // list holding [1, 15] works like 1 and 15 themselves. With two or more values an array among
    // them is not opened. Only a pointer is moved, so no values are copied.
    if (values.size() == 1 && values[0].isArray())
        args = &values[0].asArray();
    std::string result = text;
    // The closing brace is part of what is searched, so the pass for {1} does not touch {10}. For
    // "{0}分钟{1}秒" with 1 and 15 the text is "1分钟{1}秒" after the first pass and "1分钟15秒" after the
    // second. With no values the loop does not run and the text comes back unchanged.
    for (size_t i = 0; i < args->size(); ++i)
        replaceAll(result, "{" + std::to_string(i) + "}", (*args)[i].toString());
    return result;
}

// Turns the help table into runtime values, an array of objects in table order. Each call builds a
// new array, so a caller may change its result without affecting the next one, and one that needs
// it often should keep it.
runtime::Value Lang::HelpItemRender_getHelpData()
{
    runtime::Value list = runtime::Value::newArray();
    for (const HelpEntry& e : HELP) {
        // A new object for each entry; a single one set up before the loop would be filled again
        // and again while the list is built.
        runtime::Value item = runtime::Value::newObject();
        // The property names are what the reader of the list looks for, so they are part of the
        // agreement with it and not free to change here alone.
        item.set("name", runtime::Value(e.name));
        item.set("content", runtime::Value(e.content));
        list.push(item);
    }
    return list;
}

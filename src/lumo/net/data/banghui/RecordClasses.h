#pragma once

// The guild package's record classes, declared for what names them without reading them (the
// guild listener, the client data keys).
namespace lumo::net::data::banghui {
class BangApplyRes;
class BangCaiquanResult;
class BangCaiquanStatus;
class BangContribRes;
class BangContribStatus;
class BangEvents;
class BangPrizes;
class BangRes;
class BangWarJoinStatus;
class BangWarLingStatus;
class BangWarMemberList;
class BangWarPrize;
class BangWarPrizeStatus;
class BangWarRankList;
class BanghuiDetail;
class BanghuiList;
class BanghuiMemberList;
class BanghuiOpenInfo;
class ChangeRankRes;
}

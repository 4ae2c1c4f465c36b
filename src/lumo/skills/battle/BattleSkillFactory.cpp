/*
 * Maps numeric skill ids to skill classes and builds the skill object for an id. Each class has
 * one constant descriptor holding its qualified name and a maker function, and SkillList ties ids
 * to descriptors and to a type number from 1 to 4. createSkill looks up the type first and lets it
 * choose between a full-screen group, a smart group and the class's own maker, then hands over the
 * battle's resource set. The lookups scan the same table from the top, so row order decides which
 * id a class listed twice maps back to.
 */
#include "lumo/skills/battle/BattleSkillFactory.h"

#include "lumo/skills/base/SkillBase.h"
#include "lumo/skills/fullScreenSkills/SkillFullScreenGroup.h"
#include "lumo/skills/smartSkills/SkillSmartGroup.h"
#include "lumo/skills/buffSkills/SkillCMQLW.h"
#include "lumo/skills/buffSkills/SkillDDYZ.h"
#include "lumo/skills/buffSkills/SkillFHRL.h"
#include "lumo/skills/buffSkills/SkillGMJWQ.h"
#include "lumo/skills/buffSkills/SkillHLPF.h"
#include "lumo/skills/buffSkills/SkillHXYJ.h"
#include "lumo/skills/buffSkills/SkillJDPZ.h"
#include "lumo/skills/buffSkills/SkillKFHEM.h"
#include "lumo/skills/buffSkills/SkillKZSB.h"
#include "lumo/skills/buffSkills/SkillLMC.h"
#include "lumo/skills/buffSkills/SkillMYQH.h"
#include "lumo/skills/buffSkills/SkillNPZH.h"
#include "lumo/skills/buffSkills/SkillRYSX.h"
#include "lumo/skills/buffSkills/SkillSDSL.h"
#include "lumo/skills/buffSkills/SkillSMGH.h"
#include "lumo/skills/buffSkills/SkillTTGF.h"
#include "lumo/skills/buffSkills/SkillWLKH.h"
#include "lumo/skills/buffSkills/SkillWY.h"
#include "lumo/skills/buffSkills/SkillXYZW.h"
#include "lumo/skills/buffSkills/SkillYYSD.h"
#include "lumo/skills/buffSkills/SkillZD.h"
#include "lumo/skills/buffSkills/SkillZSZL.h"
#include "lumo/skills/fullScreenSkills/dan/SkillDTGGX.h"
#include "lumo/skills/fullScreenSkills/dan/SkillDZQ.h"
#include "lumo/skills/fullScreenSkills/dan/SkillFXNZS.h"
#include "lumo/skills/fullScreenSkills/dan/SkillGPSSD.h"
#include "lumo/skills/fullScreenSkills/dan/SkillGZ.h"
#include "lumo/skills/fullScreenSkills/dan/SkillHQ.h"
#include "lumo/skills/fullScreenSkills/dan/SkillLJKJ.h"
#include "lumo/skills/fullScreenSkills/dan/SkillLJSLJ.h"
#include "lumo/skills/fullScreenSkills/dan/SkillLYBF.h"
#include "lumo/skills/fullScreenSkills/dan/SkillLYDGQ.h"
#include "lumo/skills/fullScreenSkills/dan/SkillLZPHJ.h"
#include "lumo/skills/fullScreenSkills/dan/SkillNL.h"
#include "lumo/skills/fullScreenSkills/dan/SkillSD.h"
#include "lumo/skills/fullScreenSkills/dan/SkillSS.h"
#include "lumo/skills/fullScreenSkills/dan/SkillSSD.h"
#include "lumo/skills/fullScreenSkills/dan/SkillTHSQ.h"
#include "lumo/skills/fullScreenSkills/dan/SkillWFLYZT.h"
#include "lumo/skills/fullScreenSkills/dan/SkillXCFD.h"
#include "lumo/skills/fullScreenSkills/dan/SkillXMZX.h"
#include "lumo/skills/fullScreenSkills/dan/SkillYJQY.h"
#include "lumo/skills/fullScreenSkills/dan/SkillZQHL.h"
#include "lumo/skills/fullScreenSkills/dan/SkillZZB.h"
#include "lumo/skills/fullScreenSkills/qun/SkillAXL.h"
#include "lumo/skills/fullScreenSkills/qun/SkillBCQQY.h"
#include "lumo/skills/fullScreenSkills/qun/SkillBHSD.h"
#include "lumo/skills/fullScreenSkills/qun/SkillBSJW.h"
#include "lumo/skills/fullScreenSkills/qun/SkillDYHTC.h"
#include "lumo/skills/fullScreenSkills/qun/SkillDYWQ.h"
#include "lumo/skills/fullScreenSkills/qun/SkillEMFJ.h"
#include "lumo/skills/fullScreenSkills/qun/SkillFGSZ.h"
#include "lumo/skills/fullScreenSkills/qun/SkillGQJDL.h"
#include "lumo/skills/fullScreenSkills/qun/SkillHADD.h"
#include "lumo/skills/fullScreenSkills/qun/SkillHDZ.h"
#include "lumo/skills/fullScreenSkills/qun/SkillHQ2.h"
#include "lumo/skills/fullScreenSkills/qun/SkillHYLW.h"
#include "lumo/skills/fullScreenSkills/qun/SkillLST.h"
#include "lumo/skills/fullScreenSkills/qun/SkillLSYB.h"
#include "lumo/skills/fullScreenSkills/qun/SkillMJTEH.h"
#include "lumo/skills/fullScreenSkills/qun/SkillMJYZ.h"
#include "lumo/skills/fullScreenSkills/qun/SkillNNLX.h"
#include "lumo/skills/fullScreenSkills/qun/SkillQFSLY.h"
#include "lumo/skills/fullScreenSkills/qun/SkillQSLH.h"
#include "lumo/skills/fullScreenSkills/qun/SkillSWXX.h"
#include "lumo/skills/fullScreenSkills/qun/SkillSZS.h"
#include "lumo/skills/fullScreenSkills/qun/SkillTZC.h"
#include "lumo/skills/fullScreenSkills/qun/SkillWFLJ.h"
#include "lumo/skills/fullScreenSkills/qun/SkillWL.h"
#include "lumo/skills/fullScreenSkills/qun/SkillWLHK.h"
#include "lumo/skills/fullScreenSkills/qun/SkillWOJT.h"
#include "lumo/skills/fullScreenSkills/qun/SkillWTS.h"
#include "lumo/skills/fullScreenSkills/qun/SkillWZBQ.h"
#include "lumo/skills/fullScreenSkills/qun/SkillXFS.h"
#include "lumo/skills/fullScreenSkills/qun/SkillXJDFC.h"
#include "lumo/skills/fullScreenSkills/qun/SkillYSDJ.h"
#include "lumo/skills/fullScreenSkills/qun/SkillZZB2.h"
#include "lumo/skills/smartSkills/SkillBFSTP.h"
#include "lumo/skills/smartSkills/SkillCommonAttack.h"
#include "lumo/skills/smartSkills/SkillDRJ.h"
#include "lumo/skills/smartSkills/SkillFLHY.h"
#include "lumo/skills/smartSkills/SkillFLP.h"
#include "lumo/skills/smartSkills/SkillFTJZT.h"
#include "lumo/skills/smartSkills/SkillHLTT.h"
#include "lumo/skills/smartSkills/SkillHQ.h"
#include "lumo/skills/smartSkills/SkillHYX.h"
#include "lumo/skills/smartSkills/SkillJCJS.h"
#include "lumo/skills/smartSkills/SkillJCSZ.h"
#include "lumo/skills/smartSkills/SkillJFZJ.h"
#include "lumo/skills/smartSkills/SkillJZSJ.h"
#include "lumo/skills/smartSkills/SkillLBPJ.h"
#include "lumo/skills/smartSkills/SkillLDYWQ.h"
#include "lumo/skills/smartSkills/SkillPLZJ.h"
#include "lumo/skills/smartSkills/SkillQD.h"
#include "lumo/skills/smartSkills/SkillQLQJ.h"
#include "lumo/skills/smartSkills/SkillZF.h"
#include "lumo/skills/smartSkills/SkillZWZ.h"
#include "runtime/Random.h"

namespace lumo::skills::battle {

namespace {

// One instantiation per class gives all makers the same signature, so descriptors of different
// classes can sit in one table. T must be constructible without arguments, and a Ref to it must
// convert to a Ref to SkillBase. Each call builds a new object, so two skills made from one
// descriptor are separate instances.
template <class T>
runtime::Ref<base::SkillBase> makeSkill() { return runtime::make<T>(); }

// Descriptors are identified by address: getSkillIdByclass compares pointers, not names, so a copy
// of a descriptor would not be found in the table. This one belongs to id 0, the only type 1 row
// that createSkill builds through the class's own maker instead of a SkillSmartGroup.
const SkillClass k_smartSkills_SkillCommonAttack { "lumo.skills.smartSkills::SkillCommonAttack", &makeSkill<lumo::skills::smartSkills::SkillCommonAttack> };
// The descriptors from here to SkillDTGGX serve the type 2 rows. createSkill does not run their
// makers: it builds a SkillFullScreenGroup from the id, and the concrete class stays available
// through getSkillClass.
const SkillClass k_fullScreenSkills_dan_SkillFXNZS { "lumo.skills.fullScreenSkills.dan::SkillFXNZS", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillFXNZS> };
const SkillClass k_fullScreenSkills_dan_SkillSSD { "lumo.skills.fullScreenSkills.dan::SkillSSD", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillSSD> };
const SkillClass k_fullScreenSkills_dan_SkillXMZX { "lumo.skills.fullScreenSkills.dan::SkillXMZX", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillXMZX> };
const SkillClass k_fullScreenSkills_dan_SkillWFLYZT { "lumo.skills.fullScreenSkills.dan::SkillWFLYZT", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillWFLYZT> };
const SkillClass k_fullScreenSkills_dan_SkillSS { "lumo.skills.fullScreenSkills.dan::SkillSS", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillSS> };
const SkillClass k_fullScreenSkills_dan_SkillXCFD { "lumo.skills.fullScreenSkills.dan::SkillXCFD", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillXCFD> };
const SkillClass k_fullScreenSkills_dan_SkillDZQ { "lumo.skills.fullScreenSkills.dan::SkillDZQ", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillDZQ> };
const SkillClass k_fullScreenSkills_dan_SkillGZ { "lumo.skills.fullScreenSkills.dan::SkillGZ", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillGZ> };
const SkillClass k_fullScreenSkills_dan_SkillLYDGQ { "lumo.skills.fullScreenSkills.dan::SkillLYDGQ", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillLYDGQ> };
// Two classes are called SkillHQ: this one, under id 21010010, and the one in smartSkills, under
// id 21010021. The namespace in the constant's name and in the string keeps them apart, so neither
// can be shortened to the bare class name.
const SkillClass k_fullScreenSkills_dan_SkillHQ { "lumo.skills.fullScreenSkills.dan::SkillHQ", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillHQ> };
const SkillClass k_fullScreenSkills_dan_SkillNL { "lumo.skills.fullScreenSkills.dan::SkillNL", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillNL> };
const SkillClass k_fullScreenSkills_dan_SkillZQHL { "lumo.skills.fullScreenSkills.dan::SkillZQHL", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillZQHL> };
const SkillClass k_fullScreenSkills_dan_SkillLJKJ { "lumo.skills.fullScreenSkills.dan::SkillLJKJ", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillLJKJ> };
const SkillClass k_fullScreenSkills_dan_SkillLJSLJ { "lumo.skills.fullScreenSkills.dan::SkillLJSLJ", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillLJSLJ> };
// Listed under 21010016, between the smart ids 21010015 and 21010017, yet typed 2.
// getRandSmartSkillId has to step over this id because of it.
const SkillClass k_fullScreenSkills_dan_SkillZZB { "lumo.skills.fullScreenSkills.dan::SkillZZB", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillZZB> };
const SkillClass k_fullScreenSkills_dan_SkillLYBF { "lumo.skills.fullScreenSkills.dan::SkillLYBF", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillLYBF> };
const SkillClass k_fullScreenSkills_dan_SkillYJQY { "lumo.skills.fullScreenSkills.dan::SkillYJQY", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillYJQY> };
const SkillClass k_fullScreenSkills_dan_SkillSD { "lumo.skills.fullScreenSkills.dan::SkillSD", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillSD> };
// The type 2 ids jump from 21010037 to 21010096 here. The numbers between have no row, so
// createSkill returns null for them.
const SkillClass k_fullScreenSkills_dan_SkillLZPHJ { "lumo.skills.fullScreenSkills.dan::SkillLZPHJ", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillLZPHJ> };
const SkillClass k_fullScreenSkills_dan_SkillTHSQ { "lumo.skills.fullScreenSkills.dan::SkillTHSQ", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillTHSQ> };
const SkillClass k_fullScreenSkills_dan_SkillDTGGX { "lumo.skills.fullScreenSkills.dan::SkillDTGGX", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillDTGGX> };
// The smart descriptors run to SkillJCJS and cover ids 21010015 and 21010017 to 21010034, all
// typed 1. For these ids createSkill makes a SkillSmartGroup that is given the id; the maker
// stored here is not used on that path.
const SkillClass k_smartSkills_SkillFTJZT { "lumo.skills.smartSkills::SkillFTJZT", &makeSkill<lumo::skills::smartSkills::SkillFTJZT> };
const SkillClass k_smartSkills_SkillLDYWQ { "lumo.skills.smartSkills::SkillLDYWQ", &makeSkill<lumo::skills::smartSkills::SkillLDYWQ> };
const SkillClass k_smartSkills_SkillBFSTP { "lumo.skills.smartSkills::SkillBFSTP", &makeSkill<lumo::skills::smartSkills::SkillBFSTP> };
const SkillClass k_smartSkills_SkillLBPJ { "lumo.skills.smartSkills::SkillLBPJ", &makeSkill<lumo::skills::smartSkills::SkillLBPJ> };
const SkillClass k_smartSkills_SkillJFZJ { "lumo.skills.smartSkills::SkillJFZJ", &makeSkill<lumo::skills::smartSkills::SkillJFZJ> };
const SkillClass k_smartSkills_SkillHQ { "lumo.skills.smartSkills::SkillHQ", &makeSkill<lumo::skills::smartSkills::SkillHQ> };
const SkillClass k_smartSkills_SkillJCSZ { "lumo.skills.smartSkills::SkillJCSZ", &makeSkill<lumo::skills::smartSkills::SkillJCSZ> };
const SkillClass k_smartSkills_SkillFLP { "lumo.skills.smartSkills::SkillFLP", &makeSkill<lumo::skills::smartSkills::SkillFLP> };
const SkillClass k_smartSkills_SkillZWZ { "lumo.skills.smartSkills::SkillZWZ", &makeSkill<lumo::skills::smartSkills::SkillZWZ> };
const SkillClass k_smartSkills_SkillZF { "lumo.skills.smartSkills::SkillZF", &makeSkill<lumo::skills::smartSkills::SkillZF> };
const SkillClass k_smartSkills_SkillQD { "lumo.skills.smartSkills::SkillQD", &makeSkill<lumo::skills::smartSkills::SkillQD> };
const SkillClass k_smartSkills_SkillDRJ { "lumo.skills.smartSkills::SkillDRJ", &makeSkill<lumo::skills::smartSkills::SkillDRJ> };
const SkillClass k_smartSkills_SkillHYX { "lumo.skills.smartSkills::SkillHYX", &makeSkill<lumo::skills::smartSkills::SkillHYX> };
const SkillClass k_smartSkills_SkillFLHY { "lumo.skills.smartSkills::SkillFLHY", &makeSkill<lumo::skills::smartSkills::SkillFLHY> };
const SkillClass k_smartSkills_SkillQLQJ { "lumo.skills.smartSkills::SkillQLQJ", &makeSkill<lumo::skills::smartSkills::SkillQLQJ> };
const SkillClass k_smartSkills_SkillJZSJ { "lumo.skills.smartSkills::SkillJZSJ", &makeSkill<lumo::skills::smartSkills::SkillJZSJ> };
const SkillClass k_smartSkills_SkillHLTT { "lumo.skills.smartSkills::SkillHLTT", &makeSkill<lumo::skills::smartSkills::SkillHLTT> };
const SkillClass k_smartSkills_SkillPLZJ { "lumo.skills.smartSkills::SkillPLZJ", &makeSkill<lumo::skills::smartSkills::SkillPLZJ> };
const SkillClass k_smartSkills_SkillJCJS { "lumo.skills.smartSkills::SkillJCJS", &makeSkill<lumo::skills::smartSkills::SkillJCJS> };
// The buff descriptors, typed 4, are the ones besides SkillCommonAttack whose makers createSkill
// calls itself. A maker takes no id, so the factory does not tell the new object which id it was
// requested under. Each buff class has a single row, so here the class alone settles the id.
const SkillClass k_buffSkills_SkillRYSX { "lumo.skills.buffSkills::SkillRYSX", &makeSkill<lumo::skills::buffSkills::SkillRYSX> };
const SkillClass k_buffSkills_SkillKFHEM { "lumo.skills.buffSkills::SkillKFHEM", &makeSkill<lumo::skills::buffSkills::SkillKFHEM> };
const SkillClass k_buffSkills_SkillCMQLW { "lumo.skills.buffSkills::SkillCMQLW", &makeSkill<lumo::skills::buffSkills::SkillCMQLW> };
const SkillClass k_buffSkills_SkillSMGH { "lumo.skills.buffSkills::SkillSMGH", &makeSkill<lumo::skills::buffSkills::SkillSMGH> };
const SkillClass k_buffSkills_SkillLMC { "lumo.skills.buffSkills::SkillLMC", &makeSkill<lumo::skills::buffSkills::SkillLMC> };
const SkillClass k_buffSkills_SkillHXYJ { "lumo.skills.buffSkills::SkillHXYJ", &makeSkill<lumo::skills::buffSkills::SkillHXYJ> };
const SkillClass k_buffSkills_SkillZD { "lumo.skills.buffSkills::SkillZD", &makeSkill<lumo::skills::buffSkills::SkillZD> };
const SkillClass k_buffSkills_SkillKZSB { "lumo.skills.buffSkills::SkillKZSB", &makeSkill<lumo::skills::buffSkills::SkillKZSB> };
const SkillClass k_buffSkills_SkillFHRL { "lumo.skills.buffSkills::SkillFHRL", &makeSkill<lumo::skills::buffSkills::SkillFHRL> };
const SkillClass k_buffSkills_SkillSDSL { "lumo.skills.buffSkills::SkillSDSL", &makeSkill<lumo::skills::buffSkills::SkillSDSL> };
const SkillClass k_buffSkills_SkillXYZW { "lumo.skills.buffSkills::SkillXYZW", &makeSkill<lumo::skills::buffSkills::SkillXYZW> };
const SkillClass k_buffSkills_SkillWLKH { "lumo.skills.buffSkills::SkillWLKH", &makeSkill<lumo::skills::buffSkills::SkillWLKH> };
const SkillClass k_buffSkills_SkillZSZL { "lumo.skills.buffSkills::SkillZSZL", &makeSkill<lumo::skills::buffSkills::SkillZSZL> };
const SkillClass k_buffSkills_SkillNPZH { "lumo.skills.buffSkills::SkillNPZH", &makeSkill<lumo::skills::buffSkills::SkillNPZH> };
const SkillClass k_buffSkills_SkillYYSD { "lumo.skills.buffSkills::SkillYYSD", &makeSkill<lumo::skills::buffSkills::SkillYYSD> };
const SkillClass k_buffSkills_SkillWY { "lumo.skills.buffSkills::SkillWY", &makeSkill<lumo::skills::buffSkills::SkillWY> };
// Starts a second run of buff ids, at 21040001 instead of following 21030016. The type stays 4, so
// createSkill treats both runs alike.
const SkillClass k_buffSkills_SkillDDYZ { "lumo.skills.buffSkills::SkillDDYZ", &makeSkill<lumo::skills::buffSkills::SkillDDYZ> };
const SkillClass k_buffSkills_SkillGMJWQ { "lumo.skills.buffSkills::SkillGMJWQ", &makeSkill<lumo::skills::buffSkills::SkillGMJWQ> };
const SkillClass k_buffSkills_SkillTTGF { "lumo.skills.buffSkills::SkillTTGF", &makeSkill<lumo::skills::buffSkills::SkillTTGF> };
const SkillClass k_buffSkills_SkillJDPZ { "lumo.skills.buffSkills::SkillJDPZ", &makeSkill<lumo::skills::buffSkills::SkillJDPZ> };
const SkillClass k_buffSkills_SkillMYQH { "lumo.skills.buffSkills::SkillMYQH", &makeSkill<lumo::skills::buffSkills::SkillMYQH> };
const SkillClass k_buffSkills_SkillHLPF { "lumo.skills.buffSkills::SkillHLPF", &makeSkill<lumo::skills::buffSkills::SkillHLPF> };
// In the dan namespace but typed 3 in the table, unlike the other dan classes, which are all typed
// 2. The type belongs to the row and not to the namespace or the id prefix, so ask getSkillType
// for it instead of judging by the class name.
const SkillClass k_fullScreenSkills_dan_SkillGPSSD { "lumo.skills.fullScreenSkills.dan::SkillGPSSD", &makeSkill<lumo::skills::fullScreenSkills::dan::SkillGPSSD> };
// Shared by ids 21020001 and 21020081. With one descriptor for both rows, getSkillClass gives the
// same pointer for either id, while getSkillIdByclass gives 21020001, the earlier row.
const SkillClass k_fullScreenSkills_qun_SkillFGSZ { "lumo.skills.fullScreenSkills.qun::SkillFGSZ", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillFGSZ> };
const SkillClass k_fullScreenSkills_qun_SkillQSLH { "lumo.skills.fullScreenSkills.qun::SkillQSLH", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillQSLH> };
const SkillClass k_fullScreenSkills_qun_SkillBHSD { "lumo.skills.fullScreenSkills.qun::SkillBHSD", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillBHSD> };
const SkillClass k_fullScreenSkills_qun_SkillXJDFC { "lumo.skills.fullScreenSkills.qun::SkillXJDFC", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillXJDFC> };
const SkillClass k_fullScreenSkills_qun_SkillWL { "lumo.skills.fullScreenSkills.qun::SkillWL", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillWL> };
const SkillClass k_fullScreenSkills_qun_SkillQFSLY { "lumo.skills.fullScreenSkills.qun::SkillQFSLY", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillQFSLY> };
const SkillClass k_fullScreenSkills_qun_SkillDYHTC { "lumo.skills.fullScreenSkills.qun::SkillDYHTC", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillDYHTC> };
const SkillClass k_fullScreenSkills_qun_SkillBCQQY { "lumo.skills.fullScreenSkills.qun::SkillBCQQY", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillBCQQY> };
const SkillClass k_fullScreenSkills_qun_SkillHADD { "lumo.skills.fullScreenSkills.qun::SkillHADD", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillHADD> };
// The other class with two ids, 21020010 and 21020090. Going from 21020090 through getSkillClass
// and back through getSkillIdByclass therefore ends at 21020010, so keep the id itself wherever
// the exact one matters.
const SkillClass k_fullScreenSkills_qun_SkillWLHK { "lumo.skills.fullScreenSkills.qun::SkillWLHK", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillWLHK> };
const SkillClass k_fullScreenSkills_qun_SkillEMFJ { "lumo.skills.fullScreenSkills.qun::SkillEMFJ", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillEMFJ> };
const SkillClass k_fullScreenSkills_qun_SkillAXL { "lumo.skills.fullScreenSkills.qun::SkillAXL", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillAXL> };
// A class of its own and not another entry for either SkillHQ: it has id 21020013 and type 3.
// SkillZZB2 stands apart from SkillZZB in the same way.
const SkillClass k_fullScreenSkills_qun_SkillHQ2 { "lumo.skills.fullScreenSkills.qun::SkillHQ2", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillHQ2> };
const SkillClass k_fullScreenSkills_qun_SkillHDZ { "lumo.skills.fullScreenSkills.qun::SkillHDZ", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillHDZ> };
const SkillClass k_fullScreenSkills_qun_SkillWZBQ { "lumo.skills.fullScreenSkills.qun::SkillWZBQ", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillWZBQ> };
const SkillClass k_fullScreenSkills_qun_SkillYSDJ { "lumo.skills.fullScreenSkills.qun::SkillYSDJ", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillYSDJ> };
// From here on the classes take ids in the run 21020081 to 21020099. That run has 19 ids but only
// 17 descriptors here, because 21020081 and 21020090 reuse the descriptors of SkillFGSZ and
// SkillWLHK.
const SkillClass k_fullScreenSkills_qun_SkillHYLW { "lumo.skills.fullScreenSkills.qun::SkillHYLW", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillHYLW> };
const SkillClass k_fullScreenSkills_qun_SkillWFLJ { "lumo.skills.fullScreenSkills.qun::SkillWFLJ", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillWFLJ> };
const SkillClass k_fullScreenSkills_qun_SkillDYWQ { "lumo.skills.fullScreenSkills.qun::SkillDYWQ", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillDYWQ> };
const SkillClass k_fullScreenSkills_qun_SkillSZS { "lumo.skills.fullScreenSkills.qun::SkillSZS", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillSZS> };
const SkillClass k_fullScreenSkills_qun_SkillWOJT { "lumo.skills.fullScreenSkills.qun::SkillWOJT", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillWOJT> };
const SkillClass k_fullScreenSkills_qun_SkillWTS { "lumo.skills.fullScreenSkills.qun::SkillWTS", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillWTS> };
const SkillClass k_fullScreenSkills_qun_SkillNNLX { "lumo.skills.fullScreenSkills.qun::SkillNNLX", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillNNLX> };
const SkillClass k_fullScreenSkills_qun_SkillSWXX { "lumo.skills.fullScreenSkills.qun::SkillSWXX", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillSWXX> };
const SkillClass k_fullScreenSkills_qun_SkillMJTEH { "lumo.skills.fullScreenSkills.qun::SkillMJTEH", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillMJTEH> };
const SkillClass k_fullScreenSkills_qun_SkillBSJW { "lumo.skills.fullScreenSkills.qun::SkillBSJW", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillBSJW> };
const SkillClass k_fullScreenSkills_qun_SkillMJYZ { "lumo.skills.fullScreenSkills.qun::SkillMJYZ", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillMJYZ> };
const SkillClass k_fullScreenSkills_qun_SkillLST { "lumo.skills.fullScreenSkills.qun::SkillLST", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillLST> };
const SkillClass k_fullScreenSkills_qun_SkillLSYB { "lumo.skills.fullScreenSkills.qun::SkillLSYB", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillLSYB> };
const SkillClass k_fullScreenSkills_qun_SkillGQJDL { "lumo.skills.fullScreenSkills.qun::SkillGQJDL", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillGQJDL> };
const SkillClass k_fullScreenSkills_qun_SkillTZC { "lumo.skills.fullScreenSkills.qun::SkillTZC", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillTZC> };
const SkillClass k_fullScreenSkills_qun_SkillXFS { "lumo.skills.fullScreenSkills.qun::SkillXFS", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillXFS> };
const SkillClass k_fullScreenSkills_qun_SkillZZB2 { "lumo.skills.fullScreenSkills.qun::SkillZZB2", &makeSkill<lumo::skills::fullScreenSkills::qun::SkillZZB2> };

}

// The one source for the lookups below. A new skill needs a descriptor above and a row here;
// without the row its id has type 0 and createSkill returns null. Ids must be unique, because a
// lookup by id stops at the first match and a second row with the same id would never be reached.
// A class may appear in several rows. The rows are not sorted by id (21010015 comes after
// 21010098), so a binary search would miss entries.
const std::vector<BattleSkillFactory::Row>& BattleSkillFactory::SkillList()
{
    // Built on the first call and kept from then on, so later calls reuse the same table. Each row
    // reads id, descriptor, type. Type 1 is a smart skill or the common attack, 2 and 3 are
    // full-screen skills and 4 is a buff. No row may use type 0, since getSkillType returns it for
    // an unknown id and createSkill would refuse the skill.
    static const std::vector<Row> kList {
        { 0, &k_smartSkills_SkillCommonAttack, 1 },
        { 21010001, &k_fullScreenSkills_dan_SkillFXNZS, 2 },
        { 21010002, &k_fullScreenSkills_dan_SkillSSD, 2 },
        { 21010003, &k_fullScreenSkills_dan_SkillXMZX, 2 },
        { 21010004, &k_fullScreenSkills_dan_SkillWFLYZT, 2 },
        { 21010005, &k_fullScreenSkills_dan_SkillSS, 2 },
        { 21010006, &k_fullScreenSkills_dan_SkillXCFD, 2 },
        { 21010007, &k_fullScreenSkills_dan_SkillDZQ, 2 },
        { 21010008, &k_fullScreenSkills_dan_SkillGZ, 2 },
        { 21010009, &k_fullScreenSkills_dan_SkillLYDGQ, 2 },
        { 21010010, &k_fullScreenSkills_dan_SkillHQ, 2 },
        { 21010011, &k_fullScreenSkills_dan_SkillNL, 2 },
        { 21010012, &k_fullScreenSkills_dan_SkillZQHL, 2 },
        { 21010013, &k_fullScreenSkills_dan_SkillLJKJ, 2 },
        { 21010014, &k_fullScreenSkills_dan_SkillLJSLJ, 2 },
        { 21010016, &k_fullScreenSkills_dan_SkillZZB, 2 },
        { 21010035, &k_fullScreenSkills_dan_SkillLYBF, 2 },
        { 21010036, &k_fullScreenSkills_dan_SkillYJQY, 2 },
        { 21010037, &k_fullScreenSkills_dan_SkillSD, 2 },
        { 21010096, &k_fullScreenSkills_dan_SkillLZPHJ, 2 },
        { 21010097, &k_fullScreenSkills_dan_SkillTHSQ, 2 },
        { 21010098, &k_fullScreenSkills_dan_SkillDTGGX, 2 },
        { 21010015, &k_smartSkills_SkillFTJZT, 1 },
        { 21010017, &k_smartSkills_SkillLDYWQ, 1 },
        { 21010018, &k_smartSkills_SkillBFSTP, 1 },
        { 21010019, &k_smartSkills_SkillLBPJ, 1 },
        { 21010020, &k_smartSkills_SkillJFZJ, 1 },
        { 21010021, &k_smartSkills_SkillHQ, 1 },
        { 21010022, &k_smartSkills_SkillJCSZ, 1 },
        { 21010023, &k_smartSkills_SkillFLP, 1 },
        { 21010024, &k_smartSkills_SkillZWZ, 1 },
        { 21010025, &k_smartSkills_SkillZF, 1 },
        { 21010026, &k_smartSkills_SkillQD, 1 },
        { 21010027, &k_smartSkills_SkillDRJ, 1 },
        { 21010028, &k_smartSkills_SkillHYX, 1 },
        { 21010029, &k_smartSkills_SkillFLHY, 1 },
        { 21010030, &k_smartSkills_SkillQLQJ, 1 },
        { 21010031, &k_smartSkills_SkillJZSJ, 1 },
        { 21010032, &k_smartSkills_SkillHLTT, 1 },
        { 21010033, &k_smartSkills_SkillPLZJ, 1 },
        { 21010034, &k_smartSkills_SkillJCJS, 1 },
        { 21030001, &k_buffSkills_SkillRYSX, 4 },
        { 21030002, &k_buffSkills_SkillKFHEM, 4 },
        { 21030003, &k_buffSkills_SkillCMQLW, 4 },
        { 21030004, &k_buffSkills_SkillSMGH, 4 },
        { 21030005, &k_buffSkills_SkillLMC, 4 },
        { 21030006, &k_buffSkills_SkillHXYJ, 4 },
        { 21030007, &k_buffSkills_SkillZD, 4 },
        { 21030008, &k_buffSkills_SkillKZSB, 4 },
        { 21030009, &k_buffSkills_SkillFHRL, 4 },
        { 21030010, &k_buffSkills_SkillSDSL, 4 },
        { 21030011, &k_buffSkills_SkillXYZW, 4 },
        { 21030012, &k_buffSkills_SkillWLKH, 4 },
        { 21030013, &k_buffSkills_SkillZSZL, 4 },
        { 21030014, &k_buffSkills_SkillNPZH, 4 },
        { 21030015, &k_buffSkills_SkillYYSD, 4 },
        { 21030016, &k_buffSkills_SkillWY, 4 },
        { 21040001, &k_buffSkills_SkillDDYZ, 4 },
        { 21040002, &k_buffSkills_SkillGMJWQ, 4 },
        { 21040003, &k_buffSkills_SkillTTGF, 4 },
        { 21040004, &k_buffSkills_SkillJDPZ, 4 },
        { 21040005, &k_buffSkills_SkillMYQH, 4 },
        { 21040006, &k_buffSkills_SkillHLPF, 4 },
        { 21010099, &k_fullScreenSkills_dan_SkillGPSSD, 3 },
        { 21020001, &k_fullScreenSkills_qun_SkillFGSZ, 3 },
        { 21020002, &k_fullScreenSkills_qun_SkillQSLH, 3 },
        { 21020003, &k_fullScreenSkills_qun_SkillBHSD, 3 },
        { 21020004, &k_fullScreenSkills_qun_SkillXJDFC, 3 },
        { 21020005, &k_fullScreenSkills_qun_SkillWL, 3 },
        { 21020006, &k_fullScreenSkills_qun_SkillQFSLY, 3 },
        { 21020007, &k_fullScreenSkills_qun_SkillDYHTC, 3 },
        { 21020008, &k_fullScreenSkills_qun_SkillBCQQY, 3 },
        { 21020009, &k_fullScreenSkills_qun_SkillHADD, 3 },
        { 21020010, &k_fullScreenSkills_qun_SkillWLHK, 3 },
        { 21020011, &k_fullScreenSkills_qun_SkillEMFJ, 3 },
        { 21020012, &k_fullScreenSkills_qun_SkillAXL, 3 },
        { 21020013, &k_fullScreenSkills_qun_SkillHQ2, 3 },
        { 21020014, &k_fullScreenSkills_qun_SkillHDZ, 3 },
        { 21020015, &k_fullScreenSkills_qun_SkillWZBQ, 3 },
        { 21020016, &k_fullScreenSkills_qun_SkillYSDJ, 3 },
        { 21020081, &k_fullScreenSkills_qun_SkillFGSZ, 3 },
        { 21020082, &k_fullScreenSkills_qun_SkillHYLW, 3 },
        { 21020083, &k_fullScreenSkills_qun_SkillWFLJ, 3 },
        { 21020084, &k_fullScreenSkills_qun_SkillDYWQ, 3 },
        { 21020085, &k_fullScreenSkills_qun_SkillSZS, 3 },
        { 21020086, &k_fullScreenSkills_qun_SkillWOJT, 3 },
        { 21020087, &k_fullScreenSkills_qun_SkillWTS, 3 },
        { 21020088, &k_fullScreenSkills_qun_SkillNNLX, 3 },
        { 21020089, &k_fullScreenSkills_qun_SkillSWXX, 3 },
        { 21020090, &k_fullScreenSkills_qun_SkillWLHK, 3 },
        { 21020091, &k_fullScreenSkills_qun_SkillMJTEH, 3 },
        { 21020092, &k_fullScreenSkills_qun_SkillBSJW, 3 },
        { 21020093, &k_fullScreenSkills_qun_SkillMJYZ, 3 },
        { 21020094, &k_fullScreenSkills_qun_SkillLST, 3 },
        { 21020095, &k_fullScreenSkills_qun_SkillLSYB, 3 },
        { 21020096, &k_fullScreenSkills_qun_SkillGQJDL, 3 },
        { 21020097, &k_fullScreenSkills_qun_SkillTZC, 3 },
        { 21020098, &k_fullScreenSkills_qun_SkillXFS, 3 },
        { 21020099, &k_fullScreenSkills_qun_SkillZZB2, 3 },
    };
    // Callers get the table itself, not a copy, and the const reference keeps them from changing
    // it. The descriptors its rows point to are constants at namespace level, so those pointers
    // need no release.
    return kList;
}

// Some ids traced: 21010005 has type 2 and becomes a SkillFullScreenGroup; 21010024 has type 1 and
// becomes a SkillSmartGroup; 21030007 has type 4 and becomes a SkillZD; 0 has type 1 but is exempt
// from grouping and becomes a SkillCommonAttack; 21020050 has no row and gives null. Callers must
// be ready for that null.
runtime::Ref<base::SkillBase> BattleSkillFactory::createSkill(int32_t skillId, const runtime::Ref<BattleRes>& battleRes)
{
    const int32_t type = getSkillType(skillId);
    runtime::Ref<base::SkillBase> skill;
    // Has to come before the branches below. An unlisted id would otherwise fall through to the
    // last one, where getSkillClass returns null and the call to make() would go through a null
    // pointer. A nonzero type proves that a row exists, and each row names a descriptor, so that
    // last branch needs no check of its own.
    if (type == 0)
        return nullptr;
    // A group is given the id, not the descriptor, so it has what it needs to look up the concrete
    // class. Types 2 and 3 lead to the same kind of group; the factory makes no difference between
    // them. A new type number would end in the last branch and be built directly by its maker.
    if (type == 2 || type == 3)
        skill = runtime::make<fullScreenSkills::SkillFullScreenGroup>(skillId);
    else if (type == 1 && skillId != 0)
        skill = runtime::make<smartSkills::SkillSmartGroup>(skillId);
    else
        skill = getSkillClass(skillId)->make();
    // The resource set goes in after construction, because neither the groups nor the makers take
    // it as an argument. A skill's constructor therefore cannot count on having it, and work that
    // needs resources has to wait until this call is done. Groups and single skills receive it in
    // the same way.
    skill->setBattleRes(battleRes);
    return skill;
}

// Returns the type in the id's row, or 0 when the id is not listed, which also makes it a test for
// whether an id is known. Id 0 and type 0 are different things: id 0 is the common attack and has
// type 1. The type cannot be worked out from the number, as 21010015 is 1, 21010016 is 2 and
// 21010099 is 3.
int32_t BattleSkillFactory::getSkillType(int32_t skillId)
{
    // A plain walk over 99 rows: an unknown id, or 21020099 in the last row, costs the full
    // length. createSkill walks once for the type and, for buffs and the common attack, a second
    // time for the class.
    for (const Row& row : SkillList())
        if (row.id == skillId)
            return row.type;
    return 0;
}

// Gives the concrete class behind an id, also for the ids that createSkill wraps in a group. Check
// the result for null before calling make() on it, unless getSkillType has already returned a
// nonzero type for the same id.
const SkillClass* BattleSkillFactory::getSkillClass(int32_t skillId)
{
    for (const Row& row : SkillList())
        if (row.id == skillId)
            return row.cls;
    return nullptr;
}

// The reverse of getSkillClass, matching on the descriptor's address. Pass a pointer that came
// from getSkillClass or from a row of SkillList; a descriptor built elsewhere with the same name
// does not match.
int32_t BattleSkillFactory::getSkillIdByclass(const SkillClass* cls)
{
    // The first row wins, so for a class with two ids the order of the table decides the answer.
    // Moving the 21020081 row above the 21020001 row would change the id returned for SkillFGSZ.
    for (const Row& row : SkillList())
        if (row.cls == cls)
            return row.id;
    // Reached for a null pointer as well, since no row holds one. 0 is also the id of
    // SkillCommonAttack, so the result alone does not tell an unlisted descriptor from the common
    // attack.
    return 0;
}

// Picks an offset from 21010015 and returns the id it leads to. It counts on the smart ids lying
// side by side with one exception, and does not consult the table, so a change to the ids in that
// stretch of SkillList has to be matched here.
int32_t BattleSkillFactory::getRandSmartSkillId()
{
    // 21010016 is a full-screen skill among the single-target ids.
    int32_t r = 1;
    // Offset 1 is the one that would give 21010016. Starting r at 1 makes the loop draw at least
    // once, and drawing again, instead of moving on to a neighbour, keeps that neighbour from
    // coming up more often than the rest. The cast cuts off the fraction, so with draws from 0 up
    // to but not including 1 the offsets run from 0 to 18.
    while (r == 1)
        r = static_cast<int32_t>(runtime::mathRandom() * 19);
    // A draw of 0.5 gives 9.5, cut to 9, and returns 21010024, which is SkillZWZ. A draw of 0.07
    // gives 1.33, cut to 1, and goes round again. Offset 0 is valid and returns 21010015,
    // SkillFTJZT; offset 18 returns 21010033, SkillPLZJ. The offsets between them, apart from 1,
    // land on type 1 rows as well, so createSkill makes a SkillSmartGroup for whichever id comes
    // out.
    return 21010015 + r;
}

}

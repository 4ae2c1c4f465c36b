/*
 * Holds the names of the data tables as compile-time text, each reachable by its own constant and
 * through ALL for code that walks the whole set. The struct has no state and needs no object. A
 * new table takes two edits, its constant and its entry in ALL, since nothing here ties the two
 * together. The text is what names the table, so a constant can be renamed freely while its text
 * has to stay as it is.
 */
#pragma once

namespace lumo::common::dat {

// The data tables: constant name -> table (file) name. Four names differ from their files.
struct DatType {
    static constexpr const char* WorldArena = "WorldArena";
    static constexpr const char* Arena = "Arena";
    static constexpr const char* CashItems = "CashItems";
    static constexpr const char* Combine = "Combine";
    static constexpr const char* Drop = "Drop";
    static constexpr const char* Huodong = "Huodong";
    static constexpr const char* Jue = "Jue";
    static constexpr const char* RoleBox = "RoleBox";
    static constexpr const char* Quest = "Quest";
    // Differs from its text in the case of one letter, so the constant cannot stand in for the
    // table name.
    static constexpr const char* QUestTalk = "QuestTalk";
    static constexpr const char* Mob = "Mob";
    static constexpr const char* Role = "Role";
    static constexpr const char* Skill = "Skill";
    static constexpr const char* Face = "Face";
    static constexpr const char* Exp = "Exp";
    static constexpr const char* TeShu = "TeShu";
    static constexpr const char* ZhuangBei = "ZhuangBei";
    static constexpr const char* FuZhu = "FuZhu";
    static constexpr const char* LiBao = "LiBao";
    static constexpr const char* Etc = "Etc";
    static constexpr const char* Vip = "Vip";
    static constexpr const char* Battle = "Battle";
    // Names "CzHuodong", a table apart from "Huodong" above.
    static constexpr const char* ChongZhi = "CzHuodong";
    // The text has to match the table letter for letter, whatever the constant is called.
    static constexpr const char* ChongZhi_AppStore = "CzHuodong_AppStroe";
    static constexpr const char* XuYuan = "XuYuan";
    static constexpr const char* ChengJiu = "ChengJiu";
    static constexpr const char* Spirit = "Spirit";
    static constexpr const char* Banghui = "Banghui";
    static constexpr const char* Fuse = "Fuse";
    static constexpr const char* Biguan = "Biguan";
    static constexpr const char* Stone = "Stone";
    static constexpr const char* Formation = "Formation";
    static constexpr const char* ZhuangBei_recast = "ZhuangBei_recast";
    // ItemType::Taben holds the same text "TuoBen", so the two have to change together.
    static constexpr const char* TaBen = "TuoBen";
    static constexpr const char* FB = "FB";
    static constexpr const char* WorldBoss = "WorldBoss";

    // All 36 table names, in declaration order.
    static constexpr const char* ALL[] = { WorldArena, Arena, CashItems, Combine, Drop, Huodong, Jue, RoleBox, Quest,
        QUestTalk, Mob, Role, Skill, Face, Exp, TeShu, ZhuangBei, FuZhu, LiBao, Etc, Vip, Battle, ChongZhi,
        ChongZhi_AppStore, XuYuan, ChengJiu, Spirit, Banghui, Fuse, Biguan, Stone, Formation, ZhuangBei_recast, TaBen,
        FB, WorldBoss };
};

}

#pragma once
// The monster type each altar of the battle map sends, as the server's altar notices report
// it: map-object id of the altar -> NPC type id. Filled and emptied by those notices, emptied
// at the end of a battle and on log-out; it lives for the whole process.
#include "core/Dictionary.h"

class AltarData {
public:
    static AltarData& Instance();

    // Adds only when the altar has no entry yet: a first registration keeps its type.
    void AddAltarDic(int entityID, int type);
    void DelAltarDic(int entityID);
    void DelAllAltar();

    static inline Vantrel::Dictionary<int, int> AllAltarDic;

private:
    AltarData() = default;
};

/*
 * Edits a static altar table through an instance that holds no state, is made on first use and
 * never deleted.
 */
#include "hud/AltarData.h"

AltarData& AltarData::Instance() {
    static AltarData* instance = new AltarData();
    return *instance;
}

void AltarData::AddAltarDic(int entityID, int type) {
    if (!AllAltarDic.ContainsKey(entityID)) AllAltarDic.Add(entityID, type);
}

void AltarData::DelAltarDic(int entityID) { AllAltarDic.Remove(entityID); }

void AltarData::DelAllAltar() { AllAltarDic.Clear(); }

// MsgInfoManager: the kill notices of a battle, their announcer clips and hero voice lines.
#include <cmath>
#include <string>
#include <string_view>

#include "battle/EntityManager.h"
#include "battle/PlayerManager.h"
#include "core/Random.h"

#include "battle/BattleingData.h"
#include "battle/MsgInfoManager.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "core/ResourcesManager.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"

namespace Vantrel {

namespace {

constexpr std::size_t kMaxWaitingKills = 5;  // more than this many waiting: a new one is dropped

const char* const kNeutralForces = "Neutral forces";
const char* const kWizardForces = "Wizard forces";
const char* const kUndeadForces = "Undead forces";

// The sentence with {0} and {1} replaced by the two names.
std::string FormatKill(std::string_view format, const std::string& first, const std::string& second) {
    // Works in one pass: a placeholder counts only when all three of its characters fit, and
    // anything else, such as a lone brace or {2}, is copied as it stands. Inserted names are not
    // scanned again, so a name containing {1} stays literal.
    std::string out;
    out.reserve(format.size() + first.size() + second.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += format[i + 1] == '0' ? first : second;
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

AudioManager::Clip LoadClip(const std::string& path) {
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(path, Resource::ResourceType::ASSET, "Resources");
    return unit->AssetAs<engine::AudioClip>();
}

engine::ui::Label* LabelAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
}

engine::GameObject* ObjectAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- queue and clock

const std::string* MsgInfoManager::GetNameGame(std::uint64_t targetID) {
    // Camp A's side is asked first and camp B's only if that finds nothing. The result points at a
    // name held by the scoreboard and is null when neither side knows the id, so callers must test
    // it.
    const BattleingData& board = BattleingData::Instance();
    if (const std::string* name = board.GetGUIDName(targetID, GameEntity::EntityCampType::CampTypeA)) return name;
    return board.GetGUIDName(targetID, GameEntity::EntityCampType::CampTypeB);
}

// Turns a kill into one or two notices for SetKills. The announcer clip comes first, so it is
// heard even when a missing message row or victim name then ends the call without a banner. A
// killer that is not on the scoreboard is named by its camp.
void MsgInfoManager::SetKillDeathPlayer(std::uint8_t killstate, int campID, std::uint64_t targetID,
                                        std::uint64_t killID, bool Aced, GameDefine::EHeroKillTitle Title) {
    auto kind = static_cast<eKillMsgType>(killstate);
    // Must run before kind is overwritten below: a first blood by neutral forces becomes
    // eKillBuild for the banner, yet still gets its First_blood clip.
    SetAuido(kind, Aced);
    std::string killer;
    bool killerKnown = false;
    const MsgConfigInfo* format = nullptr;
    if (campID == -1) {
        killer = kNeutralForces;
        killerKnown = true;
        kind = eKillMsgType::eKillBuild;
        format = ConfigReader::GetMsgInfo(10009);
    } else {
        format = ConfigReader::GetMsgInfo(10008);
    }
    if (!format) return;
    const std::string* victim = GetNameGame(targetID);
    if (!killerKnown) {
        if (const std::string* name = GetNameGame(killID)) {
            killer = *name;
            killerKnown = true;
        }
    }
    if (killerKnown) {
        SetAudioPlay(killID, AudioPlayType::TwentySconde);
    } else {
        kind = eKillMsgType::eKillBuild;
        // The remainder decides the side: camp 1 leaves 1 and reads as wizard forces, camp 2
        // leaves 0 and reads as undead forces.
        killer = campID % 2 != 0 ? kWizardForces : kUndeadForces;
    }
    if (!victim) return;
    // Copied: queueing may not keep a pointer into the scoreboard.
    const std::string victimName = *victim;
    // An ace makes two notices of the same kill, the aced banner ahead of the ordinary one,
    // because ShowMsgInfo gives the ace mark precedence over the mark of the kind.
    if (Aced) SetKills(kind, true, killer, victimName, format->content, Title);
    SetKills(kind, false, killer, victimName, format->content, Title);
}

void MsgInfoManager::SetKills(eKillMsgType killType, bool isaced, const std::string& nameKill,
                              const std::string& nameDeath, const std::string& readXml,
                              GameDefine::EHeroKillTitle Title) {
    // Tested before the push, so with five waiting a sixth still gets in, and with six the next is
    // dropped. The notice on screen is held in data and does not count.
    if (KillMsgQueue.size() > kMaxWaitingKills) return;
    KillsDate notice;
    notice.KillsType = killType;
    notice.isAced = isaced;
    notice.NameKill = nameKill;
    notice.NameDeath = nameDeath;
    notice.msgkill = std::make_shared<MsgKill>();
    notice.ReadXml = readXml;
    notice.Title = Title;
    KillMsgQueue.push_back(std::move(notice));
    SetKillShow();
}

void MsgInfoManager::SetKillShow() {
    // isPlayEffect is true while the banner slot is free and false while a notice is on screen:
    // ShowMsgInfo clears it and Update sets it again.
    if (!isPlayEffect || KillMsgQueue.empty()) return;
    data = std::move(KillMsgQueue.front());
    KillMsgQueue.pop_front();
    data->msgkill->Init();
    data->msgkill->ShowMsgInfo(data->KillsType, data->isAced, data->NameKill, data->NameDeath, data->ReadXml,
                               data->Title);
}

// Drops only what is waiting; the banner on screen lives in data and still runs out through
// Update.
void MsgInfoManager::RemoveKillMsg() { KillMsgQueue.clear(); }

void MsgInfoManager::Update() {
    if (isPlayEffect) return;
    const float now = engine::Time::time();
    // The countdown moves at most once a second: from 3, three ticks bring it to 0 and the fourth
    // closes the banner. ShowMsgInfo leaves startTime alone, so after an idle spell the first tick
    // can come on the next Update and the banner lasts about three seconds, against four for one
    // opened from here.
    if (now - startTime < 1.0f) return;
    startTime = now;
    if (EffectTime > 0) {
        EffectTime -= 1;
        return;
    }
    isPlayEffect = true;
    // The banner object goes back to the pool before data is reset, because it is reached through
    // the notice in data.
    if (data && data->msgkill) {
        MsgKill& banner = *data->msgkill;
        if (engine::GameObject* go = banner.root.get()) {
            go->SetActive(false);
            GameObjectPool::Instance().ReleaseGO(MsgKill::res, go, PoolObjectType::POT_UITip);
        }
        banner.root = nullptr;
    }
    // Must come before SetKillShow, which puts the next notice into data; the other way round
    // would wipe the new one.
    data.reset();
    SetKillShow();
}

// Kinds without a case here have no clip of their own. The ace clip does not depend on the kind,
// so an aced triple kill starts both.
void MsgInfoManager::SetAuido(eKillMsgType type, bool isaced) {
    const char* clip = nullptr;
    switch (type) {
        case eKillMsgType::eFirstBlood: clip = "First_blood"; break;
        case eKillMsgType::eKillThree: clip = "Triple_kill"; break;
        case eKillMsgType::eKillDouble: clip = "Double_kill"; break;
        default: break;
    }
    auto& audio = AudioManager::Instance();
    if (clip) audio.PlayGameKillAudio(LoadClip(std::string("Audio/AudioKill/") + clip));
    if (isaced) audio.PlayGameKillAudio(LoadClip("Audio/AudioKill/Aced"));
}

// ---------------------------------------------------------------- hero voice lines

std::optional<std::vector<MsgInfoManager::AudioRand>> MsgInfoManager::SetAudioDate(std::uint64_t heroID) {
    const std::shared_ptr<GameEntity::Ientity>* entity = GameEntity::EntityManager::AllEntitys.Find(heroID);
    if (!entity || !*entity) return std::nullopt;
    std::vector<AudioRand> lines;
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(static_cast<std::int32_t>((*entity)->ObjTypeID));
    if (!row) return lines;
    const std::vector<std::string> names = GameDefine::GameMethod::ResolveToStrList(row->HeroScript1, ',');
    const std::vector<std::string> rates = GameDefine::GameMethod::ResolveToStrList(row->HeroScript1Rate, ',');
    // Names and rates are paired by position, and the longer list is cut to the shorter. A rate
    // written as 90035 leaves 35.
    for (std::size_t i = 0; i < names.size() && i < rates.size(); ++i) {
        // Rates are kept as 90000 plus the rate.
        const float rate = std::fmod(GameDefine::GameMethod::ToFloat(rates[i]), 90000.0f);
        lines.push_back({names[i], rate});
    }
    return lines;
}

// Gives up silently unless the hero exists, the local player has a model to measure from, and the
// two are at most 30 units apart. FuhuoAudio then needs only a script entry, while other types
// also depend on two random draws.
void MsgInfoManager::SetAudioPlay(std::uint64_t heroID, AudioPlayType audiotype) {
    const std::shared_ptr<GameEntity::Ientity>* found = GameEntity::EntityManager::AllEntitys.Find(heroID);
    auto* players = GameEntity::PlayerManager::Instance;
    if (!found || !*found || !players || !players->LocalPlayer) return;
    const GameEntity::Ientity& hero = **found;
    const engine::GameObject* localModel = players->LocalPlayer->realObject.get();
    if (!localModel || hero.GetDistanceToPos(localModel->transform()->position()) > 30.0f) return;
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(static_cast<std::int32_t>(hero.ObjTypeID));
    if (!row) return;
    auto& audio = AudioManager::Instance();
    if (audiotype == AudioPlayType::FuhuoAudio) {
        if (row->HeroScript1.empty()) return;
        // Takes what follows the first comma, so of two names the second: "a,b" gives b. A lone
        // name has no comma and is used whole.
        const std::size_t comma = row->HeroScript1.find(',');
        const std::string name = comma == std::string::npos ? row->HeroScript1 : row->HeroScript1.substr(comma + 1);
        audio.PlayHeroLinesAudio(heroID, LoadClip("Audio/HeroSelect/" + name));
        return;
    }
    // A kill line half of the time.
    if (Random::Range(0, 2) != 1) return;
    const int a = Random::Range(0, 100);
    std::optional<std::vector<AudioRand>> lines = SetAudioDate(heroID);
    if (!lines || lines->size() < 2) return;
    // Only the second entry's rate is compared: at 30, a draw of 31 or more plays the second line
    // and a draw up to 30 plays the first.
    const AudioRand& line = (*lines)[1].RandNum < static_cast<float>(a) ? (*lines)[1] : (*lines)[0];
    audio.PlayGameKillAudio(LoadClip("Audio/HeroSelect/" + line.AudioName));
}

// ---------------------------------------------------------------- MsgKill

void MsgInfoManager::MsgKill::Init() {
    if (!root) {
        engine::GameObject* go = GameObjectPool::Instance().GetGO(res);
        if (!go) return;
        root = go;
        engine::Transform* t = go->transform();
        NameLabelKill = LabelAt(t, "name/Name1");
        NameLabelDead = LabelAt(t, "name/Name2");
        NameDate = LabelAt(t, "name/NameDate");
        SerialKill = LabelAt(t, "name/SerialKill");
        if (engine::GameObject* name = ObjectAt(t, "name")) Anima = name->GetComponent<engine::Animation>();
        objKill = ObjectAt(t, "kill");
        objAced = ObjectAt(t, "aced");
        objDoubleKill = ObjectAt(t, "dk");
        objThrebleKill = ObjectAt(t, "tk");
        objFirstBlood = ObjectAt(t, "fb");
    }
    if (Anima) Anima->setEnabled(false);
    // A pooled banner may come back with marks from an earlier notice, so all are hidden here and
    // ShowMsgInfo turns on those it needs.
    for (auto* mark : {&objKill, &objAced, &objDoubleKill, &objThrebleKill, &objFirstBlood}) Show(*mark, false);
    engine::Transform* t = root->transform();
    if (engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera()) t->SetParent(cam->transform(), false);
    t->setLocalScale(engine::Vector3::one());
    t->setLocalPosition(engine::Vector3::zero());
    root->SetActive(true);
}

void MsgInfoManager::MsgKill::SetLabel(bool isVib) {
    for (auto* label : {&NameLabelKill, &NameLabelDead})
        if (*label) (*label)->gameObject()->SetActive(isVib);
    Show(objKill, isVib);
    if (NameDate) NameDate->gameObject()->SetActive(!isVib);
}

void MsgInfoManager::MsgKill::ShowMsgInfo(eKillMsgType type, bool isaced, const std::string& namekill,
                                          const std::string& namedeath, const std::string& readXml,
                                          GameDefine::EHeroKillTitle Title) {
    if (!root) return;  // the banner layout did not load
    SetLabel(type != eKillMsgType::eKillBuild);
    if (NameLabelKill) NameLabelKill->setText(namekill);
    if (NameLabelDead) NameLabelDead->setText(namedeath);
    if (SerialKill) {
        // Hidden first so that a title from the banner's last use cannot linger. It returns only
        // when the title has a message row, the enum's value serving as the row id.
        SerialKill->gameObject()->SetActive(false);
        const int title = static_cast<int>(Title);
        if (title != 0 && Title != GameDefine::EHeroKillTitle::eNoneTitel) {
            if (const MsgConfigInfo* row = ConfigReader::GetMsgInfo(title)) {
                SerialKill->setText(row->content);
                SerialKill->gameObject()->SetActive(true);
            }
        }
    }
    if (type == eKillMsgType::eKillBuild && NameDate) NameDate->setText(FormatKill(readXml, namekill, namedeath));
    if (isaced) {
        Show(objAced, true);
    } else if (type == eKillMsgType::eKillDouble) {
        Show(objDoubleKill, true);
    } else if (type == eKillMsgType::eKillThree) {
        Show(objThrebleKill, true);
    } else if (type == eKillMsgType::eFirstBlood) {
        Show(objFirstBlood, true);
    }
    if (Anima) Anima->setEnabled(true);
    // Starts the countdown in Update and makes later notices wait. The early return above skips
    // this, so without a banner the slot stays free for the next notice.
    EffectTime = 3;
    isPlayEffect = false;
}

}  // namespace Vantrel

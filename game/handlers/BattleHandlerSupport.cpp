/*
 * Gives the battle notice handlers a skill effect's asset path, the attachment object on an
 * entity's model, and sound clips loaded on the spot.
 */
#include "game/handlers/BattleHandlerSupport.h"

#include "battle/Entity.h"
#include "core/GameConstDefine.h"
#include "core/ResourcesManager.h"
#include "engine/Audio.h"

namespace Vantrel::Network::BattleHandlers {

// A name such as "fire" becomes the skill effect base path followed by "release/fire".
std::string SkillEffect(const std::string& name) {
    return std::string(GameDefine::GameConstDefine::LoadGameSkillEffectPath) + "release/" + name;
}

engine::GameObject* PointObject(const Ientity& entity) {
    ::Entity* model = entity.RealEntity.get();
    return model && model->objPoint ? model->objPoint->gameObject() : nullptr;
}

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(path, Resource::ResourceType::ASSET, "Resources");
    return unit->AssetAs<engine::AudioClip>();
}

}  // namespace Vantrel::Network::BattleHandlers

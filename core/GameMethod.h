#pragma once
// Static helpers shared across the game: text-to-value parsing of table cells, list and
// random helpers, the battle clock text (this file); game queries, the banned-word filter
// and log-out; and the layout helpers. Operations raise FormatError / IndexError /
// DuplicateKeyError to the caller on malformed text and catch nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class ScrollView;
class UICamera;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Ientity;
enum class EntityCampType;
}  // namespace Vantrel::GameEntity
class SmoothFollow;
class CameraGray;

namespace GameDefine {

class GameMethod {
public:
    // --- parsing of table texts ---
    static engine::Vector3 ResolveToVector3(std::string_view values, char sp);
    static engine::Vector3 ResolveToVector3AsServer(std::string_view values, char sp);
    static engine::Color ResolveToColor(std::string_view values);
    static engine::Vector2 ResolveToVector2(std::string_view values);
    static std::vector<std::int32_t> ResolveToIntList(std::string_view values, char sp);
    static std::vector<float> ResolveToFloatList(std::string_view values, char sp);
    static std::vector<std::string> ResolveToStrList(std::string_view values, char sp);
    static std::unordered_map<std::int32_t, std::int32_t> ResolveToIntDict(std::string_view keys,
                                                                          std::string_view values, char sp);

    // --- list and random helpers ---
    static int RandProbablityIndex(const std::vector<float>& probabilityList);
    // Same pick with the draw given (r in [0, 1)), for callers that draw themselves.
    static int RandProbablityIndex(const std::vector<float>& probabilityList, double r);
    static std::vector<std::int32_t> GetRandIntArrayFromList(std::vector<std::int32_t>* list, int num);

    // --- battle clock text: total minutes, a colon, seconds ("62:05") ---
    static std::string GetCurrSystemTime(int hour, int minutes, int seconds);

    // --- banned-word filter ---
    // The banned words, in file order; empty until FileRead runs.
    static inline std::vector<std::string> split;
    // Reads "Config/filter": comma-separated words, each trimmed. A missing list is an error.
    static void FileRead();
    // Replaces every occurrence of every banned word (ignoring letter case) by as many '*'.
    static std::string GetSplitStr(const std::string& currStr);

    // --- UI camera and layouts ---
    // The UI camera: the one on the child "Camera" of the persistent UI root (cached while
    // it lives); null when there is none.
    static engine::ui::UICamera* GetUiCamera();
    // The loading-progress layout, kept across scene loads, under the UI camera.
    static engine::GameObject* LoadProgress();
    // Destroys at once every direct child of the UI camera's object named `name`.
    static void RemoveUI(const std::string& name);
    // The layout at `name` under `father` at `position`, scale 1; std::runtime_error when it
    // does not load.
    static engine::GameObject* CreateWindow(const std::string& name, engine::Vector3 position, engine::GameObject* father);
    // Shifts a horizontal list's content by `dis` and lets the view spring back into bounds.
    static void ScrollViewTweenPosition(engine::ui::ScrollView* mScroll, float dis);

    // --- log-out: clears the battle objects and the account-bound models, forbids
    // reconnection and closes the connection; the caller then asks for GS_Login ---
    static void LogOutToLogin();
    // The routine behind LogOutToLogin: it clears the models of every folder, so the game's
    // wiring fills it in.
    static inline void (*logOutRoutine)() = nullptr;

    // --- battle queries and set-ups (battle/GameMethodBattle.cpp) ---
    // The follow component of the engine's main camera (cached while it lives), or null.
    static SmoothFollow* GetMainCamera();
    // The greyscale screen effect on the main camera's object (cached while it lives), or null.
    static CameraGray* GetCameraGray();
    // Registered enemies of `self` closer than `radius` (models' 3D distance), nearest first,
    // ties in registry order. Lockable, living, enabled non-monsters only.
    static std::vector<std::shared_ptr<Vantrel::GameEntity::Ientity>> GetEnemyItemListByRadius(
        const Vantrel::GameEntity::Ientity& self, float radius);
    // The first entry of GetEnemyItemListByRadius, found without building the list.
    static std::shared_ptr<Vantrel::GameEntity::Ientity> GetNearestEnemyByRadius(
        const Vantrel::GameEntity::Ientity& self, float radius);
    // Living enemy soldiers and altar soldiers closer than `radius`, nearest first.
    static std::vector<std::shared_ptr<Vantrel::GameEntity::Ientity>> GetSoldierEnemyItemListByRadius(
        const Vantrel::GameEntity::Ientity& self, float radius);
    // Living enemy monsters and altar soldiers closer than `radius`, nearest first.
    static std::vector<std::shared_ptr<Vantrel::GameEntity::Ientity>> GetMonsterEnemyItemListByRadius(
        const Vantrel::GameEntity::Ientity& self, float radius);
    // A target of camp -1 is everybody's enemy, of camp 0 nobody's; otherwise a differing camp.
    static bool IsEnemyCamp(const Vantrel::GameEntity::Ientity& self, const Vantrel::GameEntity::Ientity& target);
    // A server camp number as a side: 0 and below unchanged, odd camp A, even camp B.
    static Vantrel::GameEntity::EntityCampType GetEntityCamp(int campId);
    // Gives the entity's model a character mover (centre (0, 1, 0), radius 0.01).
    static void CreateCharacterController(Vantrel::GameEntity::Ientity& entity);
    // Leaves the ruin child of a destroyed map building standing.
    static void BuildReplaceObject(Vantrel::GameEntity::Ientity& entity);
    // Shows the destruction of a dying building.
    static void SetLoadJianTaBaoZha(Vantrel::GameEntity::Ientity& entity, bool Replace);
    // The local hero's attack-range circle on or off.
    static void SetRange(bool state);
    // Stores the effect-quality switch and sets the effects' detail level.
    static void SetEffect(bool state);
    static constexpr const char* EffectVoc = "EffectButton";
    static constexpr const char* RangeVoc = "RangeButton";

    // Writes the message to the error log only.
    static void DebugError(std::string_view message);

    // Conversions of one piece; FormatError when it does not convert.
    static std::int32_t ToInt(std::string_view piece);
    static float ToFloat(std::string_view piece);
};

}  // namespace GameDefine

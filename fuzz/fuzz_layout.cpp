// Arbitrary bytes as a layout, prefab or scene file: the parser must refuse what is not a
// valid file with a log line and never crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/GameComponents.h"
#include "engine/Log.h"
#include "engine/ObjectXml.h"
#include "engine/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetStderr(false);
        Vantrel::RegisterGameComponents();  // every component type a layout may name
        return true;
    }();
    (void)ready;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto prefab = engine::ParsePrefabXml(text, "fuzz.prefab")) {
        // A valid layout must also instantiate and go away cleanly.
        engine::GameObject* live = engine::Instantiate(prefab.get());
        engine::DestroyImmediate(live);
    }
    engine::ParseSceneXml(text, "fuzz.scene");
    return 0;
}

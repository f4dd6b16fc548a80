#include "game/handlers/ReceivedHandlers.h"

#include <cstdint>
#include <span>

#include "BSToGC.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"
#include "engine/Coroutine.h"
#include "net/CGLCtrl_GameLogic.h"
#include "net/NetMessageTable.h"
#include "net/ReceivedDecode.h"

// The controller's friend: one way of running a handler per kind of reading, each a plain
// function the table stores.
struct ReceivedHandlers {
    using Body = std::span<const std::uint8_t>;

    template <class T, int (CGLCtrl_GameLogic::*H)(const T&)>
    static void Decode(CGLCtrl_GameLogic& ctrl, std::int32_t id, Body body) {
        if (const T* msg = Vantrel::Network::ReceiveDecode<T>(id, body)) (ctrl.*H)(*msg);
    }

    // The same as Decode: the table raises for a body that does not decode.
    template <class T, int (CGLCtrl_GameLogic::*H)(const T&)>
    static void Raise(CGLCtrl_GameLogic& ctrl, std::int32_t id, Body body) {
        if (const T* msg = Vantrel::Network::ReceiveDecode<T>(id, body)) (ctrl.*H)(*msg);
    }

    // The routine takes its own copy of the message and runs its first step now.
    template <class T, engine::Routine (CGLCtrl_GameLogic::*H)(T)>
    static void Routine(CGLCtrl_GameLogic& ctrl, std::int32_t id, Body body) {
        if (const T* msg = Vantrel::Network::ReceiveDecode<T>(id, body)) ctrl.StartCoroutine((ctrl.*H)(*msg));
    }

    template <class T, int (CGLCtrl_GameLogic::*H)()>
    static void Unread(CGLCtrl_GameLogic& ctrl, std::int32_t /*id*/, Body /*body*/) {
        (ctrl.*H)();
    }

    static void BindAll() {
#define VANTREL_BIND_RECEIVED(subject, family, id, cls, handler, read) \
    Vantrel::Network::NetMessageTable::Bind(family::id, &read<family::cls, &CGLCtrl_GameLogic::handler>);
        VANTREL_RECEIVED_MESSAGES(VANTREL_BIND_RECEIVED)
#undef VANTREL_BIND_RECEIVED
    }
};

namespace Vantrel {

void BindReceivedHandlers() { ReceivedHandlers::BindAll(); }

}  // namespace Vantrel

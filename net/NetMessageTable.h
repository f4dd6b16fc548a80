#pragma once
// The table of received messages, expanded from the list in net/ReceivedMessages.h: for each
// id its name, the class its body decodes as, how it is read, and the handler bound to it.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/ReceivedMessages.h"

namespace google::protobuf {
class Message;
}

class CGLCtrl_GameLogic;

// Raised for a message read as Raise whose body does not decode; the network manager's
// dispatch logs it beside the id and the class.
class ProtoDecodeError : public std::runtime_error {
public:
    explicit ProtoDecodeError(const std::string& why) : std::runtime_error("the body does not decode: " + why) {}
};

namespace Vantrel::Network {

enum class ReceivedSubject : std::uint8_t { Connection, Reply, Account, Social, Battle };
enum class ReceivedRead : std::uint8_t { Decode, Raise, Routine, Unread };

struct ReceivedRow {
    // Reads the body and applies it to the controller, as the row's reading says.
    using Run = void (*)(CGLCtrl_GameLogic& ctrl, std::int32_t id, std::span<const std::uint8_t> body);

    std::int32_t id = 0;
    const char* name = "";       // the enumerator, "eMsgToGCFromGS_NotifyHPChange"
    const char* className = "";  // the family and class, "GSToGC.HPChange"
    const google::protobuf::Message* prototype = nullptr;
    ReceivedSubject subject = ReceivedSubject::Connection;
    ReceivedRead read = ReceivedRead::Decode;
    Run run = nullptr;  // empty until the handlers' layer binds it
    bool unboundReported = false;
};

class NetMessageTable {
public:
#define VANTREL_COUNT_RECEIVED(subject, family, id, cls, handler, read) +1
    static constexpr std::size_t kReceivedCount = 0 VANTREL_RECEIVED_MESSAGES(VANTREL_COUNT_RECEIVED);
#undef VANTREL_COUNT_RECEIVED

    // The row of a received id, or null for an id that the client does not handle.
    static ReceivedRow* Find(std::int32_t id);
    // The default instance of the class that a received frame with this id carries, or null
    // for an id that the client does not handle (such frames are dropped unread).
    static const google::protobuf::Message* ReceivedPrototype(std::int32_t id);
    // Every handled id, ascending.
    static std::span<const std::int32_t> ReceivedIds();
    // The handled ids of the given subjects, ascending.
    static std::vector<std::int32_t> ReceivedIds(std::initializer_list<ReceivedSubject> subjects);
    // Sets the handler of a received id (an id outside the table is a wiring fault: ignored).
    // Bound to nothing again, the id's next frame is reported again.
    static void Bind(std::int32_t id, ReceivedRow::Run run);
    // The body of a received id did not decode: logs the line naming id, class and reason
    // (Decode, Routine) or raises ProtoDecodeError (Raise).
    static void Undecodable(std::int32_t id, const std::string& why);
};

}  // namespace Vantrel::Network

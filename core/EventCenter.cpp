#include "core/EventCenter.h"

std::unordered_map<EGameEvent, AnyCallback>& EventCenter::mEventTable() {
    // Never destroyed, so listeners removed while the process ends find a live table.
    static auto* table = new std::unordered_map<EGameEvent, AnyCallback>();
    return *table;
}

std::size_t EventCenter::ListenerCount(EGameEvent eventType) {
    const auto& table = mEventTable();
    auto it = table.find(eventType);
    return it == table.end() ? 0 : it->second.Count();
}

std::string EventCenter::AddMismatchText(EGameEvent id, const std::string& current, const std::string& added) {
    return "Attempting to add listener with inconsistent signature for event type " + Vantrel::EnumName(id) +
           ". Current listeners have type " + current + " and listener being added has type " + added;
}

std::string EventCenter::RemoveUnknownText(EGameEvent id) {
    return "Attempting to remove listener for type \"" + Vantrel::EnumName(id) +
           "\" but Messenger doesn't know about this event type.";
}

std::string EventCenter::RemoveNullText(EGameEvent id) {
    return "Attempting to remove listener with for event type \"" + Vantrel::EnumName(id) +
           "\" but current listener is null.";
}

std::string EventCenter::RemoveMismatchText(EGameEvent id, const std::string& current, const std::string& removed) {
    return "Attempting to remove listener with inconsistent signature for event type " + Vantrel::EnumName(id) +
           ". Current listeners have type " + current + " and listener being removed has type " + removed;
}

std::string EventCenter::BroadcastMismatchText(EGameEvent id) {
    return "Broadcasting message \"" + Vantrel::EnumName(id) +
           "\" but listeners have a different signature than the broadcaster.";
}

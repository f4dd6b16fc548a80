#pragma once
// An event record sent through the bus: the id it is sent under and named parameters of
// any type ("NextState", "ping", "Target", ...).
#include <any>
#include <string>
#include <unordered_map>

#include "core/EGameEvent.h"

namespace Vantrel {

class CEvent {
public:
    // Id 0, no parameters.
    CEvent();
    explicit CEvent(EGameEvent id);

    EGameEvent GetEventId() const { return eventId; }

    // Stores the value under the name, replacing any value already there.
    void AddParam(const std::string& name, std::any value);
    // The stored value; an empty any when the name is absent.
    std::any GetParam(const std::string& name) const;
    // The stored value as a T, or null when the name is absent or holds another type.
    template <typename T>
    const T* GetParamAs(const std::string& name) const {
        auto it = paramList.find(name);
        return it == paramList.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    bool HasParam(const std::string& name) const;
    int GetParamCount() const;
    std::unordered_map<std::string, std::any>& GetParamList() { return paramList; }
    const std::unordered_map<std::string, std::any>& GetParamList() const { return paramList; }

    EGameEvent eventId;
    std::unordered_map<std::string, std::any> paramList;
};

}  // namespace Vantrel

/*
 * Keeps an event's named values in one hash map. AddParam overwrites by name, while the lookups
 * here use find, so asking for an absent name does not add an entry.
 */
#include "core/CEvent.h"

#include <utility>

namespace Vantrel {

CEvent::CEvent() : eventId(static_cast<EGameEvent>(0)) {}

CEvent::CEvent(EGameEvent id) : eventId(id) {}

void CEvent::AddParam(const std::string& name, std::any value) { paramList[name] = std::move(value); }

std::any CEvent::GetParam(const std::string& name) const {
    auto it = paramList.find(name);
    return it == paramList.end() ? std::any() : it->second;
}

bool CEvent::HasParam(const std::string& name) const { return paramList.find(name) != paramList.end(); }

int CEvent::GetParamCount() const { return static_cast<int>(paramList.size()); }

}  // namespace Vantrel

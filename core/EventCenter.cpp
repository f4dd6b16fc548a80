#include "core/EventCenter.h"

#include <algorithm>

namespace {
// From this many entries on, a list keeps its index; below it a walk from the end is cheaper.
constexpr std::size_t kIndexFrom = 32;
}  // namespace

std::unordered_map<EGameEvent, EventCenter::Listeners>& EventCenter::mEventTable() {
    // Never destroyed, so listeners removed while the process ends find a live table.
    static auto* table = new std::unordered_map<EGameEvent, Listeners>();
    return *table;
}

std::size_t EventCenter::ListenerCount(EGameEvent eventType) {
    const auto& table = mEventTable();
    auto it = table.find(eventType);
    return it == table.end() || !it->second.known ? 0 : it->second.live;
}

void EventCenter::Listeners::Append(std::shared_ptr<const Entry> e) {
    // A full list closes its holes rather than grow, when they are a quarter of it or more.
    if (broadcasting == 0 && holes > 0 && slots.size() == slots.capacity() && holes * 4 >= slots.size()) Close();
    const Key key = KeyOf(*e);
    slots.push_back({std::move(e), 0});
    ++live;
    if (indexed)
        index[key].push_back(static_cast<std::uint32_t>(slots.size() - 1));
    else if (slots.size() >= kIndexFrom)
        Rebuild();
}

void EventCenter::Listeners::RemoveLast(const Entry& e) {
    if (indexed) {
        auto it = index.find(KeyOf(e));
        if (it == index.end()) return;
        std::vector<std::uint32_t>& at = it->second;
        for (std::size_t k = at.size(); k-- > 0;) {
            const std::size_t pos = at[k];
            if (!Entry::Same(*slots[pos].entry, e)) continue;
            at.erase(at.begin() + static_cast<std::ptrdiff_t>(k));
            if (at.empty()) index.erase(it);
            Take(pos);
            return;
        }
        return;
    }
    for (std::size_t pos = slots.size(); pos-- > 0;) {
        const Slot& s = slots[pos];
        if (s.removedAt == 0 && Entry::Same(*s.entry, e)) {
            Take(pos);
            return;
        }
    }
}

void EventCenter::Listeners::RemoveLastRun(const std::vector<const Entry*>& run) {
    std::vector<std::size_t> subscribed;
    subscribed.reserve(live);
    for (std::size_t pos = 0; pos < slots.size(); ++pos)
        if (slots[pos].removedAt == 0) subscribed.push_back(pos);
    if (run.empty() || run.size() > subscribed.size()) return;
    for (std::size_t start = subscribed.size() - run.size() + 1; start-- > 0;) {
        bool match = true;
        for (std::size_t k = 0; k < run.size() && match; ++k)
            match = Entry::Same(*slots[subscribed[start + k]].entry, *run[k]);
        if (!match) continue;
        for (std::size_t k = 0; k < run.size(); ++k) {
            const std::size_t pos = subscribed[start + k];
            if (indexed) {
                auto it = index.find(KeyOf(*slots[pos].entry));
                std::vector<std::uint32_t>& at = it->second;
                at.erase(std::find(at.begin(), at.end(), static_cast<std::uint32_t>(pos)));
                if (at.empty()) index.erase(it);
            }
            Take(pos);
        }
        return;
    }
}

void EventCenter::Listeners::Take(std::size_t pos) {
    Slot& s = slots[pos];
    s.removedAt = ++mStep;
    --live;
    ++holes;
    if (live == 0) {
        // The id is forgotten with its last listener; any delegate type may come next.
        known = false;
        type = nullptr;
        typeName = nullptr;
    }
    if (broadcasting > 0) {
        ++held;  // a running broadcast may still call it
        return;
    }
    s.entry.reset();
    Tidy();
}

void EventCenter::Listeners::Tidy() {
    if (held > 0) {
        for (Slot& s : slots)
            if (s.removedAt != 0) s.entry.reset();
        held = 0;
    }
    if (holes > live) Close();
}

void EventCenter::Listeners::Close() {
    std::erase_if(slots, [](const Slot& s) { return s.removedAt != 0; });
    holes = 0;
    Rebuild();
}

void EventCenter::Listeners::Rebuild() {
    index.clear();
    indexed = slots.size() >= kIndexFrom;
    if (!indexed) return;
    for (std::size_t pos = 0; pos < slots.size(); ++pos)
        if (slots[pos].removedAt == 0) index[KeyOf(*slots[pos].entry)].push_back(static_cast<std::uint32_t>(pos));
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

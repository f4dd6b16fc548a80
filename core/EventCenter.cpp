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

std::uint32_t EventCenter::Listeners::HashOf(const Entry& e) {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(e.target) ^ (e.MethodHash() * 0x9E3779B97F4A7C15ull);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
}

void EventCenter::Listeners::Append(std::shared_ptr<const Entry> e) {
    // A full list closes its holes rather than grow, when they are a quarter of it or more.
    if (broadcasting == 0 && holes > 0 && slots.size() == slots.capacity() && holes * 4 >= slots.size()) Close();
    const std::uint32_t hash = HashOf(*e);
    slots.push_back({std::move(e), 0});
    ++live;
    if (indexed)
        IndexAdd(hash, slots.size() - 1);
    else if (slots.size() >= kIndexFrom)
        Rebuild();
}

void EventCenter::Listeners::IndexAdd(std::uint32_t hash, std::size_t pos) {
    if ((indexUsed + 1) * 2 > index.size()) {
        Rebuild();  // the table doubles; `pos` is subscribed already, so it is in it now
        return;
    }
    const std::size_t mask = index.size() - 1;
    std::size_t i = hash & mask;
    while (index[i].slot != 0) i = (i + 1) & mask;
    index[i] = {static_cast<std::uint32_t>(pos + 1), hash};
    ++indexUsed;
}

void EventCenter::Listeners::IndexErase(std::size_t cell) {
    // Backward-shift deletion: later cells of the run move up into the gap when their home
    // lies at or before it, so that every probe still ends at the first empty cell.
    const std::size_t mask = index.size() - 1;
    std::size_t gap = cell;
    for (std::size_t i = (gap + 1) & mask; index[i].slot != 0; i = (i + 1) & mask) {
        const std::size_t home = index[i].hash & mask;
        if (((i - home) & mask) >= ((i - gap) & mask)) {
            index[gap] = index[i];
            gap = i;
        }
    }
    index[gap] = {};
    --indexUsed;
}

void EventCenter::Listeners::RemoveLast(const Entry& e) {
    if (indexed) {
        const std::uint32_t hash = HashOf(e);
        const std::size_t mask = index.size() - 1;
        std::size_t found = index.size();
        for (std::size_t i = hash & mask; index[i].slot != 0; i = (i + 1) & mask) {
            const Cell& c = index[i];
            if (c.hash != hash || (found != index.size() && c.slot <= index[found].slot)) continue;
            if (Entry::Same(*slots[c.slot - 1].entry, e)) found = i;
        }
        if (found == index.size()) return;
        const std::size_t pos = index[found].slot - 1;
        IndexErase(found);
        Take(pos);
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
                const std::size_t mask = index.size() - 1;
                std::size_t i = HashOf(*slots[pos].entry) & mask;
                while (index[i].slot != pos + 1) i = (i + 1) & mask;
                IndexErase(i);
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
    indexed = slots.size() >= kIndexFrom;
    indexUsed = 0;
    if (!indexed) {
        index.clear();
        return;
    }
    std::size_t size = 64;
    while (size < live * 2 + 2) size *= 2;
    index.assign(size, Cell{});
    for (std::size_t pos = 0; pos < slots.size(); ++pos)
        if (slots[pos].removedAt == 0) IndexAdd(HashOf(*slots[pos].entry), pos);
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

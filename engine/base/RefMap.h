// For maps whose values hold one reference each, owned by the map (the engine's caches).
#pragma once

namespace engine {

// Releases and drops the entries whose value the predicate picks.
template <class Map, class Pred>
void releaseIf(Map& map, Pred pred) {
    for (auto it = map.begin(); it != map.end();) {
        if (pred(it->second)) {
            it->second->release();
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

// Drops the entries whose value nothing but the map holds.
template <class Map>
void releaseUnused(Map& map) {
    releaseIf(map, [](const auto* value) { return value->getReferenceCount() == 1; });
}

// Drops every entry.
template <class Map>
void releaseAll(Map& map) {
    releaseIf(map, [](const auto*) { return true; });
}

}  // namespace engine

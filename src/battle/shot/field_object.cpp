/*
 * Keeps one list, shared by the whole battle, of the field objects that have joined, in joining
 * order and without duplicates.
 */
#include "battle/shot/field_object.h"

#include <algorithm>

namespace {

std::vector<Ref<InBattleInteractableObject>> joined;

}  // namespace

std::vector<Ref<InBattleInteractableObject>> InBattleInteractableObject::All() {
    // Entries whose object is gone test false and go before the copy is made.
    std::erase_if(joined, [](const auto& entry) { return !entry; });
    return joined;
}

// One that has joined already keeps its place.
void InBattleInteractableObject::JoinBattle() {
    if (std::ranges::none_of(joined, [this](const auto& entry) { return entry.get() == this; })) {
        joined.emplace_back(this);
    }
}

void InBattleInteractableObject::LeaveBattle() {
    std::erase_if(joined, [this](const auto& entry) { return entry.get() == this; });
}

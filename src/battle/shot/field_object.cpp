#include "battle/shot/field_object.h"

namespace {

std::vector<Ref<InBattleInteractableObject>> joined;

}  // namespace

std::vector<Ref<InBattleInteractableObject>> InBattleInteractableObject::All() {
    std::erase_if(joined, [](const auto& entry) { return !entry; });
    return joined;
}

void InBattleInteractableObject::JoinBattle() {
    LeaveBattle();
    joined.emplace_back(this);
}

void InBattleInteractableObject::LeaveBattle() {
    std::erase_if(joined, [this](const auto& entry) { return entry.get() == this; });
}

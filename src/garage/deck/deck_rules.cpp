/*
 * Turns decks to and from text and decides what a tank may carry. The functions keep no state: the
 * caller passes the tank and the owned ammo. Choosing a deck takes the first stored text that
 * passes validation and otherwise fills one, lightest ammo first, then traded up.
 */
#include "garage/deck/deck_rules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace {

constexpr int kTradingPasses = 3;
constexpr int kAutoFillMargin = 10;

void TradeUp(std::vector<DeckAmmo>& deck, std::vector<DeckAmmo> rest, int& remaining) {
    // The list is filtered once per call, so an ammo that is traded out can return to another slot
    // only in a later pass.
    std::erase_if(rest, [&](const DeckAmmo& ammo) { return FindBy(deck, &DeckAmmo::id, ammo.id) != nullptr; });
    std::ranges::stable_sort(rest, std::greater{}, &DeckAmmo::weight);
    for (const DeckAmmo& ammo : rest) {
        DeckAmmo* slot = FindIf(deck, [&](const DeckAmmo& held) {
            // Only the difference in weight is paid: with 4 left, an ammo of 6 can replace one of
            // 2, which leaves 0. The budget therefore cannot drop below zero here.
            return held.weight < ammo.weight && remaining >= ammo.weight - held.weight;
        });
        if (!slot) continue;
        remaining -= ammo.weight - slot->weight;
        *slot = ammo;
    }
}

}  // namespace

std::string DeckText(const std::vector<int>& ids) {
    return fmt::format("{}", fmt::join(ids, " "));
}

std::vector<int> ReadDeck(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& part : Split(Trim(text), ' ')) {
        const auto id = ParseInt(part);
        if (!id) break;
        ids.push_back(*id);
    }
    return ids;
}

bool ValidateDeck(std::string_view text, const C_TankInfo& tank, const std::vector<DeckAmmo>& owned) {
    const std::vector<int> ids = ReadDeck(text);
    // Reading stops at the first part that is no number, so "5 x 12" gives one id for three parts
    // and fails.
    if (ids.size() != Split(Trim(text), ' ').size() || tank.DeckCount != Count(ids)) return false;
    int weight = 0;
    for (const int id : ids) {
        const DeckAmmo* ammo = FindBy(owned, &DeckAmmo::id, id);
        if (!ammo) return false;
        weight += ammo->weight;
    }
    return weight <= tank.Payload;
}

std::vector<int> FillDeck(const std::vector<DeckAmmo>& candidates, int slotCount, int budget) {
    std::vector<DeckAmmo> lightestFirst = candidates;
    std::ranges::stable_sort(lightestFirst, {}, &DeckAmmo::weight);
    std::vector<DeckAmmo> deck;
    for (const DeckAmmo& ammo : lightestFirst) {
        // The list is sorted by weight, so once one ammo is too heavy all later ones are too.
        if (Count(deck) >= slotCount || ammo.weight > budget) break;
        deck.push_back(ammo);
        budget -= ammo.weight;
    }
    for (int pass = 0; pass < kTradingPasses; ++pass) TradeUp(deck, candidates, budget);

    std::vector<int> ids;
    for (const DeckAmmo& ammo : deck) ids.push_back(ammo.id);
    return ids;
}

std::vector<int> ChooseDeck(const std::vector<std::string>& texts, const C_TankInfo& tank,
                            const std::vector<DeckAmmo>& owned) {
    const auto* valid = FindIf(texts, [&](const std::string& text) { return ValidateDeck(text, tank, owned); });
    // A filled deck stays 10 below the limit: a payload of 100 gives a budget of 90.
    return valid ? ReadDeck(*valid) : FillDeck(owned, tank.DeckCount.Get(), tank.Payload - kAutoFillMargin);
}

std::vector<int> PlaceDeck(const std::vector<int>& ids, const C_TankInfo& tank, const std::vector<DeckAmmo>& owned) {
    std::vector<int> slots;
    std::vector<int> seen;
    int room = tank.Payload;
    for (const int id : ids) {
        // A repeat takes no slot, so later ids move up. With ids 5 5 7, weights 30 and 25 and a
        // payload of 50, two slots get 5 and a gap.
        if (Holds(seen, id)) continue;
        seen.push_back(id);
        const DeckAmmo* ammo = FindBy(owned, &DeckAmmo::id, id);
        const bool fits = ammo && ammo->weight <= room;
        slots.push_back(fits ? id : kEmptySlot);
        if (fits) room -= ammo->weight;
    }
    slots.resize(std::max(tank.DeckCount.Get(), 0), kEmptySlot);
    return slots;
}

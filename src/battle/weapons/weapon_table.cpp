/*
 * Weapons register themselves by constructing a WeaponEntry, and lookups by ammo id or template
 * index read what was gathered. An id or index used twice throws instead of replacing the earlier
 * one.
 */
#include "battle/weapons/weapon_table.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

std::map<int, Weapon>& Registered() {
    // Being local, the map is built on first use, so entries in different source files can
    // register in any order at startup.
    static std::map<int, Weapon> weapons;
    return weapons;
}

}  // namespace

WeaponEntry::WeaponEntry(Weapon weapon) {
    // The id is copied first because `weapon` is moved from in the next statement.
    const int id = weapon.id;
    if (!Registered().emplace(id, std::move(weapon)).second) {
        throw std::logic_error(fmt::format("two weapons have the ammo id {}", id));
    }
}

const std::map<int, Weapon>& Weapons() {
    return Registered();
}

const Weapon* FindWeapon(int ammoId) {
    const auto found = Weapons().find(ammoId);
    return found == Weapons().end() ? nullptr : &found->second;
}

const WeaponTraits& TraitsOf(int ammoId) {
    static const WeaponTraits none;
    const Weapon* weapon = FindWeapon(ammoId);
    return weapon ? weapon->traits : none;
}

const std::map<int, ShellSpec>& WeaponTable() {
    // The table is built once, on the first call, so a weapon registered after that would not
    // appear in it.
    static const std::map<int, ShellSpec> table = [] {
        std::map<int, ShellSpec> rows;
        for (const auto& [id, weapon] : Weapons()) {
            for (const auto& [index, spec] : weapon.templates) {
                if (!rows.emplace(index, spec).second) {
                    throw std::logic_error(
                        fmt::format("weapon {} has template {}, which another has already", id, index));
                }
            }
        }
        return rows;
    }();
    return table;
}

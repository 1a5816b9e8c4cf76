#pragma once

#include <optional>
#include <string>

#include "battle/field/battle_object_records.h"
#include "engine/scene/object.h"

// A crate, barrel or tower on the battlefield. Shots wear it down until it breaks; one that hides a gift waits at
// health 0 until the battle says who has won it.
class BattleObjectController final : public Component {
public:
    // The player id of a destruction that is credited to nobody.
    static constexpr const char* kNobody = "_bombardment_";

    // Where on the screen a player's rage bar and health bar are, for the icons of a gift to fly to. The battle's
    // interface sets them; each gives null for a player who has no such bar.
    static inline std::function<Object*(const std::string& playerId)> rageBarOf;
    static inline std::function<Object*(const std::string& playerId)> healthBarOf;

    void Initiale(int order, std::string giftName, int index, std::optional<BattleObjectGift> _giftData, int arenaId);
    void DecreaseHealth(float damage, const std::string& pid);
    void Explode(const std::string& pid);
    // Sends the gift on its way to that player. Its effect on the battle is the caller's business.
    void Collect(const std::string& pid);
    bool Collected() const { return collected; }

    Template giftTemplate;
    Ref<Object> renderer;
    Ref<Object> healthBar;
    Ref<Object> Slices;
    Ref<Object> ExplosionObject;
    Ref<Object> BaseObject;
    Ref<Object> giftSign;  // shows that there is something inside
    float health = 25;     // before the arena's multiplier
    float Health = 0;      // what is left
    float parentScale = 0;
    bool exploded = false;
    std::string explodedPlayerId;
    bool hasGift = false;
    bool dataSended = false;
    int Id = 0;
    std::string _giftName;
    std::optional<BattleObjectGift> giftData;
    bool collected = false;
    Ref<Object> gift;

private:
    void ReleaseGift();
    void FlyIcons(const std::string& pid);
    void FlyToTank(const std::string& pid);
};

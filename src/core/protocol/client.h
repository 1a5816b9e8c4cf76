#pragma once

#include "battle/flow/battle_messages.h"
#include "core/protocol/account_messages.h"
#include "core/protocol/table_messages.h"
#include "engine/scene/component.h"
#include "garage/ammo/ammo_messages.h"
#include "garage/skins/skin_messages.h"
#include "garage/tanks/tank_messages.h"
#include "menu/home_base_messages.h"
#include "progression/pass/pass_messages.h"
#include "progression/quests/quest_messages.h"
#include "progression/referral/referral_messages.h"
#include "shop/catalogue/shop_messages.h"
#include "shop/chests/chest_messages.h"
#include "shop/orders/order_messages.h"
#include "social/clan/clan_messages.h"
#include "social/leaderboard/leaderboard_messages.h"
#include "social/profile/profile_messages.h"

// The protocol client: every request to the server is one of its methods, and every answer goes to one of its
// callback fields. A screen binds the field and repeats the request until the answer comes, so it must put up with
// getting the answer twice. Each family of messages is a base class that lives with the screens it serves.
class SignalRConnectionController final : public Component,
                                          public AccountMessages,
                                          public AmmoMessages,
                                          public BattleMessages,
                                          public ChestMessages,
                                          public ClanMessages,
                                          public HomeBaseMessages,
                                          public LeaderboardMessages,
                                          public OrderMessages,
                                          public PassMessages,
                                          public ProfileMessages,
                                          public QuestMessages,
                                          public ReferralMessages,
                                          public ShopMessages,
                                          public SkinMessages,
                                          public TableMessages,
                                          public TankMessages {
public:
    static inline Ref<SignalRConnectionController> instance;

    // Makes this the live client and has it listen on `socket`. Sign-in calls it for every new socket.
    void Init();

private:
    void Launch() override;
};

// The live client. Throws before the first sign-in.
inline SignalRConnectionController& client() {
    return *SignalRConnectionController::instance;
}

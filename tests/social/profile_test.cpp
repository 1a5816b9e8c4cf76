/*
 * Drives the profile dialog through the harness: buying and wearing avatars, medals by achievement
 * tier, and a purchase attempted as the server stops. Results are compared on both sides, in the
 * server's player and in the client's SharedInfo.
 */
#include <gmock/gmock.h>

#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "msg/common.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "social/profile/medal.h"
#include "tools/harness/harness.h"
#include "ui/pictures.h"
#include "ui/text/text.h"

namespace {

void OpenProfile(Harness& game) {
    game.SignIn();
    game.Wait(3);
    game.Tap("btnProfile");
    game.Until("avatar1");
}

TEST(Profile, AnAvatarIsBoughtOnceAndWornAndTheNextIsTooDear) {
    Harness game;
    // Exactly the price of avatar2: the purchase leaves 0 gems, so avatar3 can't be afforded.
    game.EditPlayer([](server::Player& player) { player.gems = 20; });
    OpenProfile(game);
    EXPECT_THAT(Sight::Texts("standing"), testing::IsSupersetOf({game.Player().displayId, Text(msg::NoClan)}));
    EXPECT_FALSE(game.Sees("avatar100")) << "not for sale";

    game.Tap("avatar2");
    game.Tap("btnAccept");
    game.Wait(2);
    game.Tap(kCanvasSize / 2);
    EXPECT_EQ(game.Player().avatar, 2);
    // Switching away and back wears an avatar already owned, so the count of BuyAvatar messages
    // must stay at 1.
    game.Tap("avatar1");
    game.Tap("avatar2");
    game.Wait(0.5f);
    EXPECT_EQ(game.wire().CountSent("BuyAvatar"), 1);
    EXPECT_EQ(game.Player().gems, 0);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), 0);
    EXPECT_EQ(SharedInfo::profileData.AvatarId, 2);

    game.Tap("avatar3");
    game.Until("DialogNotEnoughtResources");
}

TEST(Profile, EveryAchievementsMedalIsGreyUntilClaimedAndThenShowsTheHighestTier) {
    Harness game;
    OpenProfile(game);
    Json achievements;
    game.server().Transact([&](server::World& world) { achievements = world.tables.files.at("achievements"); });
    // Finds the medal afresh on each call, because the dialog is closed and reopened between
    // tiers.
    const auto medalOf = [](const Json& achievement) -> const Image& {
        return *Sight::FindVisible("medal" + achievement["type"].Text())
                    .at(0)
                    ->Require<ProfileMedalController>()
                    .imgMedal;
    };
    for (const Json& achievement : achievements.Items()) EXPECT_TRUE(medalOf(achievement).grey);

    for (const int tier : {1, 2, 3}) {
        game.server().Transact([&](server::World& world) {
            for (const Json& achievement : achievements.Items()) {
                // Tiers are counted from 1 but stored from 0, so tier 2 reads element 1. Claims
                // pile up over the rounds: by tier 3 all three are present and the highest must
                // show.
                world.db.Run("INSERT INTO achievement_claims VALUES (?, ?)",
                             {game.PlayerId(), achievement["tiers"][tier - 1]["id"].Text()});
            }
        });
        // The claims went straight into the database, so the dialog is opened again before its
        // medals are checked.
        game.Tap("DialogProfile/btnClose");
        game.UntilGone("DialogProfile");
        game.Tap("btnProfile");
        game.Until("avatar1");
        for (const Json& achievement : achievements.Items()) {
            const std::string type = achievement["type"].Text();
            EXPECT_FALSE(medalOf(achievement).grey) << type;
            EXPECT_TRUE(medalOf(achievement).sprite == MedalPicture(type, tier)) << type << tier;
        }
    }
}

TEST(Profile, NothingIsBoughtOrWornWithoutAConnection) {
    Harness game;
    OpenProfile(game);
    const int gems = SharedInfo::resources.Gem.Get();
    game.Tap("avatar2");
    // The press lands while the server is up and the release after it has stopped, so the purchase
    // is confirmed with no connection.
    game.PointerDown(game.Reach("btnAccept"));
    game.StopServer();
    game.PointerUp();
    EXPECT_TRUE(game.WaitFor([&] { return game.Reads(Text(msg::NoConnection)); }, 1));
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), gems);
    EXPECT_EQ(SharedInfo::profileData.AvatarId, 1);
}

}  // namespace

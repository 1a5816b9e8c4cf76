/*
 * Runs the avatars and a talking character inside a harness game. Avatars come from a mounted
 * bundle and are compared row by row with the server's table, while the character is watched over
 * game time as a voice line starts and stops.
 */
#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "net/json.h"
#include "tools/harness/harness.h"
#include "ui/characters/character_layout.h"
#include "ui/characters/puppet.h"
#include "ui/kit/surfaces.h"
#include "ui/pictures.h"
#include "ui/sound/voice_manager.h"
#include "ui/widgets/avatars.h"

TEST(Avatars, TheBundleMatchesTheServersTableAndOthersAreGuests) {
    Harness game{{.account = Account::New}};
    game.Stage();
    const BundlePtr bundle = Bundle::Open(AssetPath("served/bundles/avatars"));
    ASSERT_TRUE(bundle && bundle->MountSprites());
    InstantiateAvatars(*bundle);
    const Ref<DLA_Avatars> first = DLA_Avatars::instance;
    // A second call must not replace the first instance. The step gives a duplicate time to act
    // before the addresses are compared.
    InstantiateAvatars(*bundle);
    game.Step();
    EXPECT_EQ(&*DLA_Avatars::instance, &*first);

    const Json table = Json::Parse(ReadFile(AssetPath("tables/avatars.json")).value());
    for (const Json& row : table.Items()) {
        const int id = row["id"].Int();
        // ASSERT ends the test at the first wrong picture, before the result of Find is
        // dereferenced.
        ASSERT_EQ(AvatarPicture(id).Name(), "avatars/" + std::to_string(id));
        EXPECT_EQ(DLA_Avatars::Find(id)->gender == Gender::Female, row["female"].Bool()) << id;
    }
    // With ids running from 1 without gaps, Size() + 1 is the first one past the table.
    for (const int id : {-1, 0, static_cast<int>(table.Size()) + 1}) EXPECT_EQ(AvatarPicture(id), GuestPicture());
}

TEST(Characters, TalkOnlyWhileALinePlaysAndBlinkAgainAfterHiding) {
    Harness game{{.account = Account::New}};
    Ref<Puppet> mechanic;
    game.Stage([&](Object& root) { mechanic = BuildCharacter(kit::Screen(root, "screen"), Character::Mechanic, {}); });
    const auto talks = [&] { return mechanic->lips->IsActive(); };
    // WaitFor returns false when the time runs out, so this means a full second without moving
    // lips.
    EXPECT_FALSE(game.WaitFor(talks, 1));

    PlayVoice("Mechanic_1");
    ASSERT_TRUE(game.WaitFor([&] { return mechanic->wideMouth->IsActiveInScene(); }));
    StopVoice();
    // The lips get 0.1 s to come to rest before the silent second is measured.
    game.Wait(0.1f);
    EXPECT_FALSE(game.WaitFor(talks, 1));

    ASSERT_TRUE(game.WaitFor([&] { return mechanic->eyelids->IsActive(); }));
    // The puppet is hidden while its eyelids are shut, which cuts the blink short. They must be
    // open as soon as it returns, and blinking must start again by itself.
    mechanic->object().SetActive(false);
    mechanic->object().SetActive(true);
    EXPECT_FALSE(mechanic->eyelids->IsActive());
    EXPECT_TRUE(game.WaitFor([&] { return mechanic->eyelids->IsActive(); }));
}

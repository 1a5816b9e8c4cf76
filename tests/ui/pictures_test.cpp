/*
 * Collects the pictures of all known items and requires each to exist under a name of its own,
 * then checks which picture an unknown id falls back to. The two belong together: a fallback
 * repeats the name of another picture, which is how the first test notices a gap.
 */
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/files.h"
#include "net/json.h"

TEST(Pictures, EveryKnownItemHasOneOfItsOwn) {
    std::vector<Sprite> pictures{AmmoPicture(1000)};
    const Json ammo = Json::Parse(ReadFile(AssetPath("tables/ammo.json")).value());
    for (const Json& row : ammo.Items()) pictures.push_back(AmmoPicture(row["id"].Int()));
    // The loops here end at the last enumerator they name, so a value added behind it is covered
    // only once the bound moves.
    for (int id = 0; id <= int(AmmoElement::Shield); ++id) pictures.push_back(ElementPicture(AmmoElement(id)));
    for (int id = 0; id <= int(ResourceType::PassStar); ++id) pictures.push_back(ResourcePicture(ResourceType(id)));
    // Chests start at 1 because ChestType::NONE shows "chests/1" as well and would count as a
    // repeat.
    for (int id = 1; id <= int(ChestType::PassChest4); ++id) {
        for (auto part : {ChestPicture, ChestBasePicture, ChestLidPicture}) pictures.push_back(part(ChestType(id)));
    }
    // The bound is included: flag 0 is a picture too, so there are kClanFlagCount + 1 of them.
    for (int flag = 0; flag <= kClanFlagCount; ++flag) pictures.push_back(ClanFlagPicture(flag));
    for (int tank = 1; tank <= 10; ++tank) pictures.push_back(DriverPicture(tank));
    const Json achievements = Json::Parse(ReadFile(AssetPath("tables/achievements.json")).value());
    for (int rank = 1; rank <= 3; ++rank) {
        pictures.push_back(LeaderboardMedalPicture(rank));
        for (const Json& row : achievements.Items()) pictures.push_back(MedalPicture(row["type"].Text(), rank));
    }

    std::set<std::string> seen;
    for (const Sprite& picture : pictures) {
        ASSERT_TRUE(picture);
        // The insert fails for a name already seen. If chest 3 had no lid, it would return
        // "chests/1_lid", which chest 1 has already put in the set.
        EXPECT_TRUE(seen.insert(picture.Name()).second) << picture.Name() << " stands in for a missing picture";
    }
}

TEST(Pictures, UnknownIdsGetAStandIn) {
    for (int id : {-1, 99}) {
        EXPECT_EQ(AmmoPicture(id).Name(), "ammo/5");
        EXPECT_EQ(ElementPicture(AmmoElement(id)).Name(), "icons/element_0");
        EXPECT_EQ(ResourcePicture(ResourceType(id)).Name(), "icons/gift");
        EXPECT_EQ(ChestLidPicture(ChestType(id)).Name(), "chests/1_lid");
        EXPECT_EQ(ClanFlagPicture(id).Name(), "badges/flag_0");
        // For a medal any valid picture will do, so its name isn't compared.
        EXPECT_TRUE(MedalPicture("Unheard of", id));
    }
    EXPECT_EQ(ChestPicture(ChestType::NONE).Name(), "chests/1");
}

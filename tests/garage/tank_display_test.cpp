/*
 * Checks how tanks are drawn, from single models to the stand that swaps them, the canvas picture
 * and the swipes over the background. A TankLook goes into BuildTankModel, and looks are compared
 * by the list of sprites they show, so equal lists mean equal pictures. The loops over tanks and
 * skins run on the asset tables, so a new row is checked without a change here. Skins and some
 * tanks need an installed bundle, and tests rely on both its presence and its absence.
 */
#include <gtest/gtest.h>

#include "core/state/shared_info.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/ui/tap_area.h"
#include "garage/tanks/swipe_input.h"
#include "garage/tanks/tank_changer.h"
#include "menu/tank/canvas_tank.h"
#include "menu/tank/menu_tank.h"
#include "menu/tank/tank_layout.h"
#include "net/json.h"
#include "tests/support/expected_errors.h"
#include "tools/harness/harness.h"
#include "tools/harness/stages/bundles.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/tanks/tank_model.h"

namespace {

class TankDisplayTest : public testing::Test, public Tracked {
protected:
    // A bare stage with one canvas and one stand is enough here; no sign-in takes place, so a test
    // that needs owned tanks fills SharedInfo itself.
    void SetUp() override {
        game.Stage([this](Object& scene) {
            screen = &Canvas::Make(scene.AddChild("screen"));
            changer = &screen->AddChild("stand").Add<TankChanger>();
        });
    }

    static Json Table(const std::string& name) {
        return Json::Parse(ReadFile(AssetPath("tables/" + name + ".json")).value());
    }

    // Hidden images are left out, so parts that a look switches off do not count. The result keeps
    // the order of the search, and comparisons depend on it.
    static std::vector<std::string> ShownSprites(const Object& root) {
        std::vector<std::string> names;
        for (const Image* image : root.GetAllInChildren<Image>()) {
            if (image->object().IsActiveInScene()) names.push_back(image->sprite.Name());
        }
        return names;
    }

    // Reads just the new model's root, so models built earlier on the same screen do not mix in.
    std::vector<std::string> SpritesOf(const TankLook& look) {
        return ShownSprites(*BuildTankModel(*screen, look).root);
    }
    // Includes a tank that is still driving out, so it settles at 1 only after the change has
    // finished.
    std::size_t ModelCount() const { return changer->object().children().size(); }

    Harness game{{.account = Account::New}};
    Ref<Object> screen;
    Ref<TankChanger> changer;
};

TEST_F(TankDisplayTest, EveryTankHasAConvexOutlineThatItsMuzzleClearsAtAnyAngle) {
    const Json table = Table("tanks");
    for (const Json& row : table["tanks"].Items()) {
        const TankLook look{.id = row["id"].Int(), .view = TankView::Battle};
        SCOPED_TRACE(look.id);
        // An unknown id is drawn as tank 1, so without this check a tank with no model of its own
        // would pass the rest.
        ASSERT_TRUE(HasTankModel(look));
        const TankModel model = BuildTankModel(*screen, look);
        const auto& outline = model.outline;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 next = outline[(i + 1) % outline.size()];
            // Each edge must turn the same way into the next, which makes the outline convex; a
            // straight corner gives 0 and fails. Indices wrap: with four corners, i = 3 takes
            // corners 3, 0 and 1.
            EXPECT_GT(Cross(next - outline[i], outline[(i + 2) % outline.size()] - next), 0);
            // The barrel turns about its own position, so a muzzle farther from that point than
            // each corner, by more than 9, stays outside the hull at any angle.
            EXPECT_GT(model.muzzle->LocalPosition().x, Distance(model.barrel->LocalPosition(), outline[i]) + 9);
        }
    }
}

TEST_F(TankDisplayTest, EveryLevelLooksDifferentFromTheOneBefore) {
    for (int level = 2; level <= kTopTankLevel; ++level) {
        EXPECT_NE(SpritesOf({.level = level}), SpritesOf({.level = level - 1})) << level;
    }
}

TEST_F(TankDisplayTest, EverySkinOnSaleHasItsModelsAndPosters) {
    // Without its bundle a skin falls back to the plain tank, and the name checks below would
    // fail.
    InstallBundles("tank_");
    const Json skins = Table("skins");
    for (const Json& row : skins.Items()) {
        const int id = row["tank"].Int();
        const std::string skin = row["id"].Text();
        const std::string ending = std::to_string(id) + "_" + skin;
        EXPECT_TRUE(SpritesOf({id, 1, skin, TankView::Menu}).at(0).starts_with("mtank_" + ending));
        EXPECT_TRUE(SpritesOf({id, 1, skin, TankView::Battle}).at(0).starts_with("btank_" + ending));
        EXPECT_NE(TankPicture(id, skin), TankPicture(id));
        for (const std::string kind : {"tank", "newskinsize1_", "newskinsize2_", "newskinsize3_"}) {
            EXPECT_TRUE(std::filesystem::exists(AssetPath("served/skins/" + kind + ending + ".png"))) << kind << ending;
        }
    }
}

TEST_F(TankDisplayTest, AMissingOrUnsafeSkinGivesThePlainTank) {
    // No bundle is installed in this test, so even alvis, a real skin of tank 7, is missing. Names
    // with path parts end in the same plain tank, and an unknown tank becomes tank 1.
    for (const char* skin : {"alvis", "../../x", "a/b"}) EXPECT_EQ(SpritesOf({7, 1, skin}), SpritesOf({7})) << skin;
    EXPECT_EQ(SpritesOf({99}), SpritesOf({1}));
}

TEST_F(TankDisplayTest, AChangeOfLevelRedrawsTheSameModelWithinTheLimits) {
    changer->ChangeTank(3, "", 0);
    const InMenuTankController* model = changer->Model();
    EXPECT_TRUE(game.Sees("gun0"));
    // Asks for more than the top and is held at 15. The model stays the same object, so a pointer
    // to it survives a change of level.
    changer->ChangeTankLevel(20);
    EXPECT_EQ(changer->Model(), model);
    EXPECT_EQ(changer->GetTankLevel(), 15);
    EXPECT_TRUE(game.Sees("crown"));
    EXPECT_FALSE(game.Sees("gun0"));
}

TEST_F(TankDisplayTest, TanksDriveInAndOutButSkinsSwapOnTheSpot) {
    InstallBundles("mtank_7");
    changer->PlayAnimation = changer->AnimateToRight = true;
    changer->ChangeTank(1, "", 1);
    game.Wait(1);
    // Taken before the next change, after which Model() means the tank that is driving in.
    const Ref<Object> leaving = &changer->Model()->object();
    changer->ChangeTank(7, "", 1);
    // Stops in the middle of the drive, with the old tank to the right of the centre and the new
    // one still to the left. A second later the old one has been removed.
    game.Wait(0.25f);
    EXPECT_GT(leaving->LocalPosition().x, 0);
    EXPECT_LT(changer->Model()->object().LocalPosition().x, 0);
    game.Wait(1);
    EXPECT_EQ(ModelCount(), 1u);
    EXPECT_NE(changer->object().Find("tyre")->LocalRotation(), 0);

    // Without an owned tank 7 there is nowhere to record the skin, and the plain model stays.
    SharedInfo::playerInfo.PlayerTanks = {};
    changer->ChangeSkin(7, "alvis", 1);
    EXPECT_EQ(changer->Model()->object().name, "mtank_7");

    SharedInfo::playerInfo.PlayerTanks = {{.TankId = 7}};
    changer->ChangeSkin(7, "alvis", 1);
    // A single step suffices because a skin change does not drive, even with PlayAnimation still
    // on.
    game.Step();
    EXPECT_EQ(ModelCount(), 1u);
    EXPECT_EQ(changer->Model()->object().name, "mtank_7_alvis");
    EXPECT_EQ(changer->Model()->object().LocalPosition(), Vec2{});
    EXPECT_EQ(SharedInfo::playerInfo.PlayerTanks[0].selectedSkin, "alvis");
}

TEST_F(TankDisplayTest, AMissingBundleEmptiesTheStandAndIsReportedOnce) {
    changer->ChangeTank(1, "", 1);
    ExpectedErrors errors;
    changer->ChangeTank(11, "", 1);
    // Asks for the same missing tank again, which must not add a second error. The earlier tank 1
    // is cleared away too, so the stand is left empty.
    changer->Refresh();
    game.Step();
    EXPECT_EQ(ModelCount(), 0u);
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(TankDisplayTest, ACanvasPictureFollowsItsOwnersTankAndLevel) {
    CanvasTankChanger& picture = AddCanvasTank(screen->AddChild("button"));
    picture.level = 20;
    for (const int id : {3, 4}) {
        // Only the fields are assigned; the picture has to notice the change by itself within the
        // wait. Level 20 is drawn as the top level.
        picture.TankId = id;
        game.Wait(0.1f);
        EXPECT_EQ(ShownSprites(picture.object()), SpritesOf({id, kTopTankLevel}));
    }
    picture.TankId = 11;
    game.Wait(0.1f);
    EXPECT_TRUE(picture.object().children().empty());
}

TEST_F(TankDisplayTest, TheBackgroundTellsSwipesFromTapsUnlessADialogIsOpen) {
    Object& background = screen->AddChild("background").Stretched();
    background.Add<TapArea>();
    auto& input = background.Add<bgTouchController>();
    std::string heard;
    input.SlideLeft.Bind(this, [&heard] { heard += "left"; });
    input.SlideRight.Bind(this, [&heard] { heard += "right"; });
    input.OnClick.Bind(this, [&heard] { heard += "tap"; });

    // From x 500, 120 units either way make a swipe and 3 still count as a tap. The 50 units to
    // 450 are too many for a tap and too few for a swipe, so nothing is heard.
    for (const auto& [endX, action] : {std::pair{380.f, "left"}, {620.f, "right"}, {497.f, "tap"}, {450.f, ""}}) {
        heard.clear();
        game.Drag({500, 300}, {endX, 300});
        EXPECT_EQ(heard, action) << endX;
    }

    game.PointerDown({500, 300});
    // The dialog opens after the press, so looking for one at the press alone would not do: the
    // 200 units that follow would otherwise count as a swipe to the left.
    ShowDialog("Dialog");
    game.PointerMove({300, 300});
    game.PointerUp();
    EXPECT_EQ(heard, "");
}

}  // namespace

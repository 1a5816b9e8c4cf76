/*
 * Builds the table of scripted trips through the game, each a list of steps with the server events
 * that go with it, and carries such a trip out. Six area functions assemble their walks from
 * shared step lists for reaching the menu, a shop shelf, an own clan or an online turn, joined
 * with operator+, and Walks() gathers the results once into a static vector. Follow then takes the
 * steps in order, waiting until each is ready before it acts. Steps tap controls, change the
 * server's world directly or speak as the second player, and each relies on the screen and server
 * state left by those before it.
 */
#include "tests/journeys/walks.h"

#include "core/scene_names.h"
#include "core/sign_in/games_account_manager.h"
#include "core/sign_in/sign_up.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "server/core/world.h"
#include "tools/harness/battle_pilot.h"
#include "tools/harness/chests.h"
#include "tools/harness/pass.h"
#include "tools/harness/quests.h"
#include "tools/harness/recruit.h"
#include "tools/harness/shop.h"

namespace {

using namespace std::chrono_literals;
using Step = Walk::Step;
using Steps = std::vector<Step>;

constexpr const char* kAddress = "sara@example.org";
const HarnessOptions kBeginner{.account = Account::Beginner};

// Passes false for isChecked. An omitted sample stays an empty optional, which differs from a
// sample of Json::Object(): that one is present and merely carries no fields.
Walk::Event Unchecked(const char* name, std::optional<Json> sample = {}) {
    return {name, std::move(sample), false};
}

// Takes the left list by value, so a named prefix such as toQuests is copied and can begin several
// walks, while a temporary is moved from. The right side has to be spelt Steps{...}, because a
// bare braced list cannot be an operand of +.
Steps operator+(Steps steps, const Steps& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// Has no readiness check, so it starts as soon as the step before it has acted.
Step Pause(float seconds) {
    return Step([seconds](Walker& game) { game.Wait(seconds); });
}

// Waits for the scene to become current and then for one more second, the act it borrows from
// Pause(1). The lambda keeps the pointer and not the characters, so the name has to outlive the
// walk.
Step InScene(const char* scene) {
    return Step(Pause(1).act, [scene](Walker&) { return Scenes::Current() == scene; });
}

// Ready while the battle is in the given phase at the moment of asking; a phase that has already
// passed does not count. Without an InputManager the answer is simply "not yet", so the step may
// be reached before the battle exists.
Step InPhase(GameStatus phase, Step::Act act) {
    return Step(std::move(act),
                [phase](Walker&) { return InputManager::instance && InputManager::instance->gameStatus() == phase; });
}

Step Type(const char* text) {
    return Step([text](Walker& game) { game.Type(text); });
}

// Captures by copy although the payload comes in by reference: the argument is usually a temporary
// that is gone long before the walk is taken. The payload is therefore fixed when the walk is
// built; values known only during the walk need a step of their own, as in JoinOwnClan.
Step OtherSends(const char* event, const Json& payload = {}) {
    return Step([=](Walker& game) { game.other.Send(event, payload); });
}

// The other player makes the same report as the game, once the game has.
Step OtherEchoes(const char* event) {
    return Step(
        [event](Walker& game) {
            // The readiness check below guarantees that the search finds something; without it
            // this would dereference the end iterator. If the game has reported the same event
            // several times, the earliest one in the list is echoed.
            game.other.Send(event, std::ranges::find(game.wire().sent, event, &WireMessage::name)->payload);
        },
        [event](Walker& game) { return game.wire().CountSent(event) > 0; });
}

// `prepare` runs before Launch, so whatever it changes on the server is in place when the game
// first asks for the player's data. By default it does nothing.
Steps ToMenu(const Step::Act& prepare = [](Walker&) {}) {
    return {Step(prepare), Step(&Walker::Launch), InScene(SceneName::MainMenu), Pause(2)};
}

Steps ToShelf(const char* tile) {
    // Empties the skin list of every tank the player has, so the walks that buy skins do not
    // depend on what the account started with.
    const auto takeSkinsAway = [](Walker& game) {
        game.EditPlayer([](server::Player& player) {
            for (auto& [id, tank] : player.tanks) tank.skins.clear();
        });
    };
    return ToMenu(takeSkinsAway) + Steps{Step(EnterShop), Step([tile](Walker& game) { BrowseTo(game, tile); })};
}

// The control's name contains the number of new skins, so it is put together when the step acts:
// with three of them it taps "newSkinSize3_1". ShopDetails must hold a value by then, which is why
// this follows ToShelf.
void TapNewSkin(Walker& game) {
    game.Tap(fmt::format("newSkinSize{}_1", SharedInfo::cache.ShopDetails->newSkinList->size()));
}

// Each call creates another veteran on the server and records a referral from that account to the
// player, with the level claimed so far.
void Invite(Walker& game, int claimedLevel) {
    const std::string id = server::CreateVeteran(game.server());
    game.server().Transact([&](server::World& world) {
        world.db.Run("INSERT INTO referrals VALUES (?, ?, ?)", {id, game.PlayerId(), claimedLevel});
    });
}

// Reads the clan's id when the step acts, since the id exists only after the walk has created the
// clan.
void JoinOwnClan(Walker& game) {
    game.other.Send("JoinClan", {{"ClanId", SharedInfo::playerClan.id}});
}

// TurnedAway and the new accounts do not use ToMenu, which would wait for the main menu: under
// maintenance the game stays at the sign-in scene, and a new player is led into the tutorial.
std::vector<Walk> SignInWalks() {
    const Step launch(&Walker::Launch);
    const Json ban{{"MessageId", 1}, {"RemainingTIme", 600}};
    const Step bindAddress([](Walker&) { GooglePlayManager::instance->SignIn(); });
    // Plays on until the game has sent its first NextTutorialStep; the walk ends with that, well
    // before the tutorial does.
    const Step learn(
        [](Walker& game) { Recruit(game).PlayUntil([&] { return game.wire().CountSent("NextTutorialStep") > 0; }); });
    const Step signUp([](Walker&) { AskToSignUp(1, {}); });
    // Used between typing the name and pressing OK, so that the server's own answer to the sign-up
    // is kept back and the sampled refusal is the one the game gets.
    const Step holdAnswers([](Walker& game) { game.wire().holdAnswers = true; });
    return {
        {"SignIn",
         {launch},
         {"getDownloadableAssetsComplete", "loginComplete", "getVersionComplete", "requestAvailableAmmoBuyComplete",
          "requestAvailableTankBuyComplete", "getEncLevelsComplete", "getTutorialStepsComplete",
          "getGameConfigComplete", "requestreferralGiftsComplete", "requestSkinsComplete",
          "requestAvailableAvatarBuyComplete", "getBundlesComplete"}},
        {"TurnedAway",
         {Step([](Walker& game) { game.server().Settings().maintenance = true; }), launch, InScene(SceneName::SignIn)},
         {Unchecked("WaitForServerUpdate"), {"Banned", ban}}},
        {"NewDevice", {launch}, {"checkGmailComplete"}, {.account = Account::New, .accountEmail = kAddress}},
        {"SignUp", ToMenu() + Steps{signUp, "inputFieldName", Type("Sara"), "DialogSignUp/btnOK"}, {"signUpComplete"}},
        {"SignUpRefused",
         ToMenu() + Steps{signUp, "inputFieldName", Type("Sara"), holdAnswers, "DialogSignUp/btnOK"},
         {{"signUpRefused", Json{{"RetryIn", 600}}}}},
        {"Tutorial", {launch, learn}, {"nextTutorialStepComplete"}, {.account = Account::New}},
        {"Address", ToMenu() + Steps{bindAddress}, {"setGmailComplete"}, {.accountEmail = kAddress}},
    };
}

std::vector<Walk> MenuWalks() {
    // A sample that is present but empty. The Idle walk takes no step beyond the menu, and its
    // events come as such samples.
    const Json nothing = Json::Object();
    // Runs before launch, so the menu opens with two chests, ten counted wins and two hours of
    // metal waiting to be collected.
    const auto winAndWait = [](Walker& game) {
        WinChests(game, 2);
        CountWins(game, 10);
        game.SkipTime(2h);
    };
    // The update has no WHERE clause and so touches every slot in the world. With ready_at at 0
    // the chest is due at once, and a tap on its slot opens it; the Chest walk keeps the normal
    // time and has to press btnStart instead.
    const auto unlockChest = [](Walker& game) {
        WinChests(game, 1);
        game.server().Transact([](server::World& world) { world.db.Run("UPDATE chest_slots SET ready_at = 0"); });
    };
    return {
        {"Menu",
         ToMenu(winAndWait) + Steps{"MetalCollector", "btnMenu", "btnAbout", "btnInstagram"},
         {"getPlayerDetailsComplete", "getPlayerPassComplete", "getPlayerQuestComplete", "requestPlayerTankComplete",
          "requestPlayerAmmoComplete", "getReferralFriendsComplete", "getBundlesComplete", "getQuestsComplete",
          "getPong", "requestMetalCollectComplete", "getInstagramGiftComplete"}},
        {"Idle",
         ToMenu(),
         {Unchecked("login", nothing), Unchecked("clearData", nothing), Unchecked("QuestAchive", nothing),
          Unchecked("requestPlayerAvatarComplete", nothing), Unchecked("requestOilColectComplete", nothing),
          Unchecked("requestChestPreviewComplete", nothing), Unchecked("requestSpecialChestPreviewComplete", nothing),
          Unchecked("changeChestTypeComplete", nothing), Unchecked("AssignBattleChestComplete", nothing)}},
        {"Chest", ToMenu(winAndWait) + Steps{"btnChestSlot1", "btnStart"}, {"orderBattleChestComplete"}},
        {"ChestOpening", ToMenu(unlockChest) + Steps{"btnChestSlot1"}, {"orderBattleChestComplete"}},
        {"Garage",
         ToMenu() + Steps{"TankShop", InScene(SceneName::Garage), Pause(2), "btnNextSkin", Pause(2), "btnBuyUpgrade",
                          "btnUpgradeTank"},
         {"changeTankSkinComplete", "UpdateTankComplete"}},
        {"TankChoice",
         ToMenu() + Steps{"TankShop", InScene(SceneName::Garage), Pause(2), "tankCard2", Pause(2), "btnBack"},
         {"changePlayerTankComplete"}},
        {"Deck", ToMenu() + Steps{"btnBattle", Pause(2), "slot1", "btnUpdate", "btnUpgrade"}, {"updateAmmoComplete"}},
    };
}

// Shop goes in through the menu button; the others use ToShelf to bring their tile into view,
// since a named tap waits until its control is seen. The tile browsed to and the control tapped
// often differ, as with "ChancePack" and "btnChancePack".
std::vector<Walk> ShopWalks() {
    return {
        {"Shop", ToMenu() + Steps{"btnShop"}, {"getShopComplete"}},
        {"Offer", ToShelf("ChancePack") + Steps{"btnChancePack", "btnBuy"}, {"orderShopOfferComplete"}},
        {"Chain", ToShelf("GemAmmoPack") + Steps{"btnGemAmmoPack", "btnSkip"}, {Unchecked("skipShopOfferComplete")}},
        {"Video", ToShelf("VideoPack") + Steps{"btnVideoPack", "btnWatch"}, {"orderVideoPackComplete"}},
        {"ShopChest", ToShelf("Chest2") + Steps{"btnChest2", "btnBuy", "btnAccept"}, {"orderChestComplete"}},
        {"WeeklySkin", ToShelf("weeklySkin3") + Steps{"weeklySkin3", "btnBuy"}, {"orderSkinOfferComplete"}},
        {"NewSkin", ToShelf("NewSkinBar") + Steps{Step(TapNewSkin), "btnBuy"}, {"orderNewSkinOfferComplete"}},
        {"Occasion", ToShelf("OccasionPack") + Steps{"btnOccasionPack"}, {"orderOccasionPackComplete"}},
        {"GiftCode", ToShelf("BoonBar") + Steps{"fieldBoon", Type("CRATER\n"), "btnBoon"}, {"orderBoonComplete"}},
    };
}

std::vector<Walk> RewardWalks() {
    // The coins are set after the wins, so the player has exactly 1000 whatever the wins brought
    // in.
    const Steps toQuests = ToMenu([](Walker& game) {
                               CountWins(game, 10);
                               game.EditPlayer([](server::Player& player) { player.coins = 1000; });
                           }) +
                           Steps{"btnQuests", Pause(1)};
    // The season is skipped before the stars are won; in the other order they would belong to the
    // season that is left behind.
    const Steps toPass = ToMenu([](Walker& game) {
                             SkipToNextSeason(game);
                             WinPassStars(game, 20);
                         }) +
                         Steps{"btnPass", Pause(1)};
    // Six friends: one row has a claimed level of 0 and the other five have 8.
    const Steps toFriends = ToMenu([](Walker& game) {
                                for (const int claimedLevel : {0, 8, 8, 8, 8, 8}) Invite(game, claimedLevel);
                            }) +
                            Steps{"btnReferralFriends", Pause(1)};
    // The code is the second player's display id, read when the step acts.
    const Step typeCode([](Walker& game) { game.Type(game.other.State().displayId); });
    return {
        {"Quests",
         toQuests + Steps{"dQuest1/btnCollect", "tabAchivements", "panelAchivements/btnCollect"},
         {"openQuestComplete", "openMainQuestComplete"}},
        {"DailyGift", toQuests + Steps{"btnDailyGift1"}, {"openDailyGiftComplete"}},
        {"CoinChest", toQuests + Steps{"btnOpenChest"}, {"openCoinsChestComplete"}},
        {"PassReward", toPass + Steps{"free1/btnReward"}, {"claimBattlePassComplete"}},
        {"PassStep", toPass + Steps{"step2/btnBuy"}, {"buyPassStepComlete"}},
        {"Code", toFriends + Steps{"inputCode", typeCode, "btnSendCode"}, {"setReferIdComplete"}, kBeginner},
        {"Friend", toFriends + Steps{"btnGift"}, {"openReferralFriendGiftComplete"}, kBeginner},
        {"FriendsTank", toFriends + Steps{"btnClaimTank"}, {"claimReferralTankComplete"}, kBeginner},
    };
}

std::vector<Walk> SocialWalks() {
    // Creates the clan "Owls" and gives the answer two seconds to arrive. What follows needs it:
    // the clan's details, the friendly battle, and the id with which the other player asks to
    // join.
    const Steps toOwnClan =
        ToMenu() + Steps{"btnClan", "tabCreate", "inputClanName", Type("Owls"), "type/btnRight", "btnCreate", Pause(2)};
    // The other player's request has to be on its way before btnAccept can appear; the tap waits
    // for that button.
    const Steps toMate = toOwnClan + Steps{Step(JoinOwnClan), "btnAccept", Pause(1)};
    // In the Clan walk the order of the last steps is fixed: the mate is promoted while still a
    // member, then removed, and the player leaves last. The pauses give each answer time to change
    // the member list before the next tap on a row.
    return {
        {"Profile",
         ToMenu() + Steps{"btnProfile", "avatar2", "btnAccept"},
         {"requestProfileComplete", "BuyAvatarComplete"}},
        {"Leaders",
         ToMenu() + Steps{"btnLeaderboard", "leader#1", "btnShowProfile"},
         {"getLeaderBoardComplete", "clanProfileComplete"}},
        {"BestClans",
         ToMenu() + Steps{"btnLeaderboard", "tabClans", "clanRow"},
         {"getClanLeaderBoardComplete", Unchecked("getOtherClanComplete")}},
        {"ClanSearch",
         ToMenu() + Steps{"btnClan", "clanRow", "btnRequest"},
         {"searchClanComplete", "getClanMembersComplete", "joinClanComplete"}},
        {"Clan",
         toMate + Steps{"inputMessage", Type("Hello\n"), "btnClanDetails", "memberRow#1", "btnPromote", Pause(1),
                        "memberRow#1", "btnKick", Pause(1), "btnLeave", "btnYes"},
         {"newClanComplete", Unchecked("getClanComplete"), "getClanMessage", "requestProcessComplete",
          Unchecked("clanMessageComplete"), "changeMemberPosComplete", "revokeMemberComplete", "leftMemberComplete"}},
        {"Charter",
         toOwnClan + Steps{"btnClanDetails", "DialogClanDetails/btnSettings", "btnSave"},
         {"updateClanComplete"}},
        {"Challenge",
         toOwnClan +
             Steps{"btnFriendlyBattle", "btnOK", "DeckPage/btnClose", "btnFriendlyBattle", "btnCancelFriendlyBattle"},
         {"clanBattleComplete", "leftClanBattleComplete"}},
    };
}

std::vector<Walk> BattleWalks() {
    const Json nothing = Json::Object();
    // With insideGame off, a search goes on until another person joins. The Bot walk leaves the
    // setting alone and gets a computer opponent.
    const auto waitForHumans = [](Walker& game) { game.server().Settings().insideGame = false; };
    const Steps search{"btnBattle", Pause(2), "btnStartBattle"};
    const auto shoot = [](Walker& game) { BattlePilot(game).Shoot(); };
    const Step otherSearches([](Walker& game) { game.other.Send("JoinBattle", {{"Deck", game.other.Deck()}}); });
    // The other player searches only after the game has pressed btnStartBattle, and reports ready
    // only after the game has. Taking .act from a finished step lends its action to InPhase, which
    // supplies a readiness check of its own.
    const Steps onlineMove = ToMenu(waitForHumans) + search +
                             Steps{otherSearches, OtherEchoes("ReadyForBattle"),
                                   InPhase(GameStatus::Move, OtherSends("SendBattleMSG", {{"msgId", 1}}).act),
                                   OtherSends("SendTankPositionToServer", {{"x", 1000}})};
    // Carries the online battle through one turn: the other player ends the move at x 1000, y 400,
    // aims at 120 once the game is in the target phase, and reports a shot; then the game fires,
    // and half a second of the shot phase passes.
    const Steps onlineTurn =
        onlineMove +
        Steps{OtherSends("TimeUpMove", {{"x", 1000}, {"y", 400}, {"r", 0}}),
              InPhase(GameStatus::Target, OtherSends("SendTankTargetToServer", {{"angle", 120}}).act),
              Step([](Walker& game) {
                  // Built when the step acts, because the bullet comes from the other player's
                  // deck. That deck must not be empty, as its first entry is used.
                  game.other.Send("TargetDone",
                                  {{"power", 60}, {"angle", 120}, {"fired", true}, {"bulletId", game.other.Deck()[0]}});
              }),
              Step(shoot), InPhase(GameStatus::Shot, Pause(0.5f).act)};
    // Shot stops at the end of onlineTurn, so its sampled destroyBattleObject arrives during the
    // shot phase. Forfeit needs no turn at all: the other player leaves during the move, and that
    // brings the result.
    return {
        {"Search",
         ToMenu(waitForHumans) + search,
         {Unchecked("joinBattleError", nothing), Unchecked("IncreaseReqNumber", nothing)}},
        {"Cancel", ToMenu(waitForHumans) + search + Steps{"btnCancelJoinBattle"}, {"leftSearchComplete"}},
        {"Bot",
         ToMenu() + search + Steps{InPhase(GameStatus::Target, shoot)},
         {"joinBattleComplete", Unchecked("getAIPong"), Unchecked("AIRequestNextTurnComplete")}},
        {"Online",
         onlineTurn + Steps{OtherEchoes("HealthDone"), OtherEchoes("RequestNextTurn")},
         {Unchecked("startBattle"), "getSendBattleMSG", "getTankPositionFromServer", "getLastPosition",
          Unchecked("requestTargetModeComplete"), "getTankTargetFromServer", "getLastTarget",
          Unchecked("requestFireModeComplete"), "getLastHealth", "requestNextTurnComplete"}},
        {"Shot", onlineTurn, {{"destroyBattleObject", Json{{"BattleObject", 0}, {"PlayerId", "_bombardment_"}}}}},
        {"Forfeit", onlineMove + Steps{OtherSends("LeftBattle")}, {"GameMode", "getGameResultComplete"}},
    };
}

}  // namespace

// Not explicit, so a plain string can stand among the steps. Both lambdas keep the pointer alone,
// which suits string literals; a temporary string's characters would be gone by the time the walk
// is taken.
Walk::Step::Step(const char* control)
    : act([control](Walker& game) { game.Tap(control); }),
      ready([control](Walker& game) { return game.Sees(control); }) {}

// The table is built on the first call and then shared, so references to its walks stay valid for
// the rest of the run.
const std::vector<Walk>& Walks() {
    static const std::vector<Walk> kAll = [] {
        std::vector<Walk> all;
        // A new area has to be added to this list, or its walks are never taken. All the functions
        // have the same signature, which is what lets them share one braced list.
        for (const auto area : {SignInWalks, MenuWalks, ShopWalks, RewardWalks, SocialWalks, BattleWalks}) {
            std::ranges::move(area(), std::back_inserter(all));
        }
        return all;
    }();
    return kAll;
}

void Walker::Follow(const Walk& walk, const std::function<bool()>& stop) {
    for (const Walk::Step& step : walk.steps) {
        // `stop` is part of the waiting condition, so a request to stop also ends the wait for a
        // control that will not come. A step without a readiness check passes at once.
        if (!WaitFor([&] { return stop() || !step.ready || step.ready(*this); })) {
            // The number is the step's index counted from zero, so "stuck before step 2" means the
            // third one.
            throw std::runtime_error(
                fmt::format("stuck before step {}\n{}", &step - walk.steps.data(), Sight::Describe()));
        }
        // The wait can end for either reason, so this asks again before acting.
        if (stop()) return;
        step.act(*this);
    }
}

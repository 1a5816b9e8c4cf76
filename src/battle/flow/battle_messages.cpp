/*
 * Translates between the battle's C++ values and the named JSON messages shared with the server.
 * Going out, a method packs its arguments under fixed keys and hands them to Emit or
 * EmitIfConnected, and the bool methods return what that call reports. Coming in,
 * RegisterBattleEvents ties event names to the callback members, with a parser wherever there are
 * arguments to deliver. Event names and keys belong to the protocol, so their odd spellings and
 * mixed capitals must stay as they are.
 */
#include "battle/flow/battle_messages.h"

#include "battle/flow/battle_parsers.h"
#include "core/protocol/wire.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "garage/ammo/ammo_messages.h"
#include "garage/ammo/ammo_records.h"

namespace {

constexpr int kEmptySlot = -1;

// Shared by TimeUpMove and FuelDone, so the server can tell the two apart only by the event's
// name.
Json PlacePayload(float x, float y, float rotation) {
    return {{"x", x}, {"y", y}, {"r", rotation}};
}

// TimeUpTarget and TargetDone send the same five values, and again only the event's name differs.
Json AimPayload(float power, float angle, bool fired, int bulletId, bool isSpecial) {
    return {{"power", power}, {"angle", angle}, {"fired", fired}, {"bulletId", bulletId}, {"isSpecial", isSpecial}};
}

Json ObjectsPayload(const std::vector<BattleObjectStatus>& objects) {
    // Starting from an explicit object makes an empty list go out as {} and not as null.
    Json json = Json::Object();
    for (const BattleObjectStatus& object : objects) {
        // A destroyer is named only once health is 0 or less. Object 4 with health 0 and player
        // "p1" becomes "4": {"Id": 4, "Health": 0, "PID": "p1"}; with health 3 the PID is empty,
        // whatever playerId holds.
        const std::string destroyer = object.health <= 0 ? object.playerId : "";
        json.Set(std::to_string(object.ObjectId),
                 {{"Id", object.ObjectId}, {"Health", object.health}, {"PID", destroyer}});
    }
    return json;
}

// One unreadable participant drops the whole answer: a battle cannot start without its tanks.
auto ParseJoinedBattle(const Json& json) {
    json["PlayerCount"].Int();  // required, though the list already tells
    // Without the key this stays empty, which the listener can tell apart from a list that is
    // present but has no entries.
    std::optional<std::vector<C_PlayerAmmo>> botAmmo;
    if (json.Has("PlayerAmmo")) botAmmo = json["PlayerAmmo"].Map(ConvertJsonToC_PlayerAmmo);
    // The tuple is spread over joinBattleComplete's parameters, so its order must match that
    // signature.
    return std::tuple(json["GroupId"].Text(), json["PlayerList"].Map(ConvertJsonToC_PlayerState),
                      json["BackgroundId"].Int(), json["MapId"].Int(), botAmmo, ParseObjectGifts(json));
}

auto ParseLastHealth(const Json& json) {
    // The key begins with a small letter here and with a capital in ParseGameResult. They are two
    // different keys, so the calls cannot share one.
    return std::tuple(json["HealthList"].Map(ConvertJsonToC_PlayerHealth), ParseObjectStatuses(json),
                      OptionalList(json, "afterZeroDeck", ConvertJsonToRecoveredAmmo), json.IntOr("NotFiredCount", 0));
}

auto ParseGameResult(const Json& json) {
    return std::tuple(ConvertJsonToC_GameResult(json), OptionalList(json, "AfterZeroDeck", ConvertJsonToRecoveredAmmo));
}

}  // namespace

bool BattleMessages::JoinBattle(std::uint8_t count, const std::vector<int>& deck) {
    Json cards;  // stays null for an empty deck, as servers expect
    for (const int ammoId : deck) {
        // Only filled slots are pushed: {12, -1, 7} is sent as [12, 7], so slot positions are
        // lost. A deck of nothing but -1 pushes nothing and goes out as null, like an empty one.
        if (ammoId != kEmptySlot) cards.Push(ammoId);
    }
    return Emit("JoinBattle", {{"Count", count}, {"Deck", cards}});
}

bool BattleMessages::LeftSearch() {
    return EmitIfConnected("LeftSearch");
}

bool BattleMessages::ReadyForBattle() {
    return Emit("ReadyForBattle");
}

bool BattleMessages::SendTankPositionToServer(float x) {
    return Emit("SendTankPositionToServer", {{"x", x}});
}

bool BattleMessages::TimeUpMove(float x, float y, float rotation) {
    return Emit("TimeUpMove", PlacePayload(x, y, rotation));
}

bool BattleMessages::FuelDone(float x, float y, float rotation) {
    return Emit("FuelDone", PlacePayload(x, y, rotation));
}

bool BattleMessages::RequestTargetMode() {
    // Sends an explicit empty object, while RequestFireMode passes no payload at all.
    return Emit("RequestTargetMode", Json::Object());
}

bool BattleMessages::SendTankTargetToServer(float angle) {
    return Emit("SendTankTargetToServer", {{"angle", angle}});
}

bool BattleMessages::TimeUpTarget(float power, float angle, bool fired, int bulletId, bool isSpecial) {
    return Emit("TimeUpTarget", AimPayload(power, angle, fired, bulletId, isSpecial));
}

bool BattleMessages::TargetDone(float power, float angle, bool fired, int bulletId, bool isSpecial) {
    return Emit("TargetDone", AimPayload(power, angle, fired, bulletId, isSpecial));
}

bool BattleMessages::RequestFireMode() {
    return Emit("RequestFireMode");
}

bool BattleMessages::SendDistroyBattleObject(int objectId, std::string_view playerId) {
    return EmitIfConnected("SendDistroyBattleObject", {{"PlayerId", playerId}, {"BattleObject", objectId}});
}

bool BattleMessages::HealthDone(float health, int wasteHealth, const std::vector<BattleObjectStatus>& objects) {
    return Emit("HealthDone",
                {{"Health", health}, {"WasteHealth", wasteHealth}, {"BattleObjects", ObjectsPayload(objects)}});
}

bool BattleMessages::RequestNextTurn(const std::vector<Vec2>& map, int mapSize) {
    // The points' order is all that is left of their x: (0, 1.5) and (1, 2) go out as [1.5, 2].
    // The list must therefore be in order along the ground before it gets here.
    return Emit("RequestNextTurn",
                {{"Map", Json::Array(map, [](Vec2 point) { return point.y; })}, {"MapSize", mapSize}});
}

void BattleMessages::RequestGameResult() {
    // The result of Emit is dropped, so the caller does not learn whether the request went out.
    Emit("RequestGameResult", Json::Object());
}

void BattleMessages::LeftBattle() {
    Emit("LeftBattle", Json::Object());
}

bool BattleMessages::SendAIPing(int question, bool isFirstTutorialStep) {
    // The flag travels as the number 1 or 0. The question's number is sent under "i", the key from
    // which getAIPong reads it back.
    return EmitIfConnected("SendAIPing", {{"i", question}, {"t", isFirstTutorialStep ? 1 : 0}});
}

bool BattleMessages::AIRequestNextTurn(int turnNumber) {
    return EmitIfConnected("AIRequestNextTurn", {{"Turn", turnNumber}});
}

bool BattleMessages::AIHealthDone(int playerHealth, int botHealth, const std::vector<BattleObjectStatus>& objects) {
    return EmitIfConnected("AIHealthDone", {{"health", playerHealth},
                                            {"AIhealth", botHealth},
                                            {"AmmoLeft", Json::Object()},
                                            {"BattleObjects", ObjectsPayload(objects)}});
}

void BattleMessages::LeftBattle(int playerHealth, int botHealth) {
    // Uses the same event name as the overload without arguments; only the two health values set a
    // bot battle apart.
    Emit("LeftBattle", {{"health", playerHealth}, {"AIhealth", botHealth}});
}

bool BattleMessages::SendBattleMSG(int msgId) {
    return EmitIfConnected("SendBattleMSG", {{"msgId", msgId}});
}

// Each parser returns one value, or a tuple in the order of its callback's parameters. Callbacks
// without parameters are registered with no parser.
void BattleMessages::RegisterBattleEvents() {
    On("joinBattleComplete", joinBattleComplete, ParseJoinedBattle);
    On("joinBattleError", joinBattleError);
    On("IncreaseReqNumber", increaseReqNumber);
    On("leftSearchComplete", leftSearchComplete, [](const Json& json) { return json["s"].LooseInt(); });
    On("startBattle", startBattle);

    On("getTankPositionFromServer", getTankPositionFromServer,
       [](const Json& json) { return std::tuple(json["PlayerId"].Text(), json["x"].Float()); });
    On("getLastPosition", getLastPosition,
       [](const Json& json) { return json["PositionList"].Map(ConvertJsonToC_Position); });
    On("requestTargetModeComplete", requestTargetModeComplete);

    On("getTankTargetFromServer", getTankTargetFromServer,
       [](const Json& json) { return std::tuple(json["PlayerId"].Text(), json["angle"].Float()); });
    On("getLastTarget", getLastTarget, [](const Json& json) { return json["TargetList"].Map(ConvertJsonToC_Target); });
    On("requestFireModeComplete", requestFireModeComplete);

    // Here the object comes first and the player second, the reverse of the position and aim
    // events.
    On("destroyBattleObject", destroyBattleObject,
       [](const Json& json) { return std::tuple(json["BattleObject"].Int(), json["PlayerId"].Text()); });
    On("getLastHealth", getLastHealth, ParseLastHealth);
    // The map comes back as bare heights, in the form RequestNextTurn sends.
    On("requestNextTurnComplete", requestNextTurnComplete,
       [](const Json& json) { return std::tuple(WholeNumber<std::uint8_t>(json["Turn"]), json["Map"].Floats()); });

    OnEvent("GameMode", [this](const Json& json) {
        // With no listener the handler stops before it reads the JSON, so a malformed message is
        // not noticed then.
        if (!GameMode) return Log::Info("authResponse is null");
        // The server's number is compared with the enum's own value, which is 5 for End: 5 gives
        // End, and 3, like any other number, gives Loading. Adding or moving a GameStatus entry
        // before End would change what is understood.
        GameMode(json["GameMode"].Int() == static_cast<int>(GameStatus::End) ? GameStatus::End : GameStatus::Loading);
    });
    On("getGameResultComplete", getGameResultComplete, ParseGameResult);

    // A pong that cannot be read is no answer, and the repeated ping asks again.
    OnEvent("getAIPong", [this](const Json& json) {
        if (!getAIPong) return;
        // The values are kept outside the try so that the listener can be called after it. A
        // JsonError thrown by the listener itself is then not mistaken for an unreadable pong.
        std::optional<std::tuple<int, bool>> pong;
        try {
            // Only a "game" of exactly 1 counts as true; any other number still reaches the
            // listener, as false.
            pong.emplace(json["i"].Int(), json["game"].Int() == 1);
        } catch (const JsonError&) {
            return;
        }
        std::apply(getAIPong, *pong);
    });
    On("AIRequestNextTurnComplete", AIRequestNextTurnComplete);
    On("getSendBattleMSG", getSendBattleMSG,
       [](const Json& json) { return std::tuple(json["PlayerId"].Text(), json["msgId"].LooseInt()); });
}

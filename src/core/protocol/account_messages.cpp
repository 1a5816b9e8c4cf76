/*
 * Sends the account requests and turns the server's account events into callback calls. The
 * parsers at the top check and convert an answer before a listener sees it, and throw JsonError
 * where a ban could not be shown properly. Most events go through On, which needs one parser and
 * one callback; those that choose between callbacks or act with no listener use OnEvent directly.
 * RegisterAccountEvents needs the socket to be set, because the handlers are attached to it.
 */
#include "core/protocol/account_messages.h"

#include "core/protocol/player_parser.h"
#include "core/protocol/wire.h"
#include "core/scene_names.h"
#include "core/state/player_record.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"

namespace {

// Checking and binding an address share this form, so " Ann@Mail " and "ann@mail" are sent alike.
// SignUp sends its address as it was given.
Json AddressPayload(std::string_view address) {
    return {{"GMail", Lower(Trim(address))}};
}

// Seconds from now: a plain decimal number, after at most one leading minus. Words such as "inf" are no number here.
DateTime BanEnd(const Json& remaining) {
    const std::string text = remaining.Text();
    const std::string_view number = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    // Only the first character after the minus is tested here: "-12.5" and ".5" pass, while "",
    // "-" and "--5" do not. Comparing with the trimmed text also turns away a trailing blank, as
    // in "5 ".
    const bool plain = !number.empty() && ((number.front() >= '0' && number.front() <= '9') || number.front() == '.');
    if (!plain || text != Trim(text)) throw JsonError("a ban's remaining time is malformed");
    return SecondsFromNow(remaining.LooseDouble());
}

bool IsSuspension(BanReason reason) {
    return reason == BanReason::TemporaryBanForSwearing || reason == BanReason::TemporaryBanForCheating;
}

std::tuple<BanReason, DateTime> ParseBan(const Json& json) {
    const auto reason = static_cast<BanReason>(ToInt(json.FloatOr("MessageId", 0)));
    const Json* remaining = json.Find("RemainingTIme");
    // The dialog of a suspension tells the time left, and without one it would end in "Time left:" and nothing.
    if (!remaining && IsSuspension(reason)) throw JsonError("a suspension without its remaining time");
    // Other reasons may come without a time, and their end is then the present moment.
    return {reason, remaining ? BanEnd(*remaining) : Time::Wall()};
}

std::tuple<std::string, std::string> ParseAccountOfAddress(const Json& json) {
    const std::string id = json["Id"].Text();
    // The name is read only when there is an id, so an answer for an address without an account
    // need not carry one.
    return {id, id.empty() ? "" : json["DisplayName"].Text()};
}

}  // namespace

// True says only that the request was handed over, not that it was sent, because Emit does not
// look at the connection.
bool AccountMessages::Login(std::string_view playerId) {
    return Emit("Login", {{"PlayerId", playerId}});
}

bool AccountMessages::GetPlayerDetails() {
    return Emit("GetPlayerDetails", Json::Object());
}

void AccountMessages::SignUp(std::string_view gmail, std::string_view displayName, int avatar, int version) {
    Emit("SignUp", {{"GMail", gmail}, {"displayName", displayName}, {"Avatar", avatar}, {"Version", version}});
}

bool AccountMessages::CheckGmail(std::string_view address) {
    return EmitIfConnected("CheckGmail", AddressPayload(address));
}

bool AccountMessages::SetGmail(std::string_view address) {
    return EmitIfConnected("SetGmail", AddressPayload(address));
}

bool AccountMessages::SendPing(int number) {
    // False only while there is no socket at all; on a socket that is down the ping is still
    // handed over and the result is true.
    return socket && Emit("SendPing", {{"i", number}});
}

bool AccountMessages::GetVersion() {
    return EmitIfConnected("GetVersion");
}

bool AccountMessages::NextTutorialStep(int completedStep) {
    platform::Device().analytics.ProgressionEvent(platform::ProgressionStatus::Complete, "TutorialStep", completedStep);
    return EmitIfConnected("NextTutorialStep", {{"Step", completedStep}});
}

bool AccountMessages::OnContactUS(std::string_view message) {
    return EmitIfConnected("OnContactUS", {{"msg", message}});
}

void AccountMessages::RegisterAccountEvents() {
    On("loginComplete", loginComplete, ConvertJsonToC_PlayerInfo);
    On("getPlayerDetailsComplete", getPlayerDetailsComplete, ConvertJsonToC_PlayerInfo);
    On("signUpComplete", signUpComplete,
       [](const Json& json) { return std::tuple(json["Id"].Text(), json["Gmail"].Text()); });
    // One event carries two kinds of refusal. With a "Name" the name itself is at fault, and every
    // value but "Empty" counts as Undrawn; without it, "RetryIn" gives the seconds to wait. Each
    // callback is tested first, so nothing is called when nobody listens.
    OnEvent("signUpRefused", [this](const Json& json) {
        if (json.Has("Name")) {
            if (signUpNameRefused)
                signUpNameRefused(json["Name"].Text() == "Empty" ? SignUpName::Empty : SignUpName::Undrawn);
        } else if (signUpRefused) {
            signUpRefused(SecondsFromNow(json["RetryIn"].Int()));
        }
    });
    On("checkGmailComplete", checkGmailComplete, ParseAccountOfAddress);
    On("setGmailComplete", setGmailComplete, [](const Json& json) { return json["Gmail"].Text(); });
    On("getPong", getPong, [](const Json& json) { return json["i"].Int(); });
    On("getVersionComplete", getVersionComplete, [](const Json& json) {
        const Json& version = json["Version"];
        return std::tuple(version["Major"].LooseInt(), WholeNumber<int>(version["Minor"].LooseInt64()));
    });
    // An answer without "NewStep" reports step 0.
    On("nextTutorialStepComplete", nextTutorialStepComplete, [](const Json& json) { return json.IntOr("NewStep", 0); });
    On("WaitForServerUpdate", WaitForServerUpdate);
    On("Banned", Banned, ParseBan);
    OnEvent("login", [this](const Json&) {
        if (DoLogin) {
            DoLogin();
        } else if (Scenes::Current() != SceneName::SignIn) {
            Scenes::Load(SceneName::SignIn);
        }
    });
    OnEvent("clearData", [](const Json&) {
        // The stored server settings go first, so that the sign-in scene starts without them.
        platform::Device().settings.ClearServer();
        Scenes::Load(SceneName::SignIn);
    });
}

#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/protocol/message_family.h"
#include "engine/core/date_time.h"

struct C_PlayerInfo;

// Why a name is no name: nothing of it shows, or a character of it is not drawn.
enum class SignUpName { Empty, Undrawn };

// The messages about the account and the connection itself: signing in and up, the ping, the version, the
// tutorial's progress, and the pushes that send a player back to sign-in or keep them out.
class AccountMessages : public virtual MessageFamily {
public:
    bool Login(std::string_view playerId);
    bool GetPlayerDetails();
    void SignUp(std::string_view gmail, std::string_view displayName, int avatar, int version);
    bool CheckGmail(std::string_view address);
    bool SetGmail(std::string_view address);
    bool SendPing(int number);
    bool GetVersion();
    bool NextTutorialStep(int completedStep);
    bool OnContactUS(std::string_view message);

    Callback<const C_PlayerInfo&> loginComplete;
    Callback<const C_PlayerInfo&> getPlayerDetailsComplete;
    Callback<const std::string&, const std::string&> signUpComplete;  // player id, address
    Callback<DateTime> signUpRefused;        // the network has made its accounts for a while: when to come again
    Callback<SignUpName> signUpNameRefused;  // the name is one the game cannot show
    Callback<const std::string&, const std::string&> checkGmailComplete;  // player id and name; "" without an account
    Callback<const std::string&> setGmailComplete;                        // the address now bound
    Callback<int> getPong;
    Callback<int, int> getVersionComplete;   // major, minor
    Callback<int> nextTutorialStepComplete;  // the step to do next
    Callback<> DoLogin;                      // the server has lost the login; with no listener, sign-in restarts
    Callback<> WaitForServerUpdate;
    Callback<BanReason, DateTime> Banned;  // why, and until when

protected:
    void RegisterAccountEvents();
};

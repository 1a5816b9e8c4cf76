#pragma once

#include <string>
#include <utility>

namespace platform {

// The games-platform account that a player can bind their progress to. On a desktop it is an e-mail address from a
// setting; without one, signing in fails.
class GamesAccount {
public:
    explicit GamesAccount(std::string address) : address_(std::move(address)) {}

    bool IsAvailable() const { return !address_.empty(); }

    // Answers at once whether the user is now signed in.
    bool Authenticate() { return authenticated_ = IsAvailable(); }
    bool IsAuthenticated() const { return authenticated_; }
    void SignOut() { authenticated_ = false; }

    std::string Email() const { return authenticated_ ? address_ : ""; }

private:
    std::string address_;
    bool authenticated_ = false;
};

}  // namespace platform

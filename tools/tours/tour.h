#pragma once

#include <set>
#include <stdexcept>

#include "tools/harness/harness.h"

// The game as a tour walks through it, with a camera.
class Tourist : public Harness {
public:
    Tourist(HarnessOptions options, std::filesystem::path album)
        : Harness(std::move(options)), album_(std::move(album)) {}

    // Lets things settle, then saves the screen as NAME.png. All tours share one album, so a name serves once.
    void Shot(const std::string& name, float settleSeconds = 0.6f) {
        static std::set<std::filesystem::path> taken;
        const std::filesystem::path file = album_ / (name + ".png");
        if (!taken.insert(file).second) throw std::runtime_error("there is a picture named '" + name + "' already");
        Wait(settleSeconds);
        Screenshot(file);
    }

private:
    std::filesystem::path album_;
};

// One walk through a part of the game. A file joins the gallery by defining one of these.
struct Tour {
    enum class Takes { EveryLanguage, OneLanguage };  // the second for pictures without words

    Tour(std::string name, void (*walk)(Tourist&), Account account = Account::Veteran,
         Takes takes = Takes::EveryLanguage)
        : name(std::move(name)), walk(walk), account(account), takes(takes) {
        All().push_back(this);
    }

    static std::vector<const Tour*>& All() {
        static std::vector<const Tour*> tours;
        return tours;
    }

    std::string name;
    void (*walk)(Tourist&);
    Account account;
    Takes takes;
};

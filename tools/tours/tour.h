#pragma once

#include <functional>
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

    Tour(std::string name, std::function<void(Tourist&)> walk, Account account = Account::Veteran,
         Takes takes = Takes::EveryLanguage)
        : name(std::move(name)), walk(std::move(walk)), account(account), takes(takes) {
        All().push_back(this);
    }

    static std::vector<const Tour*>& All() {
        static std::vector<const Tour*> tours;
        return tours;
    }

    std::string name;
    std::function<void(Tourist&)> walk;
    Account account;
    Takes takes;
};

// Tours that only a table can count, such as one to each ammo: `make` defines them, in a place that lasts, once the
// gallery has started.
struct TourFamily {
    explicit TourFamily(void (*make)()) { Makers().push_back(make); }

    static void MakeAll() {
        for (const auto make : Makers()) make();
    }

private:
    static std::vector<void (*)()>& Makers() {
        static std::vector<void (*)()> makers;
        return makers;
    }
};

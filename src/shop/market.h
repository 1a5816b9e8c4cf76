#pragma once

#include <span>
#include <string_view>

// The app store that a build is made for.
enum class Market { Bazaar, Myket, GooglePlay, Kel_Bazaar, Kel_Myket, Kel_Google };

inline std::span<const std::string_view> EnumNames(Market) {
    static constexpr std::string_view kNames[] = {"Bazaar",     "Myket",     "GooglePlay",
                                                  "Kel_Bazaar", "Kel_Myket", "Kel_Google"};
    return kNames;
}

// This build's store, and the game's pages in it.
struct StoreManager {
    static constexpr Market market = Market::Kel_Bazaar;

    static void ShowMarket_RankPage();
    static void ShowMarket_Rate() { ShowMarket_RankPage(); }
    // False when the page could not be opened.
    static bool ShowMarket_AppPage();
};

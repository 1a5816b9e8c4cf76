/*
 * Gives each scene's name one constant to be shared by the code that uses it. They are plain
 * character pointers, so == between two of them compares addresses, not text.
 */
#pragma once

// The names under which the scenes are loaded.
namespace SceneName {
inline constexpr const char* Splash = "SplashScene";
// The texts follow no single pattern, in wording or in letter case, so a name cannot be derived
// from its constant.
inline constexpr const char* SignIn = "SignUp";
inline constexpr const char* ChangeIP = "ChangeIPScene";
inline constexpr const char* WeaponBench = "WeaponBenchScene";
inline constexpr const char* AvatarViewer = "AvatarViewerScene";
inline constexpr const char* Experiments = "ExperimentsScene";
inline constexpr const char* DialogTest = "DialogTestScene";
inline constexpr const char* About = "AboutScene";
inline constexpr const char* MainMenu = "mainMenuScene";
inline constexpr const char* Garage = "Garage";
inline constexpr const char* Shop = "ShopScene";
inline constexpr const char* AmmoShop = "AmmoShopScene";
inline constexpr const char* Battle = "battleScene";
}  // namespace SceneName

/*
 * Pairs each request for a static table with the callback that later receives the parsed answer. A
 * request only sends; nothing arrives through its return value.
 */
#pragma once

#include <vector>

#include "core/protocol/message_family.h"

// Declarations are enough here because the callbacks take references.
struct C_Arena;
struct C_ArenaChest;
struct C_Level;
struct C_MainQuestDetails;
struct DownloadableAsset;
struct GameConfig;
struct TutorialGift;

// The static tables that sign-in fetches and that belong to no one screen. Every answer is a whole table.
class TableMessages : public virtual MessageFamily {
public:
    bool GetGameConfig() { return EmitIfConnected("GetGameConfig"); }
    bool GetTutorialSteps() { return EmitIfConnected("GetTutorialSteps"); }
    bool GetEncLevels() { return EmitIfConnected("GetEncLevels"); }
    bool GetDownloadableAssets() { return EmitIfConnected("GetDownloadableAssets"); }

    Callback<const GameConfig&> getGameConfigsComplete;
    Callback<const std::vector<TutorialGift>&> getTutorialStepsComplete;
    // One answer carries all four tables, so they arrive together.
    Callback<const std::vector<C_Level>&, const std::vector<C_Arena>&, const std::vector<C_ArenaChest>&,
             const std::vector<C_MainQuestDetails>&>
        getEncLevelsComplete;
    Callback<const std::vector<DownloadableAsset>&> getDownloadableAssetsComplete;

protected:
    // Until this has run, no answer is tied to the callbacks above.
    void RegisterTableEvents();
};

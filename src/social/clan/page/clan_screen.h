#pragma once

#include "engine/scene/component.h"

class Button;
class ClanChat;
class Label;
class TabButton;

// The clan hall, a page of the main menu. A member has the tabs My clan and Search, anybody else Search and Create.
class Clan final : public Component {
public:
    static inline Ref<Clan> instance;

    // The page switcher calls it each time it has shown the page.
    void Enable();
    // Shows a member's tabs. With `showClan` it also goes to the chat and reloads it.
    void ShowClan(bool showClan);
    void ShowCreate();

    Ref<TabButton> tabBtnMyClan, tabBtnSearch, tabBtnCreateClan;
    Ref<Object> tabPageClan, tabPageSearch, tabPageCreate;
    Ref<Button> btnBack;
    Ref<ClanChat> clanChat;
    Ref<Object> lockedNotice;
    Ref<Label> txtNeedMoreXP;
    Ref<Object> host;  // stands where a member's banner hangs

private:
    void Setup() override;
    void FrameStep() override;

    void ShowTabs(TabButton& first, TabButton& second, TabButton& hidden);
    void Select(const TabButton& tab);
    void BtnBack_Click();
};

// For whenever the server says that the player is no longer in a clan.
void ForgetOwnClan();

// The XP level from which clans are open to a player; 0 when the level table does not hold it.
int LevelThatOpensClans();

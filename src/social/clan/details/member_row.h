#pragma once

#include "engine/render/sprite.h"
#include "social/clan/clan_records.h"
#include "ui/dialogs/dialog.h"

class Image;

enum class MemberAction { Profile, Kick, Demote, Promote };

// One member in a clan's details. A tap offers what the viewer's rank allows.
class ClanMemberRow final : public Component {
public:
    using Action = Callback<MemberAction, const ClanMember&>;

    void Initial(const ClanMember& member, int rank, std::string clanId, ClanPost myPost, bool isMe, Action callback);
    void ChangePost(ClanPost post);

    Sprite rowSprite;  // the background of the player's own row
    Ref<Label> txtName, txtMemberType, txtTrophy, txtRank;
    Ref<Image> imgRank, imgBackground;
    Ref<Button> button;
    ClanMember memberData;

private:
    void Button_Click();

    Action doAction;
    ClanPost _myPost = ClanPost::Member;
    std::string _clanId;
};

// The menu beside a member's row. Its opener reads `action` on OK.
class DialogBoxClanMemberManage final : public Dialog {
public:
    static constexpr float buttonHeight = 68;
    static constexpr Vec2 kFirstSlot{114, -37};

    void Initial(const ClanMember& member, const std::string& clanId, ClanPost myPost, bool showInBottom);

    Ref<Button> btnProfile, btnPromote, btnDemote, btnKick;
    Ref<Label> txtPromote, txtDemote;
    Ref<Object> dialogRect, neckPosition;
    MemberAction action = MemberAction::Profile;

private:
    void Choose(MemberAction chosen);
};

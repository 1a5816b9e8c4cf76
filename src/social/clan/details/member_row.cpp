/*
 * Shows one clan member as a row and, on a tap, opens a menu whose choice goes to the callback the
 * row was given. The row keeps its own copy of the member, and ChangePost updates that copy along
 * with the label, so the next menu is built from the new rank. The menu carries nothing out
 * itself: it records the choice and closes with OK, and the row then reads it.
 */
#include "social/clan/details/member_row.h"

#include "core/state/shared_info.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/clans.h"
#include "social/clan/clan_rules.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr int kPlacesWithMedal = 3;
constexpr Vec2 kMenuOffset{-150, 0};
constexpr float kMenuMargin = 15;

}  // namespace

void ClanMemberRow::Initial(const ClanMember& member, int rank, std::string clanId, ClanPost myPost, bool isMe,
                            Action callback) {
    memberData = member;
    _clanId = std::move(clanId);
    _myPost = myPost;
    doAction = std::move(callback);
    if (isMe) imgBackground->sprite = rowSprite;
    if (rank <= kPlacesWithMedal) imgRank->sprite = LeaderboardMedalPicture(rank);
    txtName->text = member.Name;
    txtTrophy->text = std::to_string(member.Trophy);
    txtRank->text = std::to_string(rank);
    ChangePost(member.Post);
    button->onClick.Add(this, &ClanMemberRow::Button_Click);
}

void ClanMemberRow::ChangePost(ClanPost post) {
    memberData.Post = post;
    txtMemberType->text = MessaageManager::GetclanPostName(post);
}

void ClanMemberRow::Button_Click() {
    const Vec2 position = object().Position();
    auto& menu =
        ShowDialog<DialogBoxClanMemberManage>("DialogBoxClanMemberManage", {.defaultPosition = position + kMenuOffset});
    // A row in the lower half of the canvas gets a menu that grows upwards, so that it doesn't run
    // off the bottom.
    menu.Initial(memberData, _clanId, _myPost, position.y < kCanvasSize.y / 2);
    // The choice and the member are read when OK runs, not when the menu opens.
    menu.OkAction.Bind(this, [this, &menu] { doAction(menu.action, memberData); });
}

void DialogBoxClanMemberManage::Initial(const ClanMember& member, const std::string& clanId, ClanPost myPost,
                                        bool showInBottom) {
    // In a clan other than the player's own, ranks give no say, so default rights are used.
    const MemberRights rights = clanId == SharedInfo::playerClan.id ? RightsOver(member.Post, myPost) : MemberRights{};
    txtPromote->text = ::Text(msg::PromoteTo, MessaageManager::GetclanPostName(SteppedPost(member.Post, 1)));
    txtDemote->text = ::Text(msg::DemoteTo, MessaageManager::GetclanPostName(SteppedPost(member.Post, -1)));

    float filled = 0;
    // Only an allowed button uses up a slot, so hidden ones leave no gap. With promotion refused
    // and the rest allowed, profile sits at -37, demotion at -105 and removal at -173.
    const auto offer = [&](Button& button, MemberAction offered, bool allowed) {
        button.object().At(kFirstSlot.x, kFirstSlot.y - filled).SetActive(allowed);
        button.onClick.Add(this, [this, offered] { Choose(offered); });
        if (allowed) filled += buttonHeight;
    };
    offer(*btnProfile, MemberAction::Profile, true);
    offer(*btnPromote, MemberAction::Promote, rights.promote);
    offer(*btnDemote, MemberAction::Demote, rights.demote);
    offer(*btnKick, MemberAction::Kick, rights.kick);

    dialogRect->sizeDelta.y = filled + kMenuMargin;
    if (!showInBottom) return;
    // Flips the box about the opening point. Three buttons make it 219 high, so its top moves from
    // 37 to 182 and its bottom lands at -37. The neck then goes 182 below the top, back to height
    // 0.
    dialogRect->anchoredPosition.y = dialogRect->sizeDelta.y - dialogRect->anchoredPosition.y;
    neckPosition->anchoredPosition.y = -dialogRect->anchoredPosition.y;
}

void DialogBoxClanMemberManage::Choose(MemberAction chosen) {
    // Has to be set before OK is raised, since the row's handler reads it there.
    action = chosen;
    OkButton_Click();
}

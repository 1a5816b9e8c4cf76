#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Animator;
class Button;
class Image;
class Label;
class UpgradeBar;
struct C_Quest;

// The row of one daily quest: in progress, completed and waiting to be claimed, or claimed.
class QuestButton final : public Component {
public:
    void Init(const C_Quest& quest, bool isCompleted);
    void Complete();
    // The claim has been sent: the row is done, and its rewards fly.
    void Open();
    void btnCollect_Click();
    void _Claim_SFX();

    std::string Type;  // empty while the row holds no quest
    int Gem = 0;
    int Metal = 0;
    int Xp = 0;  // the coins toward the chest
    Callback<std::string> Click;

    Ref<Animator> animator;
    Ref<Image> imgQuest;
    Ref<Label> txtTitle, txtComment, txtMetal, txtGem, txtXp;
    Ref<Object> objMetal, objGem, objCoin;
    Ref<Object> CoinPosition;
    Ref<UpgradeBar> bar;
    Ref<Button> btnCollect;

private:
    enum class Look { Empty, InProgress, Completed, Claimed };

    void Setup() override;
    void SetLook(Look look);
    void CollectResources();

    Look look_ = Look::Empty;
};

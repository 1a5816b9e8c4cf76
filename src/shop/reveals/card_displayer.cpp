/*
 * Shows one reward card and closes it on the first tap; a reward without a template still opens
 * the overlay, which then waits for its tap with no card.
 */
#include "shop/reveals/card_displayer.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "shop/reveals/reward_card.h"

void CardDisplayer::Show(int id, int count, ShopStuffType kind) {
    CardLocation->DestroyChildren();
    item = nullptr;
    object().SetActive(true);
    acceptsTaps_ = true;
    animator->Play("ShopChestDisplayer");

    if (const Template* card = cards.For(kind, id)) {
        item = Instantiate<ChestItemController>(*card, *CardLocation);
        item->ShowOnlyCard(kind, id, count);
    }
}

void CardDisplayer::FrameStep() {
    if (Input::PointerWentDown()) Click();
}

void CardDisplayer::Click() {
    if (!acceptsTaps_) return;
    // Closing comes before the callback, so a handler may call Show for another card without
    // having it closed again.
    Close();
    LastClick();
}

void CardDisplayer::Close() {
    acceptsTaps_ = false;
    animator->Play("ShopChestDisplayerFadeOut");
    if (item) item->HideOnlyCard();
}

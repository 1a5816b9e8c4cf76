/*
 * Plays the reveal of one skin and tells the opener when it is over. Show resets the flags, fills
 * in the tank and names and starts the animator, whose clips call back into the Play and
 * underscore methods. The first tap normally skips to the end, and a tap after _EnableExit leaves.
 */
#include "garage/skins/skin_reveal.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/skins/skin_showcase.h"
#include "ui/text/message_manager.h"

void SkinDisplayer::Show(int tankId, const std::string& skinId, Callback<> onExit) {
    _enableExit = false;
    exitAction = std::move(onExit);
    animator->SetBool("Hide", false);
    animator->SetBool("Skip", false);
    // The same button serves every reveal, so old handlers go first and one tap means one Click.
    btnBackground->onClick.Clear();
    btnBackground->onClick.Add(this, &SkinDisplayer::Click);

    ShowcaseTank(*spawnPosition, tankId, skinId);
    object().SetActive(true);
    animator->Play("Show");
    for (const Ref<Label>& name : txtSkinNames) name->text = SkinName(tankId, skinId);
    txtTankName->text = MessaageManager::GetTankName(tankId);
}

void SkinDisplayer::Click() {
    animator->SetBool(_enableExit ? "Hide" : "Skip", true);
}

void SkinDisplayer::PlayDisplayerStartPs() {
    DisplayerStartPs->Play();
}

void SkinDisplayer::_Exit() {
    // Hidden before the callback runs, so HasDialog is already false for the opener.
    object().SetActive(false);
    exitAction();
}

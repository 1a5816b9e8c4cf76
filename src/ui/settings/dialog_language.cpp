/*
 * Marks the button of the current language and asks for confirmation when either button is
 * clicked. Only a confirmed choice reaches `SwitchTo`, which stores the language, destroys the
 * message manager and loads the sign-in scene.
 */
#include "ui/settings/dialog_language.h"

#include "core/scene_names.h"
#include "core/state/player_pref_keys.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "msg/dialogs.h"
#include "platform/services.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/controls.h"
#include "ui/text/message_manager.h"

namespace {

void SwitchTo(Languages language) {
    // Written before the scene loads, so whatever reads the setting there finds the new language.
    platform::Device().settings.SetString(PlayerPrefKeys::Language, LanguageName(language));
    if (MessaageManager::instance) MessaageManager::instance->object().Destroy();
    Scenes::Load(SceneName::SignIn);
}

}  // namespace

void DialogBoxchangeLanguage::Launch() {
    Offer(*btnFA, Languages::Persian);
    Offer(*btnEN, Languages::English);
}

void DialogBoxchangeLanguage::Offer(Button& button, Languages language) {
    // Only the tone differs. The current language's button stays clickable and leads to the same
    // question.
    kit::SetTone(button, language == CurrentLanguage() ? Tone::Confirm : Tone::Neutral);
    button.onClick.Add(this, [this, language] { AskToSwitch(language); });
}

void DialogBoxchangeLanguage::AskToSwitch(Languages language) {
    ShowDialog("DialogYesNo", {.Caption = ::Text(msg::ChangeLanguage),
                               .Text = ::Text(msg::ConfirmLanguage),
                               .OKAction = {this, [language] { SwitchTo(language); }}});
}

#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "social/clan/clan_records.h"

class Button;
class Image;
class InputField;
class Label;

// What a leader chooses for a clan, on the create page and in the settings dialog alike.
class ClanForm final : public Component {
public:
    void Fill(const ClanData& clan);
    // None, and a toast, while the name is too short.
    std::optional<ClanSettings> CheckedSettings() const;

    Ref<InputField> inputClanName, inputClanDescription;
    Ref<Label> txtClanType, txtMinTrophy, txtLocation;
    Ref<Image> imgFlag;
    Ref<Button> btnFlag, btnIncClanType, btnDecclanType, btnIncMinTrophy, btnDecMinTrophy, btnSelectLocation;

private:
    void Setup() override;

    template <class Value>
    void Choose(Value& choice, Value value) {
        choice = value;
        Refresh();
    }
    void Refresh();

    bool clanType = false;  // joining needs approval
    int minTrophyRequire = 0;
    int selectedFlag = 1;
    int selectedLocation = 0;
};

// The page on which a clan is founded.
class ClanCreate final : public Component {
public:
    Ref<ClanForm> form;
    Ref<Label> txtClanMetalRequire;
    Ref<Button> btnCreate;

private:
    void Launch() override;
    void FrameStep() override;

    void BtnCreate_Click();
    void NewClanComplete(int status, const std::string& clanId, int metal);

    int lastMetal = -1;
};

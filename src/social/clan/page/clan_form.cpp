/*
 * Holds the choices that describe a clan and runs the page that founds one. The form keeps type,
 * trophy minimum, flag and location in its own fields and redraws from them after a change, while
 * name and description stay in their input fields until CheckedSettings gathers everything. The
 * create page checks level and metal first, then asks the form for settings and repeats the
 * request until an answer arrives.
 */
#include "social/clan/page/clan_form.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "msg/clans.h"
#include "msg/common.h"
#include "social/clan/clan_rules.h"
#include "social/clan/page/clan_pickers.h"
#include "social/clan/page/clan_screen.h"
#include "ui/kit/theme.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

// Compared with the status number of the answer, so the order gives the values 0, 1 and 2 and must
// not change.
enum CreateStatus { kCreated, kAlreadyCreated, kRefused };

}  // namespace

void ClanForm::Setup() {
    const auto stepTrophies = [this](int steps) {
        // The inner function reads the minimum at the time of the click, so repeated clicks build
        // on each other.
        return [this, steps] { Choose(minTrophyRequire, SteppedTrophyMinimum(minTrophyRequire, steps)); };
    };
    btnDecMinTrophy->onClick.Add(this, stepTrophies(-1));
    btnIncMinTrophy->onClick.Add(this, stepTrophies(1));
    // The type has two values, so the arrows set it outright instead of toggling it. Refresh
    // disables the arrow for the value already chosen.
    btnDecclanType->onClick.Add(this, [this] { Choose(clanType, false); });
    btnIncClanType->onClick.Add(this, [this] { Choose(clanType, true); });
    btnFlag->onClick.Add(this, [this] { PickClanFlag({this, [this](int flag) { Choose(selectedFlag, flag); }}); });
    btnSelectLocation->onClick.Add(this, [this] {
        PickClanLocation(selectedLocation, {this, [this](int location) { Choose(selectedLocation, location); }});
    });
}

void ClanForm::Fill(const ClanData& clan) {
    inputClanName->SetText(clan.Name);
    inputClanDescription->SetText(clan.Banner);
    // The choices are assigned directly and drawn by one Refresh at the end, where Choose would
    // redraw after each.
    clanType = clan.AcceptRequire;
    minTrophyRequire = clan.MinTrophyReq;
    selectedFlag = clan.Flag;
    selectedLocation = LocationOf(clan);
    Refresh();
}

void ClanForm::Refresh() {
    imgFlag->sprite = ClanFlagPicture(selectedFlag);
    txtLocation->text = MessaageManager::GetLocationName(selectedLocation);
    txtClanType->text = Text(clanType ? msg::ClanByApproval : msg::ClanOpen);
    txtMinTrophy->text = std::to_string(minTrophyRequire);
    btnDecclanType->interactable = clanType;
    btnIncClanType->interactable = !clanType;
    // The arrows go dead at the limits, 0 below and kMaxClanTrophyMinimum above.
    btnDecMinTrophy->interactable = minTrophyRequire > 0;
    btnIncMinTrophy->interactable = minTrophyRequire < kMaxClanTrophyMinimum;
}

std::optional<ClanSettings> ClanForm::CheckedSettings() const {
    if (!IsLongEnoughForClanName(inputClanName->Text())) {
        Toast(msg::ClanNameTooShort);
        return std::nullopt;
    }
    // The second text is tested only if the first passes, so at most one refusal comes from this
    // line.
    if (RefuseUndrawn(inputClanName->Text()) || RefuseUndrawn(inputClanDescription->Text())) return std::nullopt;
    return ClanSettings{.name = Trim(inputClanName->Text()),
                        .flag = selectedFlag,
                        .banner = inputClanDescription->Text(),
                        .province = std::to_string(selectedLocation),
                        .acceptRequire = clanType,
                        .minTrophyReq = minTrophyRequire};
}

void ClanCreate::Launch() {
    // Flags are numbered from 1, so the random start does not begin at 0. Members not named here
    // keep the defaults of ClanData.
    form->Fill({.Flag = Random::Range(1, kClanFlagCount + 1), .Province = "0"});
    btnCreate->onClick.Add(this, &ClanCreate::BtnCreate_Click);
}

void ClanCreate::FrameStep() {
    // lastMetal starts at -1, so a balance of 0 or more is drawn on the first frame. After that
    // the label is touched only when the balance changes.
    if (SharedInfo::resources.Metal() == lastMetal) return;
    lastMetal = SharedInfo::resources.Metal();
    const int price = SharedInfo::cache.gameConfigs.CreateClanMetalRequire;
    txtClanMetalRequire->text = std::to_string(price);
    // Uses the same comparison as BtnCreate_Click: at a price of 500, a balance of 499 is red and
    // refused, while 500 is white and enough.
    txtClanMetalRequire->color = lastMetal < price ? palette::Red : palette::White;
}

void ClanCreate::BtnCreate_Click() {
    const GameConfig& config = SharedInfo::cache.gameConfigs;
    if (SharedInfo::resources.XP.Get() < config.CreateClanMinXPRequire) {
        return Toast(Text(msg::FoundClanAtLevel, LevelThatOpensClans()));
    }
    if (SharedInfo::resources.Metal() < config.CreateClanMetalRequire) return Toast(msg::NotEnoughResources);
    const auto settings = form->CheckedSettings();
    if (!settings) return;
    // Bound before the repetition starts, so that the handler is in place for the first answer.
    client().newClanComplete.Bind(this, &ClanCreate::NewClanComplete);
    // The settings are copied into the repeated call, so edits made while waiting don't alter the
    // request.
    InvokeRepeating("CreateClan", 0, 1, [settings] { client().CreateClan(*settings); });
}

void ClanCreate::NewClanComplete(int status, const std::string& clanId, int metal) {
    CancelInvoke("CreateClan");
    // A repeated request can find the clan already founded, which counts as success too.
    const bool created = status == kCreated || status == kAlreadyCreated;
    // A refusal may also bring a balance to adopt. A negative one is ignored, and with any other
    // status the balance stays as it was.
    if ((created || status == kRefused) && metal >= 0) SharedInfo::resources.SetMetal(metal);
    if (!created) return;
    // Stored before the page changes, so that whatever ShowClan runs already sees the new id.
    SharedInfo::playerClan.id = clanId;
    Clan::instance->ShowClan(true);
}

/*
 * Lays out the tutorial's dialogs: the choice of a face, three lessons and the closing gift. Each
 * builder makes a window, attaches the dialog component and fills in the references that the
 * component's own code uses later. The lessons share a frame from AddLesson and differ in the
 * looping clip that plays on its board. The positions and times within a clip belong together, so
 * moving a picture usually means changing its keys too.
 */
#include "tutorial/dialogs/dialogs_layout.h"

#include "battle/shot/game_bullet.h"
#include "msg/dialogs.h"
#include "msg/tutorial.h"
#include "tutorial/dialogs/dialogs.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"

namespace {

constexpr kit::Place kWideButton{0, 0, 260, 72};

struct Lesson {
    kit::WindowParts window;
    Object& board;  // 640 by 220, for a moving picture of the rule
};

// There is no close button, so the caller has to add a button to the footer.
Lesson AddLesson(Object& root, MessageId title, MessageId text, Tone tone) {
    const auto window = kit::Window(root, {720, 570}, {.title = title, .tone = tone, .closeButton = false});
    Object& board = kit::Panel(window.body, "kit/night", {0, 68, 640, 220}).object();
    kit::Paragraph(window.body, {0, -114, 630, 128}, text, 25);
    return {window, board};
}

// The recovery and rage lessons share this dialog class, whose Initial adds its handler to the
// btnOK set here.
void AddConfirmation(Object& root, const kit::WindowParts& window) {
    AddDialog<DialogTutorialRecoverAmmo>(root, window).btnOK =
        kit::Button(window.footer, "btnOK", Tone::Confirm, msg::GotIt, kWideButton);
}

Object& AddCard(Object& board, Tone tone, int ammoId, Vec2 at) {
    Object& card = kit::Tile(board, tone, {at.x, at.y, 104, 136}).object();
    kit::Panel(card, "kit/night", {0, 3, 88, 112});
    kit::Picture(card, AmmoPicture(ammoId), {0, 3, 84, 84});
    return card;
}

Object& AddTank(Object& board, int tankId, Vec2 at, bool facesLeft = false) {
    Image& tank = kit::Picture(board, TankPicture(tankId), {at.x, at.y, 130, 91});
    // Mirrors the picture so that an enemy faces the player's tank.
    tank.flipX = facesLeft;
    return tank.object();
}

}  // namespace

void BuildDialogTutorialSelectAvatar(Object& root) {
    constexpr float kSize = 168;
    const auto window =
        kit::Window(root, {860, 420}, {.title = msg::ChooseYourFace, .footer = false, .closeButton = false});
    auto& dialog = AddDialog<DialogTutorialSelectAvatar>(root, window);
    kit::Paragraph(window.body, {0, 108, 760, 70}, msg::WelcomeCommander, 26);
    Object& row = kit::Row(window.body, {0, -40, 780, kSize}, 24);
    // Object names count from 1 and the array from 0. Button i must show kAvatars[i], because
    // DialogTutorialSelectAvatar::Setup reports that same entry when the button is pressed.
    for (std::size_t i = 0; i < dialog.kAvatars.size(); ++i) {
        Button& choice = kit::BareButton(row, "btnAvatar" + std::to_string(i + 1), {0, 0, kSize, kSize});
        Object& frame = kit::Tile(kit::FaceOf(choice), Tone::Gold, {0, 0, kSize, kSize + 6}).object();
        kit::Picture(frame, AvatarPicture(dialog.kAvatars[i]), {0, 3, kSize - 22, kSize - 22});
        // The values 1.5, 1.7, 1.9 and 2.1 keep the four faces from bobbing in step.
        kit::Animate(frame, kit::Bob(frame, {0, 6}, 1.5f + 0.2f * static_cast<float>(i)));
        dialog.btnAvatars[i] = choice;
    }
}

// The further the glove is drawn, the further the dotted arc reaches, until it meets the enemy.
void BuildDialogTutorialAiming(Object& root) {
    constexpr int kDots = 12;
    constexpr Vec2 kMuzzle{-190, -26};
    // The ranges are the arc's length before and after the pull; the times are when the pull
    // begins and ends within the clip of 3.
    constexpr float kShortRange = 170, kRange = 410, kPress = 0.4f, kArrive = 1.8f;
    const auto [window, board] = AddLesson(root, msg::AimingLessonTitle, msg::AimingLesson, Tone::Primary);
    AddTank(board, 1, {-240, -56});
    Object& enemy = AddTank(board, 50, {240, -56}, true);

    Clip show(3);
    // Counting from 1 keeps the first dot off the muzzle, at a twelfth of the way, and puts the
    // last exactly on the arc's end.
    for (int dot = 1; dot <= kDots; ++dot) {
        const float along = static_cast<float>(dot) / kDots;
        // A parabola in units of the range: height 0 at both ends and 0.2875 halfway, which is
        // about 49 at the short range and 118 at the full one.
        const Vec2 arc{along, 1.15f * along * (1 - along)};
        // Both keys scale the same shape, so the arc grows without bending. Its end moves from x
        // -20 to 220, which lies on the enemy's picture, 130 wide around 240.
        show.Position(kit::Picture(board, "fx/dot", {0, 0, 16, 16}).object(),
                      {{kPress, kMuzzle + arc * kShortRange}, {kArrive, kMuzzle + arc * kRange, Ease::InOutSine}});
    }
    Object& glove = kit::Box(board, "glove").Scaled(0.6f).Rotated(25);
    glove.Add<Image>(Sprite("badges/glove"));
    // The glove uses the same two times as the dots, so hand and arc move as one, and the enemy
    // shakes as the arc arrives.
    show.Position(glove, {{kPress, {-50, -28}}, {kArrive, {30, 44}, Ease::InOutSine}}).With(kit::Shake(enemy), kArrive);
    kit::Animate(board, show.Loop());
    AddOkButton(AddDialog(root, window), window.footer, msg::GotIt);
}

// A used card travels back to the hand, and the health bar pays for it.
void BuildDialogTutorialRecoverAmmo(Object& root) {
    const auto [window, board] = AddLesson(root, msg::RecoveryLessonTitle, msg::RecoveryLesson, Tone::Gold);
    for (const float x : {-190.f, 190.f}) kit::Picture(board, "hud/card_slot", {x, -14, 104, 136});
    // Flipped because the card travels from right to left; the arrow of the rage lesson, which
    // reads left to right, is not.
    for (const float x : {-40.f, 0.f, 40.f}) kit::Picture(board, "tutorial/arrow", {x, -24}).flipX = true;
    const auto health = kit::Bar(board, Tone::Confirm, {10, 76, 220, 32});
    kit::Picture(health.root, "icons/health", {-116, 0, 48, 48});
    Object& card = AddCard(board, Tone::Primary, 5, {190, -14});
    // The card leaves the right slot at 0.5 and lands in the left one at 1.4. Only then does the
    // health bar shake and drop from 1 to 0.8, so that the cost is seen to follow from the card's
    // return.
    kit::Animate(board, Clip(2.6f)
                            .Position(card, {{0.5f, {190, -14}}, {1.4f, {-190, -14}, Ease::InOutQuad}})
                            .Field(health.fill, &Image::fillAmount, {{1.4f, 1}, {1.8f, 0.8f}})
                            .With(kit::Shake(health.root), 1.4f)
                            .Loop());
    AddConfirmation(root, window);
}

// The bar fills, and the card swells.
void BuildDialogTutorialRage(Object& root) {
    const auto [window, board] = AddLesson(root, msg::RageLessonTitle, msg::RageLesson, Tone::Danger);
    kit::Rays(board, {190, 0, 210, 210}, palette::Coral);
    Object& card = AddCard(board, Tone::Danger, kRageAmmoId, {190, 0});
    const auto rage = kit::Bar(board, Tone::Danger, {-110, 0, 280, 44});
    kit::Picture(rage.root, "icons/rage", {-146, 4, 72, 72});
    kit::Picture(board, "tutorial/arrow", {76, 0});
    // The bar is full at 1.6, and from there the card grows from 0.8 to 1.25. It is back at 0.8
    // when the clip ends at 3, the size of its first key, so the loop closes without a jump.
    kit::Animate(board, Clip(3)
                            .Field(rage.fill, &Image::fillAmount, {{0, 0}, {1.6f, 1}})
                            .Scale(card, {{1.6f, 0.8f}, {1.9f, 1.25f, Ease::OutBack}, {2.8f, 1.25f}, {3, 0.8f}})
                            .With(kit::Shake(card), 1.9f)
                            .Loop());
    AddConfirmation(root, window);
}

// It stands right of the middle, as the captain who hands it over speaks from the left.
void BuildDialogTutorialCompleteGift(Object& root) {
    constexpr float kBesideTheSpeaker = 360;
    // Moves the root itself, so all that is built on it below shifts along.
    root.At(kBesideTheSpeaker, 0);
    const auto window =
        kit::Window(root, {600, 500}, {.title = msg::TrainingComplete, .tone = Tone::Special, .closeButton = false});
    auto& dialog = AddDialog<DialogTutorialCompleteGift>(root, window);
    kit::Note(window.body, {0, 124, 520, 44}, msg::YourGraduationGift, 25);

    // Returns the caption's label, so that a caller can fill it in later. Plates 240 wide at 125
    // and -125 leave 10 between them.
    const auto addPrize = [&](float x, const Sprite& picture, Vec2 size, const kit::Wording& caption) -> Label& {
        Object& plate = kit::Panel(window.body, "kit/night", kit::Mirrored({x, -26, 240, 230})).object();
        kit::Rays(plate, {0, 16, 200, 200});
        Object& prize = kit::Picture(plate, picture, {0, 24, size.x, size.y}).object();
        kit::Animate(prize, kit::Bob(prize));
        return kit::Title(plate, {0, -80, 200, 50}, caption, 32);
    };
    // The caption starts empty, as DialogTutorialCompleteGift::Initial writes the number of gems
    // into it.
    dialog.txtGemValue = addPrize(125, "icons/gem", {116, 116}, {});
    addPrize(-125, ChestPicture(ChestType::RoyalPack), {162, 144}, msg::GiftOfCards);
    dialog.btnOK = kit::Button(window.footer, "btnOK", Tone::Confirm, msg::TakeTheGift, kWideButton);
}

/*
 * Runs the garage's carousel by moving the row that holds the cards, not the cards along the row.
 * PhysicsStep picks a target, which is the card asked for through DoScroll or else the nearest
 * one, restyles the cards by distance and glides the row there unless a drag is on. Once the
 * choice has held for a moment, OnChange reports it.
 */
#include "garage/workshop/carousel.h"

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "garage/tanks/tank_records.h"
#include "garage/workshop/tank_card.h"

namespace {

constexpr float kArrived = 0.05f;
constexpr float kSettleSeconds = 0.05f;

// Moves part of the way, by an eased share of speed times frame time. With speed 13 and a step of
// 0.02 s the weight is 0.26 and the share about 0.17; the clamp keeps a long frame from
// overshooting.
float SmoothStep(float from, float to, float speed) {
    const float weight = Clamp01(speed * Time::Delta());
    return Lerp(from, to, weight * weight * (3 - 2 * weight));
}

}  // namespace

void MySnapScrolling::Initialize(const std::vector<C_TankInfo>& firstLevels, const std::vector<C_PlayerTank>& owned) {
    object().DestroyChildren();
    pans_.clear();
    float x = 0;
    for (const C_TankInfo& row : firstLevels) {
        auto& card = Instantiate<NewTankButton>(panPrefab, object());
        const C_PlayerTank* tank = FindBy(owned, &C_PlayerTank::TankId, row.Id);
        card.Initial(row.Id, tank ? tank->Level : 0);
        card.object().name = "tankCard" + std::to_string(row.Id);
        // The index is taken before push_back, so it is this card's own.
        card.object().Require<Button>().onClick.Add(this, [this, index = Count(pans_), tankId = row.Id] {
            index == selectedPanId ? OnTap(tankId) : DoScroll(index);
        });
        // Cards lie at x, so the row must move to -x to centre one: 0, -168, -336 for cards 156
        // wide with gaps of 12.
        pans_.push_back({card, -x});
        FishEye(Count(pans_) - 1);
        x += card.object().Size().x + panOffset;
    }
    if (_index >= Count(pans_)) _index = -1;
}

void MySnapScrolling::DoScroll(int index) {
    if (index < Count(pans_) && index != selectedPanId) _index = index;
}

void MySnapScrolling::Scrolling(bool dragged) {
    isScrolling = dragged;
    if (dragged) _index = -1;
}

int MySnapScrolling::GetTankId(int tankId) const {
    const Pan* pan = FindIf(pans_, [tankId](const Pan& each) { return each.card->TankId == tankId; });
    return pan ? static_cast<int>(pan - pans_.data()) : -1;
}

void MySnapScrolling::BuyTank(int tankId) {
    if (const Pan* pan = ElementAt(pans_, GetTankId(tankId))) pan->card->BuyTank();
}

void MySnapScrolling::BuyTank(int tankId, int level) {
    if (const Pan* pan = ElementAt(pans_, GetTankId(tankId))) pan->card->SetLevel(level);
}

void MySnapScrolling::UpgradeTank(int tankId, int level) {
    for (const Pan& pan : pans_) {
        if (pan.card->TankId == tankId) pan.card->Upgrade(level);
        pan.card->ReDraw();
    }
}

void MySnapScrolling::PhysicsStep() {
    if (pans_.empty()) return;
    selectedPanId = _index >= 0 ? _index : NearestPan();
    // On arrival the request is dropped, and the same card stays selected as the nearest.
    if (_index >= 0 && DistanceOf(_index) <= kArrived) _index = -1;
    for (int index = 0; index < Count(pans_); ++index) FishEye(index);
    if (isScrolling) return;

    object().At(SmoothStep(object().anchoredPosition.x, pans_[selectedPanId].centredAt, snapSpeed), 0);
    ReportOnceSettled();
}

float MySnapScrolling::DistanceOf(int index) const {
    return std::abs(object().anchoredPosition.x - pans_[index].centredAt);
}

int MySnapScrolling::NearestPan() const {
    int nearest = 0;
    for (int index = 1; index < Count(pans_); ++index) {
        if (DistanceOf(index) < DistanceOf(nearest)) nearest = index;
    }
    return nearest;
}

void MySnapScrolling::FishEye(int index) const {
    Object& card = pans_[index].card->object();
    const float distance = DistanceOf(index);
    // The floor on distance avoids a division by zero for the centred card. With the garage's 120
    // and 2.2, a card 168 away keeps full scale, and one 336 away heads for about 0.79.
    const float closeness = fishEyeScale / std::max(distance, kArrived);
    const float drop = std::clamp(sclaeOffset * (1 - closeness), 0.5f, 1.f) * yOffset;
    card.SetActive(distance <= MaxDistance);
    card.Scaled(SmoothStep(card.scale.x, std::clamp(sclaeOffset * closeness, 0.5f, 1.f), scaleSpeed));
    card.Require<CanvasGroup>().alpha = Clamp01(1 - distance / MaxDistance);
    card.At(-pans_[index].centredAt, -drop);
}

void MySnapScrolling::ReportOnceSettled() {
    // A new selection restarts the wait, so cards passed on the way are not reported.
    // lastSelectedId starts at -1000, which makes the first selection count as new.
    if (selectedPanId != lastSelectedId) {
        animToRight = selectedPanId < lastSelectedId;
        lastSelectedId = selectedPanId;
        lastChanged = kSettleSeconds;
    } else if (lastChanged > 0) {
        lastChanged -= Time::Delta();
        if (lastChanged <= 0) OnChange(pans_[selectedPanId].card->TankId, animToRight);
    }
}

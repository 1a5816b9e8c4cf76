/*
 * Lets the scroll view handle the drag and takes over where the content rests. Release picks a
 * page from how far the content was pulled, and FrameStep glides there whenever no drag is on.
 * Setup must come before Launch, which needs the view.
 */
#include "engine/ui/snap_pager.h"

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"

namespace {

constexpr float kSettleRate = 10;
constexpr float kTurningShare = 0.12f;  // of a page: a shorter drag springs back

}  // namespace

void SnapPager::Setup() {
    view_ = object().Require<ScrollView>();
    view_->inertia = false;
    view_->bounded = false;
    view_->onDragEnded.Add(this, &SnapPager::Release);
}

void SnapPager::Launch() {
    const Vec2 size = object().Size();
    Object& content = *view_->content;
    content.Anchored(Anchor::Left).Pivoted(Anchor::Left).Sized(size.x * PageCount(), size.y);
    // Pages 400 wide have their centres at 200, 600 and 1000, and the content rests at 0, -400 and
    // -800.
    for (int i = 0; i < PageCount(); ++i) content.children()[i]->Anchored(Anchor::Left).At(size.x * (i + 0.5f), 0);
    GoToPage(startingPage);
    content.At(PlaceOf(page_), 0);
}

int SnapPager::PageCount() const {
    return Count(view_->content->children());
}

float SnapPager::PlaceOf(int page) const {
    return -object().Size().x * page;
}

void SnapPager::GoToPage(int page) {
    // The inner max keeps the bounds ordered when there are no pages.
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    if (std::exchange(page_, page) != page) onPageChanged(page);
}

void SnapPager::Release() {
    const float pages = Ratio(PlaceOf(page_) - view_->content->anchoredPosition.x, object().Size().x);
    // From page 1 at -400, a release at -460 is 0.15 of a page and turns to page 2.
    if (std::abs(pages) > kTurningShare) GoToPage(page_ + (pages > 0 ? CeilToInt(pages) : FloorToInt(pages)));
}

void SnapPager::FrameStep() {
    if (view_->IsDragging()) return;
    float& x = view_->content->anchoredPosition.x;
    x = Lerp(x, PlaceOf(page_), kSettleRate * Time::UnscaledDelta());
}

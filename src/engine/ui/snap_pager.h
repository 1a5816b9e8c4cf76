#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class ScrollView;

// Makes the horizontal scroll view of its object a row of pages: each child of the content is one, as wide as the
// window, and a drag always comes to rest on one.
class SnapPager final : public Component {
public:
    int startingPage = 0;
    Signal<int> onPageChanged;

    int PageCount() const;
    int CurrentPage() const { return page_; }
    void GoToPage(int page);

    void Setup() override;
    void Launch() override;
    void FrameStep() override;

private:
    float PlaceOf(int page) const;
    void Release();

    Ref<ScrollView> view_;
    int page_ = 0;
};

#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Keeps the active children of its object in order, whatever is added, hidden or resized.
class Arrangement : public Component {
public:
    float spacing = 0;
    float padding = 0;
    bool rightToLeft = false;
    // Grows and shrinks the object to hold its children, as the content of a scroll view must.
    bool fitsContent = false;

    // Happens every frame; call it to measure at once. Arrangements further down the tree go first.
    void Arrange();

    void LateFrameStep() override { Arrange(); }

protected:
    virtual void Place(const std::vector<Object*>& items) = 0;
    static void CentreAt(Object& item, Vec2 centre);
};

// One line of children, side by side or from the top down.
class Stack final : public Arrangement {
public:
    bool horizontal = true;
    float justify = 0.5f;  // where the line sits when there is room to spare: 0 at its start, 1 at its end

private:
    void Place(const std::vector<Object*>& items) override;
};

// Rows of equal cells from the top down, centred.
class Grid final : public Arrangement {
public:
    int columns = 1;
    Vec2 cell;

private:
    void Place(const std::vector<Object*>& items) override;
};

/*
 * Works out where a node of the scene tree lies and how large it is from its anchors, pivot and
 * parent, and edits the tree itself. Sizes, rotations and scales are not cached: each read walks
 * up the parents, so moving a parent moves its descendants at once. Whether an object is active in
 * its scene is stored instead, so changes to a parent or to the active flag go to `Lifecycle` for
 * a refresh. The chained setters act at once, so their order can matter.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

Object::~Object() {
    // Children die before this object's own components, which are released after this body. The
    // parent's list is not touched here, so whoever deletes a single object has to unlink it
    // first.
    for (Object* child : children_) delete child;
}

Object& Object::At(Vec2 position) {
    anchoredPosition = position;
    return *this;
}

Object& Object::Sized(Vec2 size) {
    // Takes the full size and stores what goes beyond the anchors' span. With anchors 0 to 1 in a
    // parent 200 wide, 150 is stored as -50. The anchors have to be set first.
    sizeDelta = parent_ && anchorMin != anchorMax ? size - (anchorMax - anchorMin) * parent_->Size() : size;
    return *this;
}

Object& Object::Anchored(Vec2 anchor) {
    anchorMin = anchorMax = anchor;
    return *this;
}

Object& Object::Pivoted(Vec2 newPivot) {
    pivot = newPivot;
    return *this;
}

Object& Object::Stretched(float left, float bottom, float right, float top) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    sizeDelta = {-left - right, -bottom - top};
    // Uses the pivot of this moment, so set that earlier. With margins 10 and 30 in a parent 200
    // wide and a pivot of 0.5, the width is 200 - 40 = 160 and the offset 10 - 20 = -10, which
    // spans 10 to 170.
    anchoredPosition = Vec2{left, bottom} + sizeDelta * pivot;
    return *this;
}

Object& Object::Scaled(float factor) {
    scale = {factor, factor};
    return *this;
}

Object& Object::Rotated(float degrees) {
    SetLocalRotation(degrees);
    return *this;
}

Object& Object::Sorted(int sortingLayer, int order) {
    sorting = Sorting{sortingLayer, order};
    return *this;
}

Object& Object::Hidden() {
    SetActive(false);
    return *this;
}

Vec2 Object::Size() const {
    if (!parent_ || anchorMin == anchorMax) return sizeDelta;
    return sizeDelta + (anchorMax - anchorMin) * parent_->Size();
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot * size, size - pivot * size};
}

Vec2 Object::AnchorPoint() const {
    if (!parent_) return {};
    const Vec2 fromPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
    // A zero offset needs no size, which spares the walk up the parents.
    return fromPivot == Vec2{} ? fromPivot : fromPivot * parent_->Size();
}

// Under a mirrored parent, a turn goes the other way.
static float TurnSense(const Object& parent) {
    const Vec2 scale = parent.WorldScale();
    return scale.x * scale.y < 0 ? -1 : 1;
}

float Object::Rotation() const {
    return parent_ ? WrapDegrees(parent_->Rotation() + rotation_ * TurnSense(*parent_)) : rotation_;
}

void Object::SetRotation(float degrees) {
    // The inverse of `Rotation`: under a mirrored parent at 90, a world angle of 60 gives (60 -
    // 90) * -1 = 30 locally, and 90 - 30 reads back as 60.
    SetLocalRotation(parent_ ? (degrees - parent_->Rotation()) * TurnSense(*parent_) : degrees);
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children_.emplace_back(new Object(std::move(childName)));
    child.parent_ = this;
    child.activeInScene_ = activeInScene_;
    return child;
}

void Object::SetParent(Object& newParent, Keep keep) {
    // A cycle would keep every walk up the parents from ending.
    if (newParent.IsWithin(*this)) throw std::logic_error("'" + name + "' cannot be moved into itself");
    // Read before the relinking, since afterwards these would be measured against the new parent.
    const Vec2 position = Position();
    const Vec2 worldScale = WorldScale();
    const float rotation = Rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = &newParent;
    newParent.children_.push_back(this);
    if (keep == Keep::WorldPlace) {
        const Vec2 parentScale = newParent.WorldScale();
        scale = {Ratio(worldScale.x, parentScale.x), Ratio(worldScale.y, parentScale.y)};
        SetPosition(position);
        SetRotation(rotation);
    }
    Lifecycle::RefreshActivity(*this);
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts places with this object already taken out: among four siblings, 3 or more
    // means last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::BringToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
    }
    // Goes deeper only when no direct child matches, one branch at a time, so a deep match in an
    // early branch beats a shallower one in a later branch.
    for (const Object* child : children_) {
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool active) {
    if (std::exchange(active_, active) != active) Lifecycle::RefreshActivity(*this);
}

void Object::Destroy(float seconds) {
    Lifecycle::ScheduleDestruction(*this, seconds);
}

void Object::DestroyChildren() {
    for (Object* child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() {
    SetParent(World::LongLived(), Keep::WorldPlace);
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Lifecycle::Sync(*components_.emplace_back(std::move(component)));
}

Object& Instantiate(const Template& layout, Object& parent) {
    Object& root = parent.AddChild();
    Lifecycle::Build(root, layout);
    return root;
}

Object& Instantiate(const Template& layout, Vec2 position, float rotation) {
    const auto placed = [&](Object& root) {
        layout(root);
        // Runs after the layout, so it overrides any place the layout gave its root.
        root.SetPosition(position);
        root.SetLocalRotation(rotation);
    };
    return Instantiate(placed, World::Scene());
}

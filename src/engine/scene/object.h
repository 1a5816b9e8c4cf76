#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Where something is drawn: by layer, then by order, then by its place in the tree.
struct Sorting {
    int layer = 0;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;  // NOLINT(modernize-use-nullptr): the compiler's own 0
};

// Points of a rectangle, as shares of its size.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace Anchor

// A named node of a scene: a place, a rectangle, components and children.
//
// Its rectangle hangs from anchors in its parent's. An object of the world simply has an empty one, and then
// `anchoredPosition` is its local position.
class Object final : public Tracked {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    std::string name;
    std::string tag;
    int layer = 0;                   // for physics
    std::optional<Sorting> sorting;  // the parent's when not set
    bool hasBody = false;            // set by a rigid body: its frames start only after a physics step

    Vec2 anchorMin = Anchor::Centre;
    Vec2 anchorMax = Anchor::Centre;
    Vec2 pivot = Anchor::Centre;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;  // the size beyond the span between the anchors
    Vec2 scale{1, 1};

    // Placing in a layout: `parent.AddChild("icon").Anchored(Anchor::TopLeft).At(40, -40).Sized(64, 64)`.
    Object& At(float x, float y) { return At({x, y}); }
    Object& At(Vec2 position);
    Object& Sized(float width, float height) { return Sized({width, height}); }
    Object& Sized(Vec2 size);
    Object& Anchored(Vec2 anchor);
    Object& Pivoted(Vec2 newPivot);
    // Fills the parent's rectangle, less the margins.
    Object& Stretched(float margin = 0) { return Stretched(margin, margin, margin, margin); }
    Object& Stretched(float left, float bottom, float right, float top);
    Object& Scaled(float factor);
    Object& Rotated(float degrees);
    Object& Sorted(int sortingLayer, int order = 0);
    Object& Hidden();

    Vec2 Size() const;
    // The rectangle around the pivot, in the object's own space.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }
    Vec2 Position() const { return ParentMatrix().Point(LocalPosition()); }
    void SetPosition(Vec2 position) { SetLocalPosition(ParentMatrix().Inverse().Point(position)); }
    // Degrees, counter-clockwise, read back in [0, 360).
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = WrapDegrees(degrees); }
    float Rotation() const;
    void SetRotation(float degrees);
    // The product of the scales from the root down, signs included.
    Vec2 WorldScale() const { return parent_ ? parent_->WorldScale() * scale : scale; }
    Affine LocalMatrix() const { return Affine::From(LocalPosition(), rotation_, scale); }
    Affine WorldMatrix() const { return ParentMatrix() * LocalMatrix(); }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object& AddChild(std::string childName = {});
    enum class Keep { LocalPlace, WorldPlace };
    void SetParent(Object& newParent, Keep keep = Keep::LocalPlace);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsWithin(const Object& ancestor) const;
    // The first descendant of that name, active or not; null when there is none.
    Object* Find(std::string_view descendantName) const;

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    // Active, and so are all its ancestors.
    bool IsActiveInScene() const { return activeInScene_; }

    // At the end of the frame in which the time is up. The earliest schedule wins.
    void Destroy(float seconds = 0);
    void DestroyChildren();
    // Moves the object out of its scene, so that it outlives scene loads.
    void KeepAcrossScenes();

    template <class T, class... Args>
    T& Add(Args&&... args);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The first component of that kind, or null. The searches through the tree include this object and inactive ones.
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    // The same as `Get`, for a component that has to be there: throws when it is not.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    ~Object() override;

private:
    friend class Lifecycle;

    Vec2 AnchorPoint() const;
    Affine ParentMatrix() const { return parent_ ? parent_->WorldMatrix() : Affine{}; }
    void Attach(std::unique_ptr<Component> component);

    Object* parent_ = nullptr;
    std::vector<Object*> children_;  // owned
    std::vector<std::unique_ptr<Component>> components_;
    float rotation_ = 0;
    bool active_ = true;
    bool activeInScene_ = true;
};

// A recipe for an object: a layout function that fills a fresh root. Its components are set up once it has returned.
using Template = std::function<void(Object& root)>;

Object& Instantiate(const Template& layout, Object& parent);
// In the current scene, at a place in the world.
Object& Instantiate(const Template& layout, Vec2 position = {}, float rotation = 0);

// Makes the object and gives its component of that kind.
template <class T>
T& Instantiate(const Template& layout, Object& parent) {
    return Instantiate(layout, parent).Require<T>();
}
template <class T>
T& Instantiate(const Template& layout, Vec2 position = {}, float rotation = 0) {
    return Instantiate(layout, position, rotation).Require<T>();
}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *owned;
    // Most components never step; only those that override a step are put on its list.
    using Inherited = void (Component::*)();
    Component& component = added;
    component.wantsPhysicsStep_ = !requires {
        requires std::same_as<decltype(&T::PhysicsStep), Inherited>;
    };
    component.wantsFrameStep_ = !requires {
        requires std::same_as<decltype(&T::FrameStep), Inherited>;
    };
    component.wantsLateFrameStep_ = !requires {
        requires std::same_as<decltype(&T::LateFrameStep), Inherited>;
    };
    Attach(std::move(owned));
    return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
}

template <class T>
std::vector<T*> Object::GetAllInChildren() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const Object* child : children_) {
        for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}

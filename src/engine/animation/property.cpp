#include "engine/animation/property.h"

#include "engine/render/canvas.h"

namespace {

// What clips remember of an object between frames. It lives on the object, so that all clips and layers share it.
class RestPose final : public Component {
public:
    static RestPose& Of(Object& object) {
        RestPose* pose = object.Get<RestPose>();
        return pose ? *pose : object.Add<RestPose>();
    }

    // An axis that someone else has set since is at its new rest.
    Vec2 Offset() const {
        const Vec2 now = object().anchoredPosition;
        return {now.x == written_.x ? now.x - rest_.x : 0, now.y == written_.y ? now.y - rest_.y : 0};
    }

    void SetOffset(Vec2 offset) {
        Vec2& position = object().anchoredPosition;
        if (position.x != written_.x) rest_.x = position.x;
        if (position.y != written_.y) rest_.y = position.y;
        position = written_ = rest_ + offset;
    }

    // The mirroring is remembered, because a scale that passes through 0 loses its sign.
    void SetUniformScale(float factor) {
        Vec2& scale = object().scale;
        if (scale != writtenScale_) facing_ = {scale.x < 0 ? -1.f : 1.f, scale.y < 0 ? -1.f : 1.f};
        scale = writtenScale_ = facing_ * factor;
    }

private:
    Vec2 rest_;
    Vec2 written_;
    Vec2 facing_{1, 1};
    Vec2 writtenScale_{1, 1};
};

}  // namespace

namespace property {

Property<Vec2> AnchoredPosition(Object& object) {
    return Field(object, &Object::anchoredPosition);
}

Property<Vec2> WorldPosition(Object& object) {
    return {&object, [&object](Vec2 position) { object.SetPosition(position); },
            [&object] { return object.Position(); }};
}

Property<Vec2> Offset(Object& object) {
    RestPose& pose = RestPose::Of(object);
    return {&pose, [&pose](Vec2 offset) { pose.SetOffset(offset); }, [&pose] { return pose.Offset(); }};
}

Property<Vec2> Scale(Object& object) {
    return Field(object, &Object::scale);
}

Property<float> UniformScale(Object& object) {
    RestPose& pose = RestPose::Of(object);
    return {&pose, [&pose](float factor) { pose.SetUniformScale(factor); },
            [&object] { return std::abs(object.scale.y); }};
}

Property<float> Rotation(Object& object) {
    return {&object, [&object](float degrees) { object.SetLocalRotation(degrees); },
            [&object] { return std::remainder(object.LocalRotation(), 360.f); }};
}

Property<Vec2> Size(Object& object) {
    return {&object, [&object](Vec2 size) { object.Sized(size); }, [&object] { return object.Size(); }};
}

Property<bool> Active(Object& object) {
    return {&object, [&object](bool active) { object.SetActive(active); }};
}

Property<float> Alpha(Object& object) {
    CanvasGroup* group = object.Get<CanvasGroup>();
    return Alpha(group ? *group : object.Add<CanvasGroup>());
}

}  // namespace property

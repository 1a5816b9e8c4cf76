/*
 * Turns the fields of a collider into convex pieces and caches them in two stages. ShapeRevision
 * calls Cut again when the shape was marked stale or its measures changed, and WorldFigure places
 * the pieces anew when that revision or the matrix differs. Both work on demand, so changing a
 * field costs nothing until somebody asks.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"

using geometry::Convex;

namespace {

Convex Box(Vec2 size) {
    const Vec2 half = size / 2;
    return Convex::Polygon(std::array{-half, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}});
}

}  // namespace

RigidBody* Collider::Body() const {
    for (const Object* holder = &object(); holder; holder = holder->parent()) {
        if (holder->hasBody) return holder->Get<RigidBody>();
    }
    return nullptr;
}

bool Collider::IsPresent() const {
    if (!IsRunning()) return false;
    const RigidBody* body = Body();
    return !body || body->IsSimulated();
}

int Collider::ShapeRevision() const {
    // stale_ starts out true, so the first call cuts the pieces and moves the revision to 1.
    // figureRevision_ starts at 0, which makes the first WorldFigure build its figure.
    if (std::exchange(stale_, false) || measures_ != Measures()) {
        measures_ = Measures();
        pieces_ = Cut();
        ++revision_;
    }
    return revision_;
}

const std::vector<Convex>& Collider::LocalPieces() const {
    ShapeRevision();
    return pieces_;
}

const geometry::Figure& Collider::WorldFigure() const {
    const Affine matrix = Matrix();
    const bool moved = matrix.origin != figureMatrix_.origin || matrix.xAxis != figureMatrix_.xAxis ||
                       matrix.yAxis != figureMatrix_.yAxis;
    // ShapeRevision has to be called before `moved` is tested: it refreshes pieces_, and the other
    // order would skip it for a moved collider and place old pieces.
    if (figureRevision_ != ShapeRevision() || moved) {
        figure_ = {pieces_, matrix};
        figureMatrix_ = matrix;
        figureRevision_ = revision_;
    }
    return figure_;
}

std::vector<Convex> BoxCollider::Cut() const {
    if (size.x == 0 || size.y == 0) return {};
    return {Box(size)};
}

std::vector<Convex> CapsuleCollider::Cut() const {
    const float width = std::min(size.x, size.y);
    // A size of 4 by 2 gives a spine of 2: a box of 2 by 2 with circles of radius 1 centred at x
    // -1 and 1. Equal sides leave no spine, hence a single circle.
    const Vec2 spine = size - Vec2{width, width};
    if (spine == Vec2{}) return {Convex::Circle({}, width / 2)};
    return {Box(spine.x > 0 ? Vec2{spine.x, width} : Vec2{width, spine.y}), Convex::Circle(-spine / 2, width / 2),
            Convex::Circle(spine / 2, width / 2)};
}

void OutlineCollider::SetPoints(std::vector<Vec2> points) {
    if (points == points_) return;
    points_ = std::move(points);
    Reshaped();
}

std::vector<Convex> HeightLineCollider::Cut() const {
    const std::vector<Vec2>& line = points();
    // Just below the lowest point, so that ground dug down to nothing still has a shape.
    float floor = 0;
    for (const Vec2 point : line) floor = std::min(floor, point.y);
    floor -= 1;

    std::vector<Convex> columns;
    columns.reserve(line.size());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 left = line[i - 1];
        const Vec2 right = line[i];
        // Upright closing sides have no width and give no column. The columns that remain run from
        // left to right, which lets Figure::Near search them by halves.
        if (right.x <= left.x) continue;
        columns.push_back(Convex::Polygon(std::array{Vec2{left.x, floor}, Vec2{right.x, floor}, right, left}));
    }
    return columns;
}

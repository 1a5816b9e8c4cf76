/*
 * Measures what the renderer paints again from frame to frame while scripted play runs, and which
 * renderers cause it. A shared frame hook calls the census at the end of each frame that is due;
 * the census builds the draw list, asks Repaint for the changed regions, adds up the triangle area
 * inside them, and compares fingerprints of each renderer's part of each tile with those of the
 * frame before. The sums and the tallies by renderer name grow until the play ends and are then
 * printed as averages a frame. The scenes measured are the idle menu, the shop, the leaderboard
 * and a battle.
 */
#include "tools/bench/repaint_census.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/render/pipeline/frame.h"
#include "engine/render/pipeline/polygon.h"
#include "engine/render/pipeline/repaint.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "tools/bench/frame_watcher.h"
#include "tools/harness/battle_pilot.h"

namespace {

// The result depends on the order of the values, so the same triangles drawn in another order give
// another fingerprint. The added constant makes a value of 0 count too: from a seed of 0 it does
// not give 0 back.
std::uint64_t Combine(std::uint64_t seed, std::uint64_t value) {
    return std::rotl((seed ^ value) * 0x100000001b3ULL, 23) + 0x9e3779b97f4a7c15ULL;
}

std::uint64_t CombineFloat(std::uint64_t seed, float value) {
    // Takes the bits and not a rounded value, so the smallest difference between two floats shows.
    return Combine(seed, std::bit_cast<std::uint32_t>(value));
}

std::string NameOf(const Renderer& renderer) {
    std::string path = renderer.object().name;
    // Stops below the topmost object, whose name is left out: for a renderer on C, under B, under
    // the root A, the path is B/C.
    for (const Object* above = renderer.object().parent(); above && above->parent(); above = above->parent()) {
        path = above->name + "/" + path;
    }
    return path;
}

// Why a renderer's part of a tile differs from the frame before.
enum Change { Came, Went, Moved, Jitter, Restyled, Retextured, kChanges };
// In the order of Change, since Print puts these headings over the counts that the enumerators
// index.
constexpr const char* kChangeNames[] = {"came", "went", "moved", "jitter", "restyled", "retextured"};

// Compares each frame with the one before, so one census belongs to one uninterrupted run of play
// and Look has to see its frames in order.
class RepaintCensus {
public:
    // The frame as it stands.
    void Look() {
        std::vector<PaintedRange> painted;
        const std::shared_ptr<const DrawList> list = BuildDrawList(&painted);
        const std::vector<Viewport> regions = repaint_.Regions(*list, kCanvasWidth, kCanvasHeight);
        const std::vector<std::string> names = Names(painted);
        // The first frame has nothing to be compared with: it only leaves its marks, and Print
        // divides by one frame fewer than were seen.
        if (frames_++ == 0) return last_ = MarksOf(*list, painted, names), void();
        changedTiles_ += repaint_.ChangedTiles();
        // Each still layer's picture is painted again where it changed, and a repaint copies the one beneath.
        std::size_t first = 0;
        // Each entry of stills is the end of that layer's batches. With stills at 4 and 9 and 15
        // batches in all, the layers are 0 to 3 and 4 to 8, and the window's own batches, shaded
        // after this loop, are 9 to 14.
        for (std::size_t still = 0; still < list->stills.size(); ++still) {
            for (const Viewport& region : repaint_.StillRegions()[still]) {
                Shade(*list, region, {first, list->stills[still]}, painted, names);
            }
            first = list->stills[still];
        }
        for (const Viewport& region : regions) {
            repaintedPixels_ += static_cast<long>(region.width) * region.height;
            // With a still layer present, each pixel repainted in the window counts as copied as
            // well.
            if (!list->stills.empty()) copiedPixels_ += static_cast<long>(region.width) * region.height;
            Shade(*list, region, {first, list->batches.size()}, painted, names);
        }
        stills_ += static_cast<long>(list->stills.size());
        std::unordered_map<std::string, TileMarks> next = MarksOf(*list, painted, names);
        // This loop takes the names present now, with empty marks for the new ones, and the next
        // takes those that have gone. Each name is thus compared once a frame, which Compare needs
        // to count frames rightly.
        for (const auto& [name, marks] : next) Compare(name, Find(last_, name), marks);
        for (const auto& [name, marks] : last_) {
            if (!next.contains(name)) Compare(name, marks, {});
        }
        last_ = std::move(next);
    }

    // Still layers add to the shaded area but not to the repainted pixels, so painting them raises
    // the figure. The floor of 1 gives 0 instead of a division by zero when nothing was repainted.
    double Layers() const { return shadedPixels_ / std::max(1.0, static_cast<double>(repaintedPixels_)); }

    void Print(std::string_view title) const {
        constexpr std::size_t kMostShown = 20;
        // At least 1, so that a census of no frame or a single one can still be printed.
        const double compared = std::max(1, frames_ - 1);
        const double tiles = repaint_.TileCount();
        constexpr double kCanvasPixels = kCanvasWidth * kCanvasHeight;
        fmt::print(
            "\n{}: {} frames, {:.1f} % of the tiles changed, {:.1f} % of the pixels repainted and {:.2f} canvases "
            "of triangles shaded in {:.0f} draw calls a frame: {:.2f} layers a repainted pixel, over {:.0f} % of them "
            "a copy of {:.1f} still layers; {:.0f} triangles sent a frame, {:.0f} without leaving out what lies under "
            "opaque cores, of {:.0f} in the batches around the blocks\n",
            title, frames_, changedTiles_ / compared / tiles * 100,
            static_cast<double>(repaintedPixels_) / compared / kCanvasPixels * 100,
            shadedPixels_ / compared / kCanvasPixels, drawCalls_ / compared, Layers(),
            100.0 * copiedPixels_ / std::max(1L, repaintedPixels_), stills_ / compared, trianglesSent_ / compared,
            trianglesUncovered_ / compared, trianglesOfBatches_ / compared);
        // A map cannot be sorted by its values, hence the copy. Both tables sort this same vector,
        // so ties in the second keep the order of the first.
        std::vector<std::pair<std::string, Tally>> order(tallies_.begin(), tallies_.end());
        const auto printTop = [&](const char* heading, auto rank) {
            std::ranges::stable_sort(order, std::greater{}, [&](const auto& entry) { return rank(entry.second); });
            fmt::print("{}\n{:>8} {:>6} {:>7}", heading, "tiles", "frames", "shaded");
            for (const char* change : kChangeNames) fmt::print(" {:>10}", change);
            fmt::print("  renderer\n");
            // A span's first must not be asked for more entries than there are, so a short list
            // limits the count.
            for (const auto& [name, tally] : std::span(order).first(std::min(order.size(), kMostShown))) {
                // The frames column is a plain count; the other figures are averages over the
                // compared frames.
                fmt::print("{:8.1f} {:6} {:6.1f}%", tally.Total() / compared, tally.frames,
                           tally.shaded / compared / kCanvasPixels * 100);
                for (const long count : tally.tiles) fmt::print(" {:10.1f}", count / compared);
                fmt::print("  {}\n", name);
            }
        };
        printTop(
            "What changes the most tiles (tiles a frame; frames with a change; pixels painted again a frame, as a "
            "share of the canvas; each kind of change as tiles a frame):",
            [](const Tally& tally) { return static_cast<double>(tally.Total()); });
        printTop("What is painted again the most:", [](const Tally& tally) { return tally.shaded; });
    }

private:
    // A renderer's part of one tile, seen ever closer: where its corners lie to a hundredth of a unit, where they lie
    // exactly, all of its points, and what they are drawn with.
    struct Marks {
        // Compare reads these from left to right and stops at the first that differs.
        std::uint64_t place = 0, exact = 0, points = 0, drawn = 0;
    };
    using TileMarks = std::unordered_map<int, Marks>;
    struct Tally {
        long tiles[kChanges] = {};
        int frames = 0;
        double shaded = 0;  // pixels

        // The 0L makes the sum a long, as accumulate adds in the type of its start value.
        long Total() const { return std::accumulate(std::begin(tiles), std::end(tiles), 0L); }
    };

    // Renderers of one name, such as the particles of a row of chimneys, are told apart by their order.
    static std::vector<std::string> Names(const std::vector<PaintedRange>& painted) {
        // Three renderers called Smoke become Smoke, Smoke #2 and Smoke #3. When the first of them
        // goes, the others move up a name and are compared with their neighbour's marks. The
        // result runs parallel to painted, which OwnerOf relies on.
        std::map<std::string, int> seen;
        std::vector<std::string> names;
        for (const PaintedRange& range : painted) {
            std::string name = NameOf(*range.renderer);
            if (const int earlier = seen[name]++; earlier > 0) name += fmt::format(" #{}", earlier + 1);
            names.push_back(std::move(name));
        }
        return names;
    }

    static const std::string& OwnerOf(std::uint32_t point, const std::vector<PaintedRange>& painted,
                                      const std::vector<std::string>& names) {
        // Static because the function returns a reference; otherwise that reference points into
        // names, which must outlive it.
        static const std::string kMasks = "(mask shapes, or the still picture beneath a dialog)";
        // Needs the ranges sorted by first. This finds the first range that begins after the
        // point, so the one before it is the only candidate, and its end is exclusive: with ranges
        // 0 to 40 and 60 to 80, point 45 falls behind the first and belongs to no renderer.
        const auto after = std::ranges::upper_bound(painted, point, {}, &PaintedRange::first);
        if (after == painted.begin() || point >= std::prev(after)->end) return kMasks;
        return names[static_cast<std::size_t>(std::prev(after) - painted.begin())];
    }

    std::unordered_map<std::string, TileMarks> MarksOf(const DrawList& list, const std::vector<PaintedRange>& painted,
                                                       const std::vector<std::string>& names) const {
        std::unordered_map<std::string, TileMarks> marks;
        for (const DrawList::Batch& batch : list.batches) {
            // Written as a sum because size() - 2 would wrap round for an empty batch. Indices
            // left over after the last full triangle are ignored.
            for (std::size_t corner = 0; corner + 2 < batch.indices.size(); corner += 3) {
                const DrawList::Point* triangle[] = {&list.points[batch.indices[corner]],
                                                     &list.points[batch.indices[corner + 1]],
                                                     &list.points[batch.indices[corner + 2]]};
                // Triangles that paint nothing leave no mark, so a change in them is not counted.
                if (Repaint::PaintsNothing(batch, *triangle[0], *triangle[1], *triangle[2])) continue;
                Marks mark;
                for (const DrawList::Point* point : triangle) {
                    for (const float at : {point->position.x, point->position.y}) {
                        // Corners at 10.001 and 10.004 both round to 1000 and differ only in
                        // exact, which counts as jitter; 10.004 and 10.006 round to 1000 and 1001,
                        // which counts as moved.
                        mark.place = Combine(mark.place, static_cast<std::uint64_t>(std::lround(at * 100)));
                        mark.exact = CombineFloat(mark.exact, at);
                    }
                    for (const float at : {point->uv.x, point->uv.y, point->grey}) {
                        mark.points = CombineFloat(mark.points, at);
                    }
                    mark.points = Combine(mark.points, std::bit_cast<std::uint32_t>(point->color));
                }
                mark.drawn = Repaint::TriangleFingerprint(batch, *triangle[0], *triangle[1], *triangle[2]);
                // The first corner decides whose triangle it is, here and in Shade alike.
                TileMarks& owner = marks[OwnerOf(batch.indices[corner], painted, names)];
                repaint_.ForTilesOf(*triangle[0], *triangle[1], *triangle[2], [&](int x, int y) {
                    Marks& tile = owner[y * repaint_.Columns() + x];
                    // A tile's marks fold in each triangle that touches it, in drawing order, so
                    // one triangle more or less changes place too and shows as moved.
                    tile = {Combine(tile.place, mark.place), Combine(tile.exact, mark.exact),
                            Combine(tile.points, mark.points), Combine(tile.drawn, mark.drawn)};
                });
            }
        }
        return marks;
    }

    // How many pixels the triangles cover that are drawn again inside a block: what software GL spends its time on.
    void Shade(const DrawList& list, const Viewport& region, std::pair<std::size_t, std::size_t> batches,
               const std::vector<PaintedRange>& painted, const std::vector<std::string>& names) {
        const Rect block{{static_cast<float>(region.x), static_cast<float>(region.y)},
                         {static_cast<float>(region.x + region.width), static_cast<float>(region.y + region.height)}};
        // The range excludes its end, as the pairs that Look passes do.
        for (std::size_t i = batches.first; i < batches.second; ++i) {
            if (!repaint_.Reaches(i, region)) continue;
            trianglesOfBatches_ += static_cast<long>(list.batches[i].indices.size() / 3);
            // The two calls differ only in the last argument: with 0 nothing is left out under
            // opaque cores, while the end of this layer's batches gives the triangles really sent.
            trianglesUncovered_ += static_cast<long>(repaint_.TrianglesIn(list, i, region, 0).size() / 3);
            const std::span<const std::uint32_t> indices = repaint_.TrianglesIn(list, i, region, batches.second);
            // A batch with no triangles left costs no draw call, so it is not counted as one.
            if (indices.empty()) continue;
            ++drawCalls_;
            trianglesSent_ += static_cast<long>(indices.size() / 3);
            for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
                const Vec2 a = list.points[indices[corner]].position, b = list.points[indices[corner + 1]].position,
                           c = list.points[indices[corner + 2]].position;
                const Rect bounds{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                                  {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
                // Spares the cutting below for a triangle whose bounds miss the block.
                if (!bounds.Overlaps(block)) continue;
                Polygon piece({.position = a}, {.position = b}, {.position = c});
                piece.CutTo(block);
                const std::span<const Vertex> corners = piece.Corners();
                // Twice the signed area, summed over the edges: corners (0, 0), (4, 0) and (0, 3)
                // give 0 + 12 + 0, an area of 6. The sign depends on the winding, hence the abs,
                // and a piece cut away entirely leaves 0. Doubles keep small areas from being lost
                // in the difference of large products.
                double twice = 0;
                for (std::size_t k = 0; k < corners.size(); ++k) {
                    const Vec2 p = corners[k].position, q = corners[(k + 1) % corners.size()].position;
                    twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
                }
                shadedPixels_ += std::abs(twice) / 2;
                tallies_[OwnerOf(indices[corner], painted, names)].shaded += std::abs(twice) / 2;
            }
        }
    }

    static const TileMarks& Find(const std::unordered_map<std::string, TileMarks>& all, const std::string& name) {
        // Shared and empty, so that a renderer without marks can be returned by reference as well.
        static const TileMarks kNone;
        const auto found = all.find(name);
        return found == all.end() ? kNone : found->second;
    }

    void Compare(const std::string& name, const TileMarks& before, const TileMarks& after) {
        Tally& tally = tallies_[name];
        // Kept to tell at the end whether any tile changed, so that a frame counts once however
        // many tiles did.
        const long total = tally.Total();
        for (const auto& [tile, was] : before) {
            if (!after.contains(tile)) ++tally.tiles[Went];
        }
        for (const auto& [tile, is] : after) {
            const auto found = before.find(tile);
            if (found == before.end()) {
                ++tally.tiles[Came];
                continue;
            }
            const Marks& was = found->second;
            // From the coarsest mark to the finest, and the first difference wins: a tile whose
            // triangles moved and changed colour counts only as moved.
            if (was.place != is.place) {
                ++tally.tiles[Moved];
            } else if (was.exact != is.exact) {
                ++tally.tiles[Jitter];
            } else if (was.points != is.points) {
                ++tally.tiles[Restyled];
            } else if (was.drawn != is.drawn) {
                ++tally.tiles[Retextured];
            }
        }
        if (tally.Total() != total) ++tally.frames;
    }

    Repaint repaint_;
    // The marks of the frame before, by renderer name and then by tile index, which is row times
    // columns plus column.
    std::unordered_map<std::string, TileMarks> last_;
    std::map<std::string, Tally> tallies_;
    int frames_ = 0;
    long changedTiles_ = 0;
    long repaintedPixels_ = 0;
    long stills_ = 0;
    long copiedPixels_ = 0;  // of the window's, copied from the highest still layer
    double shadedPixels_ = 0;
    long drawCalls_ = 0;
    long trianglesSent_ = 0;
    long trianglesUncovered_ = 0;  // sent if nothing were left out under opaque cores
    long trianglesOfBatches_ = 0;  // all those of the batches whose bounds reach the blocks
};

// Looks at each frame that the game's window would draw while `play` runs.
RepaintCensus Census(const std::function<void()>& play) {
    RepaintCensus census;
    FrameWatcher::Shared().onFrame = [&] {
        // Frames that the window would not draw are passed over, so the averages are for drawn
        // frames.
        if (FrameIsDue()) census.Look();
    };
    play();
    // The hook refers to the local census, so it has to be gone before this function returns.
    FrameWatcher::Shared().onFrame = nullptr;
    return census;
}

void Census(std::string_view title, const std::function<void()>& play) {
    Census(play).Print(title);
    // Shows each result as soon as it is ready, even when the output goes to a file or pipe.
    std::fflush(stdout);
}

RepaintCensus IdleMenu() {
    Harness game;
    game.SignIn();
    // Lets the menu settle first, so that its arrival is not counted as idling.
    game.Wait(3);
    // The census outlives the game declared above; it can still be printed because its tallies
    // hold names as strings, not renderers.
    return Census([&] { game.Wait(10); });
}

}  // namespace

double IdleMenuRepaintLayers() {
    return IdleMenu().Layers();
}

void PrintRepaintCensus() {
    IdleMenu().Print("idle main menu");
    std::fflush(stdout);
    {
        // Each game lives in a block of its own, so it is gone before the next is built.
        Harness game;
        game.SignIn();
        game.Wait(1);
        game.Tap("btnShop");
        game.Until("ShopScene");
        game.Wait(3);
        Census("idle shop", [&] { game.Wait(10); });
    }
    {
        Harness game;
        game.SignIn();
        game.Wait(3);
        // Found before the census begins; the tap itself lies inside, so the opening of the
        // leaderboard is measured.
        const Vec2 button = game.Reach("btnLeaderboard");
        Census("leaderboard over the menu", [&] {
            game.Tap(button);
            game.Wait(3);
        });
    }
    {
        Harness game;
        game.SignIn();
        BattlePilot pilot(game);
        Census("bot battle", [&] {
            // Joining is part of the measurement, and so is everything up to the result.
            pilot.Join();
            pilot.PlayToResult();
        });
    }
}

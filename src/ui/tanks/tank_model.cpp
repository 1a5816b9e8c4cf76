/*
 * Builds a tank's object tree from a JSON plan that places its sprites. The plan is looked up by
 * the name from `TankModelName`, among the shipped files or in a downloaded bundle, with plainer
 * tanks to fall back on. `BuildTankModel` then creates the groups, fills them with pieces,
 * registers the pieces with the root's `TankMotion`, and finally adds the attachment points.
 * `HasTankModel` does the same lookup without the fallbacks.
 */
#include "ui/tanks/tank_model.h"

#include <fmt/format.h>

#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/render/image.h"
#include "net/json.h"
#include "ui/downloads/asset_downloader.h"
#include "ui/tanks/tank_motion.h"

namespace {

std::optional<Json> ShippedPlan(const std::string& name) {
    const auto text = ReadFile(AssetPath("models") / (name + ".json"));
    return text ? Json::TryParse(*text) : std::nullopt;
}

std::optional<Json> DownloadedPlan(const std::string& name) {
    const BundlePtr bundle = AssetDownloader::GetInstance().LoadAsset(name);
    if (!bundle) return std::nullopt;
    const DownloadableAsset* listed = SharedInfo::cache.FindAsset(name);
    // The plan inside a bundle may go by another name than the bundle: the asset's listed root
    // object comes first, and the bundle's name serves when none is listed.
    const std::string& root = listed && !listed->SkinRootObject.empty() ? listed->SkinRootObject : name;
    const auto text = bundle->Read(root + ".json");
    return text ? Json::TryParse(*text) : std::nullopt;
}

// The model file that says where each of a tank's sprites goes.
std::optional<Json> FindPlan(const TankLook& look) {
    const std::string name = TankModelName(look);
    // Skins are looked for only among the downloads. A plain tank whose shipped file is absent or
    // does not parse is looked for there too.
    auto shipped = look.skin.empty() ? ShippedPlan(name) : std::nullopt;
    return shipped ? shipped : DownloadedPlan(name);
}

// Tries the exact look, then the same tank without its skin, then tank 1, always in the same view.
// The plan of tank 1 must therefore exist for both views, or `value` throws.
Json PlanOrStandIn(const TankLook& look) {
    if (auto plan = FindPlan(look)) return *plan;
    if (auto plain = FindPlan({.id = look.id, .view = look.view})) return *plain;
    return FindPlan({.view = look.view}).value();
}

Vec2 PointOf(const Json& pair) {
    const std::vector<float> numbers = pair.Floats();
    return {numbers.at(0), numbers.at(1)};
}

void AddPieces(TankModel& model, Object& holder, const Json& group, int level) {
    for (const Json& row : group["pieces"].Items()) {
        const std::string spriteName = row["sprite"].Text();
        const std::string motion = row["motion"].Text();
        const std::vector<int> levels = row["levels"].Ints();

        // The object is named after the last part of the sprite's path. Without a slash, `rfind`
        // gives `npos`, which plus one wraps to 0 and keeps the whole name.
        Object& piece = holder.AddChild(spriteName.substr(spriteName.rfind('/') + 1)).At(PointOf(row["at"]));
        const Sprite sprite = piece.Add<Image>(spriteName).sprite;
        // Pieces of other levels are built but switched off, so a change of level needs no
        // rebuilding: a piece with levels 4 to 7 shows at 4 and at 7, not at 8.
        piece.SetActive(level >= levels.at(0) && level <= levels.at(1));
        model.parts.push_back({&piece, levels[0], levels[1]});
        // Half the picture's height serves as the rolling radius: a wheel 40 high gets 20.
        model.root->Require<TankMotion>().Add(piece, motion, sprite.Size().y / 2);
        if (motion == "roll") model.wheels.emplace_back(&piece);
    }
}

}  // namespace

TankModel BuildTankModel(Object& parent, const TankLook& look) {
    const Json plan = PlanOrStandIn(look);
    TankModel model;
    model.root = &parent.AddChild("model");
    model.root->Add<TankMotion>();
    model.body = &model.root->AddChild("body");

    std::size_t groupCount = 0;
    const auto addGroup = [&](Object& holder, const char* name) {
        Object& group = holder.AddChild(name).At(PointOf(plan[name]["at"]));
        // The order of the calls below decides each group's place in `groups`, which others rely
        // on, so keep it.
        model.groups.at(groupCount++) = {&group, PointOf(plan[name]["size"])};
        return &group;
    };
    model.extras = addGroup(*model.body, "extras");
    model.barrel = addGroup(*model.body, "barrel");
    model.turret = addGroup(*model.body, "turret");
    model.hull = addGroup(*model.body, "hull");
    model.tracks = addGroup(*model.root, "tracks");
    model.recoil = &model.barrel->AddChild("recoil");

    const int level = std::clamp(look.level, 1, kTopTankLevel);
    for (const TankModel::Group& group : model.groups) {
        // The barrel's pictures go one object deeper, so that sliding them for a shot leaves the
        // barrel's pivot, tip and muzzle where they are.
        Object& holder = group.object == model.barrel ? *model.recoil : *group.object;
        AddPieces(model, holder, plan[group.object->name], level);
    }

    model.barrelTip = &model.barrel->AddChild("barrelTip").At(PointOf(plan["tip"]));
    model.muzzle = &model.barrel->AddChild("muzzle").At(PointOf(plan["muzzle"]));
    // The plan gives this point in the body's space, while its parent is `extras`. With `extras`
    // at (-40, 30), a point at (-60, 50) becomes (-20, 20).
    model.exhaust = &model.extras->AddChild("exhaust").At(PointOf(plan["exhaust"]) - model.extras->LocalPosition());
    model.outline = plan["outline"].Map(PointOf);
    model.fumes = Color::Hex(static_cast<std::uint32_t>(plan["fumes"].Int()));
    return model;
}

bool HasTankModel(const TankLook& look) {
    return FindPlan(look).has_value();
}

std::string TankModelName(const TankLook& look) {
    const char* kind = look.view == TankView::Menu ? "mtank" : "btank";
    return fmt::format("{}_{}{}{}", kind, look.id, look.skin.empty() ? "" : "_", look.skin);
}

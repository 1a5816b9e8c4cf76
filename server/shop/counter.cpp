/*
 * Holds the shop's common helpers: tuning, clock text, wallet totals and stored receipts. An order
 * looks for its receipt before granting anything and keeps one afterwards.
 */
#include "server/shop/counter.h"

#include <fmt/format.h>

namespace server {

const Json& ShopTuning(const World& world) {
    return world.tables.files.at("shop");
}

// Rounded up, so that the client never asks for what is not due yet.
std::string ClockText(Duration span) {
    // Rounding comes before the split, so 59.2 seconds carries over into "0:1:0".
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(span).count();
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Json WithTotals(Json answer, const Player& player) {
    answer.Set("Gem", player.gems).Set("Metal", player.metal);
    return answer;
}

std::optional<Json> FindReceipt(World& world, const Player& player, const std::string& key) {
    const auto row = world.db.One("SELECT result FROM shop_receipts WHERE player = ? AND key = ?", {player.id, key});
    // Nothing here means the key has no stored result, which differs from a stored result that is
    // empty.
    if (!row) return std::nullopt;
    return row->Parsed("result");
}

void KeepReceipt(World& world, const Player& player, const std::string& key, const Json& result) {
    world.db.Run("REPLACE INTO shop_receipts VALUES (?, ?, ?)", {player.id, key, result.Dump()});
}

}  // namespace server

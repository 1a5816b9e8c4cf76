#include "core/state/server_share.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kBuiltIn = "built-in";

// The settings that a device kept before each server had a share are the server's that made the id, and no other's:
// one whose server does not know it would clear it.
TEST(OldSettings, GoToTheServerThatSurelyMadeThem) {
    const BuiltInServerRecord knows{.knowsId = true, .address = "127.0.0.1:41000"};
    const BuiltInServerRecord strange{.address = "127.0.0.1:41000"};
    const BuiltInServerRecord lost{.lost = true, .address = "127.0.0.1:41000"};
    const BuiltInServerRecord never{.lost = true};
    struct Case {
        bool holdsId;
        BuiltInServerRecord builtIn;
        std::string tablesFrom;
        std::optional<std::string> owner;
    };
    const Case cases[] = {
        {true, knows, "", kBuiltIn},
        {true, knows, "play.example:3000", kBuiltIn},
        {true, lost, "127.0.0.1:41000", kBuiltIn},
        {true, strange, "127.0.0.1:41000", std::nullopt},
        {true, strange, "play.example:3000", "play.example:3000"},
        {true, never, "127.0.0.1:3000", "127.0.0.1:3000"},
        {true, lost, "", std::nullopt},
        {false, strange, "", kBuiltIn},
        {false, strange, "127.0.0.1:41000", kBuiltIn},
        {false, strange, "play.example:3000", "play.example:3000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OwnerOfOldSettings(c.holdsId, c.builtIn, c.tablesFrom), c.owner)
            << c.holdsId << " " << c.builtIn.knowsId << c.builtIn.lost << " " << c.tablesFrom;
    }
}

}  // namespace

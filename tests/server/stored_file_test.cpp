#include <fmt/format.h>

#include "server/core/stored_tables.h"
#include "tests/server/fixture.h"

namespace server {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The server's file, with one account in it.
class StoredFile : public ServerTest {
protected:
    StoredFile() {
        RestartOnDisk();
        playerId = CreateVeteran(*server);
        stored = server->PlayerState(playerId);
        server.reset();
    }

    std::filesystem::path File() const { return options.dataFolder / "server.sqlite"; }

    // Rebuilds a table as the server made it before its columns had rules: each column of `players` was added
    // without a type, and the other tables were not STRICT.
    void AsMadeBefore(const std::string& table, const std::string& columns) const {
        Database db(File());
        db.RunScript(
            fmt::format("ALTER TABLE {0} RENAME TO ruled_{0}; CREATE TABLE {0} ({1}); INSERT INTO {0} "
                        "SELECT * FROM ruled_{0}; DROP TABLE ruled_{0}",
                        table, columns));
    }
    void PlayersAsMadeBefore() const {
        std::vector<std::string> columns;
        for (const Column& column : Players::Table().columns) columns.push_back(column.name);
        AsMadeBefore("players",
                     fmt::format("id TEXT PRIMARY KEY, {}", fmt::join(columns.begin() + 1, columns.end(), ", ")));
    }
    void LettersAsMadeBefore() const { AsMadeBefore("letters", "sender TEXT, sent INTEGER, text TEXT"); }

    // How the file's tables are made, all in one text.
    std::string Tables() const {
        return Database(File())
            .One("SELECT group_concat(sql, '; ') AS made FROM sqlite_schema WHERE type = 'table'")
            ->Text("made");
    }

    std::string playerId;
    Player stored;
};

TEST_F(StoredFile, OneMadeBeforeTheRulesOpensWhenSound) {
    PlayersAsMadeBefore();
    LettersAsMadeBefore();
    RestartOnDisk();
    EXPECT_TRUE(server->PlayerState(playerId) == stored);
}

TEST_F(StoredFile, ADamagedValueKeepsTheServerFromStartingAndIsNamed) {
    PlayersAsMadeBefore();
    LettersAsMadeBefore();
    const auto pristine = scratch / "pristine.sqlite";
    std::filesystem::copy_file(File(), pristine);
    const std::string players = "is damaged: table players, row 1, column ";
    const struct {
        std::string damage;
        std::string said;
    } cases[] = {
        {"UPDATE players SET metal = 'lots'", players + "metal holds a text where a whole number from 0 to 999999"},
        {"UPDATE players SET name = 5", players + "name holds 5 where a text belongs"},
        {"UPDATE players SET tanks = 'tanks'", players + "tanks holds a text where a JSON text belongs"},
        {R"(UPDATE players SET ammo = '[{"id": 5, "level": "1", "cards": 0}]')",
         players + "ammo holds JSON of the wrong shape"},
        {R"(UPDATE players SET ammo = '[{"id": 5, "level": 0, "cards": 0}]')",
         players + "ammo holds JSON of the wrong shape"},
        {"UPDATE players SET metal = 5000000000000", players + "metal holds 5000000000000 where"},
        {"UPDATE players SET metal = 1.5", players + "metal holds 1.5 where a whole number"},
        {"UPDATE players SET gems = -5", players + "gems holds -5 where a whole number from 0 to 999999"},
        {"UPDATE players SET wins = 2147483648", players + "wins holds 2147483648 where a whole number from 0 to"},
        {"UPDATE players SET tutorial_step = 96", players + "tutorial_step holds 96 where a whole number from 0 to 95"},
        {"UPDATE players SET trophies = NULL", players + "trophies is empty (NULL) where"},
        {"ALTER TABLE players DROP COLUMN gems", "is damaged: table players has no column gems"},
        {"INSERT INTO letters VALUES ('A', 'yesterday', 'Hi')",
         "is damaged: table letters, row 1, column sent holds a text where a whole number"},
    };
    for (const auto& [damage, said] : cases) {
        SCOPED_TRACE(damage);
        std::filesystem::copy_file(pristine, File(), std::filesystem::copy_options::overwrite_existing);
        Database(File()).RunScript(damage);
        const std::string tables = Tables();
        try {
            RestartOnDisk();
            ADD_FAILURE() << "the server started";
        } catch (const DamagedFile& refusal) {
            EXPECT_THAT(refusal.what(), AllOf(HasSubstr(File().string()), HasSubstr(said)));
        }
        EXPECT_EQ(Tables(), tables) << "a column was put back on a guess";
    }
}

TEST_F(StoredFile, ANewOneTakesNoValueThatItsColumnMayNotHold) {
    Database db(File());
    for (const char* damage : {"UPDATE players SET metal = 'lots'", "UPDATE players SET gems = 1000000",
                               "UPDATE players SET name = NULL", "UPDATE players SET tanks = 'tanks'",
                               "UPDATE players SET xp = 1.5", "INSERT INTO letters VALUES ('A', -1, 'Hi')"}) {
        EXPECT_THROW(db.Run(damage), std::runtime_error) << damage;
    }
}

TEST_F(StoredFile, DamageMetWhileServingIsAnErrorThatNamesTheRow) {
    PlayersAsMadeBefore();
    std::vector<std::pair<Severity, std::string>> logged;
    options.log = [&](Severity severity, const std::string& line) { logged.emplace_back(severity, line); };
    RestartOnDisk();
    FakeClient& client = Connect(playerId);
    Database(File()).Run("UPDATE players SET tanks = 'tanks'");

    client.Send("Login", {{"PlayerId", playerId}});

    EXPECT_THAT(client.TakeNames(), IsEmpty());
    EXPECT_THAT(logged, ElementsAre(Pair(Severity::Error, AllOf(HasSubstr(File().string()),
                                                                HasSubstr("table players, row 1, column tanks")))));
}

}  // namespace
}  // namespace server

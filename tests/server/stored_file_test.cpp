/*
 * Checks what the server does with its SQLite file when that is sound, old, damaged or lost. The
 * fixture writes one account and stops the server; a test then alters the file behind the server's
 * back and starts it again. A start must either read the same player back or throw `DamagedFile`
 * and leave the file as it was. Where the damage comes while the server runs, the request stays
 * unanswered and the error is looked for in the log lines.
 */
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "server/core/stored_tables.h"
#include "tests/server/fixture.h"

namespace server {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

// The server's file, with one account in it.
class StoredFile : public ServerTest {
protected:
    // The state is read while the server still runs, to be compared with what a later start reads.
    // The server is then let go, so that the file is at rest when a test alters it.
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
        // The copy goes by position, so `columns` must name the columns in the table's own order.
        // Dropping the renamed table also drops the indexes made for it, so the rebuilt one has
        // just those that its own definition brings.
        Database db(File());
        db.RunScript(
            fmt::format("ALTER TABLE {0} RENAME TO ruled_{0}; CREATE TABLE {0} ({1}); INSERT INTO {0} "
                        "SELECT * FROM ruled_{0}; DROP TABLE ruled_{0}",
                        table, columns));
    }
    void PlayersAsMadeBefore() const {
        std::vector<std::string> columns;
        for (const Column& column : Players::Table().columns) columns.push_back(column.name);
        // `id` is written out with its key, so the list starts at the second column; naming it
        // twice would fail. The others stand without a type, which lets SQLite keep a text such as
        // 'lots' in a column meant for numbers.
        AsMadeBefore("players",
                     fmt::format("id TEXT PRIMARY KEY, {}", fmt::join(columns.begin() + 1, columns.end(), ", ")));
    }
    // Outside a STRICT table `INTEGER` is a mere preference: a text that is no number, such as
    // 'yesterday', is stored as it is.
    void LettersAsMadeBefore() const { AsMadeBefore("letters", "sender TEXT, sent INTEGER, text TEXT"); }

    // How the file's tables are made, all in one text.
    std::string Tables() const {
        return Database(File())
            .One("SELECT group_concat(sql, '; ') AS made FROM sqlite_schema WHERE type = 'table'")
            ->Text("made");
    }

    // Written as by a server that is killed: the change is in the log alone.
    void LeftInTheLog(const std::string& sql) const {
        Database db(File());
        // SQLite normally folds the log into the file and deletes it when the last connection
        // closes. Set before the script, this keeps the change in the `-wal` file, which the cases
        // of a removed or emptied database rely on.
        db.HoldAsFound(true);
        db.RunScript(sql);
    }

    // One character of `text` as it stands in the pages of `index` turned into the next one.
    void ChangeInIndex(const std::string& index, const std::string& text) const {
        std::int64_t page = 0;
        std::int64_t size = 0;
        {
            // The connection closes at the end of this block, before the file is read and
            // rewritten as plain bytes.
            Database db(File());
            page = db.One("SELECT rootpage FROM sqlite_schema WHERE name = ?", {index})->Int64("rootpage");
            size = db.One("PRAGMA page_size")->Int64("page_size");
        }
        std::string bytes = *Bytes(File());
        // Pages count from 1: with pages of 4096 bytes, page 3 spans bytes 8192 to 12287, so the
        // search starts at 8192 and a hit must lie below 12288. A text that is not found gives
        // `npos`, which fails the same check. Only the index's root page is searched, which is
        // enough while the index is small.
        const auto at = bytes.find(text, (page - 1) * size);
        ASSERT_LT(at, static_cast<std::size_t>(page * size)) << text << " is not in " << index;
        // The length stays the same, so the page is still well formed and only the entry disagrees
        // with its row: ABC becomes ABD.
        ++bytes[at + text.size() - 1];
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes;
    }

    // What a file holds; none when there is no file.
    static std::optional<std::string> Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // An absent file differs from an empty one, so the comparisons in `ExpectRefused` also
        // catch a file or log that the server made or removed.
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Each damage refuses the start with one line that names the file and says `said`, and leaves the file and its
    // log as they were, with nothing beside them.
    template <typename Cases>
    void ExpectRefused(const Cases& cases) {
        const auto pristine = scratch / "pristine.sqlite";
        std::filesystem::copy_file(File(), pristine);
        const std::filesystem::path log = File().string() + "-wal";
        const std::filesystem::path index = File().string() + "-shm";
        for (const auto& [damage, said] : cases) {
            SCOPED_TRACE(said);
            server.reset();  // one that started at the case before
            // A log left by the case before would be replayed over the restored file.
            std::filesystem::remove(log);
            std::filesystem::remove(index);
            std::filesystem::copy_file(pristine, File(), std::filesystem::copy_options::overwrite_existing);
            damage();
            // Taken after the damage and before the start, so that a later difference is the
            // server's doing.
            const auto file = Bytes(File());
            const auto logged = Bytes(log);
            const bool indexed = std::filesystem::exists(index);
            try {
                RestartOnDisk();
                ADD_FAILURE() << "the server started";
            } catch (const DamagedFile& refusal) {
                EXPECT_THAT(refusal.what(), AllOf(HasSubstr(File().string()), HasSubstr(said)));
                EXPECT_THAT(refusal.what(), Not(HasSubstr("\n")));
            }
            EXPECT_TRUE(Bytes(File()) == file) << "the file was changed";
            EXPECT_TRUE(Bytes(log) == logged) << "the log was changed";
            EXPECT_EQ(std::filesystem::exists(index), indexed) << "the log's index was made or taken";
        }
    }

    std::string playerId;
    Player stored;
};

struct Damage {
    std::function<void()> damage;
    std::string said;
};

// A clan's letter in the inbox of every player, its text and its sender's name in SQL.
std::string Letter(const std::string& text, const std::string& senderName) {
    // Both arguments are SQL expressions, so a plain text needs its own quotes, as in `'Hi'`. The
    // path `$[#]` is the place after the last element, so the letter is appended and the others
    // stay.
    return "UPDATE players SET inbox = json_insert(inbox, '$[#]', json_object('kind', 3, 'number', 0, 'text', " + text +
           ", 'senderId', 'ABC', 'senderName', " + senderName + ", 'date', 0))";
}

TEST_F(StoredFile, OneMadeBeforeTheRulesOpensWhenSound) {
    PlayersAsMadeBefore();
    LettersAsMadeBefore();
    RestartOnDisk();
    EXPECT_TRUE(server->PlayerState(playerId) == stored);
}

TEST_F(StoredFile, ADamagedValueKeepsTheServerFromStartingAndIsNamed) {
    PlayersAsMadeBefore();
    LettersAsMadeBefore();
    // Copied after the rebuild, so that each case starts from tables that let the damage in; the
    // ruled ones would already turn a text in `metal` away.
    const auto pristine = scratch / "pristine.sqlite";
    std::filesystem::copy_file(File(), pristine);
    const std::string players = "is damaged: table players, row 1, column ";
    // Some numbers stand just past an edge: 2147483648 is one more than a 32-bit `int` holds, and
    // 96 one more than the last step allowed.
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
        // Taken after the damage, so the case that drops `gems` is compared with a table that
        // lacks it: a start that put the column back would show here.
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

TEST_F(StoredFile, OneWithoutItsTablesIndexesOrFileIsRefusedAndKeptAsItIs) {
    const auto run = [this](std::string sql) { return [this, sql] { Database(File()).RunScript(sql); }; };
    const std::string displayId = stored.displayId;
    ExpectRefused(std::vector<Damage>{
        {[this] {
             Database db(File());
             for (const Row& table : db.Rows("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                                             "LIKE 'sqlite_%'"))
                 db.RunScript("DROP TABLE " + table.Text("name"));
         },
         "is damaged: it holds none of the server's tables"},
        {run("DROP TABLE players"), "is damaged: table players is gone"},
        {run("DROP TABLE clans"), "is damaged: table clans is gone"},
        {[&] { ChangeInIndex("sqlite_autoindex_players_1", playerId); }, "is damaged: the integrity check finds"},
        {[&] { ChangeInIndex("players_by_display_id", displayId); },
         "is damaged: the integrity check finds row 1 missing from index players_by_display_id"},
        {[this] {
             // The log has to be written while its file exists. The start then finds the log
             // alone, and must report the loss rather than begin with a new file.
             LeftInTheLog("UPDATE players SET gems = 7");
             std::filesystem::remove(File());
         },
         "is lost: the file is gone, but its log " + File().string() + "-wal holds"},
        {[this] {
             LeftInTheLog("UPDATE players SET gems = 7");
             // SQLite opens an empty file as a new database, so it is the log beside it that shows
             // the loss.
             std::filesystem::resize_file(File(), 0);
         },
         "is lost: the file is empty, but its log"},
    });
}

TEST_F(StoredFile, WhatTheServerNeverStoresIsRefusedAndNamed) {
    const auto run = [this](std::string sql) {
        return [this, sql] { Database(File()).RunScript("PRAGMA ignore_check_constraints = ON; " + sql); };
    };
    // `hex` writes two characters for each byte, so 50000 zero bytes make 100000 characters, and
    // 12 bytes with an 'x' make 25, one over the 24 allowed. For `avatars`, 500000 pairs turned
    // into `1,` make 1000000 characters, and the `[` before and `1]` after bring them to 1000003.
    ExpectRefused(std::vector<Damage>{
        {run("CREATE TRIGGER keep_gems BEFORE UPDATE ON players BEGIN SELECT RAISE(IGNORE); END"),
         "is damaged: it holds the trigger keep_gems, which the server never makes"},
        {run("CREATE VIEW rich AS SELECT id FROM players"), "it holds the view rich"},
        {run("UPDATE players SET name = hex(zeroblob(50000))"),
         "table players, row 1, column name holds a text of 100000 characters where one of at most 24 belongs"},
        {run("UPDATE players SET email = name || hex(zeroblob(200))"), "column email holds a text of"},
        {run("DELETE FROM sqlite_sequence WHERE name = 'clans'; INSERT INTO sqlite_sequence VALUES ('clans', "
             "1000000001)"),
         "table sqlite_sequence, the counter of clans, holds 1000000001 where a whole number from 0 to 999999999"},
        // The next clan would be 1000000001, which its column may not hold.
        {run("DELETE FROM sqlite_sequence WHERE name = 'clans'; INSERT INTO sqlite_sequence VALUES ('clans', "
             "1000000000)"),
         "the counter of clans, holds 1000000000 where a whole number from 0 to 999999999"},
        {run("UPDATE players SET avatars = '[' || replace(hex(zeroblob(500000)), '00', '1,') || '1]'"),
         "column avatars holds a text of 1000003 characters where one of at most 1000000 belongs"},
        {run(Letter("hex(zeroblob(100)) || 'x'", "'Sender'")),
         "column inbox holds JSON of the wrong shape (a text longer than 200 characters)"},
        {run(Letter("'Hi'", "hex(zeroblob(12)) || 'x'")),
         "column inbox holds JSON of the wrong shape (a text longer than 24 characters)"},
        {run("UPDATE players SET tanks = json_set(tanks, '$[0].skin', hex(zeroblob(32)) || 'x')"),
         "column tanks holds JSON of the wrong shape (a text longer than 64 characters)"},
        {run(R"(INSERT INTO shop_pages VALUES ('A', 1, '"x"'))"),
         "table shop_pages, row 1, column offers holds JSON of the wrong shape"},
        {run(R"(INSERT INTO shop_pages VALUES ('A', 1, '{"FreeOffer": 5}'))"),
         "table shop_pages, row 1, column offers holds JSON of the wrong shape"},
        {run("INSERT INTO video_packs VALUES ('A', 1, 0, '7')"),
         "table video_packs, row 1, column last_prize holds JSON of the wrong shape"},
    });
}

// Bytes that continue no character count one each, as SQLite counts them, whichever pass over the file meets them.
TEST_F(StoredFile, ATextOfStrayBytesIsCountedAsSQLiteCountsIt) {
    std::string stray;
    // Thirty times the byte 0x80, which in UTF-8 can only continue a character. Counted one each
    // they make 30, past the limit of 24.
    for (int i = 0; i < 30; ++i) stray += "80";
    ExpectRefused(std::vector<Damage>{
        {[this, stray] {
             // The cast turns the bytes into a text without checking them; as a blob they would be
             // refused by a STRICT text column.
             Database(File()).RunScript("PRAGMA ignore_check_constraints = ON; UPDATE players SET name = CAST(x'" +
                                        stray + "' AS TEXT)");
         },
         "table players, row 1, column name holds a text of 30 characters where one of at most 24 belongs"},
    });
}

// What a newer server adds, and pages that the shop has drawn and sold from.
TEST_F(StoredFile, ANewerServersTablesAndTheShopsOwnPagesOpen) {
    RestartOnDisk();
    FakeClient& client = Connect(playerId);
    const Json shop = client.Ask("GetShop", {}, "getShopComplete")["shop"];
    client.Ask("OrderShopOffer", {{"Type", "FreeOffer"}, {"Name", shop["FreeOffer"]["Name"]}},
               "orderShopOfferComplete");
    client.Ask("OrderVideoPack", {{"packId", 1}}, "orderVideoPackComplete");
    // The orders changed the player, so the state kept by the constructor no longer serves for the
    // comparison.
    stored = server->PlayerState(playerId);
    server.reset();
    Database(File()).RunScript("CREATE TABLE tomorrow (what TEXT); INSERT INTO tomorrow VALUES ('more')");

    RestartOnDisk();
    EXPECT_TRUE(server->PlayerState(playerId) == stored);
    EXPECT_EQ(Database(File()).One("SELECT what FROM tomorrow")->Text("what"), "more");
}

// The longest that a player can have written into a list opens again: a clan's letter of the most characters, from a
// leader of the longest name.
TEST_F(StoredFile, TheLongestLetterThatTheServerWritesOpens) {
    RestartOnDisk();
    std::string name;
    // This letter takes two bytes in UTF-8, so a limit counted in bytes would not let the whole
    // name through.
    for (int i = 0; i < kPlayerNameLength; ++i) name += "گ";
    FakeClient& leader = Veteran(name);
    leader.Ask("CreateClan",
               {{"Name", "Texters"},
                {"Flag", 1},
                {"Banner", ""},
                {"Province", "1"},
                {"AcceptRequire", false},
                {"MinTrophyReq", 0}},
               "newClanComplete");
    // Five characters stand before the `kBroadcastLength` others, so the text is over the limit
    // and the letter is stored at its full length.
    std::string text = "سلام\n";
    for (int i = 0; i < kBroadcastLength; ++i) text += "ژ";
    leader.Send("ClanPushMessage", {{"Message", text}});
    // Stops here if no letter came, since the two states could be equal after the restart without
    // one.
    ASSERT_THAT(leader.Details()["Inbox"].Dump(), HasSubstr("ClanMessage"));
    const Player written = leader.State();
    server.reset();

    RestartOnDisk();
    const Player read = server->PlayerState(written.id);
    EXPECT_TRUE(read == written);
    ASSERT_FALSE(read.inbox.empty());
    EXPECT_EQ(read.inbox.back().senderName, name);
}

TEST_F(StoredFile, ANewOneTakesNoValueThatItsColumnMayNotHold) {
    Database db(File());
    // The tables were not rebuilt, so SQLite itself turns these away by the columns' rules: a
    // wrong type, a number one past 999999, a NULL, a text that is no JSON, a negative number.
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
    // Written after the start, whose check would have refused the file; the rebuilt table lets the
    // text in.
    Database(File()).Run("UPDATE players SET tanks = 'tanks'");

    client.Send("Login", {{"PlayerId", playerId}});

    EXPECT_THAT(client.TakeNames(), IsEmpty());
    EXPECT_THAT(logged, ElementsAre(Pair(Severity::Error, AllOf(HasSubstr(File().string()),
                                                                HasSubstr("table players, row 1, column tanks")))));
}

// JSON nested deeper than the server reads, or ever writes, passes the check.
TEST_F(StoredFile, DamageThatTheCheckPassesIsAnErrorThatNamesTheFile) {
    std::vector<std::pair<Severity, std::string>> logged;
    options.log = [&](Severity severity, const std::string& line) { logged.emplace_back(severity, line); };
    RestartOnDisk();
    FakeClient& client = Connect(playerId);
    // The brackets balance but go one level deeper than `Json::kMaxDepth`, so SQLite takes the
    // text as JSON and the server's reader does not.
    const std::string deep = std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']');
    // The receipt is for the code that is ordered below, so that the order comes to read this
    // stored result.
    Database(File()).Run("INSERT INTO shop_receipts VALUES (?, 'code WELCOME', ?)", {playerId, deep});

    client.Send("OrderBoon", {{"boonId", "WELCOME"}});

    EXPECT_THAT(client.TakeNames(), IsEmpty());
    EXPECT_THAT(logged, ElementsAre(Pair(Severity::Error, "dropped OrderBoon: " + File().string() +
                                                              ": column result holds a text that is not JSON")));
}

// The client asks again every second; the sign-in that works at last is told, though the first one was undone.
TEST_F(StoredFile, ASignInIsToldOnceItWorksAfterOneThatFailed) {
    std::vector<std::pair<Severity, std::string>> logged;
    options.log = [&](Severity severity, const std::string& line) { logged.emplace_back(severity, line); };
    RestartOnDisk();
    FakeClient& client = Connect(playerId);
    // The definition is kept before the drop, so that the table can be made again, though empty,
    // between two sign-ins.
    const std::string slots =
        Database(File()).One("SELECT sql FROM sqlite_schema WHERE name = 'chest_slots'")->Text("sql");
    Database(File()).RunScript("DROP TABLE chest_slots");
    client.Send("Login", {{"PlayerId", playerId}});
    Database(File()).RunScript(slots);

    client.Ask("Login", {{"PlayerId", playerId}}, "loginComplete");
    client.Ask("Login", {{"PlayerId", playerId}}, "loginComplete");

    // Two sign-ins worked after the one that failed, yet a single Info line is expected: the
    // failed one must not count as told, and a repeat is not told again.
    EXPECT_THAT(logged, ElementsAre(Pair(Severity::Error, HasSubstr("no such table: chest_slots")),
                                    Pair(Severity::Info, StartsWith("signed in: \"Veteran\" #"))));
}

}  // namespace
}  // namespace server

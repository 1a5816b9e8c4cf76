#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "net/json.h"
#include "server/core/database.h"

namespace server {

// What one column may hold. A file made before these rules were written down has tables without them, so every value
// is also checked when the file is opened.
struct ColumnRule {
    enum class Kind { Whole, Text, Json };

    Kind kind = Kind::Whole;
    std::int64_t least = 0;
    std::int64_t most = 0;    // of a whole number; of a text or JSON, the most characters that the server stores in it
    bool mayBeEmpty = false;  // NULL
};

constexpr std::int64_t kBillion = 1'000'000'000;

constexpr ColumnRule Whole(std::int64_t least, std::int64_t most) {
    return {.least = least, .most = most};
}
constexpr ColumnRule kCount = Whole(0, kBillion);  // what the wire carries as a number
constexpr ColumnRule kFlag = Whole(0, 1);
// Milliseconds since 1970, up to the year 9999.
constexpr ColumnRule kMoment = Whole(0, 253'402'300'799'999);
constexpr ColumnRule Text(std::int64_t longest) {
    return {.kind = ColumnRule::Kind::Text, .most = longest};
}
// An id or a key that the server makes, such as a player id or a quest's type.
constexpr ColumnRule kText = Text(64);
// A list kept as JSON, of at most a million characters: the inbox, the longest that the server writes, holds fifty
// letters of 200 characters and the gifts that are not opened yet, some thousands of characters each.
constexpr ColumnRule kJson{.kind = ColumnRule::Kind::Json, .most = 1'000'000};
constexpr ColumnRule OrEmpty(ColumnRule rule) {
    rule.mayBeEmpty = true;
    return rule;
}

struct Column {
    std::string name;
    ColumnRule rule;
    std::string key = {};  // such as "PRIMARY KEY AUTOINCREMENT"
};

// A table as the server keeps it. Its name and columns are the server's own words, never a client's.
struct StoredTable {
    std::string name;
    std::vector<Column> columns;
    std::string keys = {};  // such as "PRIMARY KEY (player, slot)"
    // Reads a row as the server would, for what the rules above cannot say, such as the shape of a JSON column. It
    // is given only rows whose values keep to their rules, and throws StoredFault or JsonError at what it cannot take.
    std::function<void(const Row&)> readRow = {};
};

// What the server keeps in its file: the tables, and what else they need, such as indexes ("IF NOT EXISTS"). It makes
// no trigger and no view.
struct Layout {
    std::vector<StoredTable> tables;
    std::vector<std::string> schema;
};

// At the start, before anything is written: throws DamagedFile, naming the file and the fault and leaving the file and
// its log as they were, unless the file passes SQLite's integrity check and keeps to the layout. A file that this
// start did not make must hold every table of the layout; tables that it does not know, such as a newer server's,
// may stand beside them. Then it makes, in a new file, what the layout asks for.
void TakeFile(Database& db, const Layout& layout);

// Readers of the JSON that the server keeps in its columns. Each throws JsonError at what the server never writes.

// The member `key`, a whole number of at least `least`.
int StoredNumber(const Json& json, std::string_view key, int least = 0);

// A text of at most `longest` characters.
std::string StoredText(const Json& value, std::int64_t longest);

// Throws DamagedFile, naming the file, the table, the row and the column, at the first column that the file lacks and
// the first value that its column may not hold.
void CheckTables(Database& db, std::span<const StoredTable> tables);

}  // namespace server

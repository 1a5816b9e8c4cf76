#pragma once

#include <map>
#include <string>

#include "server/players/player.h"

namespace server {

class Database;
class Family;
struct StoredTable;

// The accounts. A player is read from the database at first use in a transaction and written back at its end if
// anything changed, so a Player& is good for one transaction only: keep the id instead. Other families may read the
// table `players` by SQL (id, display_id, name, trophies, xp, ...); it shows the state before this transaction's
// changes, or after them once StoreChanged has run.
class Players {
public:
    explicit Players(Database& db);

    // The table `players`, with the rules of its columns and a reader of its rows.
    static StoredTable Table();
    // That table and its indexes.
    static void AddTable(Family& family);

    Player* Find(const std::string& id);
    Player* FindByDisplayId(const std::string& displayId);
    Player* FindByEmail(const std::string& email);
    Player& Get(const std::string& id);  // throws when there is none
    Player& Add(const Player& player);

    void StoreChanged();
    void Release();

private:
    struct Entry {
        Player current;
        Player stored;
    };

    void Store(const Player& player);

    Database& db_;
    std::map<std::string, Entry> inUse_;
};

}  // namespace server

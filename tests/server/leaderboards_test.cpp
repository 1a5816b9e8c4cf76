#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "server/clans/roster.h"
#include "tests/server/fixture.h"

namespace server {
namespace {

constexpr std::size_t kListed = 100;

// The boards as they must read, worked out here from the accounts and clans alone: players by trophies, then by
// display id, those with trophies listed; clans by their members' trophies together, then by id.
class LeaderboardsTest : public ServerTest {
protected:
    struct Account {
        std::string id;
        std::string displayId;
        std::string name;
    };

    void AddPlayers(int count) {
        for (int made = 0; made < count; ++made) {
            const std::string name = fmt::format("Player {}", accounts_.size());
            const std::string id = CreateBeginner(*server, name);
            accounts_.push_back({id, server->PlayerState(id).displayId, name});
        }
    }

    void SetTrophies(std::size_t account, int trophies) {
        server->EditPlayer(accounts_.at(account).id, [&](Player& player) { player.trophies = trophies; });
    }

    int FoundClan(const std::string& name, int flag, const std::vector<std::size_t>& members) {
        int clan = 0;
        server->Transact([&](World& world) {
            clan = server::FoundClan(world, {.name = name, .flag = flag, .province = "4"});
            for (const std::size_t member : members) StoreMember(world, {accounts_.at(member).id, clan});
        });
        return clan;
    }

    Json ExpectedPlayers(const std::string& askerId, int& rank) {
        std::vector<std::tuple<int, std::string, std::string, std::string>> order;  // -trophies, display id, ...
        for (const Account& account : accounts_) {
            order.emplace_back(-server->PlayerState(account.id).trophies, account.displayId, account.name, account.id);
        }
        std::ranges::sort(order);
        Json leaders = Json::Array();
        for (const auto& [negative, displayId, name, id] : order) {
            if (negative == 0 || leaders.Size() == kListed) continue;
            std::string clanName;
            int clanFlag = 0;
            server->Transact([&](World& world) {
                if (const auto clan = ClanOf(world, world.players.Get(id)))
                    clanName = clan->name, clanFlag = clan->flag;
            });
            leaders.Push({{"score", -negative},
                          {"member_data", Json{{"DisplayName", name},
                                               {"DisplayId", displayId},
                                               {"ClanName", clanName},
                                               {"ClanFlag", clanFlag}}}});
        }
        const auto asker = std::ranges::find(order, askerId, [](const auto& row) { return std::get<3>(row); });
        rank = static_cast<int>(asker - order.begin()) + 1;
        return leaders;
    }

    void ExpectPlayersBoard(std::size_t asker) {
        FakeClient& client = Connect(accounts_.at(asker).id);
        int rank = 0;
        const Json expected = ExpectedPlayers(client.id, rank);
        const Json board = client.Ask("GetLeaderBoard", {}, "getLeaderBoardComplete");
        EXPECT_EQ(board["Leaders"], expected);
        EXPECT_EQ(board["Rank"].Int(), rank);
    }

    // In a transaction that then fails, so that it is undone.
    void Undone(const std::function<void(World&)>& change) {
        EXPECT_THROW(server->Transact([&](World& world) {
            change(world);
            world.players.StoreChanged();
            throw std::runtime_error("undone");
        }),
                     std::runtime_error);
    }

    static void AfterEach(const std::vector<std::function<void()>>& changes, const std::function<void()>& expect) {
        for (std::size_t change = 0; change < changes.size(); ++change) {
            SCOPED_TRACE(change);
            changes[change]();
            expect();
        }
    }

    std::vector<Account> accounts_;
};

TEST_F(LeaderboardsTest, ThePlayersBoardListsTheBestHundredInOrderAndRanksEveryone) {
    AddPlayers(105);
    ExpectPlayersBoard(0);  // nobody has trophies: an empty board, and a rank by display id alone

    // Ties at the top and across the hundredth place, players without trophies among them.
    for (std::size_t account = 0; account < accounts_.size(); ++account) {
        SetTrophies(account, account < 4 ? 900 : account % 7 == 0 ? 0 : 100 + static_cast<int>(account % 3));
    }
    FoundClan("Owls", 5, {1, 2});
    for (const std::size_t asker : {1, 3, 50, 98, 99, 100, 104, 7}) ExpectPlayersBoard(asker);
}

// The board is kept between requests: a change below its last place leaves it, and one at or above that place, or
// one that crosses it, reaches the next answer; a change that was undone does not.
TEST_F(LeaderboardsTest, ThePlayersBoardFollowsTheChangesAtAndAboveItsLastPlace) {
    AddPlayers(kListed + 5);
    for (std::size_t account = 0; account < accounts_.size(); ++account) {
        SetTrophies(account, 100 + static_cast<int>(account));  // the last place is account 5's, at 105
    }
    ExpectPlayersBoard(0);
    const auto rename = [&](std::size_t account, const std::string& name) {
        accounts_.at(account).name = name;
        server->EditPlayer(accounts_.at(account).id, [&](Player& player) { player.name = name; });
    };
    const std::vector<std::function<void()>> changes{
        [&] { SetTrophies(2, 104); },        // below the last place, and stays there
        [&] { rename(1, "Quiet"); },         // below it
        [&] { SetTrophies(3, 105); },        // level with the last place, after it by display id or before
        [&] { SetTrophies(1, 900); },        // from below to the top
        [&] { SetTrophies(50, 0); },         // from the board to none
        [&] { SetTrophies(kListed, 104); },  // from the board to below it
        [&] { rename(kListed + 4, "Champion"); },
        [&] {
            FoundClan("Owls", 6, {kListed + 3, 1});
        },
        [&] { Undone([&](World& world) { world.players.Get(accounts_.at(0).id).trophies = 5000; }); },
    };
    AfterEach(changes, [&] { ExpectPlayersBoard(2); });
}

// The same for the clans' board, whose last place moves with the trophies of the members.
TEST_F(LeaderboardsTest, TheClansBoardFollowsTheChangesAtAndAboveItsLastPlace) {
    constexpr std::size_t kClans = kListed + 3;
    AddPlayers(kClans + 2);  // the last two belong to no clan
    struct Listed {
        int id;
        std::string name;
        std::vector<std::size_t> members;
    };
    std::vector<Listed> clans;
    for (std::size_t clan = 0; clan < kClans; ++clan) {
        SetTrophies(clan, 100 + static_cast<int>(clan));  // the last place is clan 3's, at 103
        const std::string name = fmt::format("Clan {}", clan);
        clans.push_back({FoundClan(name, 1, {clan}), name, {clan}});
    }
    const auto expectBoard = [&] {
        std::vector<std::tuple<int, int, std::string, int>> order;  // -score, id, name, members
        for (const Listed& clan : clans) {
            int score = 0;
            for (const std::size_t member : clan.members)
                score += server->PlayerState(accounts_.at(member).id).trophies;
            order.emplace_back(-score, clan.id, clan.name, static_cast<int>(clan.members.size()));
        }
        std::ranges::sort(order);
        order.resize(kListed);
        const Json board = Connect(accounts_.back().id).Ask("GetClanLeaderBoard", {}, "getClanLeaderBoardComplete");
        ASSERT_EQ(board["Leaders"].Size(), kListed);
        for (std::size_t place = 0; place < kListed; ++place) {
            const auto& [negative, id, name, members] = order[place];
            const Json& leader = board["Leaders"][place];
            EXPECT_EQ(leader["score"].Int(), -negative) << place;
            EXPECT_EQ(leader["member_data"]["Id"].Text(), std::to_string(id)) << place;
            EXPECT_EQ(leader["member_data"]["Name"].Text(), name) << place;
            EXPECT_EQ(leader["member_data"]["MemberCount"].Int(), members) << place;
        }
    };
    expectBoard();
    const auto join = [&](std::size_t account, std::size_t clan) {
        server->Transact([&](World& world) { StoreMember(world, {accounts_.at(account).id, clans[clan].id}); });
        clans[clan].members.push_back(account);
    };
    const std::vector<std::function<void()>> changes{
        [&] { SetTrophies(1, 102); },  // below the last place, and stays there
        [&] { SetTrophies(2, 103); },  // level with the last place, and the older clan: it takes the place
        [&] { SetTrophies(0, 900); },  // from below to the top
        [&] { SetTrophies(50, 0); },   // from the board to below it
        [&] { join(kClans, 1); },      // a member carries a clan from below onto the board
        [&] { join(kClans + 1, 60); },
        [&] {
            clans[kClans - 1].name = "Eagles";
            server->Transact([&](World& world) {
                StoreCharter(world, clans[kClans - 1].id, {.name = "Eagles", .flag = 1, .province = "4"});
            });
        },
        [&] {
            Undone([&](World& world) {
                StoreCharter(world, clans[70].id, {.name = "Hawks", .flag = 1, .province = "4"});
                world.players.Get(accounts_.at(3).id).trophies = 5000;
            });
        },
    };
    AfterEach(changes, expectBoard);
}

// The best clans are kept between requests, and every change that they show reaches the next answer.
TEST_F(LeaderboardsTest, TheBoardsFollowEveryChangeTheyShow) {
    AddPlayers(6);
    for (std::size_t account = 0; account < accounts_.size(); ++account) SetTrophies(account, 100 * account + 50);
    const int owls = FoundClan("Owls", 3, {0, 5});
    const int hawks = FoundClan("Hawks", 4, {3, 4});
    const int mice = FoundClan("Mice", 2, {1});
    ExpectPlayersBoard(0);

    const auto expectClans = [&](std::size_t asker, const std::vector<std::tuple<int, std::string, int>>& clans,
                                 int rank) {
        const Json board = Connect(accounts_.at(asker).id).Ask("GetClanLeaderBoard", {}, "getClanLeaderBoardComplete");
        ASSERT_EQ(board["Leaders"].Size(), clans.size());
        for (std::size_t place = 0; place < clans.size(); ++place) {
            const auto& [score, name, members] = clans[place];
            const Json& leader = board["Leaders"][place];
            EXPECT_EQ(leader["score"].Int(), score) << name;
            EXPECT_EQ(leader["member_data"]["Name"].Text(), name);
            EXPECT_EQ(leader["member_data"]["MemberCount"].Int(), members) << name;
        }
        EXPECT_EQ(board["Rank"].Int(), rank);
    };
    expectClans(0, {{800, "Hawks", 2}, {600, "Owls", 2}, {150, "Mice", 1}}, 2);

    SetTrophies(1, 2000);  // a battle's result
    ExpectPlayersBoard(2);
    expectClans(0, {{2000, "Mice", 1}, {800, "Hawks", 2}, {600, "Owls", 2}}, 3);

    server->Transact([&](World& world) {
        StoreCharter(world, owls, {.name = "Barn Owls", .flag = 9, .province = "4"});
        DropMember(world, {accounts_.at(4).id, hawks});
        StoreMember(world, {accounts_.at(2).id, owls});
    });
    ExpectPlayersBoard(5);
    expectClans(5, {{2000, "Mice", 1}, {850, "Barn Owls", 3}, {350, "Hawks", 1}}, 2);

    SetTrophies(1, 800);
    SetTrophies(0, 0);
    expectClans(2, {{800, "Barn Owls", 3}, {800, "Mice", 1}, {350, "Hawks", 1}}, 1);  // a tie goes to the older clan
    ExpectPlayersBoard(3);

    server->Transact([&](World& world) { DropMember(world, {accounts_.at(1).id, mice}); });
    expectClans(3, {{800, "Barn Owls", 3}, {350, "Hawks", 1}}, 2);
    ExpectPlayersBoard(1);
}

// A search lists what the clans' names show in the clans board's order, the older clan first among equals, 50 at the
// most, and follows every change of a name, of the members and of their trophies, but one that was undone.
TEST_F(LeaderboardsTest, AClanSearchFollowsTheBoardsOrderAndEveryChange) {
    constexpr int kClans = 60;
    AddPlayers(kClans + 2);
    for (std::size_t account = 0; account < accounts_.size(); ++account) SetTrophies(account, 100);
    std::vector<int> clans;
    for (std::size_t clan = 0; clan < kClans; ++clan)
        clans.push_back(FoundClan(fmt::format("Clan {}", clan), 1, {clan}));

    using Found = std::vector<std::tuple<std::string, int, int>>;  // name, score, members
    const auto search = [&](const Json& filter) {
        Found found;
        FakeClient& client = Connect(accounts_.back().id);
        const Json answer = client.Ask("SearchClan", filter, "searchClanComplete");
        for (const Json& clan : answer["Clans"].Items()) {
            found.emplace_back(clan["Name"].Text(), clan["Score"].Int(), clan["MemberCount"].Int());
        }
        return found;
    };
    const auto level = [](std::vector<int> numbers) {
        Found found;
        for (const int number : numbers) found.emplace_back(fmt::format("Clan {}", number), 100, 1);
        return found;
    };
    std::vector<int> oldest(50);
    std::iota(oldest.begin(), oldest.end(), 0);
    EXPECT_EQ(search(Json::Object()), level(oldest));
    EXPECT_EQ(search({{"Name", "cLAN"}}), level(oldest));
    EXPECT_EQ(search({{"Name", "Clan 1"}}), level({1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));

    SetTrophies(15, 300);  // battles' results
    SetTrophies(1, 200);
    Found expected{{"Clan 15", 300, 1}, {"Clan 1", 200, 1}};
    for (const auto& clan : level({10, 11, 12, 13, 14, 16, 17, 18, 19})) expected.push_back(clan);
    EXPECT_EQ(search({{"Name", "Clan 1"}}), expected);

    server->Transact([&](World& world) {
        StoreCharter(world, clans[3], {.name = "Clan 1 Owls", .flag = 1, .province = "4"});
        StoreMember(world, {accounts_.at(kClans).id, clans[12]});
        DropMember(world, {accounts_.at(19).id, clans[19]});  // the last member takes the clan along
    });
    Undone([&](World& world) {
        StoreCharter(world, clans[10], {.name = "Hawks", .flag = 1, .province = "4"});
        StoreMember(world, {accounts_.at(kClans + 1).id, clans[11]});
    });
    expected = {{"Clan 15", 300, 1}, {"Clan 1", 200, 1}, {"Clan 12", 200, 2}, {"Clan 1 Owls", 100, 1}};
    for (const auto& clan : level({10, 11, 13, 14, 16, 17, 18})) expected.push_back(clan);
    EXPECT_EQ(search({{"Name", "Clan 1"}}), expected);
    EXPECT_EQ(search({{"MemberCountFrom", 2}}), (Found{{"Clan 12", 200, 2}}));
    EXPECT_EQ(search({{"Name", "Hawks"}}), Found{});
}

}  // namespace
}  // namespace server

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The stored clans and who belongs to them.
namespace server {

class World;
struct Player;

constexpr int kClanSize = 20;

enum class Rank { Member, Elder, CoLeader, Leader };

// What a leader chooses.
struct Charter {
    std::string name;
    int flag = 1;
    std::string banner;
    std::string province;
    bool byApproval = false;
    int minTrophies = 0;
};

struct Clan : Charter {
    int id = 0;
    int memberCount = 0;
    int score = 0;  // the members' trophies together
};

struct Membership {
    std::string playerId;
    int clan = 0;
    Rank rank = Rank::Member;
};

// The clans that have members, best first: by score, then by id. Their ids and scores alone, until `take` returns
// false.
void EachClanScore(World& world, const std::function<bool(int clan, int score)>& take);
// A clan of that list, with what its name shows.
struct Listing {
    Clan clan;
    std::string shownName;
};
// Names are compared as they show, so an invisible character tells no two apart, nor do capitals.
std::string ShownName(const std::string& name);
// The clans of that list by id, kept between requests, each with a score of 0: scores move with every battle, and
// come from the order. A request that changes a clan must not read it, since its changes may yet be undone.
const std::vector<Listing>& ListedClans(World& world);
std::vector<Clan> BestClans(World& world, int most);
// A clan of that list.
std::optional<Clan> ListedClan(World& world, int clan);
// The clan's place in that order; one past the last when it has no members.
int ClanRank(World& world, int clan);
// Keeps each clan's member count and score beside the file, for the lists above: made at every start.
std::string ClanTotalsSchema();
std::optional<Clan> FindClan(World& world, const std::string& id);
std::optional<Clan> ClanOf(World& world, const Player& player);
std::optional<Membership> MembershipOf(World& world, const Player& player);
std::vector<Membership> MembersOf(World& world, int clan);

// Returns the id of the new clan, which has no members yet.
int FoundClan(World& world, const Charter& charter);
void StoreCharter(World& world, int clan, const Charter& charter);
// Also changes the rank of one who is a member already.
void StoreMember(World& world, const Membership& member);
// The last member takes the clan along.
void DropMember(World& world, const Membership& member);

}  // namespace server

/*
 * Gathers the sign-ups of the separate features into one set of routes, which the game server
 * fills at its construction and HandledEvents fills again just to read the names.
 */
#include "server/families.h"

#include "server/account/account.h"
#include "server/battle/battles.h"
#include "server/bundles/bundles.h"
#include "server/catalogue/catalogue.h"
#include "server/chests/chests.h"
#include "server/clans/clans.h"
#include "server/core/family.h"
#include "server/garage/garage.h"
#include "server/home_base/home_base.h"
#include "server/inbox/inbox.h"
#include "server/leaderboards/leaderboards.h"
#include "server/pass/pass.h"
#include "server/profiles/profiles.h"
#include "server/quests/quests.h"
#include "server/referral/referral.h"
#include "server/shop/shop.h"
#include "server/tutorial/tutorial.h"

namespace server {

void AddFamilies(Family& family) {
    AddAccount(family);
    AddBattles(family);
    AddBundles(family);
    AddCatalogue(family);
    AddChests(family);
    AddClans(family);
    AddGarage(family);
    AddHomeBase(family);
    AddInbox(family);
    AddLeaderboards(family);
    AddPass(family);
    AddProfiles(family);
    AddQuests(family);
    AddReferral(family);
    AddShop(family);
    AddTutorial(family);
}

std::set<std::string> HandledEvents(const Options& options) {
    // World, routes and handlers live for this call only. No start, tick or handler is run: the
    // names are copied out as strings before everything is destroyed, and the set returns them
    // sorted, each one once.
    World world(options);
    Family::Routes routes;
    Family family(world, routes);
    AddFamilies(family);
    std::set<std::string> events;
    for (const auto& [event, handler] : routes.handlers) events.insert(event);
    return events;
}

}  // namespace server

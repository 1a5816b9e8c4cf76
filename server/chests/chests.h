#pragma once

namespace server {

class Family;
struct Request;

// The four slots in which won chests wait, unlock and are opened.
void AddChests(Family& family);

// Shop chests are ordered by the same event as those in the slots. Such a request is announced for the shop to answer.
struct ShopChestOrdered {
    const Request& request;
};

}  // namespace server

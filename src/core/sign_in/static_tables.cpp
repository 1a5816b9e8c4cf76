/*
 * Fills the shared cache with the server's static tables, from copies kept in the device's
 * settings or from the server. LoadData chooses by version number, and both routes end in the same
 * completion handlers. Each handler raises its table's flag, cancels the request polled under its
 * name and fills the shared state. All but the bundle handler also store what they got, for the
 * next start. HasAllTables tells when every flag is up.
 */
#include "core/protocol/client.h"
#include "core/sign_in/sign_in.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "core/util/xml.h"
#include "platform/services.h"

namespace key = PlayerPrefKeys;
using SharedInfo::cache;

namespace {

template <class Table>
void Store(const char* name, const Table& table) {
    platform::Device().settings.SetString(name, TovLibrary::Serialize(table));
}

// Throws when the text is missing or damaged.
template <class Table>
Table Read(const char* name) {
    // value() throws when there is no result, and LoadCacheFromClient relies on that to fall back
    // to the server.
    return TovLibrary::Deserialize<Table>(platform::Device().settings.GetString(name)).value();
}

template <class Row>
std::vector<Row> ReadRows(const char* name) {
    return Read<std::vector<Row>>(name);
}

// The HasKey test makes a missing key count as not stored, whatever number GetInt gives for it.
bool IsStored(const char* name, int version) {
    const auto& settings = platform::Device().settings;
    return settings.HasKey(name) && settings.GetInt(name) == version;
}

}  // namespace

void SignIn::LoadData() {
    // Both numbers must match. With minor 7 stored and 8 on the server, the tables are fetched
    // even if the major versions agree.
    if (IsStored(key::VersionMinor, serverVersionMinor) &&
        IsStored(key::VersionMajor, SharedInfo::settings.MajorVersion)) {
        LoadCacheFromClient();
    } else {
        LoadCacheFromServer();
    }
    // Set on both routes, without waiting for answers. Whether the tables are in is for
    // HasAllTables to tell.
    SharedInfo::settings.MinorVersion = serverVersionMinor;
}

void SignIn::LoadCacheFromClient() {
    // One unreadable table abandons the rest. Tables handled before it stay in the cache, flags
    // up, until the server's rows replace them.
    try {
        // The handlers are called directly, as if the server had answered. All four reads finish
        // before the call, so a damaged one leaves the ammo tables as they were.
        requestAvailableAmmoBuyComplete({.ammo = ReadRows<C_AmmoInfo>(key::CacheAmmo),
                                         .multipliers = ReadRows<UpdateAmmoValue>(key::CacheUpdateAmmoValue),
                                         .rageLevels = ReadRows<C_RageLevel>(key::CacheRageLevels),
                                         .updateRequires = ReadRows<AmmoUpdateRequire>(key::CacheAmmoUpdateRequire)});
        RequestAvailableTankBuyComplete(ReadRows<C_TankInfo>(key::CacheTank));
        GetEncLevelsComplete(ReadRows<C_Level>(key::CacheLevels), ReadRows<C_Arena>(key::CacheArena),
                             ReadRows<C_ArenaChest>(key::CacheChests),
                             ReadRows<C_MainQuestDetails>(key::CacheMainQuests));
        getTutorialStepsComplete(ReadRows<TutorialGift>(key::CacheTutorialGifts));
        getGameConfigsComplete(Read<GameConfig>(key::CacheGameConfigs));
        RequestReferralGiftsComplete(ReadRows<ReferralFriendGift>(key::CacheReferralFriendsGifts));
        RequestSkinsComplete(ReadRows<TankSkins>(key::CacheSkins));
        RequestAvailableAvatarsComplete(ReadRows<C_Avatar>(key::CacheAvatars));
    } catch (const std::exception& error) {
        Log::Warning("the stored tables are damaged and will be fetched again: {}", error.what());
        // Returns here because LoadCacheFromServer polls for the bundles itself.
        return LoadCacheFromServer();
    }
    // Offers run out, so they are never stored.
    Poll("RequestBundle", &SignIn::RequestBundle);
}

void SignIn::LoadCacheFromServer() {
    // Bound before the requests below go out, so that no answer to them finds its handler unbound.
    client().getEncLevelsComplete.Bind(this, &SignIn::GetEncLevelsComplete);
    client().getTutorialStepsComplete.Bind(this, &SignIn::getTutorialStepsComplete);
    client().getGameConfigsComplete.Bind(this, &SignIn::getGameConfigsComplete);
    client().requestreferralGiftsComplete.Bind(this, &SignIn::RequestReferralGiftsComplete);
    client().requestSkinsComplete.Bind(this, &SignIn::RequestSkinsComplete);
    client().RequestAvailableAvatarsComplete.Bind(this, &SignIn::RequestAvailableAvatarsComplete);

    // Each name must match, letter for letter, the one its handler gives to CancelInvoke, or the
    // cancel would miss its poll. That includes "GeAvatars".
    Poll("requestAvailableAmmoBuy", [] { client().RequestAvailableAmmoBuy(); });
    Poll("RequestAvailableTank", [] { client().RequestAvailableTankBuy(); });
    Poll("RequestBundle", &SignIn::RequestBundle);
    Poll("GetEncLevels", [] { client().GetEncLevels(); });
    Poll("GetTutorialSteps", [] { client().GetTutorialSteps(); });
    Poll("GetGameConfigs", [] { client().GetGameConfig(); });
    Poll("GetReferralGifts", [] { client().RequestReferralGifts(); });
    Poll("GetSkins", [] { client().RequestSkins(); });
    Poll("GeAvatars", [] { client().RequestAvailableAvatars(); });
}

void SignIn::RequestBundle() {
    if (cacheBundles) return CancelInvoke("RequestBundle");
    // Bound here and not in LoadCacheFromServer, because the client route needs this handler too.
    client().getBundlesComplete.Bind(this, &SignIn::getBundlesComplete);
    client().GetBundles();
}

// The bundles count as well, so even a start from stored tables waits for one answer from the
// server.
bool SignIn::HasAllTables() const {
    return cacheAvailableAmmo && cacheAvailableTanks && cacheBundles && cacheLevels && cacheTutorialGifts &&
           cacheSettings && cahceReferralGifts && cacheSkins && cacheAvatars;
}

void SignIn::requestAvailableAmmoBuyComplete(const AmmoCatalogue& catalogue) {
    cacheAvailableAmmo = true;
    CancelInvoke("requestAvailableAmmoBuy");
    // The three optional parts replace a table only when present. Without rageLevels, for example,
    // the cache keeps the rows it has, which are the built-in ones at first.
    if (catalogue.updateRequires) cache.ammoUpdateRequires = *catalogue.updateRequires;
    if (catalogue.multipliers) cache.updateAmmoValues = *catalogue.multipliers;
    if (catalogue.rageLevels) cache.rageLevels = *catalogue.rageLevels;
    // Rows are appended below, so a second answer would double the list without this. Pointers
    // from GetBullet end here.
    cache.AllBulletsInfo.clear();
    for (const C_AmmoInfo& row : catalogue.ammo) cache.AllBulletsInfo.push_back(GameBullet::FromCatalogue(row));
    // The raw rows are stored, not the converted bullets, because LoadCacheFromClient reads
    // C_AmmoInfo and converts again.
    Store(key::CacheAmmo, catalogue.ammo);
    // These three come from the cache, not the catalogue, so that each key gets a full table even
    // when the answer left that part out.
    Store(key::CacheUpdateAmmoValue, cache.updateAmmoValues);
    Store(key::CacheRageLevels, cache.rageLevels);
    Store(key::CacheAmmoUpdateRequire, cache.ammoUpdateRequires);
}

void SignIn::RequestAvailableTankBuyComplete(const std::vector<C_TankInfo>& tanks) {
    cacheAvailableTanks = true;
    CancelInvoke("RequestAvailableTank");
    cache.AllTanks = tanks;
    Store(key::CacheTank, tanks);
}

// Four tables come in one answer and share one flag, so they are stored and read back together.
void SignIn::GetEncLevelsComplete(const std::vector<C_Level>& levels, const std::vector<C_Arena>& arenas,
                                  const std::vector<C_ArenaChest>& chests,
                                  const std::vector<C_MainQuestDetails>& quests) {
    cacheLevels = true;
    CancelInvoke("GetEncLevels");
    cache.biuldingLevels.Replace(levels);
    cache.arenas = arenas;
    cache.allChests = chests;
    cache.mainQuests = quests;
    Store(key::CacheLevels, levels);
    Store(key::CacheArena, arenas);
    Store(key::CacheMainQuests, quests);
    Store(key::CacheChests, chests);
}

void SignIn::getTutorialStepsComplete(const std::vector<TutorialGift>& gifts) {
    cacheTutorialGifts = true;
    CancelInvoke("GetTutorialSteps");
    SharedInfo::TutorialGifts = gifts;
    Store(key::CacheTutorialGifts, gifts);
}

// A single record rather than a list, which is why it is read back with Read and not ReadRows.
void SignIn::getGameConfigsComplete(const GameConfig& config) {
    cacheSettings = true;
    CancelInvoke("GetGameConfigs");
    cache.gameConfigs = config;
    Store(key::CacheGameConfigs, config);
}

void SignIn::RequestReferralGiftsComplete(const std::vector<ReferralFriendGift>& gifts) {
    cahceReferralGifts = true;
    CancelInvoke("GetReferralGifts");
    cache.referralFriendGifts = gifts;
    Store(key::CacheReferralFriendsGifts, gifts);
}

void SignIn::RequestSkinsComplete(const std::vector<TankSkins>& skins) {
    cacheSkins = true;
    CancelInvoke("GetSkins");
    cache.skins = skins;
    Store(key::CacheSkins, skins);
}

void SignIn::RequestAvailableAvatarsComplete(const std::vector<C_Avatar>& avatars) {
    cacheAvatars = true;
    CancelInvoke("GeAvatars");
    cache.avatars = avatars;
    Store(key::CacheAvatars, avatars);
}

void SignIn::getBundlesComplete(const std::vector<C_ArenaBundle>& arena, const std::vector<C_ArenaBundle>& special,
                                const std::optional<std::vector<C_OccasionPack>>& packs) {
    cacheBundles = true;
    CancelInvoke("RequestBundle");
    cache.ArenaBundles = arena;
    cache.SpecialBundles = special;
    // Missing packs become an empty list. After an answer the optional therefore holds a value,
    // and none means that no answer has come.
    cache.ShopOccasionPacks = packs.value_or(std::vector<C_OccasionPack>{});
}

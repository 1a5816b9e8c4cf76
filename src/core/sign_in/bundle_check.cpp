/*
 * Brings the device's asset bundles up to date during sign-in. The server's list is polled for,
 * checked and reduced to the bundles that the device lacks; a coroutine downloads those, and
 * ContinueAfterBundles then creates the avatars and moves on to the tutorial or to LoadData. A
 * failure on the way ends in a dialog from which sign-in can be restarted.
 */
#include <algorithm>
#include <numeric>

#include "core/protocol/client.h"
#include "core/sign_in/restart.h"
#include "core/sign_in/sign_in.h"
#include "core/state/shared_info.h"
#include "engine/assets/crc32.h"
#include "engine/core/files.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "msg/sign_in.h"
#include "net/http_client.h"
#include "net/url.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/downloads/asset_downloader.h"
#include "ui/text/text.h"
#include "ui/widgets/avatars.h"

namespace {

constexpr int kBytesPerKilobyte = 1024;

// "files" and "files/" both give "files/avatars" for the bundle "avatars". Only the name is
// percent-encoded; the address is used as it came.
std::string AddressOf(const DownloadableAsset& asset) {
    const bool endsInSeparator = asset.Url.ends_with('/') || asset.Url.ends_with('\\');
    return asset.Url + (endsInSeparator ? "" : "/") + net::PercentEncode(asset.AssetName);
}

// The name becomes a file on the device and the address is fetched, and both come from the server.
bool IsSafeToFetch(const DownloadableAsset& asset) {
    return IsPlainFileName(asset.AssetName) && net::IsHttpAddress(asset.Url);
}

bool Arrived(const DownloadableAsset& asset, const net::HttpRequest& download) {
    // A request can succeed and still bring other bytes than the list promised, so the checksum
    // decides.
    return download.Succeeded() && CRC32::GetCRC32(download.Body()) == asset.Crc;
}

// False when the bundle is missing or its table cannot be read: sign-in cannot go on without the faces.
bool Create_DLAAvatars() {
    const BundlePtr bundle = AssetDownloader::GetInstance().LoadAsset("avatars");
    if (!bundle) return false;
    try {
        InstantiateAvatars(*bundle);
    } catch (const std::exception&) {
        return false;
    }
    return static_cast<bool>(DLA_Avatars::instance);
}

}  // namespace

void SignIn::PollDownloadableAssets() {
    // Bound before the first request goes out, so that no answer can come too early. The name
    // given to Poll is the one that CancelInvoke uses later to stop the repeats.
    client().getDownloadableAssetsComplete.Bind(this, &SignIn::GetDownloadableAssetsComplete);
    Poll("GetDownloadableAssets", [] { client().GetDownloadableAssets(); });
}

void SignIn::GetDownloadableAssetsComplete(const Assets& assets) {
    // Repeated requests can bring several answers. Only the first is acted on, otherwise two
    // downloads could run side by side.
    if (halted_ || std::exchange(assetsListed_, true)) return;
    SharedInfo::cache.downloadableAssets = assets;
    CancelInvoke("GetDownloadableAssets");
    // One entry that fails the check rejects the whole list, before anything is looked up or
    // fetched.
    if (!std::ranges::all_of(assets, IsSafeToFetch)) return FailDownload("the list names an unsafe file or address");

    Assets pending = assets;
    std::erase_if(pending, [](const DownloadableAsset& asset) {
        return AssetDownloader::GetInstance().CheckFileExists(asset.AssetName, asset.Crc);
    });
    if (pending.empty()) return ContinueAfterBundles();
    Start(DownloadAssetBundles(std::move(pending), assets));
}

// Both lists are taken by value: the coroutine runs on over many frames, long after the caller's
// reference to the answer may have ended.
Sequence SignIn::DownloadAssetBundles(Assets pending, Assets all) {
    LoadingCanvas->SetActive(true);
    txtTip->object().SetActive(false);
    txtDownloading->object().SetActive(true);

    std::vector<std::int64_t> sizes;
    std::string unsized;  // why a size could not be had, which fails the pass once a file is in
    for (const DownloadableAsset& asset : pending) {
        auto query = net::HttpRequest::Head(AddressOf(asset));
        while (!query.Poll()) co_await NextFrame();
        if (!query.Succeeded() && unsized.empty())
            unsized = fmt::format("the size of '{}' is not known. {}", asset.AssetName, query.Error());
        // One size is stored per bundle, 0 when unknown, so that sizes[i] always belongs to
        // pending[i].
        sizes.push_back(query.Succeeded() ? query.ContentLength().value_or(0) : 0);
    }

    const std::int64_t total = std::reduce(sizes.begin(), sizes.end());
    std::int64_t completed = 0;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        auto download = net::HttpRequest::Get(AddressOf(pending[i]));
        for (bool done = false; !done;) {
            done = download.Poll();
            // Shown before the wait, so the last bytes of a file are counted too. With sizes 2048
            // and 6144, 1024 bytes into the second file make 3072 of 8192: "3KB / 8KB" and a bar
            // at 0.375.
            ShowDownloadProgress(completed + download.ReceivedBytes(), total);
            if (!done) co_await NextFrame();
        }
        if (!Arrived(pending[i], download))
            co_return FailDownload(
                fmt::format("'{}' did not arrive whole. {}", pending[i].AssetName, download.Error()));
        // Not the connection's fault, so the player must hear which folder to mend.
        if (!AssetDownloader::GetInstance().SaveAsset(pending[i].AssetName, download.Body())) co_return FailToStore();
        // A file that arrived whole is kept, so the next sign-in need not fetch it again.
        if (!unsized.empty()) co_return FailDownload(unsized);
        // Adds the announced size, not the received one, to stay in step with the total.
        completed += sizes[i];
    }

    // Reached only when every pending file is stored. It takes the full list because `pending`
    // lacks the bundles that were already on the device.
    AssetDownloader::Clean(all);
    txtTip->object().SetActive(true);
    txtDownloading->object().SetActive(false);
    ContinueAfterBundles();
}

void SignIn::ShowDownloadProgress(std::int64_t bytes, std::int64_t total) {
    // The total is 0 when no size was announced, and too small when only some were; hence the test
    // and the clamp.
    LoadingBar->fillAmount = total > 0 ? Clamp01(static_cast<float>(bytes) / static_cast<float>(total)) : 0;
    txtLoadingPercent->text = fmt::format("{}KB / {}KB", bytes / kBytesPerKilobyte, total / kBytesPerKilobyte);
}

// Also called directly when nothing had to be downloaded, so the avatars are created on both
// paths.
void SignIn::ContinueAfterBundles() {
    if (!Create_DLAAvatars()) return FailDownload("the avatar bundle is missing or unreadable");
    if (isTutorialLoading) return InitialForFirstStepTutorial_Continue();
    LoadData();
}

void SignIn::FailDownload(const std::string& reason) {
    Log::Warning("download failed: {}", reason);
    // Both answers restart, because sign-in has stopped and dismissing the dialog must not leave
    // the player on a dead screen.
    const auto restart = DialogAction::Unowned(RestartSignIn);
    ShowDialog("DialogDownloadFailed", {.OKAction = restart, .CancelAction = restart});
}

// Unlike a failed download, this offers quitting as the second choice, since a restart alone does
// not make the folder writable.
void SignIn::FailToStore() {
    const std::string folder = AssetDownloader::pathToSave.string();
    Log::Warning("download failed: cannot write to {}", folder);
    ShowDialog("DialogCannotStore", {.Text = Text(msg::CannotStore, folder),
                                     .OKAction = DialogAction::Unowned(RestartSignIn),
                                     .CancelAction = DialogAction::Unowned(World::RequestQuit)});
}

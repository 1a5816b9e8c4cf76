/*
 * Follows downloaded files from the bytes to the screen: the checksum, the store of asset bundles
 * and the cache of pictures fetched by address. The bundles come from the real asset builder, run
 * once and shared, and a local server hands out the pictures. Each test has a temporary device
 * folder, so what survives a restart is what was written there.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "core/state/table_records.h"
#include "engine/assets/crc32.h"
#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "net/http_client.h"
#include "net/socket_server.h"
#include "tests/source_tree.h"
#include "tests/support/expected_errors.h"
#include "tests/support/frames.h"
#include "tests/support/temp_device.h"
#include "ui/downloads/asset_downloader.h"
#include "ui/downloads/image_download_manager.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::SizeIs;

// Names folders too. The set sorts them, so tests can compare in a fixed order.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// What the real asset builder makes of the small sources beside this test.
fs::path BuildServed(const TempFolder& out) {
    const fs::path here = fs::path(CRATERLINE_SOURCE_DIR) / "tests/ui";
    // Python started with -c looks for modules in the current folder, so the command has to change
    // to the tools folder for `import bundles` to work. The two paths passed on are the sources
    // and the output.
    const std::string command = fmt::format(
        "cd '{}' && /usr/bin/python3 -c 'import bundles, pathlib, sys; bundles.build(*map(pathlib.Path, "
        "sys.argv[1:]))' "
        "'{}' '{}'",
        (here / "../../tools/assets").string(), (here / "downloads").string(), out.Path().string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("the asset builder failed");
    return out / "served";
}

const fs::path& Served() {
    // Both are static: the builder runs at the first call only, and the folder stays for as long
    // as tests may read from it.
    static const TempFolder out;
    static const fs::path served = BuildServed(out);
    return served;
}

std::string BundleBytes(const std::string& name) {
    return ReadFile(Served() / "bundles" / name).value();
}

TEST(Crc32, MatchesTheStandardAndRefusesStretchesOutsideTheBuffer) {
    // 0xCBF43926 is the published check value of CRC-32 for these nine digits.
    EXPECT_EQ(CRC32::GetCRC32("123456789"), 0xCBF43926u);
    EXPECT_EQ(CRC32::GetCRC32({}), 0u);
    EXPECT_EQ(CRC32::Update("x123456789", 1, 9), 0xCBF43926u);
    // The buffer has 3 bytes. {2, 2} would end at 4, {4, 0} starts past the end, and {1, INT_MAX}
    // would overflow if offset and count were added as ints. Each gives 0, the same as no data.
    for (const auto& [offset, count] : {std::pair{-1, 2}, {0, -1}, {2, 2}, {4, 0}, {1, INT_MAX}}) {
        EXPECT_EQ(CRC32::Update("abc", offset, count), 0u) << offset << ' ' << count;
    }
}

// The store is one shared instance, while the device folder is new for each test and is declared
// first, so it is set up before the store is asked for.
struct BundleStore : testing::Test {
    TempDevice device;
    AssetDownloader& store = AssetDownloader::GetInstance();
};

TEST_F(BundleStore, TheBuilderGivesTheSameBytesEveryTime) {
    const TempFolder again;
    EXPECT_EQ(ReadFile(BuildServed(again) / "bundles/faces"), BundleBytes("faces"));
}

TEST_F(BundleStore, ASavedBundleIsCheckedLoadedOnceAndGivesItsSpritesAndData) {
    const std::string bytes = BundleBytes("faces");
    const std::uint32_t crc = CRC32::GetCRC32(bytes);
    EXPECT_FALSE(store.CheckFileExists("faces", crc));
    EXPECT_FALSE(store.LoadAsset("faces"));

    ASSERT_TRUE(store.SaveAsset("faces", bytes));
    EXPECT_TRUE(store.CheckFileExists("faces", crc));
    const BundlePtr bundle = store.LoadAsset("faces");
    ASSERT_TRUE(bundle);
    // The same pointer, not an equal copy: a second load must not open the file again.
    EXPECT_EQ(store.LoadAsset("faces"), bundle);
    EXPECT_EQ(bundle->Read("faces.json"), "{\"Count\": 1}\n");
    EXPECT_EQ(Sprite("faces/round").Size().x, 8);
    const std::optional<std::string> page = bundle->Read("faces.0.png");
    ASSERT_TRUE(page && Bitmap::Decode(*page).width > 0);

    // Other contents are saved under the same name. The old checksum no longer fits and a new load
    // gives the new entries, but the bundle still held goes on reading its old page. Saving
    // therefore must not write into the file that is already open.
    ASSERT_TRUE(store.SaveAsset("faces", BundleBytes("skin_blue")));
    EXPECT_FALSE(store.CheckFileExists("faces", crc));
    EXPECT_THAT(store.LoadAsset("faces")->Entries(), ElementsAre("skin_blue.0.png", "skin_blue.index"));
    EXPECT_EQ(bundle->Read("faces.0.png"), page) << "pages are read again from the file that was opened";
}

TEST_F(BundleStore, ADamagedFileIsNoBundle) {
    const std::string sound = BundleBytes("faces");
    std::string flipped = sound;
    // Changes one bit of a chunk name inside the picture, so the length and the rest of the file
    // stay right. Saving accepts all four damaged versions; it is loading that has to refuse them.
    flipped[sound.find("IDAT")] ^= 1;
    for (const std::string& bytes : {std::string(), std::string("text"), sound.substr(0, sound.size() / 2), flipped}) {
        ASSERT_TRUE(store.SaveAsset("faces", bytes));
        EXPECT_FALSE(store.LoadAsset("faces")) << bytes.size();
    }
}

TEST_F(BundleStore, ANameFromTheServerCannotLeaveTheFolder) {
    const std::string bytes = BundleBytes("faces");
    // The file outside is a whole bundle and its checksum is the one asked for, so a refusal can
    // only come from the name.
    WriteFile(device.folder / "outside", bytes);
    // An absolute path is in the list because joining one to a folder with std::filesystem drops
    // the folder. The last name has a zero byte inside and needs its length given, or it would end
    // at "a".
    const std::string names[] = {"../outside", device.folder / "outside", "", ".", "..",
                                 "a\\b",       std::string("a\0b", 3)};
    for (const std::string& name : names) {
        EXPECT_FALSE(store.CheckFileExists(name, CRC32::GetCRC32(bytes))) << name;
        EXPECT_FALSE(store.LoadAsset(name)) << name;
        EXPECT_FALSE(store.SaveAsset(name, "overwritten")) << name;
    }
    EXPECT_EQ(ReadFile(device.folder / "outside"), bytes);
    EXPECT_TRUE(fs::is_empty(AssetDownloader::pathToSave));
}

TEST_F(BundleStore, CleanKeepsExactlyTheListedFilesAndAnyFolder) {
    // "Avatars" differs from the listed name in case alone and has to go. A listed name without a
    // file does no harm.
    for (const char* name : {"avatars", "Avatars", "old"}) store.SaveAsset(name, "anything");
    fs::create_directory(AssetDownloader::pathToSave / "folder");
    AssetDownloader::Clean({{.AssetName = "avatars"}, {.AssetName = "absent"}});
    EXPECT_THAT(NamesIn(AssetDownloader::pathToSave), ElementsAre("avatars", "folder"));
}

// The poll setting is static and would reach into later tests, so the destructor puts it back.
struct PictureCache : testing::Test {
    PictureCache() {
        server.StartFilesOnly();
        net::HttpRequest::SetPollWaits(true);
        Restart();
    }
    ~PictureCache() override { net::HttpRequest::SetPollWaits(false); }

    // Stands for closing and starting the game: the new manager knows nothing but what it finds in
    // the device folder, which is kept.
    static void Restart() {
        World::ShutDown();
        Instantiate([](Object& root) { root.Add<ImageDownloadManager>(); });
    }

    // Notes the width of the picture it gets, 0 for none.
    void Ask(const std::string& url) {
        // The answer is tied to `screen`, not to the test, so destroying `screen` stands for a
        // player who has left before the picture came.
        ImageDownloadManager::instance->DownloadImage(url, {screen.get(), [this](const TexturePtr& texture) {
                                                                widths.push_back(texture ? texture->Width() : 0);
                                                            }});
    }

    // Refers to the list of the present manager, so it must be fetched again after a restart.
    static const std::vector<DownloadedImage>& Index() { return ImageDownloadManager::instance->downloadedDictionary; }

    TempDevice device;
    net::SocketServer server{{.servedFolder = Served()}};
    // Uses the port, so it has to stay below `server`. The server is not started until the
    // constructor's body runs; the port must be known before that.
    std::string site = "http://127.0.0.1:" + std::to_string(server.Port());
    std::string poster = site + "/offers/poster.png";
    std::unique_ptr<Tracked> screen = std::make_unique<Tracked>();
    std::vector<int> widths;
};

TEST_F(PictureCache, APictureIsDownloadedOnceAndThenComesAtOnceAlsoAfterARestart) {
    // The address is given in quotes here and without them after the restart, and both must lead
    // to the same entry.
    Ask('"' + poster + '"');
    EXPECT_THAT(widths, ElementsAre());
    RunFrames(2);
    EXPECT_THAT(widths, ElementsAre(24));
    EXPECT_THAT(ReadFile(device.folder / "downlaod.dat").value(), testing::HasSubstr("<ArrayOfDownloadedImage"));

    server.Stop();
    Restart();
    // The server is gone and no frame is run, so the second 24 can only come from the disk, and
    // within the call.
    Ask(poster);
    EXPECT_THAT(widths, ElementsAre(24, 24));
}

TEST_F(PictureCache, AFailureGivesNoneAndStoresNothing) {
    const ExpectedErrors errors;
    // A missing file, a file that is no picture, and a real picture behind a file address, which
    // must be refused for its scheme. Each asker still gets an answer, a null texture noted as 0.
    Ask(site + "/missing.png");
    Ask(site + "/bundles/faces");
    Ask("file://" + (Served() / "offers/poster.png").string());
    RunFrames(2);
    EXPECT_THAT(widths, ElementsAre(0, 0, 0));
    EXPECT_THAT(Index(), SizeIs(0));
}

TEST_F(PictureCache, AnAddressKeepsOneEntryAndOneFileWhateverHappensToThem) {
    // Asked twice before the first download is done: both get the picture, but one entry is made.
    Ask(poster);
    Ask(poster);
    RunFrames(2);
    const std::size_t files = NamesIn(device.folder.Path()).size();
    ASSERT_THAT(Index(), SizeIs(1));

    // First the file is lost, then it is spoilt. Each time the picture has to be fetched again
    // into the same entry. The last request runs no frames, so it proves that the cache was
    // mended.
    fs::remove(Index()[0].FileName);
    Ask(poster);
    RunFrames(2);
    WriteFile(Index()[0].FileName, "no picture");
    Ask(poster);
    RunFrames(2);
    Ask(poster);

    EXPECT_THAT(widths, ElementsAre(24, 24, 24, 24, 24));
    EXPECT_THAT(Index(), SizeIs(1));
    EXPECT_THAT(NamesIn(device.folder.Path()), SizeIs(files));
}

TEST_F(PictureCache, APictureIsCachedDespiteADamagedIndexAndAClosedScreen) {
    WriteFile(device.folder / "downlaod.dat", "<ArrayOf");
    Restart();
    Ask(poster);
    // The picture is still on its way. Nobody is told of it, but it must be stored, as the restart
    // below shows.
    screen.reset();
    RunFrames(2);
    EXPECT_THAT(widths, ElementsAre());
    Restart();
    EXPECT_THAT(Index(), SizeIs(1));
}

}  // namespace

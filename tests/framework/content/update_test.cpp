/*
 * Checks the archive and compression helpers against the zip and unzip tools and hand-made data,
 * then drives the whole update process against a loopback server. The UpdateTest constructor packs
 * the shipped files and points the settings at that server; Start begins a run, and Respond
 * answers the process's requests in the order version file, file list, listed files. Listeners
 * copy what the process dispatches into fields, which the tests poll while stepping the engine.
 * Start resets the state of the previous run, so one test can run the process several times on the
 * same data folder.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "framework/content/path_util.h"
#include "framework/content/update/compression.h"
#include "framework/content/update/version_mgr.h"
#include "framework/content/update/version_update_mgr.h"
#include "framework/core/app/app.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/net/net_const.h"
#include "framework/net/prefs_util.h"
#include "platform/archive/zip_file.h"
#include "platform/base/cipher.h"
#include "platform/engine/device.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/shell_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using ArchiveTest = ShellTest;

TEST_F(ArchiveTest, TheUnzipToolReadsWhatZipAllWrites) {
    // Each file holds its own path as content, which the comparison with x.txt below relies on.
    // The .meta file is there to be left out of the archive.
    for (const char* name : {"www/x.txt", "www/x.txt.meta", "www/old www/é.txt"})
        WriteFileAtomically(In(name), name);
    WriteFileAtomically(In("www/empty"), "");
    ASSERT_TRUE(GZipHelper::ZipAll(In("www/"), In("out.zip")));
    ASSERT_TRUE(Shell("unzip -tq out.zip >/dev/null && unzip -p out.zip www/x.txt >x.txt"));
    EXPECT_EQ(ReadFile(In("x.txt")), "www/x.txt");

    const ZipReader archive(In("out.zip"));
    std::vector<std::string> names;
    for (size_t i = 0; i < archive.Count(); ++i) names.push_back(archive.NameOf(i));
    // The order matters: a folder comes before its contents, and its files come before its
    // subfolders, so "www/x.txt" precedes "www/old www/". The empty file keeps its entry.
    EXPECT_THAT(names, ElementsAre("www/", "www/empty", "www/x.txt", "www/old www/", "www/old www/é.txt"));

    // A missing source folder must fail without leaving an empty archive behind.
    EXPECT_FALSE(GZipHelper::ZipAll(In("absent"), In("none.zip")));
    EXPECT_FALSE(FileExists(In("none.zip")));
}

TEST_F(ArchiveTest, UnZipReadsWhatTheZipToolWrites) {
    const std::string content(10000, 'x');
    WriteFileAtomically(In("www/sub/y.txt"), content);
    ASSERT_TRUE(Shell("zip -qr plain.zip www && zip -qr -P sesame locked.zip www"));

    EXPECT_TRUE(GZipHelper::UnZip(In("plain.zip"), In("a")));
    // The wrong password is tried on the folder that the plain archive has just filled, so the
    // next check also shows that the failed attempt left the good file whole.
    EXPECT_FALSE(GZipHelper::UnZip(In("locked.zip"), In("a"), "wrong"));
    EXPECT_EQ(ReadFile(In("a/www/sub/y.txt")), content);
    EXPECT_TRUE(GZipHelper::UnZip(In("locked.zip"), In("b"), "sesame"));
    EXPECT_EQ(ReadFile(In("b/www/sub/y.txt")), content);
}

// The names cover a backslash as separator, climbing out with either separator, an absolute path,
// and a folder that has no entry of its own.
TEST_F(ArchiveTest, EntriesStayInsideTheFolder) {
    const std::pair<std::string, bool> cases[] = {{"sub\\z.txt", true},
                                                  {"../z.txt", false},
                                                  {"sub\\..\\..\\z.txt", false},
                                                  {In("z.txt"), false},
                                                  {"unlisted/z.txt", false}};
    for (const auto& [name, isExtracted] : cases) {
        ZipWriter archive(In("test.zip"), 1);
        archive.AddFolder("sub/");
        archive.AddFile(name, BytesOf("z"));
        // The writer is still alive when UnZip runs, so the archive has to be finished explicitly
        // first.
        archive.Finish();
        EXPECT_EQ(GZipHelper::UnZip(In("test.zip"), In("out")), isExtracted) << name;
    }
    // The first case lands here because its backslash counts as a folder separator. All passes
    // unpack into the same "out", so the file is still there after the loop.
    EXPECT_TRUE(FileExists(In("out/sub/z.txt")));
    // The three escaping names, followed literally from "out", all lead to this one path:
    // "sub\..\..\z.txt" enters sub, returns to out and then leaves it.
    EXPECT_FALSE(FileExists(In("z.txt")));
}

TEST(ZlibHelperTest, SpeaksTheStandardFormatAndRefusesDamagedData) {
    EXPECT_EQ(ZlibHelper::DecompressString("eJxLTEoGAAJNASc=").Str(), "abc");
    // Empty text must survive the round trip as text, unlike the null below, which stays null. The
    // long run shrinks greatly, so the output grows far beyond the size of its input.
    for (const std::string& text : {std::string(), std::string(100000, 'a')}) {
        EXPECT_EQ(ZlibHelper::DecompressString(ZlibHelper::CompressString(text, 9)).Str(), text);
    }
    EXPECT_TRUE(ZlibHelper::CompressString(nullptr, 9).IsNull());
    // This is the valid text from above cut short. The next one changes only its last characters,
    // where the zlib format keeps its checksum.
    EXPECT_THROW(ZlibHelper::DecompressString("eJxLTEoG"), ArchiveError);
    EXPECT_THROW(ZlibHelper::DecompressString("eJxLTEoGAAJNASg="), ArchiveError);
}

/// The app ships version 6 with the files "same" and "old"; the asset server is played by hand.
class UpdateTest : public EngineTest {
protected:
    UpdateTest() {
        const std::string shipped = TempFolder() + "/www";
        WriteFileAtomically(shipped + "/android/same", "same");
        WriteFileAtomically(shipped + "/android/old", "before");
        WriteFileAtomically(shipped + "/android/abfiles.txt", Line("same", "same") + Line("old", "before"));
        WriteAsset("Streaming/version.txt", "v=2.0.6");
        // Packing comes after the files and their list are written, since the archive is the only
        // form in which the process gets them.
        GZipHelper::ZipAll(shipped, PathUtil::StreamingAssetsPath() + "www.zip");

        AppConst::Get().IsDevelopMode = false;
        AppConst::Get().IsHotUpdateMode = true;
        NetConst::Get().AssetsWebUrl = server.Url("http", "/assets/debug/");
        const auto app = AppDispatcher::Instance();
        app->AddListener(AppMsg::UI_ShowAffirmUI,
                         {owner, [this](const Arg& arg) { question = arg.AsRef<AffirmRequest>(); }});
        app->AddListener(AppMsg::UI_SetLoadingUIProgress,
                         {owner, [this](const Arg& arg) { progress.push_back(*arg.As<int>()); }});
        app->AddListener(AppMsg::UI_SetLoadingUIInfo,
                         {owner, [this](const Arg& arg) { info = *arg.As<std::string>(); }});
    }

    // Builds one row of a file list as name, digest and size in bytes, so "before" gives a row
    // ending in "=6".
    static std::string Line(const std::string& name, const std::string& content) {
        return Format("{0}={1}={2}\n", name, Md5Hex(content), content.size());
    }
    static std::optional<std::string> Local(const std::string& name) {
        return ReadFile(PathUtil::PlatformDataPath() + name);
    }
    // The version file lies in the raw data folder, not beside the platform's files that Local
    // reads.
    static std::optional<std::string> LocalVersion() {
        return ReadFile(PathUtil::RawDataPath() + "version.txt");
    }

    /// The worker thread and the transfers take real time, which stepping alone does not give them.
    void Await(const std::function<bool()>& condition) {
        // A fatal assertion leaves only this function, so after a timeout the calling test still
        // goes on to its own checks.
        ASSERT_TRUE(StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            200));
    }

    void Start() {
        // An old failure text would make HasEnded true at once, and the wait below would end
        // before the new run had done anything.
        info.clear();
        isComplete = false;
        // A question left from an earlier pass would be confirmed by OfferAndConfirm in place of
        // the new one.
        question = nullptr;
        VersionUpdateMgr::Instance()->StartUpProcess({owner, [this] { isComplete = true; }});
        // Returns at the latest when the check for updates begins, which is when the server has to
        // be played. A run without that check goes straight to its end.
        Await([&] { return HasEnded() || info.starts_with("Checking"); });
    }

    void OfferAndConfirm(const std::string& list) {
        Start();
        // The shipped version is 2.0.6, so the offer is expected although the first number is
        // lower here.
        EXPECT_THAT(server.Respond("200 OK", "v=1.0.7\n"), StartsWith("GET /assets/debug/version.txt "));
        EXPECT_THAT(server.Respond("200 OK", list), StartsWith("GET /assets/debug/www/android/abfiles.txt "));
        Await([&] { return static_cast<bool>(question); });
        question->affirmFunc();
    }

    // A failure shows only in the info text, because the completion callback does not run for it.
    bool HasEnded() const { return isComplete || info.starts_with("The update failed"); }

    void ExpectFailureWithOldFilesWhole() {
        Await([&] { return HasEnded(); });
        // The extra second gives a completion that follows the failure time to show up.
        Step(1);
        EXPECT_FALSE(isComplete);
        EXPECT_EQ(Local("old"), "before");
        EXPECT_EQ(Local("abfiles.txt"), Line("same", "same") + Line("old", "before"));
        EXPECT_EQ(LocalVersion(), "v=2.0.6");
    }

    LoopbackPeer server;
    Ref<Object> owner = Make<Object>();
    Ref<AffirmRequest> question;
    // Start does not clear this, so it gathers the reports of all runs in a test.
    std::vector<int> progress;
    std::string info;
    bool isComplete = false;
};

TEST_F(UpdateTest, TheFirstRunUnpacksAndFetchesWhatDiffersAndTheNextRunNothing) {
    const std::string added(2000, 'n');
    const std::string list = Line("same", "same") + Line("old", "after") + Line("sub/new one", added);
    OfferAndConfirm(list);
    // 5 and 2000 bytes make 2005, which is shown as whole kilobytes, rounded down from 1.96.
    EXPECT_THAT(question->contentInfo, HasSubstr("1K"));
    // "same" is not requested, as its row agrees with the shipped list. The space in the next name
    // has to arrive percent-encoded.
    EXPECT_THAT(server.Respond("200 OK", "after"), StartsWith("GET /assets/debug/www/android/old "));
    EXPECT_THAT(server.Respond("200 OK", added), StartsWith("GET /assets/debug/www/android/sub/new%20one "));
    Await([&] { return isComplete; });

    EXPECT_THAT(progress, ElementsAre(5, 10, 49, 89));
    EXPECT_EQ(Local("same"), "same");
    EXPECT_EQ(Local("old"), "after");
    EXPECT_EQ(Local("sub/new one"), added);
    EXPECT_EQ(Local("abfiles.txt"), list);
    // The server's text is stored as it came, line break included. The second run below gets it
    // without the break and must still see the same version.
    EXPECT_EQ(LocalVersion(), "v=1.0.7\n");
    EXPECT_THAT(*AppConst::Get().LocalAssetVersions, ElementsAre("1", "0", "7"));
    EXPECT_FALSE(FileExists(PathUtil::RawDataPath() + "www.zip"));

    Start();
    server.Respond("200 OK", "v=1.0.7");
    // Only the version file is answered. A request for the list would stay open and the run could
    // not complete.
    Await([&] { return isComplete; });
    EXPECT_EQ(Local("old"), "after");
}

TEST_F(UpdateTest, ABadVersionFileOrFileListFails) {
    Start();
    server.Respond("200 OK", "<html></html>");
    ExpectFailureWithOldFilesWhole();

    // The list fails once by its status and once by its content, which has no valid row.
    for (const char* status : {"404 Not Found", "200 OK"}) {
        Start();
        server.Respond("200 OK", "v=1.0.7");
        server.Respond(status, "no list");
        ExpectFailureWithOldFilesWhole();
        // The offered version must not be taken over before its files have arrived.
        EXPECT_THAT(*AppConst::Get().LocalAssetVersions, ElementsAre("2", "0", "6"));
    }
}

TEST_F(UpdateTest, AServerThatNeverAnswersFailsTheUpdateInTime) {
    // It hears the version file, the file list or a listed file, and says nothing.
    const std::pair<int, double> cases[] = {{0, 5}, {1, 5}, {2, 10}};
    for (const auto& [answered, seconds] : cases) {
        // The third case starts its run inside OfferAndConfirm.
        if (answered < 2) Start();
        if (answered == 1) server.Respond("200 OK", "v=1.0.7");
        if (answered == 2) OfferAndConfirm(Line("old", "after"));
        // Takes the next request and leaves it unanswered, which starts the wait being measured.
        EXPECT_FALSE(server.AcceptRequest().empty());
        // Together with the next line this brackets the end: for 5 seconds it must fall between
        // 4.5 and 5.5.
        EXPECT_FALSE(StepUntil([&] { return HasEnded(); }, seconds - 0.5)) << answered;
        EXPECT_TRUE(StepUntil([&] { return HasEnded(); }, 1)) << answered;
        ExpectFailureWithOldFilesWhole();
        EXPECT_TRUE(Logged("Timeout was reached")) << answered;
    }
}

// The cases differ in one respect each: the status, the content at equal length, the length, and
// then digests that are no digest, empty, 31 or 33 characters long, or 32 with a letter that is
// not hexadecimal.
TEST_F(UpdateTest, ADownloadThatDiffersFromItsListingNeverReplacesTheOldFile) {
    const std::string digest = Md5Hex("after");
    const struct {
        std::string list, status, body;
    } cases[] = {{Line("old", "after"), "500 Oops", "after"},
                 {Line("old", "after"), "200 OK", "AFTER"},
                 {"old=opaque=5", "200 OK", "aft"},
                 // A listing without a digest cannot be checked.
                 {"old=opaque=5", "200 OK", "after"},
                 {"old==5", "200 OK", "after"},
                 {"old=" + digest.substr(1) + "=5", "200 OK", "after"},
                 {"old=" + digest + "0=5", "200 OK", "after"},
                 {"old=" + digest.substr(1) + "g=5", "200 OK", "after"}};
    for (const auto& [list, status, body] : cases) {
        OfferAndConfirm(list);
        server.Respond(status, body);
        ExpectFailureWithOldFilesWhole();
    }
}

TEST_F(UpdateTest, AListedNameNeverLeavesItsFolder) {
    // Each would land inside the test's own folder, where the test can see that nothing came.
    for (const std::string& name :
         {std::string("../../version.txt"), TempFolder() + "/planted", std::string("..\\planted")}) {
        const std::string landing = name.front() == '/' ? name : PathUtil::PlatformDataPath() + name;
        OfferAndConfirm(Line(name, "x"));
        // The body matches the listed digest and size, so the name is the only reason left to
        // refuse it.
        server.Respond("200 OK", "x");
        ExpectFailureWithOldFilesWhole();
        EXPECT_TRUE(Logged("Refused File Name: " + name));
        // Compares content instead of asking for absence, because a file may already exist at the
        // landing place.
        EXPECT_NE(ReadFile(landing), "x") << name;
    }
}

TEST_F(UpdateTest, AFileListedAsLargerThanAnyDownloadFailsAtOnce) {
    OfferAndConfirm("old=x=2000000000");
    // No answer is sent, so the failure has to come from the listed size and well before a
    // transfer would time out.
    EXPECT_TRUE(StepUntil([&] { return HasEnded(); }, 1));
    ExpectFailureWithOldFilesWhole();
    EXPECT_TRUE(Logged("File Larger Than 16777216 Bytes"));
}

TEST_F(UpdateTest, SizesAddUpBeyondThirtyTwoBits) {
    OfferAndConfirm("a=x=2000000000\nb=x=2000000000");
    // The sum of 4000000000 is above 2147483647, the largest signed 32-bit number. Divided by
    // 1048576 it gives 3814.7, shown rounded down. The last row counts although no line break ends
    // it.
    EXPECT_THAT(question->contentInfo, HasSubstr("3814M"));
}

TEST_F(UpdateTest, ANewPackageClearsTheResourcesUnlessItFollowsTheFirstRelease) {
    AppConst::Get().IsHotUpdateMode = false;
    // This run comes before the release settings, so the loop does not start from a first launch.
    Start();
    AppConst::Get().IsReleaseApp = true;
    VersionMgr::Instance()->BundleVersionCode = 5;
    // With package code 5, a last code of 5 means nothing was installed, and 1 is the first
    // release, so both keep the updated file. After 4 the resources are cleared and the shipped
    // "before" returns.
    const std::pair<const char*, const char*> cases[] = {{"5", "updated"}, {"1", "updated"}, {"4", "before"}};
    for (const auto& [lastCode, content] : cases) {
        WriteFileAtomically(PathUtil::PlatformDataPath() + "old", "updated");
        PrefsUtil::WriteString("VersionUpdateMgr_beforeInstallCode", lastCode);
        Start();
        EXPECT_TRUE(isComplete);
        EXPECT_EQ(Local("old"), content) << lastCode;
        // The current code is stored in each case, whether or not anything was cleared.
        EXPECT_EQ(PrefsUtil::ReadString("VersionUpdateMgr_beforeInstallCode"), "5");
    }
}

TEST_F(UpdateTest, WithoutAShippedArchiveItGoesOnButNotWithoutADataFolder) {
    AppConst::Get().IsHotUpdateMode = false;
    RemoveFile(PathUtil::StreamingAssetsPath() + "www.zip");
    Start();
    EXPECT_TRUE(isComplete);
    EXPECT_FALSE(AppConst::Get().HasAssetPackage);
    EXPECT_TRUE(std::ranges::any_of(LogEntries(), [](const LogEntry& entry) {
        return entry.kind == LogKind::Error &&
               entry.message.find("Android Check Asset Package Error") != std::string::npos;
    }));

    Device::Facts().platform = RuntimePlatform::Linux;
    Start();
    // Start has reset the flag, so this speaks for the second run alone.
    EXPECT_FALSE(isComplete);
}

}  // namespace
}  // namespace Astrolith

/*
 * Drives the device services through their static interfaces and checks what they record, return
 * or pass to an installed hook. Most tests follow one path: put a recorder in place of the real
 * outlet (PNG writer, link opener, share handler, vibration hook), make the call, then compare
 * what arrived. Screenshots and the sign-in answer are deferred, so those tests call
 * World::Get().Tick to run a frame before expecting a result. Service state is static and outlives
 * a test, so overrides and recorders that capture locals matter beyond the test that sets them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Engine.h"
#include "platform/desktop/Desktop.h"
#include "platform/render/Graphics.h"
#include "platform/services/Services.h"

using namespace platform;

TEST(DateTime, CalendarTicksAndFileTimeTextRoundTrip) {
    EXPECT_EQ(DateTime(1601, 1, 1).Ticks(), DateTime::FileTimeEpochTicks);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A millisecond is 10000 ticks, so 23:59:59.999 still lies 9999 ticks short of the last
    // representable one.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
    DateTime leap(2024, 2, 29, 13, 45, 7);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.DayOfWeek(), 4);  // a Thursday
    // 31 days of January plus 29 of February.
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.ToString(), "2024/02/29 13:45:07");

    // The offset is in minutes and replaces the machine's zone: 10:00 local at +120 is 08:00 UTC,
    // which the file time below has to hold.
    DateTime::SetUtcOffsetForTests(120);
    DateTime local(2023, 6, 1, 10, 0, 0, 0, DateTimeKind::Local);
    int64_t ft = local.ToFileTime();
    EXPECT_EQ(ft, DateTime(2023, 6, 1, 8).Ticks() - DateTime::FileTimeEpochTicks);  // stored as UTC
    std::string text = local.ToFileTimeText();
    DateTime back;
    ASSERT_TRUE(DateTime::TryParseFileTime(text, back));
    EXPECT_EQ(back, local);  // read back into local time
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);

    // The last two texts fail on range, not on form: twenty nines overflow int64, while the final
    // one fits but lands past year 9999 once the 1601 epoch is added.
    for (const char* bad : {"", "abc", "-5", "+5", "12x", "1.5", "99999999999999999999", "3155378975999999999"}) {
        DateTime keep(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParseFileTime(bad, keep)) << bad;
        EXPECT_EQ(keep, DateTime(2000, 1, 1)) << bad;  // untouched on failure
    }
    DateTime::ClearTestOverrides();
}

TEST(DateTime, ClockSpansAndParsing) {
    DateTime::SetUtcOffsetForTests(-300);
    // A frozen clock makes separate Now() calls agree, so the span below is exactly 5405 seconds.
    // Noon UTC at -300 minutes reads as 07:00 local.
    DateTime::SetClockForTests([] { return DateTime(2020, 1, 1, 12).Ticks(); });
    EXPECT_EQ(DateTime::UtcNow().Hour(), 12);
    EXPECT_EQ(DateTime::Now().Hour(), 7);
    DateTime gift = DateTime::Now().AddSeconds(90 * 60 + 5);
    TimeSpan left = gift - DateTime::Now();
    EXPECT_EQ(left.Hours(), 1);
    EXPECT_EQ(left.Minutes(), 30);
    EXPECT_EQ(left.Seconds(), 5);
    EXPECT_DOUBLE_EQ(left.TotalSeconds(), 5405);
    // Each part of a negative span carries the sign: -5405 s gives -30 minutes, not 29 or 30 with
    // a borrowed hour.
    EXPECT_EQ((-left).Minutes(), -30);

    DateTime p;
    ASSERT_TRUE(DateTime::TryParse("2021-03-04 05:06:07", p));
    EXPECT_EQ(p.ToString("yyyy-MM-dd HH:mm:ss"), "2021-03-04 05:06:07");
    // The default text form uses slashes, so this covers the second accepted separator; mixing
    // both in one date is refused below.
    ASSERT_TRUE(DateTime::TryParse(DateTime(2022, 12, 31, 23, 59, 58).ToString(), p));
    EXPECT_EQ(p.Second(), 58);
    for (const char* bad :
         {"2021-13-01", "2021/02/30", "2021-03-04 25:00", "2021-03-04x", "20210304", "", "2021/03-04"})
        EXPECT_FALSE(DateTime::TryParse(bad, p)) << bad;
    EXPECT_EQ(DateTime(1, 1, 1).AddSeconds(-10).Ticks(), 0);  // clamped, no wrap
    DateTime::ClearTestOverrides();
}

TEST(Services, ScreenshotNamesAreSanitisedAndWrittenAtEndOfFrame) {
    struct Row {
        const char* in;
        const char* out;
    };
    // Only the part after the last slash or backslash survives, then leading dots go and
    // unsuitable characters become underscores. When nothing is left, as with "..", the fallback
    // is used.
    for (Row r :
         {Row{"shot.png", "shot.png"}, Row{"../../etc/passwd", "passwd"}, Row{"a/b\\c.png", "c.png"},
          Row{"..", "fallback"}, Row{"", "fallback"}, Row{".hidden", "hidden"}, Row{"sp ace;rm.png", "sp_ace_rm.png"}})
        EXPECT_EQ(Paths::SanitizeFileName(r.in, "fallback"), r.out) << r.in;

    auto dir = std::filesystem::temp_directory_path() / ("svc-test-" + std::to_string(getpid()));
    Paths::SetDataDir(dir.string());
    std::vector<std::string> written;
    // This writer creates no file; returning true is what makes the capture report success.
    Graphics::SetPngWriter([&](const DrawList&, const std::string& path) {
        written.push_back(path);
        return true;
    });
    bool ok = false;
    std::string got;
    // The path is returned at once, but the callback runs during the later Tick, so the locals it
    // captures by reference must still be alive then.
    std::string path = Screenshot::CaptureAtEndOfFrame("../evil/../../x.png", [&](bool s, const std::string& p) {
        ok = s;
        got = p;
    });
    EXPECT_EQ(path, (dir / "x.png").string());
    EXPECT_TRUE(written.empty());  // not before the frame has been drawn
    World::Get().Tick(1 / 60.f);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], path);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got, path);
    // The writer captures a local by reference and must not stay installed after the test returns.
    Graphics::SetPngWriter(nullptr);
    std::filesystem::remove_all(dir);
}

// The capture goes through the checked PNG writer: a file that a full disk cut short is a failure the
// game hears of (and so shares nothing).
TEST(Services, AScreenshotTheDiskCannotTakeWholeIsReportedAsFailed) {
    auto dir = std::filesystem::temp_directory_path() / ("svc-full-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // On Linux /dev/full opens normally but fails writes with "no space left", so the link
    // simulates a full disk at the very path the capture will use.
    std::filesystem::create_symlink("/dev/full", dir / "shot.png");
    Paths::SetDataDir(dir.string());
    desktop::InstallPngWriter();
    std::vector<std::string> log;
    Log::SetSink([&](LogLevel, const std::string& line) { log.push_back(line); });
    int calls = 0;
    // Starts as true so that only the callback can turn it false.
    bool ok = true;
    Screenshot::CaptureAtEndOfFrame("shot.png", [&](bool s, const std::string&) {
        ++calls;
        ok = s;
    });
    World::Get().Tick(1 / 60.f);
    // The sink is removed before the assertions, since a failing ASSERT returns early and would
    // leave it pointing at a dead local.
    Log::SetSink(nullptr);
    Graphics::SetPngWriter(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("could not be written"), std::string::npos) << log[0];
    std::filesystem::remove_all(dir);
}

TEST(Services, WebLinksOnlyHttpAndShareRecords) {
    std::vector<std::string> opened;
    WebLink::SetOpener([&](const std::string& u) { opened.push_back(u); });
    EXPECT_TRUE(WebLink::Open("https://example.org/app?id=1"));
    // Covers other schemes, a missing host, and a space or line break inside an otherwise valid
    // link.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.org/a b", "http://", "ftp://x",
                            "https://x.org/\n--x"})
        EXPECT_FALSE(WebLink::Open(bad)) << bad;
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/app?id=1"});

    std::vector<std::string> seen;
    // Records the text of a text share but the type of an image share, so one list shows both what
    // arrived and which type was settled on.
    Share::SetHandler(
        [&](const ShareRequest& r) { seen.push_back(r.kind == ShareRequest::Kind::Text ? r.text : r.mime); });
    Share::Text("Beat my score");
    EXPECT_FALSE(Share::Image("/no/such/file.png"));
    // An empty file is enough, because Image checks that the file exists and not what it contains.
    auto file = std::filesystem::temp_directory_path() / ("share-" + std::to_string(getpid()) + ".png");
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fclose(f);
    }
    EXPECT_TRUE(Share::Image(file.string(), "text/html"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Beat my score", "image/png"}));
    std::filesystem::remove(file);
}

// A share carries every field as given to the handler; the notice has a line for each given field.
TEST(Services, ShareCarriesEveryFieldAndTheNoticeShowsEach) {
    Share::ResetForTests();
    std::vector<ShareRequest> seen;
    Share::SetHandler([&](const ShareRequest& r) { seen.push_back(r); });
    EXPECT_FALSE(Share::Send({}));  // nothing to share
    // The kind is left unset: Send derives Image from the path. The type comes out in lower case,
    // while the double space in the text is kept.
    EXPECT_TRUE(Share::Send({.text = "Beat me  https://x.org/a",
                             .subject = "My score",
                             .title = "Share via",
                             .link = "https://x.org/a",
                             .path = "/no/such/shot.png",
                             .mime = "IMAGE/PNG"}));
    EXPECT_TRUE(Share::Send({.text = "plain", .mime = ""}));
    EXPECT_TRUE(Share::Send({.path = "/no/such/shot.png", .mime = "text/html"}));
    // Four sends, three arrivals: the empty request never reaches the handler.
    ASSERT_EQ(seen.size(), 3u);
    const ShareRequest& r = seen[0];
    EXPECT_EQ(r.kind, ShareRequest::Kind::Image);
    const std::pair<const char*, const char*> fields[] = {
        {"text", "Beat me  https://x.org/a"}, {"subject", "My score"},        {"title", "Share via"},
        {"link", "https://x.org/a"},          {"image", "/no/such/shot.png"}, {"type", "image/png"}};
    for (const auto& [name, value] : fields) {
        std::string v;
        EXPECT_TRUE(r.Field(name, v)) << name;
        EXPECT_EQ(v, value) << name;
    }
    std::string v;
    EXPECT_FALSE(r.Field("colour", v));
    // The notice has its own fixed order, starting with the title. Its image line shortens the
    // path to the file name and adds the type and whether the file is missing, whereas
    // Field("image") gives the full path.
    EXPECT_EQ(r.NoticeLines(),
              (std::vector<std::string>{"Shared via: Share via", "Subject: My score", "Text: Beat me  https://x.org/a",
                                        "Link: https://x.org/a", "Image: shot.png (image/png, no such file)"}));
    EXPECT_EQ(seen[1].kind, ShareRequest::Kind::Text);
    EXPECT_EQ(seen[1].mime, "text/plain");
    EXPECT_EQ(seen[1].NoticeLines(), std::vector<std::string>{"Text: plain"});
    EXPECT_EQ(seen[2].mime, "image/png");  // an image is shared as an image type
    Share::ResetForTests();
}

// The order of steps matters: the default language is read before anything sets it, and
// Localization takes over the device language on first use, so German has to be set before
// language() is called.
TEST(Services, LanguageLocalizationSignInAnalyticsVibration) {
    EXPECT_EQ(Device::languageName(), "English");
    const char* argv[] = {"app", "--language", "de-AT"};
    Device::ParseArgs(3, argv);
    EXPECT_EQ(Device::language(), SystemLanguage::German);
    EXPECT_EQ(Device::languageCode(), "de");
    // Here the region decides the result, while "de-AT" above falls back to plain German.
    Device::SetLanguage("zh-CN");
    EXPECT_EQ(Device::language(), SystemLanguage::ChineseSimplified);
    Device::SetLanguage("German");

    Localization::Register("English", {{"play", "Play"}, {"quit", "Quit"}});
    // "quit" is left out on purpose so that its lookup has to fall through to English.
    Localization::Register("German", {{"play", "Spielen"}});
    std::vector<std::string> changes;
    // Subscribed before the first language() call, which shows that adopting the device language
    // raises nothing; only the later switch to English is recorded, and repeating it is silent.
    Localization::changed().Subscribe([&](const std::string& l) { changes.push_back(l); });
    EXPECT_EQ(Localization::language(), "German");
    EXPECT_EQ(Localization::Get("play"), "Spielen");
    EXPECT_EQ(Localization::Get("quit"), "Quit");        // English fallback
    EXPECT_EQ(Localization::Get("missing"), "missing");  // the key itself
    Localization::SetLanguage("English");
    Localization::SetLanguage("English");
    EXPECT_EQ(changes, std::vector<std::string>{"English"});

    int answers = 0;
    // Starts as true so that the false answer must come from the callback, which runs in the next
    // frame and not inside Authenticate.
    bool result = true;
    PlayerSignIn::Authenticate([&](bool ok) { ++answers, result = ok; });
    EXPECT_EQ(answers, 0);
    World::Get().Tick(1 / 60.f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result);

    Analytics::Log("level_start", {{"level", "3"}});
    ASSERT_EQ(Analytics::Events().size(), 1u);
    EXPECT_EQ(Analytics::Events()[0].params.at("level"), "3");
    int notices = 0;
    Vibration::SetHook([&](int) { ++notices; });
    // 100000 ms is clamped to the upper limit of 5000, and the hook still hears of it once.
    Vibration::Vibrate(100000);
    EXPECT_EQ(Vibration::lastMilliseconds(), 5000);
    EXPECT_EQ(notices, 1);
}

// Checks that open and close events stay paired however many requests or Close calls come in.
TEST(Services, ShareWindowReportsOpeningAndClosing) {
    Share::ResetForTests();
    std::vector<std::string> events;
    Share::opened().Subscribe([&] { events.push_back("opened"); });
    Share::closed().Subscribe([&] { events.push_back("closed"); });
    Share::Close();  // no window yet
    EXPECT_TRUE(events.empty());
    Share::Text("one");
    Share::Text("two");  // still the same window
    EXPECT_TRUE(Share::windowOpen());
    Share::Close();
    Share::Close();
    EXPECT_FALSE(Share::windowOpen());
    // A front end that closes the window as soon as it has shown the request.
    Share::SetHandler([](const ShareRequest&) { Share::Close(); });
    Share::Text("three");
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed", "opened", "closed"}));
    EXPECT_FALSE(Share::windowOpen());
    Share::ResetForTests();
}

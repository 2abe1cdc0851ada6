/*
 * Checks how numbers, dates, JSON, records, files and settings are read and written, mostly at the
 * edges where input is malformed or a write fails. The file tests work in a TestFolder of their
 * own. Two of them act on the process itself, one by lowering its limit on file size and the other
 * by forking a child that exits without clean-up.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/record.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "tests/support/test_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Rounding follows the written decimals, with halves away from zero: 2.675 is stored slightly
// below that value and still gives 2.68. A result that rounds to zero loses its minus sign. The
// smallest 64-bit integer has no positive counterpart, so it cannot be formatted by negating it.
// An argument that contains "{0}" is inserted as it is and not expanded again.
TEST(Format, WritesNumbersAsPeopleReadThem) {
    const std::pair<std::string, const char*> cases[] = {
        {ToText(0.1 + 0.2), "0.3"},
        {ToText(0.1f), "0.1"},
        {ToText(1e15), "1E+15"},
        {ToText(-0.00001234), "-1.234E-05"},
        {ToText(0.0), "0"},
        {ToText(2.675, "f2"), "2.68"},
        {ToText(-2.5, "f0"), "-3"},
        {ToText(0.5, "f0"), "1"},
        {ToText(0.999, "0.00"), "1.00"},
        {ToText(-0.0004, "f2"), "0.00"},
        {ToText(-1234567.25, "n1"), "-1,234,567.3"},
        {ToText(1.5, "0.##"), "1.5"},
        {ToText(INT64_MIN, "n0"), "-9,223,372,036,854,775,808"},
        {Format("{1:00}:{0:X2} {{{2}}} {3}", 255, 7, true, "{0}"), "07:FF {True} {0}"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THROW(Format("{1}", 0), std::invalid_argument);
    EXPECT_THROW(Format("{0", 0), std::invalid_argument);
}

// The moment is 15:04:05 UTC, so "hh" gives 03 on the twelve-hour clock and "H" gives 15. Adding
// 23 days to 9 July passes the 31st and lands on 1 August. A moment far out of range is held at
// year 9999.
TEST(DateTime, FormatsAndSurvivesAbsurdMoments) {
    const DateTime time = DateTime::FromUnixUtc(1562684645.25);
    EXPECT_EQ(time.ToString("yyyy/MM/dd hh:mm:ss.fff H"), "2019/07/09 03:04:05.250 15");
    EXPECT_EQ(time.AddSeconds(23 * 86400).ToString("yyyyMMdd"), "20190801");
    EXPECT_EQ(DateTime::FromUnixUtc(1e300).year, 9999);
}

TEST(Text, ParsesOnlyWholeNumbersAndRepairsBadUtf8) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last value is one more than the largest 32-bit integer.
    for (const char* bad : {"", "12x", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseDouble("inf"), std::nullopt);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("a×更😀")), "a×更😀");
    // The overlong zero becomes one replacement character, while the sequence that is cut short
    // becomes one for each of its two bytes.
    EXPECT_EQ(DecodeUtf8("\xC0\x80|\xE6\x9B"), U"\uFFFD|\uFFFD\uFFFD");
}

struct Envelope {
    NullableString type;
    RECORD_FIELDS(Envelope, type)
};

struct Prize {
    int count = 1;
    float rate = 0;
    RECORD_FIELDS(Prize, count, rate)
};

// The defaults differ on purpose in kind: note is empty, type and prizes are null, and flags is an
// empty map, so the written text shows whether null and empty stay apart.
struct Parcel : Envelope {
    NullableString note = "";
    double cash = 0;
    ListRef<Ref<Prize>> prizes;
    OrderedMap<std::string, bool> flags;
    RECORD_FIELDS_WITH_BASE(Parcel, Envelope, note, cash, prizes, flags)
};

TEST(Record, WritesOwnFieldsFirstAndKeepsNullApartFromEmpty) {
    EXPECT_EQ(ToJson(Parcel()).Dump(), R"({"note":"","cash":0.0,"prizes":null,"flags":{},"type":null})");
}

// Keys match whatever their case, numbers and strings convert into each other, and unknown keys
// are skipped. The prize without a count keeps its default of 1, and the flags stay in the order
// they were read.
TEST(Record, ReadsLenientlyAndKeepsDefaults) {
    const auto parcel = FromJson<Parcel>(Json::Parse(
        R"({"TYPE":7,"note":"\"\n\u2028×","cash":"10","extra":[],"prizes":[{"rate":0.1},null],"flags":{"z":1,"a":false}})"));
    EXPECT_EQ(
        ToJson(parcel).Dump(),
        R"({"note":"\"\n\u2028×","cash":10.0,"prizes":[{"count":1,"rate":0.1},null],"flags":{"z":true,"a":false},"type":"7"})");
}

TEST(Record, NamesTheFieldThatDoesNotFit) {
    for (const char* count : {"null", "1.5", "3000000000", "1e300", "\"many\"", "[]"}) {
        // The doubled braces come out as single ones, leaving {0} as the only place to fill.
        // Conversion is lenient but never lossy, so a fraction or a number beyond 32 bits is
        // refused.
        const Json json = Json::Parse(Format(R"({{"prizes":[{{"count":{0}}}]}})", count));
        EXPECT_THAT([&] { FromJson<Parcel>(json); }, ThrowsMessage<JsonError>(HasSubstr("prizes: count:")));
    }
}

TEST(Json, RefusesMalformedAndDeepTexts) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed, and one level more is refused below.
    EXPECT_EQ(Json::Parse(nested(Json::kMaxDepth)).Dump(), nested(Json::kMaxDepth));
    // A zero byte does not end the text.
    for (const std::string& bad : {nested(Json::kMaxDepth + 1), std::string(), std::string("{} x"),
                                   std::string("{}\0 x", 5), std::string("[1]\0", 4)}) {
        EXPECT_THROW(Json::Parse(bad), JsonError);
    }
}

// The 200 members use 100 names, each twice: k0 is given 0 and then 100, and k99 is given 99 and
// then 199. The closing brace replaces the last comma.
TEST(Json, ARepeatedKeyKeepsItsPlaceAndTakesTheLastValue) {
    std::string text = "{";
    for (int i = 0; i < 200; ++i) text += Format("\"k{0}\":{1},", i % 100, i);
    text.back() = '}';
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.AsObject().size(), 100u);
    EXPECT_EQ(json["k0"], Json(100));
    EXPECT_EQ(json["k99"], Json(199));
}

TEST(Files, NamesFromOutsideStayInTheirFolder) {
    using namespace std::string_view_literals;
    EXPECT_TRUE(IsContainedPath("a/b..c"));
    // The sv suffix keeps the whole length of the last name, which would otherwise end at its zero
    // byte and pass as "a".
    for (const auto bad : {""sv, "/etc"sv, "a/../../b"sv, ".."sv, "a\\b"sv, "a\0b"sv}) {
        EXPECT_FALSE(IsContainedPath(bad)) << bad;
    }
}

TEST(Files, AnOwnersFileIsNeverReadableByOthers) {
    using std::filesystem::perms;
    const TestFolder folder;
    const std::string path = folder / "owned";
    // As a killed process leaves it.
    WriteFileAtomically(path + ".tmp", "earlier");
    // A file opened for writing keeps the permissions it already has, so a leftover temporary file
    // that is open to all could pass them on to the secret.
    std::filesystem::permissions(path + ".tmp", perms::all);
    WriteFileAtomically(path, "secret", Readers::Owner);
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(ReadFile(path), "secret");
}

TEST(Files, AnAtomicWriteThatFailsThrowsAndLeavesNoTemporaryFile) {
    const TestFolder folder;
    // Walks the subfolders as well, so a temporary file left at any depth shows up in the list.
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            found.push_back(std::filesystem::relative(entry.path(), folder.Path()).string());
        std::ranges::sort(found);
        return found;
    };
    // A folder that holds something cannot be replaced by a file.
    const std::string occupied = folder / "occupied";
    WriteFileAtomically(occupied + "/inside", "kept");
    EXPECT_THROW(WriteFileAtomically(occupied, "text"), std::system_error);

    // The process may write no more than 64 KiB into a file, as a disk that is nearly full allows.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // the old value could not be restored.
    const rlimit small{.rlim_cur = 64 << 10, .rlim_max = limit.rlim_max};
    // Going over the limit raises a signal that ends the process by default. With the signal
    // ignored the write fails with an error instead, which the writer can report.
    const auto earlierSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // At 1 MiB the text is sixteen times the limit, so the write can fail after part of the file
    // is on disk.
    EXPECT_THROW(WriteFileAtomically(folder / "large", std::string(1 << 20, 'x')), std::system_error);
    // The limit holds for the whole process, and the later tests would fail to write larger files
    // if it stayed.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, earlierSignal);

    EXPECT_THAT(names(), ElementsAre("occupied", "occupied/inside"));
    EXPECT_EQ(ReadFile(occupied + "/inside"), "kept");
}

TEST(Files, TheFolderThatAKilledRunOfATestLeftIsClearedByItsNextRun) {
    // The child leaves its folder behind, and the parent then makes one for the same test, which
    // must come up empty. The parent waits for the child first, as it would otherwise clear a
    // folder that is still being filled.
    const pid_t child = fork();
    if (child == 0) {
        const TestFolder folder;
        WriteFileAtomically(folder / "left", "behind");
        _exit(0);  // as a time-out ends a test, with no destructor run
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const TestFolder folder;
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(Settings, AFaultyFileIsNamedWithoutItsSecrets) {
    const TestFolder folder;
    const std::string path = folder / "settings.json";
    // Reads the file anew at each call, so the same check serves every state of the file.
    const auto load = [&] { Settings{path}; };
    // The first text breaks off inside the secret, and the second is valid JSON that still lacks
    // what the settings need. Both messages must name the path without quoting the content.
    for (const char* content : {R"({"aes_key":"secret)", R"({"aes_key":"secret"})"}) {
        WriteFileAtomically(path, content);
        EXPECT_THAT(load,
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(path), Not(HasSubstr("secret")))));
    }
    RemoveFile(path);
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(
                          AllOf(HasSubstr(path), HasSubstr("is missing; ./run.sh writes a new one"))));
    // A file that is there but cannot be read is not taken for a missing one, which a new set-up would
    // replace.
    std::filesystem::create_directory(path);
    // A folder in the file's place cannot be read by any user, whereas root would get past a file
    // without read permission.
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(path), HasSubstr("cannot be read: "),
                                                              Not(HasSubstr("writes a new one")))));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform

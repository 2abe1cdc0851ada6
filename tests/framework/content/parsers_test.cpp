/*
 * Feeds small texts to the INI and the plain text parser and checks what they keep, what they
 * write back and which faults they refuse.
 */
#include <gmock/gmock.h>

#include "framework/content/parsers/ini_data_parser.h"
#include "framework/content/parsers/txt_data_parser.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using ParserTest = EngineTest;

TEST_F(ParserTest, IniKeepsCommentsAndWritesSectionsInOrder) {
    IniDataParser ini("\xEF\xBB\xBF# a\r\nk2=2\nk1=1\n\n[S]\nk3 = x = y\n[ B ]\n; b\nk=old\nk=\n");
    EXPECT_EQ(ini.Get("S", "k3").Str(), "x = y");
    EXPECT_TRUE(ini.Has(" B ", "k"));
    // A comment holds for the keys after it until the next comment, so "# a" is written above k2,
    // k1 and k3. Sections come out sorted by name, " B " before "S", with its spaces kept. The
    // later, empty k replaces the old one.
    EXPECT_EQ(ini.GetString(), "# a\nk2=2\n# a\nk1=1\n[ B ]\n; b\nk=\n[S]\n# a\nk3=x = y\n");

    ini.Set("k1", nullptr);
    // Null leaves an existing value alone. A new key is entered without a value: Has denies it,
    // yet GetString writes it as "new=".
    ini.Set("new", nullptr);
    EXPECT_EQ(ini.Get("k1").Str(), "1");
    EXPECT_FALSE(ini.Has("new") || ini.Has("nowhere", "k1"));
    ini.Remove("k2");
    ini.Remove("nowhere", "k1");
    ini.ClearSection("S");
    EXPECT_EQ(ini.GetString(), "# a\nk1=1\nnew=\n[ B ]\n; b\nk=\n");
}

TEST_F(ParserTest, IniNamesItsFaultyLineAndCreatesAMissingFile) {
    IniDataParser ini("old=1");
    // Blank lines and comments count, which makes the faulty line the fourth. What was read before
    // it stays, and the former content is gone.
    EXPECT_THAT([&] { ini.InitFormString("a=1\n\n// note\nfaulty\nb=2"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("initialize is error : 4 行填写错误")));
    EXPECT_EQ(ini.GetString(), "a=1\n");

    ini.InitFormFile(TempFolder() + "/new.ini", EncodeConst::UTF8);
    EXPECT_TRUE(ini.GetData().empty());
    EXPECT_TRUE(FileExists(TempFolder() + "/new.ini"));
}

TEST_F(ParserTest, TextSplitsLinesAndRefusesARepeatedKey) {
    const std::string path = TempFolder() + "/data.txt";
    EXPECT_THROW(TxtDataParser{path}, std::runtime_error);
    WriteFileAtomically(path, " a=1=2 \r\n\nb\n");
    TxtDataParser text(path);
    // The text after the key is split at each equals sign. A key without one has an empty list,
    // while an unknown key has no list.
    EXPECT_THAT(text.GetValue("a").value(), ElementsAre("1", "2"));
    EXPECT_THAT(text.GetValue("b").value(), ElementsAre());
    EXPECT_FALSE(text.GetValue("c"));

    // Reading adds to what the parser already holds, so the same file now repeats its own keys.
    EXPECT_THROW(text.Read(path), std::runtime_error);
    EXPECT_TRUE(Logged("repeats the key 'a'"));
    EXPECT_EQ(text.GetEnumerator().size(), 4);
}

}  // namespace
}  // namespace Astrolith

/*
 * Feeds argument lists to parseOptions and locale pairs to languageFromLocale and compares what
 * comes back. A parse yields either options or an error text, so the good lines are judged by
 * their fields and the bad ones by a fragment of the message. The refusal table needs a real
 * directory and a real non-save file, which its test makes first and removes at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/desktop/options.h"
#include "platform/sdl/desktop_services.h"

namespace zuvo::desktop {
namespace {

TEST(Options, AFullCommandLineIsRead) {
  // The test creates none of the files named here, so parsing must not depend on town.sim or o.png
  // being there.
  auto p = parseOptions({"--store", "/tmp/s.db", "--lang", "zh-TW", "--fps", "30", "--screenshot", "o.png", "--frames",
                         "120", "--script", "town.sim", "--net", "off"});
  // An ASSERT, because the lines below dereference options, which is empty after a refusal.
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_EQ(p.options->store, "/tmp/s.db");
  EXPECT_EQ(p.options->language, "zh-TW");
  EXPECT_EQ(p.options->fps, 30);
  EXPECT_EQ(p.options->screenshot, "o.png");
  EXPECT_EQ(p.options->frames, 120);
  EXPECT_EQ(p.options->script, "town.sim");
  EXPECT_FALSE(p.options->network);

  auto none = parseOptions({});
  ASSERT_TRUE(none.options);
  EXPECT_TRUE(none.options->store.empty());
  // The frame rate stays unset rather than holding a default, so a caller can tell "not given"
  // from a number.
  EXPECT_FALSE(none.options->fps);
  EXPECT_TRUE(none.options->network);
  EXPECT_TRUE(parseOptions({"--help"}).options->help);
}

TEST(Options, BadCommandLinesAreRefusedWithAReason) {
  const auto dir = std::filesystem::temp_directory_path() / ("zuvo-options-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "town.sim").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before a row
  // offers it as a save.
  std::ofstream(script) << "tick\n";
  struct Case {
    std::vector<std::string> args;
    // A fragment of the expected message; the rest of the wording may change freely.
    const char* mentions;
  } cases[] = {
      {{"--window"}, "unknown option"},
      {{"--fps"}, "needs a value"},
      {{"--fps", "0"}, "--fps"},
      {{"--fps", "26.5"}, "--fps"},
      {{"--fps", "999"}, "--fps"},
      {{"--fps", "-3"}, "--fps"},
      {{"--frames", "10"}, "go together"},
      {{"--screenshot", "a.png"}, "go together"},
      {{"--screenshot", "a.png", "--frames", "0"}, "--frames"},
      {{"--screenshot", "a.png", "--frames", "12x"}, "--frames"},
      {{"--lang", "e"}, "--lang"},
      {{"--lang", "en_US"}, "--lang"},
      {{"--lang", "-en"}, "--lang"},
      {{"--store", ""}, "--store"},
      {{"--script", ""}, "--script"},
      {{"--fps", "20", "--fps", "30"}, "twice"},
      {{"--net", "yes"}, "--net needs on or off"},
      {{"--store", "--store", "x.db"}, "--store needs a value, not the option --store"},
      {{"--lang", "--fps", "30"}, "--lang needs a value, not the option --fps"},
      {{"--store", script}, "is not a save file"},
      {{"--store", dir.string()}, "is a directory"},
      {{"--script", dir.string()}, "is a directory, not a script"},
  };
  for (const auto& c : cases) {
    auto p = parseOptions(c.args);
    EXPECT_FALSE(p.options) << c.args[0];
    EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
  }
  std::filesystem::remove_all(dir);
}

TEST(Language, LocalesBecomeTheGamesLanguageCodes) {
  // Only Chinese keeps its country here, in capitals: zh with cn gives zh-CN, while JA with JP
  // gives ja. A region inside the language is cut off, and C or an empty locale gives an empty
  // code.
  struct Case {
    const char *lang, *country, *want;
  } cases[] = {
      {"en", "US", "en"}, {"de", "", "de"},      {"zh", "TW", "zh-TW"}, {"zh", "cn", "zh-CN"},
      {"JA", "JP", "ja"}, {"pt_BR", "", "pt"},   {"C", "", ""},         {"", "", ""},
  };
  for (auto c : cases) EXPECT_EQ(platform::sdl::languageFromLocale(c.lang, c.country), c.want) << c.lang;
}

}  // namespace
}  // namespace zuvo::desktop

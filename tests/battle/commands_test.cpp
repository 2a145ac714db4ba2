#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace zuvo {
namespace {

// The recognizer on its own. A tap plays what the attack fields hold after
// the check, and the played label runs what its first frames run: skills of
// tiers 1 to 3 `reAtk`, tier 4 `cdR`, the restart steps `reP`/`reK`. Other
// steps are tapped before their first chain write, so the fields stay.
struct Commands : ::testing::Test, test::World {
  Commands() {
    root->nowStage = 1;
    g.cdN = g.cdN2 = g.cdN3 = g.cdN4 = "";
    g.ctA = 0;
    g.reSetCtSp();
    g.reAtk();
    g.skU.assign(16, "");
    g.skD.assign(16, "");
    g.abP.assign(8, 0);
    g.abUp.assign(8, 100);
  }

  void learn(std::string_view side, std::set<int> tiers) {
    const std::string_view* words = side == "p" ? punch : kick;
    TextList& table = side == "p" ? g.skU : g.skD;
    for (int i : tiers) table[i] = std::string(words[i]);
  }

  std::string tap(char letter) {
    letter == 'p' ? g.sPC() : g.sKC();
    const std::string played = letter == 'p' ? g.atk_p : g.atk_k;
    if (played == "p7") g.reP();
    if (played == "k7") g.reK();
    if (played.rfind("sp", 0) == 0) {
      const int index = std::stoi(played.substr(3));
      index >= 12 ? g.cdR() : g.reAtk();
    }
    return played;
  }
  std::vector<std::string> taps(std::string_view letters) {
    std::vector<std::string> out;
    for (char c : letters) out.push_back(tap(c));
    return out;
  }

  GameRoot& g = *root;
  static constexpr std::string_view punch[16] = {GameRoot::sp0,  GameRoot::sp1,  GameRoot::sp2,  GameRoot::sp3,
                                                 GameRoot::sp4,  GameRoot::sp5,  GameRoot::sp6,  GameRoot::sp7,
                                                 GameRoot::sp8,  GameRoot::sp9,  GameRoot::sp10, GameRoot::sp11,
                                                 GameRoot::sp12, GameRoot::sp13, GameRoot::sp14, GameRoot::sp15};
  static constexpr std::string_view kick[16] = {GameRoot::sk0,  GameRoot::sk1,  GameRoot::sk2,  GameRoot::sk3,
                                                GameRoot::sk4,  GameRoot::sk5,  GameRoot::sk6,  GameRoot::sk7,
                                                GameRoot::sk8,  GameRoot::sk9,  GameRoot::sk10, GameRoot::sk11,
                                                GameRoot::sk12, GameRoot::sk13, GameRoot::sk14, GameRoot::sk15};
};

using Labels = std::vector<std::string>;

TEST_F(Commands, EachTierIsTheOneBelowWithOneMorePressOfItsSide) {
  for (const auto* words : {punch, kick}) {
    const char own = words == punch ? 'p' : 'k';
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(words[i].size(), 4u + i / 4) << words[i];
      EXPECT_EQ(words[i].back(), own) << words[i];
      if (i >= 4) {
        EXPECT_EQ(std::string(words[i - 4]) + own, words[i]);
      }
    }
  }
  EXPECT_EQ(GameRoot::sp1, "kppp");
  EXPECT_EQ(GameRoot::sk3, "ppkk");
}

TEST_F(Commands, FirstTierMatchesOnTheLastFourLetters) {
  learn("k", {0});
  EXPECT_EQ(taps("kkpkk"), (Labels{"k1", "k1", "p1", "k1", "spD0"}));
  EXPECT_EQ(g.ctSp2, 1);
  EXPECT_EQ(g.cdN2, "kpkk");
  EXPECT_EQ(g.cdN, "");
}

TEST_F(Commands, AnUnlearnedCommandLetsTheWindowSlideOn) {
  learn("p", {1});
  EXPECT_EQ(taps("pkppp"), (Labels{"p1", "k1", "p1", "p1", "spU1"}));  // "kppp" on the fifth
}

TEST_F(Commands, ChainingTiersGivesAbilityExperience) {
  learn("p", {0, 4});
  g.nowStage = 3;
  EXPECT_EQ(taps("pkppp"), (Labels{"p1", "k1", "p1", "spU0", "spU4"}));
  EXPECT_EQ(g.abP[0], 3);  // one tier above the first, one lot of the stage's points
  EXPECT_EQ(g.ctSp3, 1);
  EXPECT_EQ(g.cdN3, "pkppp");
}

TEST_F(Commands, AnUnlearnedNextTierPlaysTheResetThenTheNextTapMisses) {
  learn("p", {0});
  EXPECT_EQ(taps("pkpppp"), (Labels{"p1", "k1", "p1", "spU0", "p1", "p7"}));
  // The restart step seeds a new command with its own tap.
  EXPECT_EQ(g.cdN, "p");
  EXPECT_EQ(g.ctA, 1);
  EXPECT_EQ(g.ctSp1, 1);
  EXPECT_EQ(g.abP[0], 0);
}

TEST_F(Commands, TheOtherSideBreaksACommand) {
  learn("p", {0, 4});
  EXPECT_EQ(taps("pkppk"), (Labels{"p1", "k1", "p1", "spU0", "k7"}));
  EXPECT_EQ(g.cdN, "k");
  EXPECT_EQ(g.ctSp1, 1);
  EXPECT_EQ(g.ctSp2, 0);
}

TEST_F(Commands, AFullChainEndsBackAtTheFirstStage) {
  for (int i : {1, 5, 9, 13}) g.skU[i] = std::string(punch[i]);
  EXPECT_EQ(taps("kppppppp"), (Labels{"k1", "p1", "p1", "spU1", "spU5", "spU9", "spU13", "p7"}));
  EXPECT_EQ(g.abP[1], 3);
  EXPECT_EQ(g.cdN, "p");
  EXPECT_EQ(g.ctA, 1);
  EXPECT_EQ(g.ctSp1, 1);
}

TEST_F(Commands, TheRestartTapIsTheFirstOfTheNextFour) {
  learn("k", {0});
  g.reA();
  EXPECT_EQ(tap('k'), "k7");
  g.atk_p = "p3";  // the restart step's middle write
  g.atk_k = "k3";
  EXPECT_EQ(taps("pkk"), (Labels{"p3", "k3", "spD0"}));
}

TEST_F(Commands, ACountAheadOfTheLettersReadsWhatIsThere) {
  learn("p", {0});
  g.cdN = "";
  g.ctA = 9;  // a tier-4 skill cut before its first frame's reset
  EXPECT_EQ(tap('p'), "p1");
  EXPECT_EQ(g.cdN, "p");
  EXPECT_EQ(g.ctA, 10);
  EXPECT_EQ(g.ctSp1, 1);
}

}  // namespace
}  // namespace zuvo

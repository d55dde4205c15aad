/*
 * Plays Tests with seeded random players, saves them as text, loads the text and compares what
 * comes back with the Test that was saved. The file holds the sides, the generator and the
 * commands given, but no score, so loading has to play the commands again and check the outcome
 * against a digest. The sound files must load into an equal state and play on to the same end as a
 * twin that never stopped. The broken ones are made by small edits to one short saved Test, and
 * each must be refused with its own message.
 */
#include "core/draws/randomsource.h"
#include "core/savedtest/recordedmatch.h"
#include "core/savedtest/statedigest.h"
#include "core/savedtest/testreplay.h"
#include "core/teams/lineup.h"
#include "core/teams/storedteams.h"
#include "core/teams/teamfilefaults.h"
#include "support/randomplayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <set>

namespace tavelorn::testing {
namespace {

using Json = nlohmann::json;

// A Test between two stored teams in shuffled orders, played by a random player; the sides,
// the generator and the player's choices all follow from `seed`.
struct Game {
    // Equal arguments give equal games, and the tests below rely on this when they build a second
    // Game as a twin. The player gets a seed of its own, 7 * 31 + 7 = 224 for seed 7, so its
    // choices do not run on the same numbers as the match generator.
    Game(std::size_t first, std::size_t second, int matchdays, std::uint64_t seed)
        : state(shuffledStoredSides(first, second, matchdays, seed)), random(seed), player(seed * 31 + 7)
    {
    }

    // Plays `acts` commands of the player's, or up to the end of the Test; returns those played.
    int play(int acts = 1 << 30)
    {
        int played = 0;
        // The count is tested before act is called, so no command is played beyond `acts`. When
        // act returns false the Test has nothing more to play, and the result is then smaller than
        // `acts`.
        while (played < acts && player.act(match, state.match))
            ++played;
        return played;
    }

    // Gives an empty text when the Test cannot be saved. The loader refuses an empty file, so a
    // caller that loads the result sees the failure there.
    std::string savedText() const
    {
        const std::optional<SavedTest> saved = savedTest(state, match.log(), match.generatorNow());
        return saved ? savedTestText(*saved) : std::string();
    }

    // The order of these members matters: match is built from the three above it, and members are
    // initialised in the order they are declared. match plays on this very state, which is why the
    // tests can read the outcome from `state`.
    GameState state;
    SeededRandom random;
    RandomPlayer player;
    RecordedMatch match{state, random, player, &random};
};

// The number of commands a player makes before START, played out on a copy of the Test.
int actsBeforeStart(std::size_t first, std::size_t second, int matchdays, std::uint64_t seed)
{
    // Plays one command at a time until the stage leaves BeforeStart. This needs a player who does
    // press START in the end, as nothing else ends the loop.
    Game game(first, second, matchdays, seed);
    int acts = 0;
    while (game.state.match.stage == Stage::BeforeStart)
        acts += game.play(1);
    // The last command counted is START itself, so it is taken off. If START is the third command,
    // acts is 3 and the result is 2; the caller adds 1 to get the number of START back.
    return acts - 1;
}

// Whole Tests of every length, each played through once, then again cut at random commands: saved
// there, loaded as from a file, and played on by a player who picks up where the first stopped.
// The Test goes on exactly as it did without the stop: the same state, the generator in the same
// place, the same commands.
TEST(SavedTest, SavedTestContinuesAsIfPlayedWithoutStopping)
{
    const std::array<int, 4> lengths{3, 4, 5, kNoLimitDays};
    // A fixed seed makes the teams and the cuts the same on each run, so a failure can be repeated
    // from the Test and command number in its trace.
    SeededRandom picker(20261220);
    int cuts = 0;
    for (int test = 0; test < 100; ++test) {
        const auto first = static_cast<std::size_t>(drawInt(picker, 26));
        const auto second = static_cast<std::size_t>(drawInt(picker, 26));
        // The lengths are taken in turn, so each of the four is played in 25 of the 100 Tests.
        const int matchdays = lengths[static_cast<std::size_t>(test) % lengths.size()];
        const auto seed = static_cast<std::uint64_t>(test) + 500;
        // The reference that is never interrupted. Its number of commands also sets the upper end
        // for the cuts.
        Game whole(first, second, matchdays, seed);
        const int acts = whole.play();
        const int started = actsBeforeStart(first, second, matchdays, seed) + 1;

        // The first cut right after START, the last after "End of Test", the others anywhere.
        std::set<int> at{started, acts};
        // The set drops a number drawn twice, so the loop goes on until there are five different
        // cuts. It needs at least five commands from START to the end, both counted. With started
        // 3 and acts 203 the draw gives 0 to 200, so the cuts lie from 3 to 203.
        while (at.size() < 5)
            at.insert(started + drawInt(picker, acts - started + 1));
        for (const int cut : at) {
            SCOPED_TRACE("Test " + std::to_string(test) + " cut after command " + std::to_string(cut));
            Game part(first, second, matchdays, seed);
            // The twin must get exactly as far as the cut. A smaller number would mean that it
            // ended early and is not the same game as `whole`.
            ASSERT_EQ(part.play(cut), cut);
            const LoadResult loaded = loadTest(part.savedText());
            ASSERT_TRUE(loaded.test) << loaded.error;
            LoadedTest test2 = *loaded.test;
            // Compared before play goes on, so that a fault in loading is told apart from one that
            // shows only in the later commands.
            ASSERT_TRUE(test2.state == part.state);

            // The player is no part of the file, so its state is taken from the stopped game in
            // memory. The new match is given the loaded log and adds to it; otherwise the log
            // compared below would hold only the commands after the cut.
            RandomPlayer goingOn(part.player.state());
            RecordedMatch match(test2.state, test2.random, goingOn, &test2.random, test2.log);
            while (goingOn.act(match, test2.state.match)) {}
            EXPECT_TRUE(test2.state == whole.state);
            // Two games can have the same score while their generators stand at different places,
            // and would then part at the next draw. The state alone would not show this.
            EXPECT_EQ(test2.random.state(), whole.random.state());
            EXPECT_TRUE(match.log() == whole.match.log());
            ++cuts;
        }
    }
    // 100 Tests with 5 cuts each, which shows that every cut was played to its end.
    EXPECT_EQ(cuts, 500);
}

// A Test with no time limit is written with the length "unlimited", and a file from before, which
// writes it as 99, opens the same.
TEST(SavedTest, NoLimitIsWrittenAsAWordAndReadEitherWay)
{
    Game game(3, 15, kNoLimitDays, 7);
    game.play(150);
    const std::string text = game.savedText();
    EXPECT_NE(text.find("\"matchdays\": \"unlimited\","), std::string::npos);
    std::string older = text;
    // 11 is the length of "unlimited" with its two quotes, so the text becomes the bare number 99
    // and not a string.
    older.replace(older.find("\"unlimited\""), 11, "99");
    const LoadResult words = loadTest(text);
    const LoadResult number = loadTest(older);
    ASSERT_TRUE(words.test) << words.error;
    ASSERT_TRUE(number.test) << number.error;
    EXPECT_EQ(number.test->state.match.matchdays, kNoLimitDays);
    EXPECT_TRUE(words.test->state == number.test->state);
}

// The day START was pressed goes with the Test into its file and comes back with it; a file
// without one (an older program's, or a Test played without a clock) opens without it.
TEST(SavedTest, TheDayOfStartIsKeptWithTheTest)
{
    using namespace std::chrono;
    Game dated(3, 15, 5, 7);
    // The day has to be set before play, since it is logged when START is pressed and START is
    // among these 150 commands.
    dated.match.setToday(2026y / December / 31d);
    dated.play(150);
    const std::string text = dated.savedText();
    EXPECT_NE(text.find("\"started\": \"2026-12-31\",\n"), std::string::npos);
    const LoadResult loaded = loadTest(text);
    ASSERT_TRUE(loaded.test) << loaded.error;
    EXPECT_EQ(loaded.test->log.started, 2026y / December / 31d);

    // The same game without setToday. The key is then left out altogether, and the loaded log has
    // no day instead of some default one.
    Game undated(3, 15, 5, 7);
    undated.play(150);
    EXPECT_EQ(undated.savedText().find("\"started\""), std::string::npos);
    const LoadResult older = loadTest(undated.savedText());
    ASSERT_TRUE(older.test) << older.error;
    EXPECT_FALSE(older.test->log.started);
}

// A side of a team from a team file, arranged, is written whole into the file, its averages in
// hundredths, and the file opens and plays on with nothing but itself; so does the file saved
// again from the opened Test. A file of stored teams holds no players.
TEST(SavedTest, AnAddedTeamIsCarriedWholeAndOpensWithoutItsFile)
{
    Game whole(3, 15, 5, 41);
    Game part(3, 15, 5, 41);
    // Both games get the same changed side before any command is played, so that `whole` can still
    // serve as the reference for `part`.
    for (Game* game : {&whole, &part}) {
        EXPECT_EQ(game->savedText().find("\"players\""), std::string::npos);
        openTeamFile(game->state.added, twoTeamsFile());
        CustomTeam& team = game->state.added[1].team;
        // 5163 stands for an average of 51.63, and the saved text is searched for this number
        // below.
        team.batting[0] = 5163;
        Lineup lineup = loadteam(storedView(team), 2, game->state.sides);
        swapRows(lineup, LineupColumn::Batting, 1, 11);
        swapRows(lineup, LineupColumn::Bowling, 2, 5);
        // The two swaps are made in the lineup only; this call puts them into the side tables that
        // the match plays from and the file is written from.
        commitside(lineup, 2, game->state.sides);
    }
    whole.play();
    // More than 150 commands must have been played, so that the file is cut well into the Test and
    // has a long run of commands to replay.
    ASSERT_GT(part.play(200), 150);
    const std::string text = part.savedText();
    // The file keeps two names apart: "team" is the entry in the list, with its "(copy)", while
    // the label inside "players" is the bare name.
    EXPECT_NE(text.find("\"team\":\"1984 West Indies (copy)\",\"players\":{\"label\":\"1984 West Indies\""),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("5163"), std::string::npos);

    for (int reopened = 0; reopened < 2; ++reopened) {
        SCOPED_TRACE(reopened);
        const LoadResult loaded = loadTest(reopened == 0
                ? text
                : savedTestText(*savedTest(part.state, part.match.log(), part.match.generatorNow())));
        ASSERT_TRUE(loaded.test) << loaded.error;
        LoadedTest test = *loaded.test;
        EXPECT_TRUE(test.state.sides == part.state.sides);
        // The opened Test has no added teams, so side 2 can have come only from the players
        // written in the file.
        EXPECT_TRUE(test.state.added.empty());
        // Saving again has to work from the side tables alone, as the list of added teams is now
        // empty. The file made this way must open too.
        const std::optional<SavedTest> again = savedTest(test.state, test.log, test.random.state());
        ASSERT_TRUE(again);
        const LoadResult second = loadTest(savedTestText(*again));
        ASSERT_TRUE(second.test) << second.error;

        // `part` is not played on inside this loop, so both passes continue from the same place
        // with the same player.
        RandomPlayer goingOn(part.player.state());
        RecordedMatch match(test.state, test.random, goingOn, &test.random, test.log);
        while (goingOn.act(match, test.state.match)) {}
        // Only the match is compared here and not the whole state, because `whole` still holds the
        // added teams and the opened Test has none.
        EXPECT_TRUE(test.state.match == whole.state.match);
        EXPECT_EQ(test.random.state(), whole.random.state());
    }
}

// Every side of every stored team, in any orders, is found again from the side tables alone, and
// sets the same side: the two teams that share a label included.
TEST(SavedTest, StoredSidesAreFoundFromTheSideTables)
{
    for (std::size_t team = 0; team < storedTeams().size(); ++team) {
        // Team 0 meets team 25, team 1 meets 24 and so on, so each team is looked up once as side
        // 1 and once as side 2. The pairing counts on 26 stored teams: with more, 25 - team would
        // wrap round below zero.
        const GameState state = shuffledStoredSides(team, 25 - team, 5, team);
        for (int side = 1; side <= kSides; ++side) {
            const std::optional<StoredSide> stored = storedSide(state.sides, side, state.added);
            ASSERT_TRUE(stored) << "team " << team << " side " << side;
            // The index is compared and not the label, since two of the teams have the same label
            // and would pass for each other.
            EXPECT_EQ(stored->team, side == 1 ? team : 25 - team);
            // Starts out empty, so the values compared below can only have been put there by
            // commitStoredSide.
            SideTables again;
            commitStoredSide(*stored, side, again);
            EXPECT_EQ(again.sidename[side], state.sides.sidename[side]);
            EXPECT_EQ(again.sidebat[side], state.sides.sidebat[side]);
            EXPECT_EQ(again.sidebatavg[side], state.sides.sidebatavg[side]);
            EXPECT_EQ(again.sidebowl[side], state.sides.sidebowl[side]);
            EXPECT_EQ(again.sidebowlavg[side], state.sides.sidebowlavg[side]);
        }
    }
}

// A short Test saved in the middle of its first innings: the file every broken file below starts from.
struct ShortTest {
    // The game itself is dropped here. What stays is its text, for cases that edit characters or
    // JSON, and the parsed form, for cases that change commands or the digest and write the file
    // anew.
    ShortTest()
    {
        Game game(3, 15, 5, 7);
        game.play(150);
        text = game.savedText();
        saved = parsedSavedTest(text);
    }
    std::string text;
    SavedTest saved;
};

// nlohmann::json sorts the keys of an object and holds each key once, so the text comes back in
// another order. Edits that depend on the place in the text, or that give a key twice, are made on
// the text itself.
std::string withJson(const std::string& text, const std::function<void(Json&)>& edit)
{
    Json json = Json::parse(text);
    edit(json);
    return json.dump(1);
}

// Everything but the commands stays as it was, the digest of the short Test included. The cases
// that use this expect a refusal while the commands are replayed, before the digest is compared.
std::string withCommands(SavedTest saved, std::vector<Command> commands)
{
    saved.commands = std::move(commands);
    return savedTestText(saved);
}

// The file with the first number after `key` written as `number`, as no JSON writer would write it.
std::string withNumberText(std::string text, const std::string& key, const std::string& number)
{
    // Replaces the first run of digits and minus signs after the first such key, passing over
    // brackets and blanks. In "batting":[3,1,2] the 3 is replaced, and as side 1 comes first, the
    // message names side 1. The key must be in the text, or replace throws.
    const std::size_t first = text.find_first_of("-0123456789", text.find("\"" + key + "\":"));
    text.replace(first, text.find_first_not_of("-0123456789", first) - first, number);
    return text;
}

struct BrokenFile {
    const char* what;
    std::function<std::string(const ShortTest&)> file;
    const char* message; // found in the refusal
};

const Answer kBowler1{1, false};
const Answer kBowler2{2, false};

// Each broken file is refused with a message that names what is wrong.
TEST(SavedTest, BrokenFilesAreRefusedSayingWhy)
{
    // Messages count from 1 while the JSON lists count from 0, so an edit to commands[1] is
    // reported as command 2 and one to sides[1] as side 2.
    const BrokenFile cases[] = {
        {"empty", [](const ShortTest&) { return std::string(); }, "it ends before the Test does"},
        {"not JSON", [](const ShortTest&) { return std::string("TAVELORN\n"); },
            "it is not JSON (at byte 1)"},
        {"cut short", [](const ShortTest& t) { return t.text.substr(0, t.text.size() / 2); },
            "it ends before the Test does"},
        {"other JSON", [](const ShortTest&) { return std::string(R"({"cards": []})"); },
            "it is not a saved Test"},
        {"past the size cap",
            [](const ShortTest& t) { return t.text + std::string(kMaxSavedTestBytes, ' '); },
            "larger than a saved Test can be"},
        {"nested too deep", [](const ShortTest&) { return std::string(100000, '['); },
            "nests deeper than a saved Test does"},
        {"not UTF-8",
            [](const ShortTest& t) {
                std::string text = t.text;
                // The byte 0xFF can stand nowhere in UTF-8. It takes the place of the five
                // characters of "2.0" with its quotes, so the brackets and quotes around it still
                // match.
                text.replace(text.find("\"2.0\""), 5, "\"\xff\"");
                return text;
            },
            "it is not JSON"},
        {"newer format",
            [](const ShortTest& t) { return withJson(t.text, [](Json& j) { j["version"] = 3; }); },
            "saved by a newer version of the program (format version 3; this one reads version 2)"},
        {"unknown key",
            [](const ShortTest& t) { return withJson(t.text, [](Json& j) { j["autosave"] = true; }); },
            "unknown key \"autosave\" in the file"},
        {"key given twice",
            [](const ShortTest& t) {
                std::string text = t.text;
                // A second "matchdays" goes in before the first. This has to be done in the text,
                // as a Json object would keep only one of them.
                text.insert(text.find("\"matchdays\""), "\"matchdays\": 3, ");
                return text;
            },
            "the key \"matchdays\" is given twice"},
        {"unknown key in a command",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) { j["commands"][1]["umpire"] = "Dickie"; });
            },
            "unknown key \"umpire\" in command 2"},
        {"missing key",
            [](const ShortTest& t) { return withJson(t.text, [](Json& j) { j.erase("digest"); }); },
            "the file has no \"digest\""},
        {"team not stored",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) { j["sides"][1]["team"] = "2005 England (Aus)"; });
            },
            "side 2: \"2005 England (Aus)\" is not a stored team"},
        {"players not an object",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) { j["sides"][1]["players"] = 3; });
            },
            "\"players\" of side 2 must be a JSON object"},
        {"players' label too long",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) {
                    // 18 characters, one more than a label may have. The batting and bowling
                    // values are wrong as well, so the expected message also fixes that the label
                    // is checked first.
                    j["sides"][1]["players"]
                        = {{"label", std::string(18, 'X')}, {"batting", 1}, {"bowling", 1}};
                });
            },
            "\"label\" in \"players\" of side 2 must be a text of 1 to 17 characters"},
        {"players short of batsmen",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) {
                    j["sides"][1]["players"] = {
                        {"label", "X"}, {"batting", Json::array({{"A", 100}})}, {"bowling", Json::array()}};
                });
            },
            "\"batting\" in \"players\" of side 2 must hold 11 pairs"},
        {"a batsman named twice",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) {
                    Json batting = Json::array();
                    // The names run from A to K, except that the fifth is A again where E would
                    // stand. The number of batsmen and the bowlers are right, which leaves the
                    // repeated name as the only fault.
                    for (int p = 0; p < kBatsmen; ++p)
                        batting.push_back({p == 4 ? "A" : std::string(1, static_cast<char>('A' + p)), 100});
                    j["sides"][1]["players"] = {{"label", "X"}, {"batting", batting},
                        {"bowling", Json::array({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {6, 100}})}};
                });
            },
            "\"batting\" in \"players\" of side 2 names \"A\" twice"},
        {"a bowler twice",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) {
                    Json batting = Json::array();
                    for (int p = 0; p < kBatsmen; ++p)
                        batting.push_back({std::string(1, static_cast<char>('A' + p)), 100});
                    // The fifth bowler is batsman 1 again. There are still five pairs and every
                    // number belongs to a batsman, so only the check for different bowlers can
                    // refuse this.
                    j["sides"][1]["players"] = {{"label", "X"}, {"batting", batting},
                        {"bowling", Json::array({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {1, 100}})}};
                });
            },
            "\"bowling\" in \"players\" of side 2 must name five different batsmen"},
        {"batting order not a permutation",
            [](const ShortTest& t) {
                // The second number is copied over the first: an order that begins 3, 1, 2 becomes
                // 1, 1, 2. The length stays 11 and every number is in range, but 3 is gone.
                return withJson(
                    t.text, [](Json& j) { j["sides"][0]["batting"][0] = j["sides"][0]["batting"][1]; });
            },
            "\"batting\" in side 1 must hold each of 1 to 11 once"},
        {"bowling order short",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) { j["sides"][1]["bowling"].erase(4); });
            },
            "\"bowling\" in side 2 must hold each of 1 to 5 once"},
        {"match length",
            [](const ShortTest& t) { return withJson(t.text, [](Json& j) { j["matchdays"] = 6; }); },
            "\"matchdays\" must be 3, 4, 5 or \"unlimited\""},
        {"a day of START that is no day",
            [](const ShortTest& t) { return withJson(t.text, [](Json& j) { j["started"] = "2027-02-29"; }); },
            "\"started\" must be a day as YYYY-MM-DD"},
        {"a day of START as a number",
            [](const ShortTest& t) { return withJson(t.text, [](Json& j) { j["started"] = 20270104; }); },
            "\"started\" must be a day as YYYY-MM-DD"},
        {"match length in another word",
            [](const ShortTest& t) { return withJson(t.text, [](Json& j) { j["matchdays"] = "no limit"; }); },
            "\"matchdays\" must be 3, 4, 5 or \"unlimited\""},
        {"generator all zeros",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) {
                    j["generator"] = Json::array(
                        {"0000000000000000", "0000000000000000", "0000000000000000", "0000000000000000"});
                });
            },
            "\"generator\" is all zeros"},
        {"generator not hexadecimal",
            [](const ShortTest& t) {
                // The word still has 16 characters, but its last one, g, is no hexadecimal digit.
                return withJson(t.text, [](Json& j) { j["generator"][2] = "0123456789abcdeg"; });
            },
            "\"generator\" must be a list of four words"},
        {"presses not whole",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) { j["commands"][1]["presses"] = 2.5; });
            },
            "\"presses\" in command 2 must be a whole number"},
        {"presses a whole number written as a fraction",
            [](const ShortTest& t) {
                // The library writes this as 2.0 and not as 2, so the reader meets a fraction. The
                // value is whole, yet the way it is written is enough for a refusal.
                return withJson(t.text, [](Json& j) { j["commands"][1]["presses"] = 2.0; });
            },
            "\"presses\" in command 2 must be a whole number"},
        {"presses the largest whole number, which is -1 when read as signed",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) { j["commands"][1]["presses"] = UINT64_MAX; });
            },
            "\"presses\" in command 2 must be a whole number"},
        {"an answer below zero",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) { j["commands"][0]["answers"][0] = -1; });
            },
            "an answer of command 1 is neither a bowler (1 to 5) nor true or false"},
        {"presses past every kind of number",
            [](const ShortTest& t) { return withNumberText(t.text, "presses", "1e400"); },
            "\"presses\" in command 2 holds a number far out of range"},
        {"a batting position of 400 digits",
            [](const ShortTest& t) { return withNumberText(t.text, "batting", std::string(400, '9')); },
            "\"batting\" in side 1 holds a number far out of range"},
        {"match length below every kind of number",
            [](const ShortTest& t) { return withNumberText(t.text, "matchdays", "-1e400"); },
            "\"matchdays\" in the file holds a number far out of range"},
        {"a NUL byte and more after the end",
            [](const ShortTest& t) { return t.text + std::string(1, '\0') + "{\"digest\": 0}"; },
            "it is not JSON (at byte "},
        {"no such command",
            [](const ShortTest& t) {
                return withJson(t.text, [](Json& j) { j["commands"][1]["command"] = "appeal"; });
            },
            "command 2 is \"appeal\", which is no command"},
        {"never started", [](const ShortTest& t) { return withCommands(t.saved, {}); },
            "the Test was never started"},
        {"bowler of the last over again",
            [](const ShortTest& t) {
                // Six presses bowl the first over and the seventh closes it and asks for the next
                // bowler. Bowler 1 has just bowled, so the replay stops at press 7.
                return withCommands(t.saved,
                    {{CommandKind::Start, 1, Tactic::Normal, {kBowler1}},
                        {CommandKind::Bowl, 7, Tactic::Normal, {kBowler1}}});
            },
            "command 2 (BOWL), press 7: bowler 1 bowled the last over and cannot bowl again"},
        {"a command the rules do not take",
            [](const ShortTest& t) {
                // The innings has only just begun after START, so there is no ended innings to
                // close.
                return withCommands(t.saved,
                    {{CommandKind::Start, 1, Tactic::Normal, {kBowler1}},
                        {CommandKind::CloseInnings, 1, Tactic::Normal, {}}});
            },
            "command 2 (END OF INNINGS): the rules do not take it at that moment"},
        {"an answer missing",
            [](const ShortTest& t) {
                // Eight presses are asked for, but the replay stops at the seventh, the first that
                // needs a bowler.
                return withCommands(t.saved,
                    {{CommandKind::Start, 1, Tactic::Normal, {kBowler1}},
                        {CommandKind::Bowl, 8, Tactic::Normal, {}}});
            },
            "command 2 (BOWL), press 7: the rules ask for a bowler and the file gives none"},
        {"an answer too many",
            [](const ShortTest& t) {
                return withCommands(t.saved, {{CommandKind::Start, 1, Tactic::Normal, {kBowler1, kBowler2}}});
            },
            "command 1 (START): the file gives more answers than the rules ask for"},
        {"a question answered with a bowler",
            [](const ShortTest& t) {
                // Declare asks a question to be answered true or false. A bowler's number in its
                // place is refused and not read as a yes.
                return withCommands(t.saved,
                    {{CommandKind::Start, 1, Tactic::Normal, {kBowler1}},
                        {CommandKind::Declare, 1, Tactic::Normal, {kBowler2}}});
            },
            "command 2 (Declare): the rules ask \"1948 Australia declares?\" and the file answers bowler 2"},
        {"digest changed",
            [](const ShortTest& t) {
                // The commands are left alone, so they replay without complaint and only the
                // comparison with the digest can refuse the file.
                SavedTest saved = t.saved;
                saved.digest = "0123456789abcdef";
                return savedTestText(saved);
            },
            "the digest does not match"},
        {"another opening bowler",
            [](const ShortTest& t) {
                // Another opener, not the bowler of the second over either.
                SavedTest saved = t.saved;
                // Looks for the first bowler named after START, who is taken to bowl the second
                // over. Were he made the opener, the replay would stop because he had bowled the
                // last over, and the digest would never be reached.
                Answer& opener = saved.commands.front().answers.front();
                int second = 0;
                for (std::size_t i = 1; second == 0 && i < saved.commands.size(); ++i)
                    second = saved.commands[i].answers.empty() ? 0 : saved.commands[i].answers[0].bowler;
                // Steps through 1 to 5 and from 5 back to 1, passing over the old opener and the
                // second bowler. With opener 1 and second bowler 2 it tries 2, goes on to 3 and
                // stops. Two of five bowlers are barred, so one is always found.
                do
                    opener.bowler = opener.bowler % kBowlers + 1;
                while (opener.bowler == second || opener == t.saved.commands.front().answers.front());
                return savedTestText(saved);
            },
            "the digest does not match"},
    };
    ShortTest base;
    // If the starting file were refused too, the refusals below would prove nothing about the
    // edits.
    ASSERT_TRUE(loadTest(base.text).test) << "the unbroken file must load";
    for (const BrokenFile& broken : cases) {
        // Failures here do not stop the loop, so one run reports every case that goes wrong. The
        // message is looked for inside the error, which may say more around it.
        const LoadResult result = loadTest(broken.file(base));
        EXPECT_FALSE(result.test) << broken.what;
        EXPECT_NE(result.error.find(broken.message), std::string::npos)
            << broken.what << ": \"" << result.error << "\"";
    }
}

// A Test saved before the digest held the stored teams' list entries, between the two sides that
// share the label "1994 West Indies".
constexpr std::string_view kVersion1File = R"file({
  "format": "tavelorn-test",
  "version": 1,
  "program": "2.0",
  "sides": [
    {"team":"1994 West Indies (Eng)","batting":[3,1,2,4,5,6,7,8,9,11,10],"bowling":[2,1,3,4,5]},
    {"team":"1994 West Indies (in Ind)","batting":[1,2,3,4,5,6,7,8,9,10,11],"bowling":[5,4,3,2,1]}
  ],
  "matchdays": 3,
  "generator": ["db9c559891948d23","78bc927ded35455d","aad71e75cde2b88e","6280938ad5a104f2"],
  "commands": [
    {"command":"start","answers":[1]},
    {"command":"bowl","presses":20,"answers":[2,1]},
    {"command":"tactic","tactic":"attacking"},
    {"command":"bowl","presses":9,"answers":[2,1]}
  ],
  "digest": "46ec9558adf05bbc"
}
)file";

std::string withVersion(std::string_view text, int version)
{
    // Only the number changes. The digest stays the one made for the old version, which is what
    // the test below needs.
    return withJson(std::string(text), [version](Json& j) { j["version"] = version; });
}

// Each file is checked by the digest of the version it names: one of version 1 opens, and is
// saved again as version 2, as every file is saved now; a digest under another version's number
// is refused.
TEST(SavedTest, EachVersionIsCheckedByItsOwnDigest)
{
    const LoadResult old = loadTest(kVersion1File);
    ASSERT_TRUE(old.test) << old.error;
    // The two sides have the same label, so the entry shows that the side was taken from the right
    // one of the two teams.
    EXPECT_EQ(old.test->state.sides.sideentry[2], "1994 West Indies (in Ind)");
    const std::optional<SavedTest> again
        = savedTest(old.test->state, old.test->log, old.test->random.state());
    ASSERT_TRUE(again);
    const std::string newText = savedTestText(*again);
    EXPECT_EQ(Json::parse(newText)["version"], 2);
    const LoadResult reopened = loadTest(newText);
    ASSERT_TRUE(reopened.test) << reopened.error;
    EXPECT_TRUE(reopened.test->state == old.test->state);

    // Tried both ways: a version 1 digest under number 2, and a version 2 digest under number 1.
    // Both files opened above under their own numbers, so the changed number alone causes the
    // refusal.
    for (const std::string& relabelled : {withVersion(kVersion1File, 2), withVersion(newText, 1)}) {
        const LoadResult result = loadTest(relabelled);
        EXPECT_FALSE(result.test) << relabelled;
        EXPECT_NE(result.error.find("the digest does not match"), std::string::npos) << result.error;
    }
}

} // namespace
} // namespace tavelorn::testing

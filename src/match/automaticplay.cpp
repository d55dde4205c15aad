#include "match/automaticplay.h"

#include "match/matchdialogs.h"
#include "match/matchrules.h"
#include "match/randomsource.h"

namespace tavelorn {

namespace {

// Answers the rules as nobody at the screen would: the opening bowler by the automatic choice,
// the weather acknowledged, no question ever answered yes.
class AutomaticDialogs final : public MatchDialogs {
public:
    explicit AutomaticDialogs(RandomSource& random) : m_random(random) {}

    int chooseBowler(const GameState& state) override
    {
        return automaticBowler(m_random, state.match.curbowler);
    }
    void announceWeather(WeatherCause) override {}
    bool confirm(const std::string&, const std::string&) override { return false; }

private:
    RandomSource& m_random;
};

} // namespace

void playAutomaticTest(GameState& state, RandomSource& random, Tactic tactic,
    const std::function<void(const GameState&)>& afterPress)
{
    AutomaticDialogs dialogs(random);
    MatchRules rules(state, random, dialogs);
    MatchState& m = state.match;
    m.tactic = tactic;
    rules.beginTest();
    m.autoplay = true;
    while (!m.visible.endOfTest) {
        if (m.visible.endOfInnings) {
            rules.closeInnings();
            m.tactic = tactic;
        } else {
            rules.bowl();
        }
        if (afterPress)
            afterPress(state);
    }
    m.autoplay = false;
}

} // namespace tavelorn

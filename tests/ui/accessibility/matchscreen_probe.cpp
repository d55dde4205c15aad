// Shows the match screen on the display, played for a few overs, and prints the accessible names
// that a screen reader must find on it, one a line, and the cells of the first row of the Figures
// window's first table, each on a line starting "cell ", then "ready"; it stays up until ended. A line
// "bowl" on its input presses BOWL once more; a line "end" plays on to the end of the Test, with
// quick play and "END OF INNINGS", and prints "over".

#include "core/draws/randomsource.h"
#include "core/figures/figurestables.h"
#include "core/game/gamestate.h"
#include "core/match/automaticplay.h"
#include "core/match/matchdialogs.h"
#include "core/match/matchtext.h"
#include "ui/look/clicklabel.h"
#include "ui/look/design.h"
#include "ui/match/matchwindow.h"
#include "ui/story/storycommands.h"

#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>

#include <iostream>
#include <string>

namespace {

using namespace tavelorn;

// Answers the rules without a window: the next bowler is the first who may bowl.
class QuietDialogs final : public MatchDialogs {
public:
    int chooseBowler(const GameState& state) override { return state.match.curbowler == 1 ? 2 : 1; }
    void announceWeather(WeatherCause) override {}
    bool confirm(const std::string&, const std::string&) override { return false; }
};

void say(const std::string& what, const std::string& value)
{
    std::cout << what << ": " << value << "\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installDesignFonts();
    GameState state = storedSides(3, 15, 5);
    SeededRandom random(16);
    QuietDialogs dialogs;
    MatchWindow window(state, random, dialogs);
    window.show();

    // Quick play until two wickets are down, then BOWL until the commentary shows a ball.
    window.findChild<QPushButton*>("Command2")->click();
    auto* quickPlay = window.findChild<ClickLabel*>("Label6");
    auto* bowl = window.findChild<QPushButton*>("Command3");
    const MatchState& m = state.match;
    while (m.wickets < 2)
        emit quickPlay->clicked();
    do
        bowl->click();
    while (m.commentary.outcome == Outcome::None);

    say("Batting side", m.batteamname);
    say("Batting side's total", std::to_string(m.batteamruns));
    say("Bowling side", m.bowlteamname);
    say("Bowling side's total", std::to_string(m.bowlteamruns));
    say("Day", std::to_string(m.daynbr));
    say("Over of the day", std::to_string(m.dayover));
    say("Innings runs", std::to_string(m.innruns));
    say("Over of the innings", std::to_string(m.innovrs));
    say("Ball of the over", std::to_string(m.innball));
    const int in = m.striker;
    say("Batsman " + std::to_string(in), m.Batname[in]);
    say("Runs of batsman " + std::to_string(in), std::to_string(m.batruns[in]));
    say("Balls faced by batsman " + std::to_string(in), std::to_string(m.batballs[in]));
    say("Batsman " + std::to_string(in) + " is", "BAT");
    say("Score at wicket 1", std::to_string(m.fow[1]));
    say("Score at wicket 2", std::to_string(m.fow[2]));
    say("Bowler of the last ball", commentaryBowler(m));
    say("Batsman of the last ball", commentaryBatsman(m));
    say("Outcome of the last ball", outcomeText(state));
    window.story()->showFigures();
    const std::vector<FiguresTable> figures = figuresTables(state);
    for (const std::string& cell : figures.front().rows.front())
        std::cout << "cell " << cell << "\n";
    std::cout << "ready" << std::endl;

    QSocketNotifier input(0, QSocketNotifier::Read);
    auto* endOfInnings = window.findChild<ClickLabel*>("Label5");
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            input.setEnabled(false);
            return;
        }
        if (line == "bowl")
            bowl->click();
        if (line != "end")
            return;
        while (m.stage != Stage::TestOver) {
            if (m.stage == Stage::InningsOver)
                emit endOfInnings->clicked();
            else
                emit quickPlay->clicked();
        }
        std::cout << "over" << std::endl;
    });
    return app.exec();
}

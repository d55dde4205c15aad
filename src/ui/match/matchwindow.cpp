#include "ui/match/matchwindow.h"

#include "core/match/commands.h"
#include "core/match/matchtext.h"
#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/screendialogs.h"
#include "ui/dialogs/tacticsdialog.h"
#include "ui/files/savefile.h"
#include "ui/guard/commandgate.h"
#include "ui/look/bringup.h"
#include "ui/look/clicklabel.h"
#include "ui/look/design.h"
#include "ui/look/valuefield.h"
#include "ui/savedtest/testfile.h"
#include "ui/scorecard/scorecardwindow.h"
#include "ui/story/storycommands.h"
#include "ui/teams/playerpopup.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace tavelorn {

MatchWindow::MatchWindow(GameState& state, SeededRandom& random, TestLog log, QWidget* parent)
    : QWidget(parent),
      m_state(state),
      m_screenDialogs(std::make_unique<ScreenDialogs>(this, [this] { refresh(); })),
      m_dialogs(*m_screenDialogs),
      m_commands(state, random, m_dialogs, &random, std::move(log))
{
    build();
}

MatchWindow::MatchWindow(GameState& state, RandomSource& random, QWidget* parent)
    : QWidget(parent),
      m_state(state),
      m_screenDialogs(std::make_unique<ScreenDialogs>(this, [this] { refresh(); })),
      m_dialogs(*m_screenDialogs),
      m_commands(state, random, m_dialogs)
{
    build();
}

MatchWindow::MatchWindow(GameState& state, RandomSource& random, MatchDialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs), m_commands(state, random, dialogs)
{
    build();
}

// The scorecard stays open beside the match screen, but not past it.
MatchWindow::~MatchWindow()
{
    delete m_scorecard;
}

void MatchWindow::connectControls()
{
    const MatchState& m = m_state.match;
    connectMatchCommand(m_start, &QPushButton::clicked, this, m, CommandKind::Start,
        [this] { play(&RecordedMatch::beginTest); });
    connectMatchCommand(
        m_bowl, &QPushButton::clicked, this, m, CommandKind::Bowl, [this] { play(&RecordedMatch::bowl); });
    connectMatchCommand(m_endOfInnings, &ClickLabel::clicked, this, m, CommandKind::CloseInnings,
        [this] { play(&RecordedMatch::closeInnings); });
    connectMatchCommand(m_fallOfWickets, &ClickLabel::clicked, this, m, CommandKind::QuickPlay,
        [this] { play(&RecordedMatch::quickPlay); });
    connectMatchCommand(
        m_endOfTest, &ClickLabel::clicked, this, m, CommandKind::Scorecard, &MatchWindow::showScorecard);
    for (int i = 1; i <= kBatsmen; ++i)
        connectCommand(
            m_batting[i].name, &ClickLabel::clicked, this, [this, i] { openPlayerPopup(PopMode::Bat, i); });
    for (int k = 1; k <= kBowlers; ++k)
        connectCommand(
            m_bowling[k].name, &ClickLabel::clicked, this, [this, k] { openPlayerPopup(PopMode::Bowl, k); });
    auto* exit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connectCommand(exit, &QShortcut::activated, this, &MatchWindow::exitGame);
}

void MatchWindow::refresh()
{
    const MatchState& m = m_state.match;

    // Until START every value field is empty.
    const bool begun = m.batside != 0;
    const auto text = [begun](QLabel* label, const std::string& value) {
        showValue(label, begun ? QString::fromStdString(value) : QString());
    };
    const auto number
        = [begun](QLabel* label, int value) { showValue(label, begun ? QString::number(value) : QString()); };

    text(m_batteamname, m.batteamname);
    number(m_batteamruns, m.batteamruns);
    text(m_bowlteamname, m.bowlteamname);
    number(m_bowlteamruns, m.bowlteamruns);
    number(m_daynbr, m.daynbr);
    number(m_dayover, m.dayover);
    number(m_innruns, m.innruns);
    number(m_innovrs, m.innovrs);
    number(m_innball, m.innball);

    for (int i = 1; i <= kBatsmen; ++i) {
        const BattingRow& row = m_batting[i];
        text(row.name, m.Batname[i]);
        number(row.runs, m.batruns[i]);
        number(row.balls, m.batballs[i]);
        text(row.stat, batstatText(m.batstat[i]));
        setTextColour(row.stat, m.batstat[i] == BatStat::Bat ? Qt::white : Qt::black);
    }
    for (int k = 1; k <= kBowlers; ++k) {
        const BowlingRow& row = m_bowling[k];
        text(row.name, m.bowlname[k]);
        number(row.overs, m.bowlovrs[k]);
        number(row.maidens, m.bowlmdns[k]);
        number(row.runs, m.bowlruns[k]);
        number(row.wickets, m.bowlwkts[k]);
    }
    for (int w = 1; w <= kWickets; ++w) {
        number(m_fow[w], m.fow[w]);
        m_fow[w]->setVisible(m.fowShown(w));
    }

    text(m_bowlplay, commentaryBowler(m));
    text(m_to, commentaryTo(m));
    text(m_batplay, commentaryBatsman(m));
    text(m_catch, commentaryCatch(m));
    text(m_runsplay, outcomeText(m_state));

    showValue(m_winteam, QString::fromStdString(winteamText(m_state)));
    showValue(m_winsby, QString::fromStdString(winsbyText(m)));
    showValue(m_winqty, QString::fromStdString(winqtyText(m)));
    showValue(m_wintype, QString::fromStdString(wintypeText(m)));

    m_saveTest->setEnabled(m_commands.log().generator.has_value());
    // A control shows while its command may be given. "Fall of Wickets" shows from START on; while
    // quick play may not be given it does nothing, looks the same and tells a screen reader that
    // it is disabled. The day fields go once the match time is up.
    m_start->setVisible(mayGive(m, CommandKind::Start));
    m_bowl->setVisible(mayGive(m, CommandKind::Bowl));
    m_fallOfWickets->setVisible(!mayGive(m, CommandKind::Start));
    m_fallOfWickets->setEnabled(mayGive(m, CommandKind::QuickPlay));
    m_endOfInnings->setVisible(mayGive(m, CommandKind::CloseInnings));
    m_endOfTest->setVisible(mayGive(m, CommandKind::Scorecard));
    const bool testOver = m.stage == Stage::TestOver;
    for (QLabel* label : {m_winteam, m_winsby, m_winqty, m_wintype})
        label->setVisible(testOver);
    for (QLabel* label : {m_dayCaptions[0], m_daynbr, m_dayCaptions[1], m_dayover})
        label->setVisible(m.daynbr <= m.matchdays);
    for (QLabel* label : {m_playCaptions[0], m_innruns, m_playCaptions[1], m_innovrs, m_playCaptions[2],
             m_innball, m_bowlplay, m_to, m_batplay, m_catch, m_runsplay})
        label->setVisible(!testOver);
    m_story->refresh();
}

// Quick play runs its deliveries inside one call, so the screen catches up when it stops.
void MatchWindow::play(void (RecordedMatch::*command)())
{
    m_commands.setToday(localToday());
    (m_commands.*command)();
    refresh();
}

// Space or Enter presses whichever of START and BOWL is shown, and nothing while neither is.
void MatchWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool playKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!playKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const MatchState& m = m_state.match;
    if (mayGive(m, CommandKind::Start))
        CommandGate::run([this] { play(&RecordedMatch::beginTest); });
    else if (mayGive(m, CommandKind::Bowl))
        CommandGate::run([this] { play(&RecordedMatch::bowl); });
}

// Closing the window from its frame would end the Test, so it asks Exit's question first: OK
// ends the program, Cancel plays on.
void MatchWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    CommandGate::run([this] { exitGame(); });
}

void MatchWindow::openPlayerPopup(PopMode mode, int index)
{
    PlayerPopup popup(m_state, mode, index, this);
    popup.exec();
}

// One scorecard at a time: a second click brings the open one back to the front as it is.
void MatchWindow::showScorecard()
{
    if (!m_scorecard) {
        m_scorecard = new ScorecardWindow(m_state);
        m_scorecard->setAttribute(Qt::WA_DeleteOnClose);
        m_scorecard->addActions(m_story->actions());
    }
    bringUp(m_scorecard);
}

void MatchWindow::openTactics()
{
    // Before START no side is batting, and the frame's title reads empty.
    TacticsDialog dialog(
        m_state.match.tactic, QString::fromStdString(m_state.sides.sidename[m_state.match.batside]), this);
    dialog.exec();
    m_commands.setTactic(dialog.chosen());
}

void MatchWindow::declare()
{
    play(&RecordedMatch::declare);
}

void MatchWindow::startNewTest()
{
    if (!m_commands.newTest())
        return;
    delete m_scorecard;
    m_story->closeWindows();
    refresh();
    emit newTestStarted();
}

void MatchWindow::exitGame()
{
    if (m_commands.exitGame())
        emit exitConfirmed();
}

void MatchWindow::openAbout()
{
    AboutBox about(this);
    about.exec();
}

} // namespace tavelorn

namespace tavelorn {

void MatchWindow::saveTest()
{
    if (const std::optional<SavedTest> saved
        = savedTest(m_state, m_commands.log(), m_commands.generatorNow()))
        saveTestAs(this, savedTestText(*saved), suggestedFile(m_state, kTestFileSuffix));
}

// Like New Test, opening another Test asks first while this one is in play.
void MatchWindow::openTest()
{
    const Stage stage = m_state.match.stage;
    if (stage != Stage::BeforeStart && stage != Stage::TestOver
        && !m_dialogs.confirm("Open another Test? This one will be lost.", "Open Test"))
        return;
    if (std::optional<LoadedTest> test = tavelorn::openTest(this))
        emit testOpened(*test);
}

} // namespace tavelorn

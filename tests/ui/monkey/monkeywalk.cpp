/*
 * Drives the program's real windows with weighted random actions and stops at the first fault.
 * run() takes one step at a time: it lists the actions for the window that is shown, draws one by
 * weight, performs it, then checks the game state, the windows and the labels. m_before holds the
 * game state from before the step and m_answers gathers what the answerer did during it, so an
 * action can tell what changed and which dialogs opened. Pending events and new answers arrive
 * through gestureDone(), which must therefore come between a gesture and the checks on it.
 */
#include "monkeywalk.h"

#include "gestures.h"
#include "support/invariants.h"

#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPrinterInfo>

#include <cstring>
#include <span>

// Every action of the walk, with QT_LOGGING_RULES="tavelorn.monkey.debug=true".
Q_LOGGING_CATEGORY(monkeyLog, "tavelorn.monkey", QtInfoMsg)

namespace tavelorn::testing {

namespace {

// The walk draws from a source of its own, so that the game's draws stay those of the seed.
constexpr std::uint64_t kWalkSalt = 0x6d6f6e6b6579;
// After the last step the walk goes on to the match screen, which takes a handful of steps.
constexpr int kMostStepsToTheMatch = 200;
// Counts notes, not steps. An action may add notes of its own: dragging every name onto every name
// adds up to 256, which push out everything before them.
constexpr int kRecentActions = 15;

// A step may settle more than once, in the action and again in takeStep(), so new answers are
// added to those the step already has.
void append(Answers& to, const Answers& more)
{
    to.dialogs << more.dialogs;
    to.questions << more.questions;
    to.confirmed << more.confirmed;
    to.bowlers << more.bowlers;
    to.refusals += more.refusals;
    // A single value, not a sum: the latest non-zero one wins. With 5 gathered, a later batch
    // holding 0 leaves 5.
    if (more.matchdays != 0)
        to.matchdays = more.matchdays;
    to.pdfFiles << more.pdfFiles;
    to.declinedSaves += more.declinedSaves;
    to.escapes += more.escapes;
}

// Names the first part that differs. The states must be known to differ: the last return is what
// remains when sides and match are equal, so two equal states would get that answer too.
QString whatDiffers(const GameState& a, const GameState& b)
{
    if (a.sides != b.sides)
        return "the side tables";
    if (a.match != b.match)
        return "the match state";
    return "the player popup's request";
}

} // namespace

// Members are initialised in the order of the class, where m_state, m_random and m_walk stand
// before the program and the answerer that are given them. The callback uses m_failure and
// m_recent, which are declared later, so it must not be called before construction is done.
MonkeyWalk::MonkeyWalk(std::uint64_t seed, const QString& pdfFolder)
    : m_random(seed),
      m_walk(seed ^ kWalkSalt),
      m_program(m_state, m_random),
      m_answerer(m_state, m_walk, pdfFolder, [this](const QString& why) { fail(why); }),
      m_printerFree(QPrinterInfo::defaultPrinter().isNull())
{
    // A count, not a flag, so that exitForGood() can tell one ending from two.
    QObject::connect(&m_program, &Program::finished, [this] { ++m_finished; });
}

MonkeyWalk::~MonkeyWalk() = default;

// The start is step 0, and the steps towards the match and Exit count on from the last one. A walk
// of 4000 steps that already stands on the match screen therefore ends at 4001.
QString MonkeyWalk::run(int steps)
{
    note("program start");
    m_program.start();
    gestureDone();
    checkAfterStep();
    while (m_step < steps && m_failure.isEmpty()) {
        ++m_step;
        // The window is looked up anew for each step, because the step before may have changed
        // from one main window to the other.
        takeStep(shownWindow("crick11") != nullptr ? selectionActions() : matchActions());
    }
    for (int extra = 0; extra < kMostStepsToTheMatch && m_failure.isEmpty() && !shownWindow("crick10");
         ++extra) {
        ++m_step;
        takeStep(actionsTowardsTheMatch());
    }
    // A walk that has failed does not try Exit, since fail() would drop whatever that found.
    if (m_failure.isEmpty())
        exitForGood();
    if (m_failure.isEmpty())
        return {};
    return m_failure + "\nThe last actions:\n  " + m_recent.join("\n  ");
}

QString MonkeyWalk::summary() const
{
    QStringList actions;
    for (auto it = m_actionCounts.cbegin(); it != m_actionCounts.cend(); ++it)
        actions << QString("%1 %2").arg(it.key()).arg(it.value());
    QStringList dialogs;
    for (auto it = m_dialogCounts.cbegin(); it != m_dialogCounts.cend(); ++it)
        dialogs << QString("%1 %2").arg(it.key()).arg(it.value());
    // 256 is sixteen names dragged onto sixteen, each onto itself included. The pairs are kept in
    // a set, so a repeated drag counts once.
    return QString(
        "%1 steps, %2 complete Tests, %3 New Tests, %4 of 256 drag pairs\nactions: %5\nanswered: %6\n"
        "Esc or close tried on dialogs that must stay: %7")
        .arg(m_step)
        .arg(m_completedTests)
        .arg(m_newTests)
        .arg(m_draggedPairs.size())
        .arg(actions.join(", "), dialogs.join(", "))
        .arg(m_escapes);
}

// A weight is a share of the total, and 0 takes the action out of the draw. With a line-up shown
// and DONE hidden the total is 2 + 2 + 12 + 1 + 2 + 8 + 4 = 31, so Lineup Set comes 8 times in 31.
// The double-click keeps a weight of 2 when no team can be chosen, so that this case is walked as
// well.
std::vector<MonkeyWalk::Action> MonkeyWalk::selectionActions() const
{
    const bool bothSet = shown(shownWindow("crick11"), "Command3");
    const bool choosing = !m_lineupShown && !bothSet;
    const int arranging = m_lineupShown ? 1 : 0;
    return {
        {"double-click a team", choosing ? 30 : 2, &MonkeyWalk::doubleClickTeam},
        {"ctrl+double-click a team", 2, &MonkeyWalk::controlDoubleClickTeam},
        {"drag a name", 12 * arranging, &MonkeyWalk::dragName},
        {"drag every name onto every name", arranging, &MonkeyWalk::dragEveryPair},
        {"drag something else in", 2 * arranging, &MonkeyWalk::dragFromElsewhere},
        {"Lineup Set", 8 * arranging, &MonkeyWalk::setLineup},
        {"DONE", bothSet ? 20 : 0, &MonkeyWalk::done},
        {"click a control", 4, &MonkeyWalk::clickAnyControl},
    };
}

// In play the walk mostly bowls and plays quick, so that Tests end; the rest comes now and then.
std::vector<MonkeyWalk::Action> MonkeyWalk::matchActions() const
{
    // In play with no scorecard open the weights add up to 84, of which Fall of Wickets has 40 and
    // BOWL 25: about three steps in four are one of these two.
    const Stage stage = m_state.match.stage;
    const bool over = stage == Stage::TestOver;
    // Used as a factor, so the scorecard's actions drop to 0 without its window. To Printer also
    // needs m_printerFree, which is false when the machine has a default printer.
    const int scorecard = shownWindow("SCORECARD") != nullptr ? 1 : 0;
    return {
        {"START", stage == Stage::BeforeStart ? 30 : 0, &MonkeyWalk::start},
        {"BOWL", stage == Stage::InPlay ? 25 : 0, &MonkeyWalk::bowl},
        {"Space or Enter", 3, &MonkeyWalk::pressPlayKey},
        {"Fall of Wickets", stage == Stage::InPlay ? 40 : (stage != Stage::BeforeStart ? 2 : 0),
            &MonkeyWalk::quickPlay},
        {"END OF INNINGS", stage == Stage::InningsOver ? 40 : 0, &MonkeyWalk::endOfInnings},
        {"End of Test", over ? 10 : 0, &MonkeyWalk::endOfTest},
        {"a player's name", 3, &MonkeyWalk::clickPlayerName},
        {"Tactics", 2, &MonkeyWalk::menuTactics},
        {"Declare", 2, &MonkeyWalk::menuDeclare},
        {"New Test", over ? 6 : 1, &MonkeyWalk::menuNewTest},
        {"Exit", 1, &MonkeyWalk::menuExit},
        {"About", 1, &MonkeyWalk::menuAbout},
        {"To Screen", 8 * scorecard, &MonkeyWalk::scorecardToScreen},
        {"To Printer", m_printerFree ? 4 * scorecard : 0, &MonkeyWalk::scorecardToPrinter},
        {"close the scorecard", 2 * scorecard, &MonkeyWalk::closeScorecard},
        {"click a control", 6, &MonkeyWalk::clickAnyControl},
    };
}

// Only the action that leads onward has a weight. From an empty selection the way is five steps:
// choose, set, choose, set, DONE.
std::vector<MonkeyWalk::Action> MonkeyWalk::actionsTowardsTheMatch() const
{
    const bool bothSet = shown(shownWindow("crick11"), "Command3");
    return {
        {"double-click a team", !m_lineupShown && !bothSet ? 1 : 0, &MonkeyWalk::doubleClickTeam},
        {"Lineup Set", m_lineupShown ? 1 : 0, &MonkeyWalk::setLineup},
        {"DONE", bothSet ? 1 : 0, &MonkeyWalk::done},
    };
}

// Takes the weights off the draw one by one until it falls inside one. With weights 30, 2 and 4, a
// draw of 31 is not below 30, leaves 1, and 1 is below 2: the second action is taken. A weight of
// 0 can't be hit, as the draw doesn't go below 0.
void MonkeyWalk::takeStep(const std::vector<Action>& actions)
{
    int total = 0;
    for (const Action& action : actions)
        total += action.weight;
    int draw = pick(total);
    for (const Action& action : actions) {
        if (draw < action.weight) {
            note(action.name);
            ++m_actionCounts[action.name];
            // Must be copied before the action runs, because expectUnchanged() compares with it.
            m_before = m_state;
            // The result is dropped on purpose: answers from before this step must not count as
            // its own.
            m_answerer.takeAnswers();
            m_answers = {};
            (this->*action.perform)();
            // The action may have settled already. This catches what its last gesture left
            // pending, before dialogs are counted and windows checked.
            gestureDone();
            for (const QString& dialog : m_answers.dialogs)
                ++m_dialogCounts[dialog];
            m_escapes += m_answers.escapes;
            checkAfterStep();
            return;
        }
        draw -= action.weight;
    }
}

// Goes round takeStep(), because checkAfterStep() takes any end of the program for a fault while
// here exactly one is wanted. The answerer must be told to allow it before the menu item is
// chosen. The step is in the number of steps but not in the action counts.
void MonkeyWalk::exitForGood()
{
    ++m_step;
    note("Exit, answered OK");
    m_answerer.allowExit();
    m_answers = {};
    chooseMenuItem("exit");
    gestureDone();
    // Exactly one question is right: none, a second one or another title fails.
    if (m_answers.questions != QStringList{"Exit"})
        fail("Exit asked " + m_answers.questions.join(", "));
    if (m_finished != 1)
        fail(QString("Exit answered OK ended the program %1 times").arg(m_finished));
}

// A click on the place of any control, shown or hidden: it lands on what is shown there. A
// control with a command is worked by the action for it, whose checks apply; on anything else
// the click must change nothing.
void MonkeyWalk::clickAnyControl()
{
    QWidget* window = mainWindow();
    QList<QWidget*> shownControls;
    QList<QWidget*> hiddenControls;
    // Leaves out unnamed widgets, Qt's own inner ones (qt_...) and those belonging to another
    // window, since findChildren() also goes into child dialogs.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")
            && widget->window() == window)
            (widget->isVisible() ? shownControls : hiddenControls) << widget;
    }
    // Half the clicks go to the place of a hidden control, which few are.
    const QList<QWidget*>& controls
        = hiddenControls.isEmpty() || pick(2) == 0 ? shownControls : hiddenControls;
    QWidget* aim = controls.at(pick(static_cast<int>(controls.size())));
    const QPoint at = aim->mapTo(window, aimAt(aim));
    // childAt() passes over hidden widgets, so the place of a hidden control gives whatever is
    // visible there, or null for the bare window.
    QWidget* under = window->childAt(at);
    const QString landed = under == nullptr ? window->objectName() : under->objectName();
    note(aim->objectName() + (aim->isVisible() ? "" : " (hidden)") + ", landing on " + landed);
    // The command's action makes its own gesture and checks, so clicking here too would work the
    // control twice.
    if (under != nullptr && workCommand(under))
        return;
    clickAt(window, at);
    gestureDone();
    expectUnchanged("a click on " + landed);
    if (!m_answers.dialogs.isEmpty())
        fail("a click on " + landed + " opened " + m_answers.dialogs.join(", "));
}

// The window decides which table applies, because names are shared: Command3 is DONE on crick11
// but BOWL on crick10.
bool MonkeyWalk::workCommand(const QWidget* control)
{
    using Command = std::pair<const char*, void (MonkeyWalk::*)()>;
    static const Command kSelection[]
        = {{"Command4", &MonkeyWalk::setLineup}, {"Command3", &MonkeyWalk::done}};
    static const Command kMatch[] = {
        {"Command2", &MonkeyWalk::start},
        {"Command3", &MonkeyWalk::bowl},
        {"Label5", &MonkeyWalk::endOfInnings},
        {"Label6", &MonkeyWalk::quickPlay},
        {"Label7", &MonkeyWalk::endOfTest},
    };
    const QString name = control->objectName();
    const bool onSelection = control->window()->objectName() == "crick11";
    // The tables have different lengths and thus different types; turning one into a span gives
    // both branches a common type.
    for (const auto& [command, perform] : onSelection ? std::span<const Command>(kSelection) : kMatch) {
        if (name == command) {
            (this->*perform)();
            return true;
        }
    }
    if (onSelection)
        return false;
    for (const auto& [prefix, batting] : {std::pair{"Batname", true}, std::pair{"bowlname", false}}) {
        if (name.startsWith(prefix)) {
            // The row is what follows the prefix: "bowlname3" gives 3. toInt() gives 0 when no
            // number follows.
            openPlayerPopup(batting, name.mid(static_cast<qsizetype>(std::strlen(prefix))).toInt());
            return true;
        }
    }
    return false;
}

// ---- Checks ----

void MonkeyWalk::gestureDone()
{
    // Objects waiting in deleteLater() are not reliably removed by processEvents() alone, so their
    // deletion is sent explicitly; closed windows could otherwise linger among the top-level
    // widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    for (const char* name : {"crick11", "crick10", "SCORECARD"}) {
        QWidget* window = shownWindow(name);
        // A window that is not shown is no fault here; checkAfterStep() judges which ones should
        // be.
        if (window != nullptr && !QTest::qWaitForWindowExposed(window))
            fail(QString("%1 never showed").arg(name));
    }
    // As the window system does when a dialog or a window closes, the main window comes to the
    // front again.
    if (QApplication::activeWindow() == nullptr && QApplication::activeModalWidget() == nullptr
        && mainWindow() != nullptr)
        bringToFront(mainWindow());
    // Comes last, so that dialogs opened by the events handled above are included.
    append(m_answers, m_answerer.takeAnswers());
}

void MonkeyWalk::checkAfterStep()
{
    // Hidden after the report, since an open modal dialog keeps input from the other windows.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        fail(modal->objectName() + " " + modal->windowTitle() + " was left open");
        modal->hide();
    }
    if (const std::string broken = brokenInvariant(m_state); !broken.empty())
        fail("broken invariant: " + QString::fromStdString(broken));
    // The Exit that may end the program is worked in exitForGood(), which does not come through
    // here.
    if (m_finished != 0)
        fail("the program ended without Exit");

    // One main window must be visible, with at most the scorecard beside it. Hidden top-level
    // widgets don't count.
    int mainWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QString name = window->objectName();
        if (name == "crick11" || name == "crick10")
            ++mainWindows;
        else if (name != "SCORECARD")
            fail("an unexpected window is open: " + name + " " + window->windowTitle());
    }
    if (mainWindows != 1)
        fail(QString("%1 main windows are shown").arg(mainWindows));

    if (shownWindow("crick10") != nullptr)
        checkMatchScreen();
    else if (shownWindow("crick11") != nullptr)
        checkLineupArea();

    // Counts the change to TestOver, not each step spent there: over, over, in play, over adds 2.
    const bool over = m_state.match.stage == Stage::TestOver;
    if (over && !m_testOver)
        ++m_completedTests;
    m_testOver = over;
}

// The screen shows the match as it stands after every command.
void MonkeyWalk::checkMatchScreen()
{
    QWidget* screen = shownWindow("crick10");
    const MatchState& m = m_state.match;
    const bool over = m.stage == Stage::TestOver;
    // Each control is paired with whether it must be visible, and both ways are checked. In a
    // match of 5 days, daynbr is shown on day 5 and hidden once the number is 6.
    const std::pair<const char*, bool> controls[] = {
        {"Command2", m.stage == Stage::BeforeStart},
        {"Command3", m.stage == Stage::InPlay},
        {"Label6", m.stage != Stage::BeforeStart},
        {"Label5", m.stage == Stage::InningsOver},
        {"Label7", over},
        {"WINTEAM", over},
        {"daynbr", m.daynbr <= m.matchdays},
        {"innruns", !over},
    };
    for (const auto& [name, expected] : controls) {
        if (shown(screen, name) != expected)
            fail(QString("%1 is %2 on the screen").arg(name, expected ? "hidden" : "shown"));
    }
    // While batside is 0 these labels must be empty, not "0".
    const bool begun = m.batside != 0;
    const std::pair<const char*, QString> figures[] = {
        {"batteamruns", begun ? QString::number(m.batteamruns) : QString()},
        {"innruns", begun ? QString::number(m.innruns) : QString()},
        {"Batname1", begun ? QString::fromStdString(m.Batname[1]) : QString()},
    };
    for (const auto& [name, expected] : figures) {
        if (control<QLabel>(screen, name)->text() != expected)
            fail(QString("%1 shows \"%2\" for \"%3\"")
                     .arg(name, control<QLabel>(screen, name)->text(), expected));
    }
}

// The line-up area shows the team waiting to be set, in the order the drags left it.
void MonkeyWalk::checkLineupArea()
{
    QWidget* window = shownWindow("crick11");
    // m_lineupShown is the walk's own expectation, set when a team is chosen and cleared by Lineup
    // Set.
    if (shown(window, "Command4") != m_lineupShown)
        fail(QString("Lineup Set is %1").arg(m_lineupShown ? "hidden" : "shown"));
    // Texts are compared only for rows that should be visible, so a hidden row may keep old text.
    const auto checkRow = [&](const QString& name, const QString& avg, const ExpectedLineup::Row& row) {
        if (shown(window, name) != m_lineupShown || shown(window, avg) != m_lineupShown)
            fail(name + (m_lineupShown ? " is hidden" : " is shown"));
        else if (m_lineupShown
            && (control<QLabel>(window, name)->text() != row.name
                || control<QLabel>(window, avg)->text() != row.avg))
            fail(QString("%1 shows %2 %3 for %4 %5")
                     .arg(name, control<QLabel>(window, name)->text(), control<QLabel>(window, avg)->text(),
                         row.name, row.avg));
    };
    for (int p = 1; p <= kBatsmen; ++p)
        checkRow(
            QString("lineup%1").arg(p), QString("luavg%1").arg(p), m_lineup.bat[static_cast<std::size_t>(p)]);
    for (int k = 1; k <= kBowlers; ++k)
        checkRow(QString("bowlrote%1").arg(k), QString("bravg%1").arg(k),
            m_lineup.bowl[static_cast<std::size_t>(k)]);
}

// Compares with the state before the whole step, so it suits only actions that have changed
// nothing earlier in that step.
void MonkeyWalk::expectUnchanged(const QString& action)
{
    if (m_state != m_before)
        fail(action + " changed " + whatDiffers(m_state, m_before));
}

// Looks at the answers gathered so far, so gestureDone() must come first. Other dialogs beside the
// named one pass.
void MonkeyWalk::expectDialog(const QString& name)
{
    if (!m_answers.dialogs.contains(name))
        fail(name + " did not open");
}

// Keeps the first fault only and does not stop the action: its remaining checks still run, and
// run() ends before the next step.
void MonkeyWalk::fail(const QString& why)
{
    if (!m_failure.isEmpty())
        return;
    m_failure
        = QString("step %1 (%2): %3").arg(m_step).arg(m_recent.isEmpty() ? QString() : m_recent.last(), why);
    qWarning("monkey: %s", qPrintable(m_failure));
}

// Null means hidden as well as absent.
QWidget* MonkeyWalk::shownWindow(const char* name) const
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

// Null when neither main window is shown. If both are, selection wins, and checkAfterStep()
// reports the pair.
QWidget* MonkeyWalk::mainWindow() const
{
    QWidget* selection = shownWindow("crick11");
    return selection != nullptr ? selection : shownWindow("crick10");
}

// False means hidden, never missing: control() ends the run with qFatal() when the window is null
// or has no such control.
bool MonkeyWalk::shown(QWidget* window, const QString& name) const
{
    return control(window, name)->isVisible();
}

// Each call moves m_walk on, so adding, dropping or reordering draws changes the rest of the walk
// for the same seed.
int MonkeyWalk::pick(int n)
{
    return drawInt(m_walk, n);
}

void MonkeyWalk::note(const QString& what)
{
    if (m_recent.size() == kRecentActions)
        m_recent.removeFirst();
    m_recent << QString("%1 %2").arg(m_step).arg(what);
    qCDebug(monkeyLog, "%s", qPrintable(m_recent.last()));
}

} // namespace tavelorn::testing

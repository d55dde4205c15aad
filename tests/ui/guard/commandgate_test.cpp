#include "controls.h"
#include "gestures.h"
#include "modalanswer.h"
#include "programwalk.h"

#include "app/program.h"
#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "ui/look/design.h"
#include "ui/match/matchwindow.h"
#include "ui/scorecard/scorecardwindow.h"
#include "ui/story/chartswindow.h"
#include "ui/story/storycommands.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

using namespace tavelorn;
using tavelorn::testing::shownWindow;

namespace {

// Every action that the accessibility interface offers on `node` and below (a screen reader's
// or any AT-SPI client's way to press the buttons and menu items), but for moving the focus and
// opening a menu; the names of what was pressed are added to `pressed`.
void pressEverything(QAccessibleInterface* node, QStringList& pressed)
{
    if (QAccessibleActionInterface* actions = node->actionInterface()) {
        for (const QString& action : actions->actionNames()) {
            if (action == QAccessibleActionInterface::setFocusAction()
                || action == QAccessibleActionInterface::showMenuAction())
                continue;
            pressed << node->text(QAccessible::Name);
            actions->doAction(action);
        }
    }
    for (int i = 0; i < node->childCount(); ++i)
        pressEverything(node->child(i), pressed);
}

// The control or menu item of `window` that the accessibility interface names `name`.
QAccessibleInterface* findAccessible(QAccessibleInterface* node, const QString& name)
{
    if (node->text(QAccessible::Name) == name && node->actionInterface() != nullptr)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(node->child(i), name))
            return found;
    }
    return nullptr;
}

bool pressAccessibly(QWidget* window, const QString& name)
{
    QAccessibleInterface* control = findAccessible(QAccessible::queryAccessibleInterface(window), name);
    if (control == nullptr)
        return false;
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

QString nameOf(const QWidget* modal)
{
    return modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName();
}

// The answer a player gives to get past each dialog: a bowler, OK, Cancel to a question.
void answer(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->button(QMessageBox::Cancel)->click();
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        files->reject();
    } else if (modal->objectName() == "WHOBOWLS") {
        QTest::mouseClick(tavelorn::testing::control(modal, "bowlchoice1"), Qt::LeftButton);
    } else {
        tavelorn::testing::control<QPushButton>(modal, "Command1")->click();
    }
}

// A dialog that opens over the one being tested: recorded, and answered as a careless player
// would, OK to a question, so that a command that slipped through goes as far as it can.
struct Intruders {
    explicit Intruders(const QWidget* tested) : m_tested(tested)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == m_tested)
                return;
            seen << nameOf(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Ok)->click();
            else
                qobject_cast<QDialog*>(modal)->done(QDialog::Rejected);
        });
        m_timer.start(0);
    }

    QStringList seen;

private:
    const QWidget* m_tested;
    QTimer m_timer;
};

} // namespace

class CommandGateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDesignFonts(); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void noCommandRunsWhileADialogIsOpen_data();
    void noCommandRunsWhileADialogIsOpen();
    void aHiddenButtonPressedThroughAccessibilityDoesNothing();

private:
    // Brings the program to `stage` and returns the window that opens the dialog.
    QWidget* reach(const QString& stage);

    GameState m_state;
    SeededRandom m_random{20261220};
};

QWidget* CommandGateTest::reach(const QString& stage)
{
    if (stage == "sides set")
        return tavelorn::testing::setBothSides();
    MatchWindow* match = tavelorn::testing::playToTheMatchScreen();
    if (match == nullptr || stage == "before START")
        return match;
    if (stage == "innings in play" || stage == "story open") {
        tavelorn::testing::whenModal<QDialog>([](QDialog* dialog) { answer(dialog); });
        pressAccessibly(match, "START");
        const bool begun = QTest::qWaitFor([this] { return m_state.match.curbowler != 0; });
        if (!begun || stage == "innings in play")
            return begun ? match : nullptr;
        // The commentary and the charts beside the match screen, the charts in front.
        match->story()->showCommentary();
        match->story()->showCharts();
        return match->story()->charts();
    }
    // The Test over: its card opens from "End of Test".
    m_state.match.stage = Stage::TestOver;
    match->refresh();
    QTest::mouseClick(tavelorn::testing::control(match, "Label7"), Qt::LeftButton);
    return shownWindow<ScorecardWindow>();
}

void CommandGateTest::noCommandRunsWhileADialogIsOpen_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("dialog");
    // The stage reached first, the control pressed (or the name clicked) to open the dialog, and
    // the dialog.
    const struct {
        const char* row;
        const char* stage;
        const char* opener;
        const char* dialog;
    } cases[] = {
        {"choose bowler", "before START", "START", "WHOBOWLS"},
        {"tactics", "before START", "Tactics", "TACTICBOX"},
        {"about", "before START", "About", "Aboutbox"},
        {"player popup", "innings in play", "click Batname1", "BATPOPUP"},
        {"declare question", "innings in play", "Declare", "Declare"},
        {"new test question", "innings in play", "New Test", "New Test"},
        {"exit question", "innings in play", "Exit", "Exit"},
        {"match length", "sides set", "DONE", "GETDAYS"},
        {"scorecard as PDF", "Test over", "To Printer", "QFileDialog"},
        {"save test", "innings in play", "action saveTest", "QFileDialog"},
        {"open test question", "innings in play", "action openTest", "Open Test"},
        {"open test", "sides set", "action openTest", "QFileDialog"},
        {"charts saved", "story open", "Save Charts…", "QFileDialog"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.row) << QString(c.stage) << QString(c.opener) << QString(c.dialog);
}

// Through the accessibility interface, every button and menu item of every open window is
// pressed while the dialog is open, and every shortcut of theirs activated: none may run, so the match stands
// as it was, no second dialog opens, and no window goes.
void CommandGateTest::noCommandRunsWhileADialogIsOpen()
{
    QFETCH(QString, stage);
    QFETCH(QString, opener);
    QFETCH(QString, dialog);
    if (stage == "Test over" && !QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a default printer takes the card without the file dialog");

    m_state = GameState{};
    Program program(m_state, m_random);
    QSignalSpy finished(&program, &Program::finished);
    program.start();
    QPointer<QWidget> window = reach(stage);
    QVERIFY(window != nullptr);
    QString opened;
    QStringList pressed;
    QStringList intruders;
    bool unchanged = false;
    bool windowsStay = false;
    tavelorn::testing::whenModal<QWidget>([&](QWidget* modal) {
        opened = nameOf(modal);
        const GameState before = m_state;
        QList<QPointer<QWidget>> windows;
        for (QWidget* other : QApplication::topLevelWidgets())
            windows << other;
        Intruders watch(modal);
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other == modal || !other->isVisible() || !other->isWindow() || other->inherits("QMenu"))
                continue;
            pressEverything(QAccessible::queryAccessibleInterface(other), pressed);
            for (QShortcut* shortcut : other->findChildren<QShortcut*>())
                emit shortcut->activated();
        }
        // Closed from its frame, the match screen asks Exit's question.
        if (auto* match = shownWindow<MatchWindow>(); match != nullptr && match != modal)
            match->close();
        QTest::qWait(300); // a pressed button clicks after 100 ms
        unchanged = m_state == before;
        windowsStay = !windows.contains(nullptr);
        intruders = watch.seen;
        answer(modal);
    });
    if (opener.startsWith("click "))
        QTest::mouseClick(tavelorn::testing::control(window, opener.mid(6)), Qt::LeftButton);
    else if (opener.startsWith("action "))
        tavelorn::testing::control<QAction>(window, opener.mid(7))->trigger();
    else
        QVERIFY(pressAccessibly(window, opener));
    QTRY_COMPARE(opened, dialog);

    QVERIFY2(pressed.size() >= 3, qPrintable(pressed.join(", ")));
    QVERIFY2(intruders.isEmpty(), qPrintable("opened over " + dialog + ": " + intruders.join(", ")));
    QVERIFY(unchanged);
    QVERIFY(windowsStay);
    QCOMPARE(finished.count(), 0);
}

// "DONE" shows once both sides are set; pressed before, hidden, it must not ask the match length.
void CommandGateTest::aHiddenButtonPressedThroughAccessibilityDoesNothing()
{
    m_state = GameState{};
    Program program(m_state, m_random);
    program.start();
    QPointer<QWidget> selection = shownWindow<TeamSelectionWindow>();
    QVERIFY(selection != nullptr);

    Intruders watch(nullptr);
    QVERIFY(pressAccessibly(selection, "DONE"));
    QTest::qWait(300);
    QVERIFY2(watch.seen.isEmpty(), qPrintable("opened: " + watch.seen.join(", ")));
    QCOMPARE(m_state, GameState{});
    QVERIFY(!selection.isNull() && selection->isVisible());
    QVERIFY(selection->close());
}

QTEST_MAIN(CommandGateTest)
#include "commandgate_test.moc"

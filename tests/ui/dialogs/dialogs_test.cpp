/*
 * Checks the dialogs that ask the player for a bowler, a tactic or a match length, and those that
 * announce weather and show the program's name, by driving them with clicks and keys. A test
 * builds a dialog from plain values, often taken from a testSides state, finds its controls by
 * object name through child, and works them. The answer is then read from chosen() or days() on
 * the dialog, which the tests expect to hide itself but still exist. Where a second, modal box is
 * expected, its answer is scheduled with whenModal before the input that opens it.
 */
#include "controls.h"
#include "modalanswer.h"
#include "support/testsides.h"
#include "ui/dialogs/aboutbox.h"
#include "ui/dialogs/choosebowlerdialog.h"
#include "ui/dialogs/matchlengthdialog.h"
#include "ui/dialogs/tacticsdialog.h"
#include "ui/dialogs/weatherdialog.h"
#include "ui/look/design.h"

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tavelorn;
using tavelorn::testing::testSides;
using tavelorn::testing::whenModal;

namespace {

// Gives the file's helpers one lookup by object name. A name that is absent, or belongs to a
// widget of another type than T, ends the whole run through qFatal, so callers use the result
// without a null check.
template<typename T = QWidget> T* child(QWidget* dialog, const char* name)
{
    return tavelorn::testing::control<T>(dialog, name);
}

// The fielding side's bowlers, as WHOBOWLS lists them.
QStringList bowlerNames(const GameState& state)
{
    // Bowling positions count from 1 but the list counts from 0, so position k ends up at index k
    // - 1. The dialog is expected to turn this back: bowlchoice1 shows the first entry.
    QStringList names;
    for (int k = 1; k <= kBowlers; ++k)
        names << QString::fromStdString(state.sides.sidebowl[state.match.bowlside][k]);
    return names;
}

// Finds the widget as a QLabel, so it serves only for labels and classes derived from QLabel, the
// bowlchoice names among them.
QString text(QWidget* dialog, const char* name)
{
    return child<QLabel>(dialog, name)->text();
}

// With no position given, QTest aims at the middle of the widget. That suits buttons and names;
// option buttons go through choose instead.
void click(QWidget* dialog, const char* name)
{
    QTest::mouseClick(child(dialog, name), Qt::LeftButton);
}

// An option button answers a click on its circle or its caption, at its left.
void choose(QWidget* dialog, const char* name)
{
    auto* option = child<QRadioButton>(dialog, name);
    // The point is 8 pixels in from the left edge and half way down, so an option 20 pixels high
    // is clicked at (8, 10), however wide it has been laid out.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data is
// not a test itself: it fills the table for the slot of the same name, which then runs once for
// each row.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test and every data row. The dialogs are locals or held by unique_ptr, so
    // they are destroyed even when a check returns early; a window still alive here fails the
    // test.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void chooseBowlerListsTheFieldingSide();
    void chooseBowlerRefusesTheLastOversBowler();
    void chooseBowlerAcceptsAnyoneAtTheStartOfAnInnings();
    void chooseBowlerTakesTheBowlingPositionKeys();
    void chooseBowlerNamesTakeTheFocus();
    void tacticsPreselectsTheTactic_data();
    void tacticsPreselectsTheTactic();
    void tacticsStoresTheSelectedOption();
    void tacticsFrameNamesTheSideBatting();
    void matchLengthStoresTheOptionChosen_data();
    void matchLengthStoresTheOptionChosen();
    void weatherNamesTheCause_data();
    void weatherNamesTheCause();
    void aboutBoxShowsNameAndVersionWithoutFrame();
    void onlyTheButtonClosesADialog();
    void titleBarShowsTheWholeCaptionAndNoButtons();
    void keyboardStartsOnTheCheckedOption();
};

void DialogsTest::chooseBowlerListsTheFieldingSide()
{
    GameState state = testSides();
    // The blanks at both ends are deliberate: the label must show the stored name exactly, neither
    // trimmed nor tidied.
    state.sides.sidebowl[1][5] = "  odd name ";
    for (int side = 1; side <= kSides; ++side) {
        // Going through both sides shows that the names follow bowlside: side 1 gives the N names,
        // apart from the odd one, and side 2 the S names.
        state.match.bowlside = side;
        ChooseBowlerDialog dialog(bowlerNames(state), state.match.curbowler);
        QCOMPARE(dialog.objectName(), "WHOBOWLS");
        QCOMPARE(dialog.windowTitle(), "CHOOSE BOWLER");
        for (int k = 1; k <= kBowlers; ++k) {
            const QString name = QString("bowlchoice%1").arg(k);
            QCOMPARE(text(&dialog, qPrintable(name)), QString::fromStdString(state.sides.sidebowl[side][k]));
        }
    }
}

void DialogsTest::chooseBowlerRefusesTheLastOversBowler()
{
    GameState state = testSides();
    state.match.bowlside = 2;
    state.match.curbowler = 3;
    ChooseBowlerDialog dialog(bowlerNames(state), state.match.curbowler);
    dialog.show();

    // Refused every time: each click brings the message, and the dialog stays.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // These live outside the lambda because the box is gone once it has been answered. The
        // lambda fills them by reference while the click below is still running, and the checks
        // read them afterwards.
        QString message, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // Must come before the click. The message box holds up the click until it is closed, so an
        // answer scheduled after it would never be reached.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        click(&dialog, "bowlchoice3");
        // Side 2's bowlers are S7 to S11, so position k is S(k + 6) and position 3 is S9.
        QCOMPARE(message, "S9 Cannot Bowl Again");
        QCOMPARE(title, "Try Again");
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(dialog.isVisible());
        // Positions start at 1, so 0 stands for no bowler chosen yet; a refusal must leave it so.
        QCOMPARE(dialog.chosen(), 0);
    }

    // After two refusals the same dialog must still take a permitted bowler, so being refused
    // leaves it usable.
    click(&dialog, "bowlchoice4");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosen(), 4);
}

void DialogsTest::chooseBowlerAcceptsAnyoneAtTheStartOfAnInnings()
{
    GameState state = testSides();
    state.match.bowlside = 1;
    for (int k = 1; k <= kBowlers; ++k) {
        // curbowler stays as testSides leaves it, and the test holds only if that matches no
        // position from 1 to kBowlers. A fresh dialog is needed for each position because a
        // successful click closes it.
        ChooseBowlerDialog dialog(bowlerNames(state), state.match.curbowler);
        dialog.show();
        click(&dialog, qPrintable(QString("bowlchoice%1").arg(k)));
        QCOMPARE(dialog.chosen(), k);
        QVERIFY(!dialog.isVisible());
    }
}

void DialogsTest::chooseBowlerTakesTheBowlingPositionKeys()
{
    GameState state = testSides();
    state.match.bowlside = 2;
    state.match.curbowler = 2;
    ChooseBowlerDialog dialog(bowlerNames(state), state.match.curbowler);
    dialog.show();

    QString message;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // The key goes to the dialog itself, not to a name. Position 2 bowled the last over, so the
    // key meets the same refusal as a click would, naming S8 (2 + 6).
    QTest::keyClick(&dialog, Qt::Key_2);
    QCOMPARE(message, "S8 Cannot Bowl Again");
    QVERIFY(dialog.isVisible());

    // A digit typed on the numeric keypad carries this modifier, and must count the same as one
    // from the main row.
    QTest::keyClick(&dialog, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(dialog.chosen(), 5);
}

// Tab or the arrows move the focus along the names, starting on the first who may bowl; Space
// or Enter picks the one marked.
void DialogsTest::chooseBowlerNamesTakeTheFocus()
{
    GameState state = testSides();
    state.match.bowlside = 2;
    state.match.curbowler = 1;
    ChooseBowlerDialog dialog(bowlerNames(state), state.match.curbowler);
    dialog.show();
    // QApplication::focusWidget() is null until one of the program's windows is active, so the
    // focus checks have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), child(&dialog, "bowlchoice2"));
    // The focus widget is asked for again before each key, so the key goes where the last one
    // moved the focus. From position 2 the path is Down to 3, Tab to 4, Up to 3, and Space then
    // picks 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), child(&dialog, "bowlchoice3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child(&dialog, "bowlchoice4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), child(&dialog, "bowlchoice3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(dialog.chosen(), 3);
    QVERIFY(!dialog.isVisible());
}

void DialogsTest::tacticsPreselectsTheTactic_data()
{
    // QFETCH looks the columns up by name and type, so both must agree with the variables fetched
    // in the test.
    QTest::addColumn<Tactic>("tactic");
    QTest::addColumn<QString>("selected");
    QTest::newRow("attacking") << Tactic::Attacking << "Option1";
    QTest::newRow("normal") << Tactic::Normal << "Option2";
    QTest::newRow("defensive") << Tactic::Defensive << "Option3";
}

void DialogsTest::tacticsPreselectsTheTactic()
{
    QFETCH(Tactic, tactic);
    QFETCH(QString, selected);
    GameState state = testSides();
    state.match.tactic = tactic;
    TacticsDialog dialog(state.match.tactic, "North");
    // Checks the other two options as well as the expected one, so a dialog with two options
    // marked, or none, fails.
    for (const char* name : {"Option1", "Option2", "Option3"})
        QCOMPARE(child<QRadioButton>(&dialog, name)->isChecked(), selected == name);

    // Confirmed untouched, the tactic stays as it was.
    child<QPushButton>(&dialog, "Command1")->click();
    QCOMPARE(dialog.chosen(), tactic);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void DialogsTest::tacticsStoresTheSelectedOption()
{
    GameState state = testSides();
    TacticsDialog dialog(state.match.tactic, "North");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The focus starts on the button and not on an option, so Enter at once keeps the current
    // tactic.
    QCOMPARE(QApplication::focusWidget(), child(&dialog, "Command1"));
    QCOMPARE(child<QRadioButton>(&dialog, "Option1")->text(), "ATTACKING");
    QCOMPARE(child<QRadioButton>(&dialog, "Option2")->text(), "NORMAL");
    QCOMPARE(child<QRadioButton>(&dialog, "Option3")->text(), "DEFENSIVE");

    // Choosing only moves the selection; "TACTICS SET" stores it.
    choose(&dialog, "Option3");
    choose(&dialog, "Option1");
    // The options exclude one another: marking Option1 must clear Option3, and the last one marked
    // is the one stored.
    QVERIFY(!child<QRadioButton>(&dialog, "Option3")->isChecked());
    click(&dialog, "Command1");
    QCOMPARE(dialog.chosen(), Tactic::Attacking);
    QVERIFY(!dialog.isVisible());
}

void DialogsTest::tacticsFrameNamesTheSideBatting()
{
    for (const QString& side : {QString(), QString("South")}) {
        TacticsDialog dialog(Tactic::Normal, side);
        QCOMPARE(dialog.objectName(), "TACTICBOX");
        QCOMPARE(dialog.windowTitle(), "TACTICS");
        QCOMPARE(child<QGroupBox>(&dialog, "Frame1")->title(), side);
    }
}

void DialogsTest::matchLengthStoresTheOptionChosen_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("days");
    // An empty option name tells the test to press OK without choosing, so this row expects the
    // preselected 5 days.
    QTest::newRow("OK at once") << QString() << 5;
    QTest::newRow("3 DAYS") << "Option1" << 3;
    QTest::newRow("4 DAYS") << "Option2" << 4;
    QTest::newRow("5 DAYS") << "Option3" << 5;
    // A match without limit has no value of its own kind: it is reported as 99 days.
    QTest::newRow("NO LIMIT") << "Option4" << 99;
}

void DialogsTest::matchLengthStoresTheOptionChosen()
{
    QFETCH(QString, option);
    QFETCH(int, days);
    MatchLengthDialog dialog;
    dialog.show();
    QCOMPARE(dialog.objectName(), "GETDAYS");
    QCOMPARE(dialog.windowTitle(), "LENGTH OF MATCH");
    QCOMPARE(child<QGroupBox>(&dialog, "Frame1")->title(), "LENGTH OF MATCH");
    // Checked before anything is chosen, since the "OK at once" row depends on this default.
    QVERIFY(child<QRadioButton>(&dialog, "Option3")->isChecked());
    if (!option.isEmpty())
        choose(&dialog, qPrintable(option));
    click(&dialog, "Command1");
    QCOMPARE(dialog.days(), days);
    QVERIFY(!dialog.isVisible());
}

void DialogsTest::weatherNamesTheCause_data()
{
    QTest::addColumn<WeatherCause>("cause");
    QTest::addColumn<QString>("caption");
    QTest::newRow("rain") << WeatherCause::Rain << "RAIN";
    QTest::newRow("bad light") << WeatherCause::BadLight << "BAD LIGHT";
}

void DialogsTest::weatherNamesTheCause()
{
    QFETCH(WeatherCause, cause);
    QFETCH(QString, caption);
    WeatherDialog dialog(cause);
    dialog.show();
    QCOMPARE(dialog.objectName(), "WEATHER");
    QCOMPARE(dialog.windowTitle(), "WEATHER INTERRUPTION");
    QCOMPARE(text(&dialog, "whatrain"), caption);
    QCOMPARE(text(&dialog, "Label2"), "NO MORE CRICKET TODAY!");
    QCOMPARE(child<QPushButton>(&dialog, "Command1")->text(), "SORRY!");
    click(&dialog, "Command1");
    QVERIFY(!dialog.isVisible());
}

void DialogsTest::aboutBoxShowsNameAndVersionWithoutFrame()
{
    AboutBox about;
    about.show();
    QCOMPARE(about.objectName(), "Aboutbox");
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(text(&about, "Label2"), "TAVELORN");
    // The comparison is exact, so the blank at the end of the caption counts.
    QCOMPARE(text(&about, "Label3"), "VERSION 2.0 ");
    QCOMPARE(about.size(), QSize(296, 254));
    click(&about, "Command1");
    QVERIFY(!about.isVisible());
}

// Esc and a close request are refused alike; the dialog's own button is the only way out.
void DialogsTest::onlyTheButtonClosesADialog()
{
    GameState state = testSides();
    state.match.bowlside = 2;
    // Each row pairs the button that closes a dialog with a function that builds it, because a
    // QDialog cannot be copied into a table. The lambdas refer to state, which must outlive the
    // loop. The bowler dialog has no button of its own, so its first name serves, which works only
    // while curbowler is not 1.
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"bowlchoice1",
            [&] { return std::make_unique<ChooseBowlerDialog>(bowlerNames(state), state.match.curbowler); }},
        {"Command1", [&] { return std::make_unique<TacticsDialog>(state.match.tactic, "North"); }},
        {"Command1", [&] { return std::make_unique<MatchLengthDialog>(); }},
        {"Command1", [] { return std::make_unique<WeatherDialog>(WeatherCause::Rain); }},
        {"Command1", [] { return std::make_unique<AboutBox>(); }},
    };
    for (const auto& [button, make] : dialogs) {
        std::unique_ptr<QDialog> dialog = make();
        const QString name = dialog->objectName();
        dialog->show();
        QVERIFY2(QTest::qWaitForWindowExposed(dialog.get()), qPrintable(name));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY2(dialog->isVisible(), qPrintable(name + " closed on Esc"));
        // close() returns false when the window ignores the close event, so the refusal shows in
        // the result as well as in the window staying visible.
        QVERIFY2(!dialog->close(), qPrintable(name + " closed on request"));
        QVERIFY2(dialog->isVisible(), qPrintable(name + " closed on request"));
        QVERIFY2(!(dialog->windowFlags() & Qt::WindowCloseButtonHint), qPrintable(name + " has a close box"));
        click(dialog.get(), button);
        QVERIFY2(!dialog->isVisible(), qPrintable(name + " stays open after its button"));
    }
}

// The window system draws no frame, whose buttons some window managers add whatever the window
// asks; the dialog's own title bar shows its caption uncut, and the window has its outer size.
void DialogsTest::titleBarShowsTheWholeCaptionAndNoButtons()
{
    GameState state = testSides();
    state.match.bowlside = 2;
    // Pairs the outer rectangle expected on the screen with the function that builds the dialog.
    // AboutBox is not among them; its size is checked in its own test.
    const std::pair<QRect, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {twipsRect(4830, 3795, 2295, 1905),
            [&] { return std::make_unique<ChooseBowlerDialog>(bowlerNames(state), state.match.curbowler); }},
        {twipsRect(3120, 1725, 4140, 4350),
            [&] { return std::make_unique<TacticsDialog>(state.match.tactic, "North"); }},
        {twipsRect(3945, 1800, 4185, 4185), [&] { return std::make_unique<MatchLengthDialog>(); }},
        {twipsRect(2805, 2595, 3960, 2505),
            [] { return std::make_unique<WeatherDialog>(WeatherCause::Rain); }},
    };
    for (const auto& [outer, make] : dialogs) {
        std::unique_ptr<QDialog> dialog = make();
        const QString name = dialog->objectName();
        dialog->show();
        QVERIFY2(dialog->windowFlags() & Qt::FramelessWindowHint, qPrintable(name));
        auto* bar = child<QLabel>(dialog.get(), "titlebar");
        QCOMPARE(bar->text(), dialog->windowTitle());
        // A QLabel cuts text that is too wide without any sign, so the caption is measured in the
        // bar's own font. With an indent of 4, a caption 120 wide needs at least 124 inside the
        // bar.
        QVERIFY2(
            bar->fontMetrics().horizontalAdvance(bar->text()) + bar->indent() <= bar->contentsRect().width(),
            qPrintable(name + " cuts its caption"));
        QCOMPARE(dialog->frameGeometry().topLeft(), outer.topLeft());
        // Grown only where a control would not show whole.
        QCOMPARE(dialog->width(), outer.width());
        QVERIFY2(dialog->height() >= outer.height(), qPrintable(name));
        const QWidget* inside = child(dialog.get(), "inside");
        QVERIFY2(inside->geometry().top() >= bar->geometry().bottom(), qPrintable(name));
        for (const QWidget* control : inside->findChildren<QWidget*>())
            QVERIFY2(
                inside->rect().contains(control->geometry()), qPrintable(name + " " + control->objectName()));
    }
}

// Space on the focused option must not change the choice, and Tab into the options lands on the
// one checked.
void DialogsTest::keyboardStartsOnTheCheckedOption()
{
    MatchLengthDialog length;
    length.show();
    QVERIFY(QTest::qWaitForWindowActive(&length));
    // Here the focus starts on the checked option itself, unlike the tactics dialog below, so
    // Space presses an option already marked and Return must confirm from there.
    QCOMPARE(QApplication::focusWidget(), child(&length, "Option3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!length.isVisible());
    QCOMPARE(length.days(), 5);

    GameState state = testSides();
    // Defensive marks the last option, so a Tab that merely went to the first one, Option1, would
    // be caught.
    state.match.tactic = Tactic::Defensive;
    TacticsDialog tactics(state.match.tactic, "North");
    tactics.show();
    QVERIFY(QTest::qWaitForWindowActive(&tactics));
    QCOMPARE(QApplication::focusWidget(), child(&tactics, "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child(&tactics, "Option3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(tactics.chosen(), Tactic::Defensive);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"

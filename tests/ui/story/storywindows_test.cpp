#include "controls.h"
#include "core/draws/randomsource.h"
#include "core/figures/figurestables.h"
#include "core/game/gamestate.h"
#include "core/match/automaticplay.h"
#include "core/story/commentarylog.h"
#include "core/story/cricsheetjson.h"
#include "core/story/deliveriescsv.h"
#include "modalanswer.h"
#include "support/scripteddialogs.h"
#include "ui/match/matchwindow.h"
#include "ui/scorecard/scorecardwindow.h"
#include "ui/story/chartpainter.h"
#include "ui/story/chartswindow.h"
#include "ui/story/commentarywindow.h"
#include "ui/story/figureswindow.h"
#include "ui/story/storycommands.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <memory>

namespace tavelorn::testing {

namespace {

// "1948 Australia (in Eng)" against "1984 West Indies (Aus)" over five days: four innings, West
// Indies winning by one wicket.
constexpr std::uint64_t kFourInnings = 16;

// The wickets' colour on the charts.
const QColor kRed(200, 0, 0);

// The same sides and days as Screen, played to the end with no match window, for tests that need
// just the finished record.
GameState playedTest(std::uint64_t seed)
{
    GameState state = storedSides(3, 15, 5);
    SeededRandom random(seed);
    playAutomaticTest(state, random);
    return state;
}

// The match screen on a seeded generator, every bowler the first allowed, played by clicks.
struct Screen {
    // The window is made in the body, when the state, generator and dialogs it is given already
    // exist. They are declared before it, so they also outlive it.
    Screen()
    {
        window = std::make_unique<MatchWindow>(state, random, dialogs);
        window->show();
    }
    // The window goes first, then the events its closing posted are handled, before cleanup looks
    // for leftover widgets.
    ~Screen()
    {
        window.reset();
        QApplication::processEvents();
    }

    void click(const char* name) const { QTest::mouseClick(control(window.get(), name), Qt::LeftButton); }
    // Quick play until it stops; an innings over is closed first.
    void quickPlay() const
    {
        if (state.match.stage == Stage::InningsOver)
            click("Label5");
        click("Label6");
    }
    QAction* action(const char* name) const { return control<QAction>(window.get(), name); }

    GameState state = storedSides(3, 15, 5);
    SeededRandom random{kFourInnings};
    ScriptedDialogs dialogs;
    std::unique_ptr<MatchWindow> window;
};

// The commands with the save dialog answered by the test.
class SavingCommands : public StoryCommands {
public:
    using StoryCommands::StoryCommands;
    // The path the next save will be given. A test sets it before triggering the command.
    QString file;
    QStringList offered;

protected:
    // Stands in for the save dialog, so no modal window opens. The suggested name is kept for the
    // test to check.
    QString chooseFile(const QString&, const QString& suggested, const QString&) override
    {
        offered << suggested;
        return file;
    }
};

// Hidden windows are passed over, since Qt lists them among the top-level widgets too.
template<typename Window> QList<Window*> findTopLevel()
{
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            found << window;
    }
    return found;
}

// A file that cannot be opened reads as empty text, so comparing it with a real export fails. It
// is opened without text mode, which leaves line endings as written.
QString fileText(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Near `at`, within a few pixels for the antialiased edges, a pixel of `colour`.
bool colourNear(const QImage& image, QPointF at, const QColor& colour)
{
    // Searches 5 by 5 pixels and accepts a summed difference under 40. Against (200, 0, 0), a
    // pixel of (190, 10, 10) differs by 30 and matches; (180, 10, 15) differs by 45 and does not.
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor seen = image.pixelColor(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green())
                    + std::abs(seen.blue() - colour.blue())
                < 40)
                return true;
        }
    }
    return false;
}

} // namespace

class StoryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test. A window left behind could take the next test's keys or turn up in its
    // searches.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void commandsAreOnTheMatchScreenWithTheirShortcuts();
    void contextMenusRunTheirCommands();
    void commentaryFollowsPlayUnlessScrolledUp();
    void commentaryOpenedMidTestShowsAndFollowsTheNewestBall();
    void theCommandThatOpensAWindowBringsItBackFromMinimised();
    void chartsShowTheRecordAtKnownPoints();
    void figuresFollowPlayInPlaceWhateverTheSort();
    void tickNumbersStayApartAndReadableAtAnySize_data();
    void tickNumbersStayApartAndReadableAtAnySize();
    void savedChartsAreHeadedWithTheSidesAndTheResult();
    void exportsWriteTheFilesAndSayWhenTheyCannot();
};

// The story's commands on the match screen and the scorecard, the exports once a Test has
// begun, and the windows closed by New Test with the scorecard.
void StoryWindowsTest::commandsAreOnTheMatchScreenWithTheirShortcuts()
{
    Screen screen;
    // A separator, shown as "|", between the screen's own commands, the windows and the exports.
    QStringList names;
    for (const QAction* action : screen.window->actions())
        names << (action->isSeparator() ? QString("|") : action->objectName());
    QCOMPARE(names,
        QStringList({"saveTest", "openTest", "|", "commentary", "charts", "figures", "|", "saveCommentary",
            "saveDeliveries", "saveMatchJson"}));
    QCOMPARE(screen.action("commentary")->shortcut(), QKeySequence("Ctrl+L"));
    QCOMPARE(screen.action("charts")->shortcut(), QKeySequence("Ctrl+G"));
    QCOMPARE(screen.action("figures")->shortcut(), QKeySequence("Ctrl+B"));
    QVERIFY(!screen.action("saveDeliveries")->isEnabled());

    screen.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen.window.get()));
    QTest::keyClick(screen.window.get(), Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(screen.window.get(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(screen.window.get(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(screen.window->story()->commentary() && screen.window->story()->commentary()->isVisible());
    QVERIFY(screen.window->story()->charts() && screen.window->story()->charts()->isVisible());
    QVERIFY(screen.window->story()->figures() && screen.window->story()->figures()->isVisible());

    screen.click("Command2");
    QVERIFY(screen.action("saveDeliveries")->isEnabled());
    while (screen.state.match.stage != Stage::TestOver)
        screen.quickPlay();
    screen.click("Label7");
    const QList<ScorecardWindow*> cards = findTopLevel<ScorecardWindow>();
    QCOMPARE(cards.size(), 1);
    QVERIFY(cards[0]->actions().contains(screen.action("charts")));

    screen.dialogs.answers.push_back(true);
    screen.action("Newtest")->trigger();
    QApplication::processEvents();
    QVERIFY(screen.window->story()->commentary() == nullptr);
    QVERIFY(screen.window->story()->charts() == nullptr);
    QVERIFY(screen.window->story()->figures() == nullptr);
}

// A right-click on the match screen, then on the commentary: each item chosen runs its
// command, which the command gate would refuse inside the menu's own event loop.
void StoryWindowsTest::contextMenusRunTheirCommands()
{
    Screen screen;
    // The signal is emitted directly in place of a real right-click. The menu must open without
    // blocking, or the emit would not return for the menu to be found and clicked.
    const auto choose = [](QWidget* clicked, const char* item) {
        emit clicked->customContextMenuRequested(QPoint(10, 10));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed check in here leaves just the lambda, so the checks after each call are still
        // needed to stop the test.
        QVERIFY(menu != nullptr);
        QVERIFY(menu->toolTipsVisible());
        QAction* action = nullptr;
        for (QAction* candidate : menu->actions()) {
            if (candidate->objectName() == item)
                action = candidate;
        }
        QVERIFY2(action != nullptr, item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    };
    choose(screen.window.get(), "commentary");
    QVERIFY(screen.window->story()->commentary() != nullptr);
    // Needs the commentary that the first choice opened.
    choose(screen.window->story()->commentary()->text(), "charts");
    QVERIFY(screen.window->story()->charts() != nullptr);
}

// The view stays at the newest line while it is at the bottom, keeps its place once scrolled up,
// and follows again when returned to the bottom.
void StoryWindowsTest::commentaryFollowsPlayUnlessScrolledUp()
{
    Screen screen;
    screen.click("Command2");
    screen.action("commentary")->trigger();
    QPlainTextEdit* text = screen.window->story()->commentary()->text();
    QScrollBar* bar = text->verticalScrollBar();
    for (int i = 0; i < 4; ++i)
        screen.quickPlay();
    QApplication::processEvents();
    // Without a range to scroll, the value would equal the maximum at 0 and the next check would
    // prove nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    // Trimming drops the closing newline, which would otherwise make the last piece of the split
    // empty.
    const QString lastBall
        = QString::fromStdString(commentaryText(screen.state)).trimmed().split('\n').last();
    QCOMPARE(text->document()->lastBlock().text(), lastBall);

    bar->setValue(bar->minimum() + 3);
    // Read back from the bar, since setting a value clamps it to the range.
    const int place = bar->value();
    const int lines = text->blockCount();
    screen.quickPlay();
    QApplication::processEvents();
    // New lines must have arrived, or an unmoved bar would say nothing about following.
    QVERIFY(text->blockCount() > lines);
    QCOMPARE(bar->value(), place);

    bar->setValue(bar->maximum());
    screen.quickPlay();
    QApplication::processEvents();
    QCOMPARE(bar->value(), bar->maximum());
    // The widget's text has no closing newline, so one is added before comparing. This also shows
    // that the pieces appended during play make up the whole text.
    QCOMPARE(text->toPlainText() + "\n", QString::fromStdString(commentaryText(screen.state)));
}

// Opened on a Test well under way, the window shows the newest ball at once and goes on
// following play, also after the reader has brought the newest ball back into sight himself.
void StoryWindowsTest::commentaryOpenedMidTestShowsAndFollowsTheNewestBall()
{
    Screen screen;
    screen.click("Command2");
    for (int i = 0; i < 4; ++i)
        screen.quickPlay();
    screen.action("commentary")->trigger();
    CommentaryWindow* window = screen.window->story()->commentary();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPlainTextEdit* text = window->text();
    QScrollBar* bar = text->verticalScrollBar();
    const auto newestBallInSight = [text] {
        QTextCursor end(text->document());
        end.movePosition(QTextCursor::End);
        const QRect line = text->cursorRect(end);
        return line.top() >= 0 && line.bottom() <= text->viewport()->rect().bottom();
    };
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(newestBallInSight());

    screen.quickPlay();
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(newestBallInSight());

    bar->setValue(bar->minimum());
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(newestBallInSight());
    screen.quickPlay();
    QVERIFY(newestBallInSight());
    QCOMPARE(text->toPlainText() + "\n", QString::fromStdString(commentaryText(screen.state)));
}

// Ctrl+L, Ctrl+G and the End of Test click each bring their window back, restored and active,
// after the player has minimised it.
void StoryWindowsTest::theCommandThatOpensAWindowBringsItBackFromMinimised()
{
    Screen screen;
    screen.click("Command2");
    while (screen.state.match.stage != Stage::TestOver)
        screen.quickPlay();
    // Each command, and the window it opens.
    const std::function<QWidget*()> open[] = {
        [&screen]() -> QWidget* {
            screen.action("commentary")->trigger();
            return screen.window->story()->commentary();
        },
        [&screen]() -> QWidget* {
            screen.action("charts")->trigger();
            return screen.window->story()->charts();
        },
        [&screen]() -> QWidget* {
            screen.click("Label7");
            return findTopLevel<ScorecardWindow>().value(0);
        },
    };
    for (const auto& command : open) {
        QWidget* window = command();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->showMinimized();
        screen.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.window.get()));
        QCOMPARE(command(), window);
        QVERIFY2(!window->isMinimized(), qPrintable(window->objectName()));
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
}

// The worm ends each innings on its total in the batting side's colour; the Manhattan's columns
// stand as high as their overs' runs, with a wicket's dot above.
// Quick play to its stop, then on: the tables show the figures of the record, a cell keeps its
// item while play rewrites it, and a sorted column stays sorted.
void StoryWindowsTest::figuresFollowPlayInPlaceWhateverTheSort()
{
    Screen screen;
    screen.click("Command2");
    screen.quickPlay();
    screen.action("figures")->trigger();
    FiguresWindow* window = screen.window->story()->figures();
    QVERIFY(window != nullptr);
    QCOMPARE(window->text(), figuresText(figuresTables(screen.state)));
    auto* batting = control<QTableWidget>(window, "figures1");
    QCOMPARE(batting->rowCount(), kBatsmen);
    QTableWidgetItem* opener = batting->item(0, 3);
    batting->sortByColumn(3, Qt::DescendingOrder);

    for (int i = 0; i < 3; ++i)
        screen.quickPlay();
    QCOMPARE(window->text(), figuresText(figuresTables(screen.state)));
    QVERIFY(batting->findItems(opener->text(), Qt::MatchExactly).contains(opener));
    for (int row = 1; row < batting->rowCount(); ++row)
        QVERIFY(batting->item(row, 3)->text().toInt() <= batting->item(row - 1, 3)->text().toInt());
    QCOMPARE(window->tabs()->count(), static_cast<int>(figuresTables(screen.state).size()));
}

void StoryWindowsTest::chartsShowTheRecordAtKnownPoints()
{
    const GameState state = playedTest(kFourInnings);
    ChartsWindow window(state);
    const QSize size(1200, 900);
    const QRectF area(QPointF(0, 0), size);
    const QImage image = window.image(size);
    QCOMPARE(window.manhattanInnings(), 4);

    const std::vector<WormLine> lines = wormLines(state.match);
    QCOMPARE(lines.size(), std::size_t(4));
    const ChartScale scale = chartScale(area);
    const ChartFrame worm = wormFrame(wormArea(area), scale, lines);
    for (const WormLine& line : lines) {
        const WormPoint& end = line.points.back();
        QCOMPARE(end.runs, state.match.innings[line.innings].inningstotal);
        // A dash may leave the line's last ball blank: its last over shows, in the side's colour
        // or under a wicket's dot, which is filled with it.
        bool shown = false;
        for (std::size_t k = line.points.size() - std::min<std::size_t>(6, line.points.size());
             k < line.points.size(); ++k)
            shown = shown
                || colourNear(
                    image, worm.at(line.points[k].overs, line.points[k].runs), sideColour(line.side));
        QVERIFY2(shown, qPrintable(QString("innings %1").arg(line.innings)));
        // Its wickets' dots are its own colour ringed in red; a later innings' dot may cover one.
        int ringed = 0;
        for (const WormPoint& fall : line.falls) {
            const QPointF at = worm.at(fall.overs, fall.runs);
            const double ring = std::max(3.0, 3.5 * scale.unit);
            ringed += colourNear(image, at, sideColour(line.side))
                    && colourNear(image, at + QPointF(ring, 0), kRed)
                ? 1
                : 0;
        }
        QVERIFY2(line.falls.empty() || ringed * 2 > static_cast<int>(line.falls.size()),
            qPrintable(QString("innings %1: %2 of %3 dots ringed")
                           .arg(line.innings)
                           .arg(ringed)
                           .arg(line.falls.size())));
    }

    const std::vector<OverColumn> columns = manhattanColumns(state.match, 4);
    const ChartFrame manhattan = manhattanFrame(manhattanArea(area), scale, columns);
    const QColor batting = sideColour(state.match.innings[4].side);
    int checked = 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const double over = static_cast<double>(k) + 0.5;
        if (columns[k].runs == 0 && columns[k].wickets == 0) {
            // Between the grid lines, above the axis: nothing is drawn there.
            QVERIFY2(colourNear(image, manhattan.at(over, manhattan.y.step / 2.0), Qt::white),
                qPrintable(QString("over %1").arg(k + 1)));
        } else if (columns[k].runs > 0) {
            QVERIFY(colourNear(image, manhattan.at(over, columns[k].runs / 2.0), batting));
            QVERIFY(!colourNear(image, manhattan.at(over, columns[k].runs + 0.9) - QPointF(0, 20), batting));
        }
        if (columns[k].wickets > 0) {
            QVERIFY(
                colourNear(image, manhattan.at(over, columns[k].runs) - QPointF(0, 7 * scale.unit), kRed));
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

void StoryWindowsTest::tickNumbersStayApartAndReadableAtAnySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest window") << QSize(400, 300);
    QTest::newRow("wide and short") << QSize(1600, 300);
    QTest::newRow("wide strip") << QSize(1400, 200);
    QTest::newRow("tall and narrow") << QSize(400, 1000);
    QTest::newRow("as saved") << QSize(1200, 900);
}

// Every tick's number of both charts inside its chart, clear of every other, in text of at
// least nine pixels, with a few numbers up the runs axis.
void StoryWindowsTest::tickNumbersStayApartAndReadableAtAnySize()
{
    QFETCH(QSize, size);
    const GameState state = playedTest(kFourInnings);
    const QRectF area(QPointF(0, 0), size);
    const ChartScale scale = chartScale(area);
    QVERIFY(scale.label.pixelSize() >= 9);
    QVERIFY(scale.label.pixelSize() <= scale.title.pixelSize());

    const struct {
        const char* chart;
        QRectF area;
        ChartFrame frame;
    } charts[] = {
        {"worm", wormArea(area), wormFrame(wormArea(area), scale, wormLines(state.match))},
        {"Manhattan", manhattanArea(area),
            manhattanFrame(manhattanArea(area), scale, manhattanColumns(state.match, 4))},
    };
    for (const auto& chart : charts) {
        const std::vector<TickLabel> labels = tickLabels(chart.frame, scale);
        QVERIFY2(chart.frame.y.top / chart.frame.y.step >= 2, chart.chart);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QString what = QString("%1 %2").arg(chart.chart, labels[i].text);
            QVERIFY2(chart.area.contains(labels[i].box), qPrintable(what));
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                QVERIFY2(
                    !labels[i].box.intersects(labels[j].box), qPrintable(what + " meets " + labels[j].text));
        }
    }
}

// On paper and in the files the charts open with the sides and the result.
void StoryWindowsTest::savedChartsAreHeadedWithTheSidesAndTheResult()
{
    const GameState state = playedTest(kFourInnings);
    ChartsWindow window(state);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("charts.svg");
    QVERIFY(window.saveCharts(file));
    const QString svg = fileText(file);
    QVERIFY(svg.contains(">1948 Australia vs 1984 West Indies<"));
    QVERIFY(svg.contains(">1984 West Indies wins by 1 Wickets<"));
}

void StoryWindowsTest::exportsWriteTheFilesAndSayWhenTheyCannot()
{
    const GameState state = playedTest(kFourInnings);
    QWidget owner;
    SavingCommands commands(state, &owner);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The match file is dated the day it is written, and the Test by its START: today when that
    // day is not known.
    const std::chrono::year_month_day today = localToday();

    const struct {
        const char* action;
        std::string written;
        const char* suffix;
    } exports[] = {
        {"saveCommentary", commentaryText(state), ".txt"},
        {"saveDeliveries", deliveriesCsv(state), ".csv"},
        {"saveMatchJson", cricsheetJson(state, {today, today}), ".json"},
    };
    for (const auto& e : exports) {
        commands.file = folder.filePath(QString(e.action) + e.suffix);
        control<QAction>(&commands, e.action)->trigger();
        QCOMPARE(fileText(commands.file), QString::fromStdString(e.written));
        QVERIFY(commands.offered.last().endsWith("1948 Australia vs 1984 West Indies" + QString(e.suffix)));
    }
    using namespace std::chrono;
    commands.setStartDay([] { return 2026y / December / 31d; });
    control<QAction>(&commands, "saveMatchJson")->trigger();
    QCOMPARE(fileText(commands.file),
        QString::fromStdString(cricsheetJson(state, {today, 2026y / December / 31d})));

    // A folder that is not there cannot take the file: the player is told, and nothing is left.
    commands.file = folder.filePath("gone/deliveries.csv");
    QString said;
    whenModal<QMessageBox>([&said](QMessageBox* box) {
        said = box->windowTitle() + ": " + box->text();
        box->accept();
    });
    control<QAction>(&commands, "saveDeliveries")->trigger();
    QVERIFY2(said.startsWith("Save Deliveries: The file could not be saved"), qPrintable(said));
    QVERIFY(!QFile::exists(commands.file));
}

} // namespace tavelorn::testing

// Supplies the main function, which creates the application and runs the private slots as tests.
// The moc include after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tavelorn::testing::StoryWindowsTest)
#include "storywindows_test.moc"

#include "controls.h"
#include "programwalk.h"

#include "app/program.h"
#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "ui/look/design.h"
#include "ui/scorecard/scorecardwindow.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <malloc.h>

using namespace tavelorn;
using tavelorn::testing::control;
using tavelorn::testing::shownWindow;

namespace {

constexpr long kMostGrowthKb = 2048;

// The allocator gives back its free memory first, so that the figure counts what is held and
// not the gaps that the freed windows left.
long residentKb()
{
    malloc_trim(0);
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

// Every dialog answered at once, as the player clicks through: the first bowler who may bowl,
// OK to a question or an interruption. The match length is left to the walk that sets it.
void answerEveryDialog(QTimer& answerer, const GameState& state)
{
    QObject::connect(&answerer, &QTimer::timeout, [&state] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() == "GETDAYS")
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Ok)->click();
        } else if (modal->objectName() == "WHOBOWLS") {
            const QString bowler = QString("bowlchoice%1").arg(state.match.curbowler == 1 ? 2 : 1);
            QTest::mouseClick(control(modal, bowler), Qt::LeftButton);
        } else {
            control<QPushButton>(modal, "Command1")->click();
        }
    });
    answerer.start(0);
}

// One Test from team selection to its card: the sides, the whole Test by quick play, the
// scorecard on the screen, then New Test.
bool playOneTest(const GameState& state)
{
    QPointer<MatchWindow> match = tavelorn::testing::playToTheMatchScreen();
    if (match == nullptr)
        return false;
    for (int click = 0; click < 10000 && state.match.stage != Stage::TestOver; ++click) {
        for (const char* name : {"Command2", "Label5", "Label6"}) {
            if (QWidget* next = control(match, name); next->isVisible()) {
                QTest::mouseClick(next, Qt::LeftButton);
                break;
            }
        }
    }
    QTest::mouseClick(control(match, "Label7"), Qt::LeftButton);
    ScorecardWindow* scorecard = shownWindow<ScorecardWindow>();
    if (scorecard == nullptr)
        return false;
    control<QPushButton>(scorecard, "Command1")->click();
    control<QAction>(match, "Newtest")->trigger();
    return QTest::qWaitFor([&match] { return match.isNull(); });
}

} // namespace

class NewTestMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDesignFonts(); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void residentMemoryStaysLevelOverNewTests();
};

// Whatever the first Tests leave behind (fonts, glyphs, the style's own pixmaps) is there after
// ten; what is kept beyond that grows with every Test.
void NewTestMemoryTest::residentMemoryStaysLevelOverNewTests()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the resident memory of an instrumented build says nothing of the game's");
#endif
    GameState state;
    SeededRandom random(7);
    QTimer answerer;
    answerEveryDialog(answerer, state);
    Program program(state, random);
    program.start();

    long afterTen = 0;
    qsizetype widgetsAfterTen = 0;
    for (int test = 1; test <= 100; ++test) {
        QVERIFY2(playOneTest(state), qPrintable(QString("Test %1 did not reach New Test").arg(test)));
        if (test == 10) {
            afterTen = residentKb();
            widgetsAfterTen = QApplication::allWidgets().size();
        }
    }
    const long afterHundred = residentKb();
    qInfo("resident memory: %ld kB after 10 Tests, %ld kB after 100", afterTen, afterHundred);
    QCOMPARE(QApplication::allWidgets().size(), widgetsAfterTen);
    QVERIFY(afterTen > 0);
    QVERIFY(afterHundred - afterTen <= kMostGrowthKb);

    QVERIFY(shownWindow<TeamSelectionWindow>()->close());
}

QTEST_MAIN(NewTestMemoryTest)
#include "newtest_memory_test.moc"

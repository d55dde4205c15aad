#include "controls.h"
#include "modalanswer.h"
#include "programwalk.h"

#include "app/program.h"
#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "ui/files/savefile.h"
#include "ui/look/design.h"
#include "ui/match/matchwindow.h"
#include "ui/savedtest/testfile.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace tavelorn;
using tavelorn::testing::playToTheMatchScreen;
using tavelorn::testing::shownWindow;
using tavelorn::testing::whenModal;

namespace {

// Every label of the window with its caption and whether it shows: the screen as the player sees it.
QStringList screenOf(const QWidget* window)
{
    QStringList lines;
    for (const QLabel* label : window->findChildren<QLabel*>())
        lines << label->objectName() + "=" + label->text() + (label->isVisible() ? "" : " (hidden)");
    lines.sort();
    return lines;
}

void trigger(QWidget* window, const char* action)
{
    tavelorn::testing::control<QAction>(window, action)->trigger();
}

// Answers the file dialog of "Save Test…" or "Open Test…" with `path`, typed whole into its name
// field as a player may: the folder it shows is filled in the background and may lag.
void chooseFile(const QString& path)
{
    whenModal<QFileDialog>([path](QFileDialog* dialog) {
        tavelorn::testing::control<QLineEdit>(dialog, "fileNameEdit")->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides its own, which checks the name
    });
}

// Plays on by quick play, which asks nothing unless the weather stops play or an innings ends;
// the bowlers of a new innings are answered with the first allowed.
void quickPlay(MatchWindow* match, const GameState& state, int times)
{
    for (int i = 0; i < times; ++i) {
        if (state.match.stage == Stage::InningsOver) {
            whenModal<QDialog>([](QDialog* dialog) {
                QTest::mouseClick(tavelorn::testing::control(dialog, "bowlchoice1"), Qt::LeftButton);
            });
            QTest::mouseClick(tavelorn::testing::control(match, "Label5"), Qt::LeftButton);
        }
        QTest::mouseClick(tavelorn::testing::control(match, "Label6"), Qt::LeftButton);
    }
}

} // namespace

class SaveTestTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDesignFonts(); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void aSavedTestOpensAsItWasAndPlaysOnTheSame();
    void openTestOnTheMatchScreenAsksFirst();
    void aBrokenFileIsRefusedAndTheProgramCarriesOn();
    void aWriteThatFailsHalfWayLeavesTheEarlierFileWhole();
    void fileDialogsStartInDocumentsOrTheHomeFolder_data();
    void fileDialogsStartInDocumentsOrTheHomeFolder();

private:
    // The program at the match screen of a Test begun by START, bowler 1 opening.
    MatchWindow* startedTest(Program& program, GameState& state);

    QTemporaryDir m_folder;
};

MatchWindow* SaveTestTest::startedTest(Program& program, GameState& state)
{
    program.start();
    MatchWindow* match = playToTheMatchScreen();
    if (match == nullptr)
        return nullptr;
    whenModal<QDialog>([](QDialog* dialog) {
        QTest::mouseClick(tavelorn::testing::control(dialog, "bowlchoice1"), Qt::LeftButton);
    });
    QTest::mouseClick(tavelorn::testing::control(match, "Command2"), Qt::LeftButton);
    return state.match.curbowler == 1 ? match : nullptr;
}

// Saved in the middle of an innings, the Test opens in another run of the program (another
// seed) on the same screen and the same state, and goes on with the same deliveries as the
// program that saved it; from team selection too.
void SaveTestTest::aSavedTestOpensAsItWasAndPlaysOnTheSame()
{
    const QString path = m_folder.filePath("mid-innings.tavelorn");
    GameState first;
    SeededRandom firstRandom(16);
    QStringList savedScreen;
    GameState savedState;
    GameState playedOn;
    {
        Program program(first, firstRandom);
        MatchWindow* match = startedTest(program, first);
        QVERIFY(match != nullptr);
        QVERIFY(tavelorn::testing::control<QAction>(match, "saveTest")->isEnabled());
        quickPlay(match, first, 3);
        chooseFile(path);
        trigger(match, "saveTest");
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The day START was pressed goes with it.
        QVERIFY(saved.readAll().contains(
            "\"started\": \"" + QDate::currentDate().toString(Qt::ISODate).toUtf8() + "\",\n"));
        savedScreen = screenOf(match);
        savedState = first;
        quickPlay(match, first, 4);
        playedOn = first;
        QVERIFY(!(playedOn == savedState));
    }

    GameState second;
    SeededRandom secondRandom(99);
    Program program(second, secondRandom);
    program.start(path);
    MatchWindow* match = shownWindow<MatchWindow>();
    QVERIFY(match != nullptr);
    QCOMPARE(screenOf(match), savedScreen);
    QVERIFY(second == savedState);
    quickPlay(match, second, 4);
    QVERIFY(second == playedOn);

    // From team selection, by its "Open Test…".
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    trigger(match, "Newtest");
    QTRY_VERIFY(shownWindow<TeamSelectionWindow>() != nullptr);
    chooseFile(path);
    trigger(shownWindow<TeamSelectionWindow>(), "openTest");
    QTRY_VERIFY(shownWindow<TeamSelectionWindow>() == nullptr);
    QVERIFY(second == savedState);
    QCOMPARE(screenOf(shownWindow<MatchWindow>()), savedScreen);
}

// While a Test is in play, "Open Test…" first asks, like New Test; Cancel leaves it as it was.
void SaveTestTest::openTestOnTheMatchScreenAsksFirst()
{
    GameState state;
    SeededRandom random(5);
    Program program(state, random);
    MatchWindow* match = startedTest(program, state);
    QVERIFY(match != nullptr);
    const GameState before = state;
    QString asked;
    whenModal<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->windowTitle() + ": " + box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    trigger(match, "openTest");
    QCOMPARE(asked, "Open Test: Open another Test? This one will be lost.");
    QVERIFY(state == before);
    QCOMPARE(shownWindow<MatchWindow>(), match);
}

// A file that is no saved Test, given as the program's argument, is refused with a message that
// says what is wrong, and the program starts at team selection.
void SaveTestTest::aBrokenFileIsRefusedAndTheProgramCarriesOn()
{
    const QString path = m_folder.filePath("broken.tavelorn");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "tavelorn-test", "version": 7})");
    file.close();

    GameState state;
    SeededRandom random(5);
    Program program(state, random);
    QString said;
    whenModal<QMessageBox>([&said](QMessageBox* box) {
        said = box->text();
        box->accept();
    });
    program.start(path);
    QVERIFY2(
        said.contains("cannot be opened: it was saved by a newer version of the program"), qPrintable(said));
    QVERIFY(state == GameState{});
    QVERIFY(shownWindow<TeamSelectionWindow>() != nullptr);
}

// A file is written whole or not at all: a second save that stops half-way (the file size limit
// reached, as on a full disk) leaves the first file as it was, and no part-written file beside it.
void SaveTestTest::aWriteThatFailsHalfWayLeavesTheEarlierFileWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("test.tavelorn");
    const QByteArray first(300, 'a');
    QCOMPARE(saveAtomically(path, first), QString());

    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit wasLimit = limit;
    limit.rlim_cur = 4096;
    const auto wasSignal = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString error = saveAtomically(path, QByteArray(64 * 1024, 'b'));
    setrlimit(RLIMIT_FSIZE, &wasLimit);
    std::signal(SIGXFSZ, wasSignal);

    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), first);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"test.tavelorn"});
}

void SaveTestTest::fileDialogsStartInDocumentsOrTheHomeFolder_data()
{
    QTest::addColumn<bool>("hasDocuments");
    QTest::newRow("Documents") << true;
    QTest::newRow("no Documents") << false;
}

// "Save Test…" offers the Test's own name in Documents, or in the home folder when there is no
// Documents; "Open Test…" starts in the same folder.
void SaveTestTest::fileDialogsStartInDocumentsOrTheHomeFolder()
{
    QFETCH(bool, hasDocuments);
    QTemporaryDir home;
    const QByteArray wasHome = qgetenv("HOME");
    const QByteArray wasConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    if (hasDocuments)
        QVERIFY(QDir(home.path()).mkdir("Documents"));
    const QString folder = hasDocuments ? home.filePath("Documents") : home.path();

    GameState state;
    SeededRandom random(5);
    Program program(state, random);
    MatchWindow* match = startedTest(program, state);
    QVERIFY(match != nullptr);
    QStringList offered;
    const auto answer = [&offered] {
        whenModal<QFileDialog>([&offered](QFileDialog* dialog) {
            offered << dialog->directory().absolutePath() + " | "
                    + tavelorn::testing::control<QLineEdit>(dialog, "fileNameEdit")->text();
            dialog->reject();
        });
    };
    answer();
    trigger(match, "saveTest");
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    answer();
    trigger(match, "openTest");
    qputenv("HOME", wasHome);
    if (!wasConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", wasConfig);

    const QString name = QString::fromStdString(state.sides.sidename[1] + " vs " + state.sides.sidename[2]);
    QCOMPARE(offered, QStringList({folder + " | " + name + ".tavelorn", folder + " | "}));
}

QTEST_MAIN(SaveTestTest)
#include "savetest_test.moc"

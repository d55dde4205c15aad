#include "core/card/scorecardtext.h"
#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "core/match/automaticplay.h"
#include "modalanswer.h"
#include "ui/look/design.h"
#include "ui/scorecard/cardpainter.h"
#include "ui/scorecard/scorecardwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>

namespace tavelorn::testing {

namespace {

// Seeds for "1948 Australia (in Eng)" against "1984 West Indies (Aus)" over five days.
constexpr std::uint64_t kFourInnings = 16;    // West Indies win by one wicket in the fourth innings
constexpr std::uint64_t kInningsVictory = 30; // West Indies follow on and lose by an innings

GameState playedTest(std::uint64_t seed)
{
    GameState state = storedSides(3, 15, 5);
    SeededRandom random(seed);
    playAutomaticTest(state, random);
    return state;
}

// The window with no printer behind it, saving where the test says and noting what it was offered.
class PdfScorecard : public ScorecardWindow {
public:
    using ScorecardWindow::ScorecardWindow;

    QString pdfFile;
    QStringList offered;

protected:
    bool hasDefaultPrinter() const override { return false; }
    QString choosePdfFile(const QString& suggested) override
    {
        offered << suggested;
        return pdfFile;
    }
};

void click(QWidget& window, const char* button)
{
    auto* command = window.findChild<QPushButton*>(button);
    QVERIFY(command);
    QTest::mouseClick(command, Qt::LeftButton);
}

// Dark pixels of the card from column x on, between the buttons' foot and the label's head,
// where nothing but the card is drawn.
int cardInk(const QImage& image, int fromX = 0, int* leftmost = nullptr)
{
    int count = 0;
    int left = image.width();
    for (int y = twips(975); y < twips(6000); ++y) {
        for (int x = fromX; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 80) {
                ++count;
                left = std::min(left, x);
            }
        }
    }
    if (leftmost)
        *leftmost = left;
    return count;
}

// The pages of a PDF as text, or nothing when the converter is missing.
QStringList pdfPages(const QString& file)
{
    QProcess convert;
    convert.start("pdftotext", {"-raw", file, "-"});
    if (!convert.waitForFinished(30000) || convert.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(convert.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

} // namespace

class ScorecardWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDesignFonts(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void windowHasItsDesign();
    void toScreenCyclesThroughTheInnings_data();
    void toScreenCyclesThroughTheInnings();
    void cardIsPaintedOnTheSurfaceFromTheTopLeft();
    void longestLineIsNotCutAtTheRightEdge();
    void closingStartsAgainAtTheFirstInnings();
    void toPrinterSavesBothJobsAsOnePdf();
    void toPrinterSaysSoWhenThePdfCannotBeWritten();
    void copyPutsThePrintedCardOnTheClipboard();
};

void ScorecardWindowTest::windowHasItsDesign()
{
    const GameState state = playedTest(kFourInnings);
    ScorecardWindow window(state);
    QCOMPARE(window.objectName(), "SCORECARD");
    QCOMPARE(window.windowTitle(), "SCORECARD");
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(window.pos(), QPoint(twips(1980), twips(450)));

    auto* toScreen = window.findChild<QPushButton*>("Command1");
    auto* toPrinter = window.findChild<QPushButton*>("Command2");
    QVERIFY(toScreen && toPrinter);
    QCOMPARE(toScreen->text(), "To Screen");
    QCOMPARE(toScreen->geometry(), twipsRect(3960, 120, 1695, 375));
    QCOMPARE(toPrinter->text(), "To Printer");
    QCOMPARE(toPrinter->geometry(), twipsRect(3960, 600, 1695, 375));
    QCOMPARE(toScreen->nextInFocusChain(), toPrinter);
    QCOMPARE(window.findChildren<QPushButton*>().size(), 2);

    auto* label = window.findChild<QLabel*>("Label1");
    QVERIFY(label);
    QCOMPARE(label->text(), "TAVELORN");
    QCOMPARE(label->geometry(), twipsRect(1200, 6000, 3255, 495));
    QCOMPARE(label->font().family(), "Arial");
    QCOMPARE(label->font().pointSizeF(), 15.0);
    QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 128, 0));
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->frameShape(), QFrame::Box);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(window.rect().contains(label->geometry()));

    QCOMPARE(window.showninnings(), 0);
    QVERIFY(window.shownCard().empty());
}

void ScorecardWindowTest::toScreenCyclesThroughTheInnings_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<QList<int>>("counter");
    QTest::newRow("four innings") << quint64(kFourInnings) << QList<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}
                                  << QList<int>{1, 2, 3, 0, 1, 2, 3, 0, 1};
    // The fourth click finds no fourth innings and shows the heading alone.
    QTest::newRow("innings victory") << quint64(kInningsVictory) << QList<int>{1, 2, 3, 4, 1, 2}
                                     << QList<int>{1, 2, 3, 0, 1, 2};
}

void ScorecardWindowTest::toScreenCyclesThroughTheInnings()
{
    QFETCH(quint64, seed);
    QFETCH(QList<int>, drawn);
    QFETCH(QList<int>, counter);
    const GameState state = playedTest(seed);
    QCOMPARE(state.match.result.kind != ResultKind::InningsWin, seed == kFourInnings);
    ScorecardWindow window(state);
    for (qsizetype c = 0; c < drawn.size(); ++c) {
        click(window, "Command1");
        QVERIFY2(
            window.shownCard() == screenCard(state, drawn[c]), qPrintable(QString("click %1").arg(c + 1)));
        QCOMPARE(window.showninnings(), counter[c]);
    }
    if (seed == kInningsVictory)
        QCOMPARE(screenCard(state, 4).size(), std::size_t(4));
}

// The card is painted from the model whenever the window is painted, black on the yellow, two
// columns in from the left edge; before the first click there is nothing.
void ScorecardWindowTest::cardIsPaintedOnTheSurfaceFromTheTopLeft()
{
    const GameState state = playedTest(kFourInnings);
    ScorecardWindow window(state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(cardInk(window.grab().toImage()), 0);

    click(window, "Command1");
    const QImage first = window.grab().toImage();
    const QFont font = designFont("Arial", 8.25);
    const double column = fontTextMetrics(font, &window).averageWidth;
    int leftmost = 0;
    QVERIFY(cardInk(first, 0, &leftmost) > 500);
    QVERIFY2(leftmost >= column - 1 && leftmost <= column + 2,
        qPrintable(QString("card starts at x %1").arg(leftmost)));
    // The runs column, 59 columns in, is on the window.
    QVERIFY(cardInk(first, static_cast<int>(59 * column) - 1) > 50);
    // The heading's first line stands at the very top, left of the buttons.
    bool topInk = false;
    for (int x = 0; x < twips(3960) && !topInk; ++x) {
        for (int y = 0; y < QFontMetrics(font).lineSpacing(); ++y)
            topInk = topInk || qGray(first.pixel(x, y)) < 80;
    }
    QVERIFY(topInk);

    // Painted again, as when uncovered, the card is the same; the next innings differs.
    window.repaint();
    QCOMPARE(window.grab().toImage(), first);
    click(window, "Command1");
    QVERIFY(window.grab().toImage() != first);
}

// Ten wickets at five-digit scores, possible in a Test without a limit, make the longest line of
// any card; it wraps, and nothing is drawn at the window's right edge.
void ScorecardWindowTest::longestLineIsNotCutAtTheRightEdge()
{
    GameState state = playedTest(kFourInnings);
    InningsRecord& first = state.match.innings[1];
    first.fowcount = kWickets;
    first.fowruns.fill(32767);
    ScorecardWindow window(state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    click(window, "Command1");
    const QImage card = window.grab().toImage();
    QCOMPARE(cardInk(card, card.width() - 4), 0);
    QVERIFY(cardInk(card) > 500);
}

void ScorecardWindowTest::closingStartsAgainAtTheFirstInnings()
{
    const GameState state = playedTest(kFourInnings);
    ScorecardWindow window(state);
    window.show();
    click(window, "Command1");
    click(window, "Command1");
    window.close();
    QCOMPARE(window.showninnings(), 0);
    QVERIFY(window.shownCard().empty());
    window.show();
    click(window, "Command1");
    QVERIFY(window.shownCard() == screenCard(state, 1));
    window.close();
}

// Without a printer the card goes to one PDF: each print job opens a page with the heading, and
// the screen keeps its innings and counter.
void ScorecardWindowTest::toPrinterSavesBothJobsAsOnePdf()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const GameState state = playedTest(kFourInnings);
    PdfScorecard window(state);
    window.pdfFile = folder.filePath("card.pdf");
    click(window, "Command1");
    click(window, "Command1");
    const CardLines onScreen = window.shownCard();

    click(window, "Command2");
    QCOMPARE(window.offered.size(), 1);
    QVERIFY(window.offered[0].endsWith("/1948 Australia vs 1984 West Indies scorecard.pdf"));
    QCOMPARE(window.showninnings(), 2);
    QVERIFY(window.shownCard() == onScreen);

    const QStringList pages = pdfPages(window.pdfFile);
    QVERIFY2(pages.size() >= 2, qPrintable(QString("%1 pages").arg(pages.size())));
    const QString heading = "1948 Australia vs 1984 West Indies 1984 West Indies wins by 1 Wickets";
    QStringList jobs;
    for (const QString& page : pages) {
        if (page.startsWith(heading))
            jobs << page;
        else
            jobs.last() += " " + page;
    }
    QCOMPARE(jobs.size(), 2);
    const QStringList titles[] = {{"1ST INNINGS 1948 Australia", "1ST INNINGS 1984 West Indies"},
        {"2ND INNINGS 1948 Australia", "2ND INNINGS 1984 West Indies"}};
    for (int j = 0; j < 2; ++j) {
        const QString& job = jobs[j];
        const QStringList& inJob = titles[j];
        const QStringList& notInJob = titles[1 - j];
        QVERIFY2(
            job.indexOf(inJob[0]) >= 0 && job.indexOf(inJob[0]) < job.indexOf(inJob[1]), qPrintable(job));
        QVERIFY(!job.contains(notInJob[0]) && !job.contains(notInJob[1]));
    }
    QVERIFY(jobs[0].contains("ERH Toshack NOT OUT 2 Extras 12 TOTAL 324 FOW: 1-111, 2-111,"));
    QVERIFY(jobs[1].contains("TOTAL 331 FOW: 1-46,"));
    QVERIFY(jobs[1].contains("KR Miller 9 1 18 0"));
}

void ScorecardWindowTest::toPrinterSaysSoWhenThePdfCannotBeWritten()
{
    QTemporaryDir folder;
    const GameState state = playedTest(kFourInnings);
    PdfScorecard window(state);

    // Declining the file asks nothing more.
    click(window, "Command2");
    QCOMPARE(window.offered.size(), 1);

    window.pdfFile = folder.filePath("no such folder/card.pdf");
    QString said;
    whenModal<QMessageBox>([&said](QMessageBox* box) {
        said = box->text();
        box->accept();
    });
    click(window, "Command2");
    QVERIFY2(said.contains(window.pdfFile), qPrintable(said));
    QVERIFY(!QFile::exists(window.pdfFile));
    QCOMPARE(window.showninnings(), 0);
}

void ScorecardWindowTest::copyPutsThePrintedCardOnTheClipboard()
{
    const GameState state = playedTest(kInningsVictory);
    ScorecardWindow window(state);
    QCOMPARE(window.contextMenuPolicy(), Qt::ActionsContextMenu);
    auto* copy = window.findChild<QAction*>("copyScorecard");
    QVERIFY(copy && window.actions().contains(copy));
    copy->trigger();
    QString expected = QString::fromStdString(printedScorecardText(state));
    expected.remove("\f\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(expected.contains("2ND INNINGS 1984 West Indies"));
    QVERIFY(!expected.contains("2ND INNINGS 1948 Australia"));
}

} // namespace tavelorn::testing

QTEST_MAIN(tavelorn::testing::ScorecardWindowTest)
#include "scorecardwindow_test.moc"

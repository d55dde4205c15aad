#include "controls.h"
#include "core/draws/randomsource.h"
#include "core/game/gamestate.h"
#include "core/match/automaticplay.h"
#include "modalanswer.h"
#include "ui/look/design.h"
#include "ui/savedtest/testfile.h"
#include "ui/scorecard/scorecardwindow.h"
#include "ui/story/chartswindow.h"
#include "ui/story/storycommands.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace tavelorn::testing {

namespace {

// "1948 Australia (in Eng)" against "1984 West Indies (Aus)": `presses` of BOWL, or the whole
// Test when 0.
GameState playedTest(int presses)
{
    GameState state = storedSides(3, 15, 5);
    SeededRandom random(16);
    AutomaticTest test(state, random, Tactic::Normal);
    for (int i = 0; (presses == 0 || i < presses) && !test.over(); ++i)
        test.press();
    return state;
}

// The charts or the scorecard with no printer behind them, their PDF going where the test says.
template<typename Window> class NoPrinter : public Window {
public:
    using Window::Window;
    QString pdfFile;
    QString offered;

protected:
    bool hasDefaultPrinter() const override { return false; }
    QString choosePdfFile(const QString& suggested) override
    {
        offered = suggested;
        return pdfFile;
    }
};

// Files cannot grow past `bytes` while it lives, as on a full disk: the write that would pass it
// fails with "File too large" in place of the signal that would end the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_was);
        rlimit limit = m_was;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_was);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_was{};
    void (*m_signal)(int);
};

// Answers "Yes" to the save dialog's "Do you want to replace it?", and notes the message after it.
void noteMessage(QString& said)
{
    whenModal<QMessageBox>([&said](QMessageBox* box) {
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            yes->click();
            noteMessage(said);
            return;
        }
        said = box->windowTitle() + ": " + box->text();
        box->accept();
    });
}

QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a writer is given: the Test, and the text of a saved Test of about its size.
struct Played {
    GameState state;
    std::string savedText;
};

// Every command that writes a file, as the player gives it with `file` chosen.
using Writer = void (*)(const Played& played, const QString& file);

const struct {
    const char* name;
    const char* title; // of its message
    const char* suffix;
    Writer write;
} kWriters[] = {
    {"Save Test", "Save Test", "tavelorn",
        [](const Played& played, const QString& file) {
            whenModal<QFileDialog>([file](QFileDialog* dialog) {
                control<QLineEdit>(dialog, "fileNameEdit")->setText(file);
                static_cast<QDialog*>(dialog)->accept();
            });
            saveTestAs(nullptr, played.savedText, file);
        }},
    {"Save Commentary", "Save Commentary", "txt",
        [](const Played& played, const QString& file) {
            QWidget owner;
            StoryCommands(played.state, &owner).saveCommentary(file);
        }},
    {"Save Deliveries", "Save Deliveries", "csv",
        [](const Played& played, const QString& file) {
            QWidget owner;
            StoryCommands(played.state, &owner).saveDeliveries(file);
        }},
    {"Save Match JSON", "Save Match JSON", "json",
        [](const Played& played, const QString& file) {
            QWidget owner;
            StoryCommands(played.state, &owner).saveMatchJson(file);
        }},
    {"Save Charts PNG", "Save Charts", "png",
        [](const Played& played, const QString& file) { ChartsWindow(played.state).saveCharts(file); }},
    {"Save Charts SVG", "Save Charts", "svg",
        [](const Played& played, const QString& file) { ChartsWindow(played.state).saveCharts(file); }},
    {"charts To Printer", "To Printer", "pdf",
        [](const Played& played, const QString& file) {
            NoPrinter<ChartsWindow> charts(played.state);
            charts.pdfFile = file;
            QTest::mouseClick(control<QPushButton>(&charts, "toPrinter"), Qt::LeftButton);
        }},
    {"scorecard To Printer", "To Printer", "pdf",
        [](const Played& played, const QString& file) {
            NoPrinter<ScorecardWindow> card(played.state);
            card.pdfFile = file;
            QTest::mouseClick(control<QPushButton>(&card, "Command2"), Qt::LeftButton);
        }},
};

} // namespace

class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDesignFonts(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void everyWriterLeavesTheEarlierFileWholeOnAFullDisk_data();
    void everyWriterLeavesTheEarlierFileWholeOnAFullDisk();
    void theChartsAndTheScorecardSuggestPdfsOfTheirOwn();

private:
    const Played m_sizes[2] = {
        {playedTest(12), std::string(2 * 1024, 't')},
        {playedTest(0), std::string(64 * 1024, 't')},
    };
};

void SaveFileTest::everyWriterLeavesTheEarlierFileWholeOnAFullDisk_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<int>("size");
    for (int w = 0; w < static_cast<int>(std::size(kWriters)); ++w) {
        QTest::addRow("%s, a dozen balls", kWriters[w].name) << w << 0;
        QTest::addRow("%s, the whole Test", kWriters[w].name) << w << 1;
    }
}

// A writer saves a good file, then saves again where files can grow to only half of it: the
// earlier file is left byte for byte with nothing beside it, and the player is told why.
void SaveFileTest::everyWriterLeavesTheEarlierFileWholeOnAFullDisk()
{
    QFETCH(int, writer);
    QFETCH(int, size);
    const auto& w = kWriters[writer];
    const Played& played = m_sizes[size];
    QTemporaryDir folder;
    const QString file = folder.filePath(QString("keep.") + w.suffix);
    w.write(played, file);
    const QByteArray earlier = fileBytes(file);
    QVERIFY(!earlier.isEmpty());

    QString said;
    noteMessage(said);
    {
        const FileSizeLimit full(earlier.size() / 2);
        w.write(played, file);
    }
    QVERIFY(fileBytes(file) == earlier);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    QCOMPARE(said,
        QString(w.title) + ": The file could not be saved:\n" + file
            + "\nFile too large\nAn earlier file of that name is unchanged.");
}

void SaveFileTest::theChartsAndTheScorecardSuggestPdfsOfTheirOwn()
{
    const GameState& state = m_sizes[0].state;
    NoPrinter<ChartsWindow> charts(state);
    NoPrinter<ScorecardWindow> card(state);
    QTest::mouseClick(control<QPushButton>(&charts, "toPrinter"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(&card, "Command2"), Qt::LeftButton);
    QVERIFY2(charts.offered.endsWith("/1948 Australia vs 1984 West Indies charts.pdf"),
        qPrintable(charts.offered));
    QVERIFY2(
        card.offered.endsWith("/1948 Australia vs 1984 West Indies scorecard.pdf"), qPrintable(card.offered));
}

} // namespace tavelorn::testing

QTEST_MAIN(tavelorn::testing::SaveFileTest)
#include "savefile_test.moc"

#include "app/program.h"

#include "ui/dialogs/screendialogs.h"
#include "ui/guard/commandgate.h"
#include "ui/match/matchwindow.h"
#include "ui/savedtest/testfile.h"
#include "ui/teams/teamselectionwindow.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QSettings>
#include <QShortcut>

#include <utility>

namespace tavelorn {

// The program keeps nothing between runs, but Qt's file dialog (the card saved as a PDF) keeps
// its history and last folder in QtProject.conf, read back the next time. Its settings are sent
// where no file can be: /dev/null is no folder, so nothing is read there or written. A desktop's
// own file dialog keeps its last folder and size in the desktop's settings, so Qt's is used.
Program::Program(GameState& state, SeededRandom& random) : m_state(state), m_random(random)
{
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::NativeFormat, scope, QStringLiteral("/dev/null"));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

Program::~Program()
{
    disconnect(m_selectionClosed);
    delete m_selection;
    delete m_match;
}

void Program::start(const QString& file)
{
    if (!file.isEmpty()) {
        if (std::optional<LoadedTest> test = openTestFile(nullptr, file)) {
            openLoadedTest(*test);
            return;
        }
    }
    openTeamSelection();
}

// The window is deleted once closed, so a close from the frame is seen as its destruction.
void Program::openTeamSelection()
{
    m_selection = new TeamSelectionWindow(m_state);
    m_selection->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_selection, &TeamSelectionWindow::matchReady, this, [this] { openMatch({}); });
    connect(m_selection, &TeamSelectionWindow::testOpened, this, &Program::openLoadedTest);
    m_selectionClosed = connect(m_selection, &QObject::destroyed, this, &Program::finished);
    auto* exit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), m_selection);
    connectCommand(exit, &QShortcut::activated, this, &Program::askToExit);
    m_selection->show();
}

void Program::openMatch(TestLog log)
{
    if (m_selection) {
        disconnect(m_selectionClosed);
        retire(m_selection);
    }

    m_match = new MatchWindow(m_state, m_random, std::move(log));
    connect(m_match, &MatchWindow::newTestStarted, this, &Program::startNewTest);
    connect(m_match, &MatchWindow::exitConfirmed, this, &Program::finished);
    connect(m_match, &MatchWindow::testOpened, this, &Program::openLoadedTest);
    m_match->show();
}

// The rules have already emptied the match and the side tables; the match screen goes, with
// the scorecard it keeps, and team selection starts afresh.
void Program::startNewTest()
{
    retire(m_match);
    openTeamSelection();
}

// The saved Test brings its own generator, where it stood when the Test was saved, so that the
// Test goes on with the draws it would have had. The state is moved, keeping the room the
// replay reserved for the record of the Test.
void Program::openLoadedTest(LoadedTest& test)
{
    if (m_match)
        retire(m_match);
    // The teams added to the list this run stay for the next Test.
    test.state.added = std::move(m_state.added);
    m_state = std::move(test.state);
    m_random = test.random;
    openMatch(std::move(test.log));
}

// The style keeps the pixmaps it draws under the key of the palette drawn with, and every
// window brings palettes of its own: a replaced window's pixmaps would never be drawn again, yet
// stay until the cache's 10 MB are full, some 100 kB a Test. They go with the window.
void Program::retire(QWidget* window)
{
    window->hide();
    window->deleteLater();
    QPixmapCache::clear();
}

// Ctrl+Q on team selection asks the match screen's Exit question.
void Program::askToExit()
{
    ScreenDialogs dialogs(m_selection, [] {});
    if (confirmExit(dialogs))
        emit finished();
}

} // namespace tavelorn

#include "app/program.h"

#include "match/matchwindow.h"
#include "teams/teamselectionwindow.h"

#include <QSettings>

namespace tavelorn {

// The program keeps nothing between runs, but Qt's file dialog (the card saved as a PDF) keeps
// its history and last folder in QtProject.conf, read back the next time. Its settings are sent
// where no file can be: /dev/null is no folder, so nothing is read there or written.
Program::Program(GameState& state, RandomSource& random) : m_state(state), m_random(random)
{
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::NativeFormat, scope, QStringLiteral("/dev/null"));
}

Program::~Program()
{
    disconnect(m_selectionClosed);
    disconnect(m_matchClosed);
    delete m_selection;
    delete m_match;
}

void Program::start()
{
    openTeamSelection();
}

// Each window is deleted once closed, so a close from the frame is seen as its destruction.
void Program::openTeamSelection()
{
    m_selection = new TeamSelectionWindow(m_state);
    m_selection->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_selection, &TeamSelectionWindow::matchReady, this, &Program::openMatch);
    m_selectionClosed = connect(m_selection, &QObject::destroyed, this, &Program::finished);
    m_selection->show();
}

void Program::openMatch()
{
    disconnect(m_selectionClosed);
    m_selection->hide();
    m_selection->deleteLater();

    m_match = new MatchWindow(m_state, m_random);
    m_match->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_match, &MatchWindow::newTestStarted, this, &Program::startNewTest);
    connect(m_match, &MatchWindow::exitConfirmed, this, &Program::finished);
    m_matchClosed = connect(m_match, &QObject::destroyed, this, &Program::finished);
    m_match->show();
}

// The rules have already emptied the match and the side tables; the match screen goes, with
// the scorecard it keeps, and team selection starts afresh.
void Program::startNewTest()
{
    disconnect(m_matchClosed);
    m_match->hide();
    m_match->deleteLater();
    openTeamSelection();
}

} // namespace tavelorn

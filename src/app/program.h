#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tavelorn {

struct GameState;
class MatchWindow;
class RandomSource;
class TeamSelectionWindow;

// The run of the program: team selection, then the match screen, and back to team selection for
// every new Test. One of the two main windows is open at a time.
class Program : public QObject {
    Q_OBJECT
public:
    Program(GameState& state, RandomSource& random);
    ~Program() override;

    void start(); // opens team selection

signals:
    // The player ended the program: Exit confirmed, or a main window closed from its frame.
    void finished();

private:
    void openTeamSelection();
    void openMatch();
    void startNewTest();
    // A main window replaced by the other: hidden at once, deleted once back in the event loop.
    void retire(QWidget* window, QMetaObject::Connection& closed);

    GameState& m_state;
    RandomSource& m_random;
    QPointer<TeamSelectionWindow> m_selection;
    QPointer<MatchWindow> m_match;
    // A main window closed by the player ends the program; one replaced by the other does not.
    QMetaObject::Connection m_selectionClosed;
    QMetaObject::Connection m_matchClosed;
};

} // namespace tavelorn

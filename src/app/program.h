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
    // The player ended the program: Exit confirmed, or team selection closed from its frame.
    void finished();

private:
    void openTeamSelection();
    void openMatch();
    void startNewTest();
    void askToExit();
    // A main window replaced by the other: hidden at once, deleted once back in the event loop.
    void retire(QWidget* window);

    GameState& m_state;
    RandomSource& m_random;
    QPointer<TeamSelectionWindow> m_selection;
    QPointer<MatchWindow> m_match;
    // Team selection closed by the player ends the program; replaced by the match screen, it
    // does not. The match screen asks before it closes, and ends the program through Exit.
    QMetaObject::Connection m_selectionClosed;
};

} // namespace tavelorn

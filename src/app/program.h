#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tavelorn {

struct GameState;
struct LoadedTest;
struct TestLog;
class MatchWindow;
class SeededRandom;
class TeamSelectionWindow;

// The run of the program: team selection, then the match screen, and back to team selection for
// every new Test. One of the two main windows is open at a time.
class Program : public QObject {
    Q_OBJECT
public:
    Program(GameState& state, SeededRandom& random);
    ~Program() override;

    // Opens team selection, or the Test saved in `file` when one is given and can be opened.
    void start(const QString& file = {});

signals:
    // The player ended the program: Exit confirmed, or team selection closed from its frame.
    void finished();

private:
    void openTeamSelection();
    void openMatch(TestLog log);
    void startNewTest();
    void askToExit();
    // A saved Test read by a window takes the place of whatever was on the screen.
    void openLoadedTest(LoadedTest& test);
    // A main window replaced by the other: hidden at once, deleted once back in the event loop.
    void retire(QWidget* window);

    GameState& m_state;
    SeededRandom& m_random;
    QPointer<TeamSelectionWindow> m_selection;
    QPointer<MatchWindow> m_match;
    // Team selection closed by the player ends the program; replaced by the match screen, it
    // does not. The match screen asks before it closes, and ends the program through Exit.
    QMetaObject::Connection m_selectionClosed;
};

} // namespace tavelorn

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace tavelorn {
struct GameState;
class RandomSource;
} // namespace tavelorn

namespace tavelorn::testing {

// What the player answered while one action of the walk ran.
struct Answers {
    QStringList dialogs;   // the object name or title of every modal window answered, in order
    QStringList questions; // the titles of the OK/Cancel questions
    QList<bool> confirmed; // OK or Cancel, for each question
    QList<int> bowlers;    // the bowling positions that WHOBOWLS took
    int refusals = 0;      // "Try Again" boxes for the bowler of the last over
    int matchdays = 0;     // the length that GETDAYS stored; 0 when it did not open
    QStringList pdfFiles;  // where the save dialog was told to put the card
    int declinedSaves = 0; // save dialogs cancelled
    int escapes = 0;       // Esc or a close tried on a dialog that must stay open
};

// Answers every modal window of the walk as a player would, each time with one of its valid
// answers drawn at random: a bowler (the one refused included), a tactic, a match length, OK or
// Cancel to a question, a file in the walk's folder for the card. Before answering a dialog
// whose only way out is its button, it sometimes tries Esc or the window's close first, which
// must leave the dialog open. A repeating timer looks for the dialog in front, so a dialog that
// opens from inside another (the refusal over WHOBOWLS) is answered too.
class ModalAnswerer : public QObject {
public:
    // Every fault seen in a dialog goes to `fault`; the dialog is then closed, so the walk goes on.
    ModalAnswerer(const GameState& state, RandomSource& walk, QString pdfFolder,
        std::function<void(const QString&)> fault);

    // Exit is answered Cancel until the walk allows OK, at its very end.
    void allowExit() { m_exitAllowed = true; }
    // The row of the card, batting or bowling, that the next player popup is asked for.
    void askPlayer(bool batting, int row)
    {
        m_playerBatting = batting;
        m_playerRow = row;
    }
    // What was answered since the last call.
    Answers takeAnswers();

private:
    void lookForModal();
    void answer(QWidget* modal);
    void answerDialog(QDialog* dialog);
    void answerMessage(QMessageBox* box);
    void answerQuestion(QMessageBox* box);
    void answerRefusal(QMessageBox* box);
    void answerChooseBowler(QDialog* dialog);
    void answerTactics(QDialog* dialog);
    void answerMatchLength(QDialog* dialog);
    void answerWeather(QDialog* dialog);
    void answerAbout(QDialog* dialog);
    void answerPlayerPopup(QDialog* dialog);
    void answerSaveDialog(QFileDialog* dialog);

    // Esc or a close of the window, now and then; false, and a fault, when the dialog gave way.
    bool holdsAgainstEscape(QDialog* dialog);
    // Clicks `choices` a random number of times and returns the one left checked (or -1).
    int pickOption(QDialog* dialog, int choices);
    bool clickButton(QDialog* dialog, const char* name);
    void expectClosed(QDialog* dialog, const QString& after);
    void fail(const QString& why);
    int pick(int n);

    const GameState& m_state;
    RandomSource& m_walk;
    QString m_pdfFolder;
    int m_pdfCount = 0;
    bool m_exitAllowed = false;
    bool m_playerBatting = true;
    int m_playerRow = 0;
    QTimer m_timer;
    bool m_answerPosted = false;
    QList<const QWidget*> m_answering; // the dialogs whose answer is under way, innermost last
    Answers m_answers;
    std::function<void(const QString&)> m_fault;
};

} // namespace tavelorn::testing

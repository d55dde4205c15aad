#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QPoint;
class QWidget;

namespace tavelorn {

struct GameState;
class ChartsWindow;
class CommentaryWindow;
class FiguresWindow;

// The commands of the Test's story, for the context menus and shortcuts of the match screen and
// the scorecard: the Commentary (Ctrl+L), Charts (Ctrl+G) and Figures (Ctrl+B) windows, open beside the match
// screen and closed with it, and the exports of the Test as text, CSV and JSON.
// The day it is where the player is.
std::chrono::year_month_day localToday();

class StoryCommands : public QObject {
    Q_OBJECT
public:
    // `owner` is the window the file dialogs and messages belong to.
    StoryCommands(const GameState& state, QWidget* owner);
    ~StoryCommands() override;

    // Every command, in menu order; add them to a window for its shortcuts and context menu.
    const QList<QAction*>& actions() const { return m_actions; }

    // Brings the open windows up to date with the record, and enables the exports once a Test
    // has begun.
    void refresh();

    void showCommentary();
    void showCharts();
    void showFigures();
    void closeWindows();                  // New Test: they show the Test that has gone
    CommentaryWindow* commentary() const; // null while closed
    ChartsWindow* charts() const;
    FiguresWindow* figures() const;

    // Writes one export to `fileName`; says why in a message box when it cannot.
    bool saveCommentary(const QString& fileName);
    bool saveDeliveries(const QString& fileName);
    bool saveMatchJson(const QString& fileName);
    // Where the match JSON finds the day START was pressed.
    void setStartDay(std::function<std::optional<std::chrono::year_month_day>()> startDay);

protected:
    // The save dialog, starting at `suggested`; empty when the player declines.
    virtual QString chooseFile(const QString& title, const QString& suggested, const QString& filter);

private:
    QAction* addCommand(
        const QString& name, const QString& text, const QString& tip, const QKeySequence& shortcut);
    bool save(const QString& what, const QString& fileName, const std::string& contents);
    template<class Window> void showWindow(QPointer<Window>& window, QPoint where);

    const GameState& m_state;
    QWidget* m_owner;
    QList<QAction*> m_actions;
    QList<QAction*> m_exports;
    std::function<std::optional<std::chrono::year_month_day>()> m_startDay;
    QPointer<CommentaryWindow> m_commentary;
    QPointer<ChartsWindow> m_charts;
    QPointer<FiguresWindow> m_figures;
};

} // namespace tavelorn

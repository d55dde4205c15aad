/*
 * Turns the Test's record into windows and files at the player's command. The constructor fills
 * m_actions in menu order; a window command runs through its show method to showWindow(), which
 * makes the window or brings the open one forward. The exports share one path: chooseFile() asks
 * for the place, a save method renders the state as text, and save() passes the bytes on to be
 * written. The windows are held by QPointer, so one the player has closed reads as null. The
 * constructor calls refresh() once; after that it has to be called from outside when the record
 * changes.
 */
#include "ui/story/storycommands.h"

#include "core/game/gamestate.h"
#include "core/story/commentarylog.h"
#include "core/story/cricsheetjson.h"
#include "core/story/deliveriescsv.h"
#include "ui/files/savefile.h"
#include "ui/guard/commandgate.h"
#include "ui/look/bringup.h"
#include "ui/look/windowplacement.h"
#include "ui/story/chartswindow.h"
#include "ui/story/commentarywindow.h"
#include "ui/story/figureswindow.h"

#include <QAction>
#include <QByteArray>
#include <QDate>
#include <QWidget>

namespace tavelorn {

// `owner` is also the QObject parent and deletes these commands with itself. The state is held by
// reference and handed to the windows, so it must outlive both.
StoryCommands::StoryCommands(const GameState& state, QWidget* owner)
    : QObject(owner), m_state(state), m_owner(owner)
{
    // A line before each group: the windows after the window's own commands, then the exports.
    const auto addSeparator = [this] {
        // The line is itself an entry of m_actions, so where it falls in the menu depends only on
        // when it is appended.
        auto* line = new QAction(this);
        line->setSeparator(true);
        m_actions.append(line);
    };
    addSeparator();
    connectCommand(addCommand("commentary", "Commentary", "The whole Test ball by ball",
                       QKeySequence(Qt::CTRL | Qt::Key_L)),
        &QAction::triggered, this, &StoryCommands::showCommentary);
    connectCommand(addCommand("charts", "Charts", "The worm and the Manhattan of the Test",
                       QKeySequence(Qt::CTRL | Qt::Key_G)),
        &QAction::triggered, this, &StoryCommands::showCharts);
    connectCommand(addCommand("figures", "Figures",
                       "Every batsman's and bowler's figures, the partnerships and the fall of wickets",
                       QKeySequence(Qt::CTRL | Qt::Key_B)),
        &QAction::triggered, this, &StoryCommands::showFigures);

    // One row an export, its last member naming the method that writes it. A new row brings its
    // command, its dialog and its enabling in refresh() with it.
    const struct {
        const char* name;
        const char* text;
        const char* tip;
        const char* title;
        const char* suffix;
        const char* filter;
        bool (StoryCommands::*save)(const QString&);
    } exports[] = {
        {"saveCommentary", "Save Commentary…", "The commentary as plain text", "Save Commentary", "txt",
            "Text files (*.txt)", &StoryCommands::saveCommentary},
        {"saveDeliveries", "Save Deliveries…", "Every delivery as a row of a CSV file", "Save Deliveries",
            "csv", "CSV files (*.csv)", &StoryCommands::saveDeliveries},
        {"saveMatchJson", "Save Match JSON…", "The Test in the Cricsheet JSON layout", "Save Match JSON",
            "json", "JSON files (*.json)", &StoryCommands::saveMatchJson},
    };
    addSeparator();
    for (const auto& e : exports) {
        QAction* action = addCommand(e.name, e.text, e.tip, {});
        m_exports.append(action);
        // `e` is captured by copy because the table is gone once the constructor returns; its
        // pointers stay good, since they point at string literals and a member function.
        connectCommand(action, &QAction::triggered, this, [this, e] {
            const QString file = chooseFile(e.title, suggestedFile(m_state, e.suffix), e.filter);
            if (!file.isEmpty())
                (this->*e.save)(file);
        });
    }
    // Comes last because it walks m_exports. No window is open yet, so here it only sets whether
    // the exports can be used.
    refresh();
}

// The windows go with the match screen, as the scorecard does.
StoryCommands::~StoryCommands()
{
    closeWindows();
}

void StoryCommands::closeWindows()
{
    // The windows have no parent, so nothing else deletes them when the match screen goes. Each
    // QPointer turns null as its window dies, so a second call, such as the destructor's after a
    // New Test, finds nothing to delete.
    delete m_commentary;
    delete m_charts;
    delete m_figures;
}

QAction* StoryCommands::addCommand(
    const QString& name, const QString& text, const QString& tip, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Charts, for instance, reads "The worm and the Manhattan of the Test (Ctrl+G)" where that is
    // the native spelling; an export has no shortcut and keeps the bare tip.
    action->setToolTip(
        shortcut.isEmpty() ? tip : tip + " (" + shortcut.toString(QKeySequence::NativeText) + ")");
    m_actions.append(action);
    return action;
}

void StoryCommands::refresh()
{
    if (m_commentary)
        m_commentary->refresh();
    if (m_charts)
        m_charts->refresh();
    if (m_figures)
        m_figures->refresh();
    const bool begun = !m_state.match.record.events.empty();
    for (QAction* action : m_exports)
        action->setEnabled(begun);
}

void StoryCommands::showCommentary()
{
    // The frame geometry takes in the title bar and borders, so the 8 pixels are a gap between the
    // outer edges of the two windows.
    showWindow(m_commentary, m_owner->frameGeometry().topRight() + QPoint(8, 0));
}

void StoryCommands::showCharts()
{
    showWindow(m_charts, m_owner->frameGeometry().bottomLeft() + QPoint(0, 8));
}

void StoryCommands::showFigures()
{
    showWindow(m_figures, m_owner->frameGeometry().bottomRight() + QPoint(8, 8));
}

// A story window is made the first time it is asked for, at `where` beside the match screen,
// with the story's commands; it closes for good when the player closes it.
template<class Window> void StoryCommands::showWindow(QPointer<Window>& window, QPoint where)
{
    // A window already open keeps its place and is only brought forward.
    if (!window) {
        window = new Window(m_state);
        // Closing deletes the window and so clears the QPointer; without this a closed window
        // would still count as open in refresh() and here.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->addActions(m_actions);
        placeOnScreen(window, where);
    }
    bringUp(window);
}

CommentaryWindow* StoryCommands::commentary() const
{
    return m_commentary;
}

ChartsWindow* StoryCommands::charts() const
{
    return m_charts;
}

FiguresWindow* StoryCommands::figures() const
{
    return m_figures;
}

QString StoryCommands::chooseFile(const QString& title, const QString& suggested, const QString& filter)
{
    return askSaveFile(m_owner, title, suggested, filter);
}

bool StoryCommands::saveCommentary(const QString& fileName)
{
    return save("Save Commentary", fileName, commentaryText(m_state));
}

bool StoryCommands::saveDeliveries(const QString& fileName)
{
    return save("Save Deliveries", fileName, deliveriesCsv(m_state));
}

std::chrono::year_month_day localToday()
{
    // The date comes from the system clock in local time; chrono wants month and day unsigned,
    // where QDate gives int.
    const QDate today = QDate::currentDate();
    return {std::chrono::year(today.year()), std::chrono::month(static_cast<unsigned>(today.month())),
        std::chrono::day(static_cast<unsigned>(today.day()))};
}

void StoryCommands::setStartDay(std::function<std::optional<std::chrono::year_month_day>()> startDay)
{
    m_startDay = std::move(startDay);
}

// The file is dated today; the Test by the day its START was pressed, or today when that is not
// known (a Test saved by an older program).
bool StoryCommands::saveMatchJson(const QString& fileName)
{
    const std::chrono::year_month_day today = localToday();
    // Two things can leave the start unknown: no function was set, or the function has no day to
    // give. Both end in today's date.
    const std::optional<std::chrono::year_month_day> started = m_startDay ? m_startDay() : std::nullopt;
    return save("Save Match JSON", fileName, cricsheetJson(m_state, {today, started.value_or(today)}));
}

bool StoryCommands::save(const QString& what, const QString& fileName, const std::string& contents)
{
    // The bytes go over as they are, with no change of encoding on the way.
    return saveFile(m_owner, what, fileName, QByteArray::fromStdString(contents));
}

} // namespace tavelorn

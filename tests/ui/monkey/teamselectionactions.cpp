/*
 * Plays the team selection window and keeps a model of what it should show. A double-click on a
 * team fills m_lineup from the stored team, drags within a column swap rows in it, and setting the
 * line-up compares it with the side tables of the game state and clears it. Each action reads what
 * it needs from the window before its gesture, because the gesture changes it. Drags are sent as
 * Qt events straight to the target label, and done() checks the passage to the match screen.
 */
#include "monkeywalk.h"

#include "core/teams/lineup.h"
#include "core/teams/storedteams.h"
#include "gestures.h"
#include "ui/teams/lineuplabel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>

#include <iterator>
#include <memory>
#include <string_view>

// The walk's actions on team selection.

namespace tavelorn::testing {

namespace {

// The line-up area's sixteen names: batting rows 1..11, then bowling rows 1..5.
constexpr int kLineupNames = kBatsmen + kBowlers;

// A string_view need not end in a zero byte, so the length is passed along.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// The stored arrays count from 0 and the line-up from 1: row 1 comes from bat[0], and element 0 of
// the line-up stays empty. Averages are kept as formatted text, to compare with labels;
// bowlerName() takes the row itself.
ExpectedLineup storedLineup(const StoredTeam& team)
{
    ExpectedLineup lineup;
    lineup.label = text(team.label);
    for (int p = 1; p <= kBatsmen; ++p) {
        const StoredBatsman& batsman = team.bat[static_cast<std::size_t>(p - 1)];
        lineup.bat[static_cast<std::size_t>(p)]
            = {text(batsman.name), QString::fromStdString(formatAverage(batsman.average))};
    }
    for (int k = 1; k <= kBowlers; ++k) {
        const int average = team.bowl[static_cast<std::size_t>(k - 1)].average;
        lineup.bowl[static_cast<std::size_t>(k)]
            = {text(team.bowlerName(k)), QString::fromStdString(formatAverage(average))};
    }
    return lineup;
}

// One of the sixteen names: its drag tag, its row and its label's name.
struct LineupName {
    bool batting;
    int row;
    QString tag() const { return batting ? "batter" : "bowler"; }
    QString label() const { return QString(batting ? "lineup%1" : "bowlrote%1").arg(row); }
};

// Indexes 0 to 10 are batting rows 1 to 11. Index 11 is bowling row 1, labelled bowlrote1, and
// index 15 is bowlrote5.
LineupName lineupName(int index)
{
    return index < kBatsmen ? LineupName{true, index + 1} : LineupName{false, index - kBatsmen + 1};
}

// A drag let go over `target`, as the window system delivers it: the drop comes only when the
// target took the drag on entering. Returns whether the drop was taken.
bool dropOn(QWidget* target, const QMimeData* mime)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and leaves the event to its sender, so it can live on the stack
    // and its acceptance can be read on the next line.
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

void MonkeyWalk::doubleClickTeam()
{
    doubleClickTeamRow(pick(static_cast<int>(storedTeams().size())), {});
}

// Ctrl+click takes the selection off the selected team, so the double-click finds none; on any
// other team it selects that one.
void MonkeyWalk::controlDoubleClickTeam()
{
    const auto* list = control<QListWidget>(shownWindow("crick11"), "teamlist");
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // With a team selected, three of four values of the draw go for that row, the case in which
    // Ctrl matters; otherwise any row will do. Without a selection pick(4) is not drawn at all.
    const int row
        = selected.isEmpty() || pick(4) == 0 ? pick(list->count()) : list->row(selected.constFirst());
    doubleClickTeamRow(row, Qt::ControlModifier);
}

void MonkeyWalk::doubleClickTeamRow(int row, Qt::KeyboardModifiers keys)
{
    QWidget* window = shownWindow("crick11");
    auto* list = control<QListWidget>(window, "teamlist");
    QListWidgetItem* item = list->item(row);
    const bool wasSelected = item->isSelected();
    // While a line-up is on show or DONE is offered, a double-click must change nothing.
    const bool waiting = m_lineupShown || shown(window, "Command3");
    // An empty firstteam means that side 1 is still to be chosen.
    const int side = control<QLabel>(window, "firstteam")->text().isEmpty() ? 1 : 2;
    note(QString("row %1%2").arg(row).arg(wasSelected ? ", selected" : ""));

    // The item's rectangle is in viewport coordinates, so a row scrolled out of sight would put
    // the click outside the viewport.
    list->scrollToItem(item);
    doubleClickAt(list->viewport(), list->visualItemRect(item).center(), keys);
    gestureDone();

    const bool chosen = !waiting && !(keys.testFlag(Qt::ControlModifier) && wasSelected);
    if (!chosen) {
        expectUnchanged("a double-click that chooses no team");
        return;
    }
    // Relies on the list showing the teams in the order of storedTeams().
    const StoredTeam& team = storedTeams()[static_cast<std::size_t>(row)];
    m_lineup = storedLineup(team);
    m_lineupShown = true;
    if (m_state.sides.sidename[static_cast<std::size_t>(side)] != team.label)
        fail(QString("side %1 is named \"%2\"")
                 .arg(side)
                 .arg(QString::fromStdString(m_state.sides.sidename[static_cast<std::size_t>(side)])));
    if (control<QLabel>(window, "teamlabel")->text() != m_lineup.label)
        fail("teamlabel shows " + control<QLabel>(window, "teamlabel")->text());
}

void MonkeyWalk::dragName()
{
    dragName(pick(kLineupNames), pick(kLineupNames));
}

void MonkeyWalk::dragEveryPair()
{
    // All 16 x 16 = 256 pairs, a name onto itself included, with the area checked after each. Both
    // loops stop at the first fault, so later drags do not run on from a broken line-up.
    for (int source = 0; source < kLineupNames && m_failure.isEmpty(); ++source) {
        for (int target = 0; target < kLineupNames && m_failure.isEmpty(); ++target) {
            dragName(source, target);
            checkLineupArea();
        }
    }
}

// A name let go on a name: a swap within a column, nothing across the two.
void MonkeyWalk::dragName(int source, int target)
{
    const LineupName from = lineupName(source);
    const LineupName onto = lineupName(target);
    note(from.label() + " onto " + onto.label());
    m_draggedPairs.insert({source, target});
    // dragData hands over a new object, which is owned here and has to live until dropOn returns.
    const std::unique_ptr<QMimeData> mime(LineupLabel::dragData(from.tag(), from.row));
    const bool taken = dropOn(control(shownWindow("crick11"), onto.label()), mime.get());
    // Across the columns the drop must be refused, and the model stays as it is.
    if (from.batting != onto.batting) {
        if (taken)
            fail(onto.label() + " took a name of the other column");
        return;
    }
    if (!taken) {
        fail(onto.label() + " refused a name of its own column");
        return;
    }
    // Name and average move together as one row. A name dropped on itself must be taken too, and
    // the swap then changes nothing.
    if (from.batting)
        std::swap(m_lineup.bat[static_cast<std::size_t>(from.row)],
            m_lineup.bat[static_cast<std::size_t>(onto.row)]);
    else
        std::swap(m_lineup.bowl[static_cast<std::size_t>(from.row)],
            m_lineup.bowl[static_cast<std::size_t>(onto.row)]);
}

// What another program, or a stray drag, may let go over a name: never a change.
void MonkeyWalk::dragFromElsewhere()
{
    // The format is taken from a real drag, so the payloads that use it get past a test of the
    // format and have to be refused for their text.
    const QString lineupFormat
        = std::unique_ptr<QMimeData>(LineupLabel::dragData("batter", 1))->formats().at(0);
    // The first has good text in a foreign format. Then come rows just outside 1..11 and 1..5, a
    // negative one and one too large for a 32-bit int, and last a missing row, one field too many,
    // no text and an unknown tag.
    const std::pair<QString, QByteArray> payloads[] = {
        {"text/plain", "batter 1"},
        {lineupFormat, "batter 0"},
        {lineupFormat, "batter 12"},
        {lineupFormat, "bowler 6"},
        {lineupFormat, "bowler -1"},
        {lineupFormat, "batter 99999999999"},
        {lineupFormat, "batter"},
        {lineupFormat, "bowler 1 2"},
        {lineupFormat, ""},
        {lineupFormat, "keeper 1"},
    };
    const auto& [format, data] = payloads[pick(static_cast<int>(std::size(payloads)))];
    const LineupName onto = lineupName(pick(kLineupNames));
    note(QString("%1 \"%2\" onto %3").arg(format, QString::fromUtf8(data), onto.label()));
    QMimeData mime;
    mime.setData(format, data);
    // Whether the drop was taken does not matter here, only that nothing changed.
    dropOn(control(shownWindow("crick11"), onto.label()), &mime);
    expectUnchanged("a foreign drop");
}

void MonkeyWalk::setLineup()
{
    QWidget* window = shownWindow("crick11");
    // Has to be read before the click: setting side 1 fills firstteam, and the answer would then
    // be 2.
    const int side = control<QLabel>(window, "firstteam")->text().isEmpty() ? 1 : 2;
    click(control(window, "Command4"));
    gestureDone();
    // From here doubleClickTeamRow again expects a double-click to choose a team, unless DONE is
    // offered.
    m_lineupShown = false;

    // The side goes into the tables exactly as arranged, averages rounded to whole numbers.
    const auto s = static_cast<std::size_t>(side);
    const SideTables& sides = m_state.sides;
    for (int p = 1; p <= kBatsmen; ++p) {
        const ExpectedLineup::Row& row = m_lineup.bat[static_cast<std::size_t>(p)];
        const auto r = static_cast<std::size_t>(p);
        // The expected average is rounded from the same text that the model holds for the label,
        // not from the stored number.
        if (sides.sidebat[s][r] != row.name.toStdString()
            || sides.sidebatavg[s][r] != wholeAverage(row.avg.toStdString()))
            fail(QString("batting row %1 of side %2 was set wrongly").arg(p).arg(side));
    }
    for (int k = 1; k <= kBowlers; ++k) {
        const ExpectedLineup::Row& row = m_lineup.bowl[static_cast<std::size_t>(k)];
        const auto r = static_cast<std::size_t>(k);
        if (sides.sidebowl[s][r] != row.name.toStdString()
            || sides.sidebowlavg[s][r] != wholeAverage(row.avg.toStdString()))
            fail(QString("bowling row %1 of side %2 was set wrongly").arg(k).arg(side));
    }
    const char* const sideLabel = side == 1 ? "firstteam" : "lastteam";
    if (control<QLabel>(window, sideLabel)->text() != m_lineup.label)
        fail(QString("%1 shows \"%2\"").arg(sideLabel, control<QLabel>(window, sideLabel)->text()));
    // Checked after the second side only: Command3 must then be on show and Label3 hidden.
    if (side == 2 && (!shown(window, "Command3") || shown(window, "Label3")))
        fail("both sides are set, but DONE is not offered");
    m_lineup = {};
}

void MonkeyWalk::done()
{
    click(control(shownWindow("crick11"), "Command3"));
    gestureDone();
    // The click brings up GETDAYS, which the ModalAnswerer answers; the checks below look at what
    // is left once it has closed.
    expectDialog("GETDAYS");
    if (shownWindow("crick10") == nullptr || shownWindow("crick11") != nullptr)
        fail("DONE did not hand over to the match screen");
    if (m_state.match.tactic != Tactic::Normal)
        fail("DONE left the tactic at " + QString::number(static_cast<int>(m_state.match.tactic)));
    // Compares two separate readings: the days the dialog reported when it was answered, and the
    // days the match has stored.
    if (m_answers.matchdays != m_state.match.matchdays)
        fail(QString("the match is of %1 days, GETDAYS said %2")
                 .arg(m_state.match.matchdays)
                 .arg(m_answers.matchdays));
}

} // namespace tavelorn::testing

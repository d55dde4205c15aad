/*
 * Lets the player choose two sides, arrange each one and set the length of the match. chooseTeam()
 * loads a team into m_lineup, swapNames() reorders it there, and setLineup() commits it to the
 * side tables; the labels are repainted from m_lineup and never read back for names. m_pickcount
 * holds the side last chosen and m_pickpending blocks a further choice while one waits. Once both
 * sides are set DONE appears, and done() fills in the match and emits matchReady(). The context
 * menu adds teams to the list or opens a saved Test instead.
 */
#include "ui/teams/teamselectionwindow.h"

#include "core/game/gamestate.h"
#include "core/teams/storedteams.h"
#include "ui/dialogs/matchlengthdialog.h"
#include "ui/guard/commandgate.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"
#include "ui/look/valuefield.h"
#include "ui/savedtest/testfile.h"
#include "ui/teams/lineuplabel.h"
#include "ui/teams/newxiwindow.h"
#include "ui/teams/teamfiles.h"

#include <QAction>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <optional>
#include <utility>

namespace tavelorn {

namespace {

using namespace palette;

// Positions here are in twips, turned into pixels by twipsRect() and twips(). In the paired arrays
// entry 0 is the batting column and entry 1 the bowling column.
constexpr int kRowTop = 1560;
constexpr int kRowStep = 360;
constexpr int kRowHeight = 255;
constexpr int kNameLeft[] = {3720, 6600};
constexpr int kAvgLeft[] = {5520, 8400};
constexpr int kNameWidth = 1695;
// The columns fit between the lines of the frame: batting averages end at 5520 + 615 = 6135, short
// of the divider at 6360, and bowling averages at 8400 + 615 = 9015, short of the right edge at
// 9120.
constexpr int kAvgWidth = 615;

// The line-up area in window pixels: the box round both columns, the divider between batting
// and bowling, and the rule under the headings.
constexpr QPoint kBoxTopLeft(twips(3600), twips(960));
constexpr QPoint kBoxBottomRight(twips(9120), twips(5880));
constexpr int kDivider = twips(6360);
// Lies between the headings, which end at 1080 + 255 = 1335, and the first row at 1560.
constexpr int kRule = twips(1440);

// Draws the frame of the line-up area. Clicks and drops pass through it to the names.
class LineupFrame : public QWidget {
public:
    explicit LineupFrame(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The two-pixel pen is centred on the lines, so the frame reaches one pixel beyond them.
        setGeometry(QRect(kBoxTopLeft, kBoxBottomRight).adjusted(-1, -1, 1, 1));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The constants are measured from the window's corner and a painter's origin is the
        // widget's own, so the shift lets them be used as they stand.
        painter.translate(-pos());
        const int left = kBoxTopLeft.x();
        const int top = kBoxTopLeft.y();
        const int right = kBoxBottomRight.x();
        const int bottom = kBoxBottomRight.y();
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QPoint box[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        // A polygon closes itself, and the miter join keeps its four corners square.
        painter.drawPolygon(box, 4);
        painter.drawLine(kDivider, top, kDivider, bottom);
        painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
        painter.drawLine(left, kRule, right, kRule);
    }
};

QLabel* centredLabel(QWidget* parent, const QString& name, QRect rect, const QString& caption = {})
{
    QLabel* label = designLabel(parent, name, rect, caption);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel* sideLabel(QWidget* parent, const QString& name, int top)
{
    QLabel* label = centredLabel(parent, name, twipsRect(120, top, 3135, 495));
    label->setFont(designFont("MS Sans Serif", 12));
    setBackground(label, kPaleYellow);
    setSingleBorder(label);
    return label;
}

QRect rowRect(int left, int width, int row)
{
    // Rows count from 1, as LineupLabel keeps 0 for "no row". Row 1 starts at 1560 and row 11 at
    // 1560 + 360 * 10 = 5160, ending at 5415, inside the box that ends at 5880.
    return twipsRect(left, kRowTop + kRowStep * (row - 1), width, kRowHeight);
}

} // namespace

TeamSelectionWindow::TeamSelectionWindow(GameState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state)
{
    setUpWindow(this, "crick11", "TAVELORN 2.0");
    setBackground(this, kLightGreen);

    QLabel* title = centredLabel(this, "Label1", twipsRect(3240, 120, 3255, 495), "TAVELORN");
    title->setFont(designFont("Arial", 15));
    setBackground(title, kDarkGreen);
    setSingleBorder(title);

    // These make the controls that setLineupShown() and the hiding of DONE reach through member
    // pointers, so they have to run first.
    buildSideLabels();
    buildLineupArea();
    buildButtons();
    buildContextMenu();

    // Placed while every control still counts towards the inside, hidden ones included.
    placeWindow(this, 75, 900, 9195, 6360);
    setLineupShown(false);
    m_done->hide();
}

void TeamSelectionWindow::buildSideLabels()
{
    m_firstteam = sideLabel(this, "firstteam", 1200);
    nameValueField(m_firstteam, "Side 1");
    centredLabel(this, "Label2", twipsRect(1320, 1800, 495, 255), "VS");
    m_lastteam = sideLabel(this, "lastteam", 2160);
    nameValueField(m_lastteam, "Side 2");

    m_teamlist = new QListWidget(this);
    m_teamlist->setObjectName("teamlist");
    m_teamlist->setToolTip("Double-click a team, or press Enter on it, to choose it (Ctrl+Q: Exit)");
    m_teamlist->setGeometry(twipsRect(120, 3120, 3135, 1950));
    m_teamlist->setFont(designFont("MS Sans Serif", 9.75));
    QPalette palette = m_teamlist->palette();
    palette.setColor(QPalette::Base, kPaleYellow);
    palette.setColor(QPalette::Text, Qt::black);
    m_teamlist->setPalette(palette);
    // The stored teams take the first kStoredTeamCount rows; chooseTeam() and listAddedTeams()
    // both rely on the added ones starting right after them.
    for (const StoredTeam& team : storedTeams())
        m_teamlist->addItem(
            QString::fromUtf8(team.listentry.data(), static_cast<qsizetype>(team.listentry.size())));
    listAddedTeams();
    connectCommand(m_teamlist, &QListWidget::itemDoubleClicked, this, &TeamSelectionWindow::chooseTeam);
    // Enter on the list picks the marked team, as a double-click does, for the keyboard.
    auto* pick = new QAction(m_teamlist);
    // Return is the main key and Enter the one on the keypad. The widget context keeps both to the
    // list, so they do nothing of the kind while another control has the focus.
    pick->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    pick->setShortcutContext(Qt::WidgetShortcut);
    m_teamlist->addAction(pick);
    connectCommand(pick, &QAction::triggered, this, &TeamSelectionWindow::chooseTeam);

    m_selectHint
        = centredLabel(this, "Label3", twipsRect(720, 5520, 1815, 615), "DoubleClick Team to Select");
    m_selectHint->setFont(designFont("MS Sans Serif", 9.75));
    setBackground(m_selectHint, kMidGreen);
}

void TeamSelectionWindow::buildLineupArea()
{
    auto* frame = new LineupFrame(this);
    // The frame spans the whole area, so it goes beneath its siblings in the stacking order.
    frame->lower();

    const QStringList headings{"BATSMAN", "AVG", "BOWLER", "AVG"};
    for (int column = 0; column < 2; ++column) {
        const int left = kNameLeft[column];
        const int avgLeft = kAvgLeft[column];
        // Column 0 makes Label4 and Label5 from headings 0 and 1, column 1 makes Label6 and Label7
        // from headings 2 and 3.
        centredLabel(this, QString("Label%1").arg(4 + 2 * column),
            twipsRect(left, 1080, kNameWidth, kRowHeight), headings[2 * column]);
        centredLabel(this, QString("Label%1").arg(5 + 2 * column),
            twipsRect(avgLeft, 1080, kAvgWidth, kRowHeight), headings[2 * column + 1]);
    }

    // An average label with no colour of its own keeps the plain face of a control.
    const QColor face = QGuiApplication::palette().color(QPalette::Window);
    // The tag ties a name to its column: a label takes a drop only when the tag carried by the
    // drag is its own. The row given here is the one swapRequested() reports as the place of the
    // drop.
    auto nameLabel = [this](const QString& name, const QString& tag, int row, int left) {
        auto* label = new LineupLabel(this, tag, row);
        label->setObjectName(name);
        label->setGeometry(rowRect(left, kNameWidth, row));
        setBackground(label, kPaleYellow);
        setSingleBorder(label);
        return label;
    };
    auto avgLabel = [this, &face](const QString& name, int row, int left) {
        QLabel* label = designLabel(this, name, rowRect(left, kAvgWidth, row));
        setBackground(label, face);
        setSingleBorder(label);
        return label;
    };

    for (int p = 1; p <= kBatsmen; ++p) {
        m_batName[p] = nameLabel(QString("lineup%1").arg(p), "batter", p, kNameLeft[0]);
        m_batAvg[p] = avgLabel(QString("luavg%1").arg(p), p, kAvgLeft[0]);
        nameValueField(m_batName[p], QString("Batsman %1").arg(p));
        nameValueField(m_batAvg[p], QString("Average of batsman %1").arg(p));
        m_batAvg[p]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The signal carries rows only, so the column is fixed here, by which loop made the
        // connection.
        connectCommand(m_batName[p], &LineupLabel::swapRequested, this,
            [this](int dragged, int row) { swapNames(LineupColumn::Batting, dragged, row); });
    }
    for (int k = 1; k <= kBowlers; ++k) {
        m_bowlName[k] = nameLabel(QString("bowlrote%1").arg(k), "bowler", k, kNameLeft[1]);
        m_bowlAvg[k] = avgLabel(QString("bravg%1").arg(k), k, kAvgLeft[1]);
        nameValueField(m_bowlName[k], QString("Bowler %1").arg(k));
        nameValueField(m_bowlAvg[k], QString("Average of bowler %1").arg(k));
        connectCommand(m_bowlName[k], &LineupLabel::swapRequested, this,
            [this](int dragged, int row) { swapNames(LineupColumn::Bowling, dragged, row); });
    }

    // Sits in the bowling column below the last bowler, in the space that the shorter list leaves
    // free.
    m_teamlabel = centredLabel(this, "teamlabel", twipsRect(6600, 3720, 2415, 975));
    m_teamlabel->setFont(designFont("MS Sans Serif", 12));
    nameValueField(m_teamlabel, "Team on the line-up");
}

void TeamSelectionWindow::buildButtons()
{
    m_lineupSet = designButton(this, "Command4", twipsRect(6960, 5160, 1695, 495), "Lineup Set");
    connectCommand(m_lineupSet, &QPushButton::clicked, this, &TeamSelectionWindow::setLineup);

    m_done = designButton(this, "Command3", twipsRect(4080, 6000, 1455, 375), "DONE");
    connectCommand(m_done, &QPushButton::clicked, this, &TeamSelectionWindow::done);
}

// A double-click on the list, or Enter on it, puts the selected team on the line-up area as the
// next side, unless a team is already waiting there or both sides are set.
void TeamSelectionWindow::chooseTeam()
{
    // Set when a team goes on the line-up area and cleared only after side 1 is set. After side 2
    // it stays at 1, which is what closes the list to further choices.
    if (m_pickpending == 1)
        return;
    const QList<QListWidgetItem*> selected = m_teamlist->selectedItems();
    // The selection can be empty, for instance after listAddedTeams() has deleted the marked row.
    if (selected.isEmpty())
        return;
    const int side = m_pickcount + 1;
    const auto row = static_cast<std::size_t>(m_teamlist->row(selected.front()));
    // A stored team is looked up by its list text, an added one by its position: the first row
    // after the stored teams is m_state.added[0]. The list and the vector must therefore stay in
    // the same order.
    std::optional<Lineup> lineup = row < kStoredTeamCount
        ? loadteam(selected.front()->text().toStdString(), side, m_state.sides)
        : loadteam(storedView(m_state.added[row - kStoredTeamCount].team), side, m_state.sides);
    // The counters are still untouched here, so a team that fails to load leaves the same side
    // open for another choice.
    if (!lineup)
        return;
    m_pickpending = 1;
    m_pickcount = side;
    m_lineup = std::move(*lineup);
    showValue(m_teamlabel, QString::fromStdString(m_lineup.label));
    // Filled in before it is made visible, so the previous side's names do not show.
    showLineup();
    setLineupShown(true);
}

// A name let go on another name of its column changes places with it; the rows between keep
// theirs, and each average goes with its name.
void TeamSelectionWindow::swapNames(LineupColumn column, int dragged, int row)
{
    const int rows = column == LineupColumn::Batting ? kBatsmen : kBowlers;
    // `dragged` was read from the text of the drag and could be any number but 0, so it is held to
    // the column's rows before it is used as an index. `row` comes from the label itself and needs
    // no such check.
    if (dragged < 1 || dragged > rows)
        return;
    tavelorn::swapRows(m_lineup, column, dragged, row);
    // The labels stay where they are; only their texts are written again from the new order.
    showLineup();
}

// The arranged side goes into the side tables; the first set becomes side 1, which bats first.
void TeamSelectionWindow::setLineup()
{
    const int side = m_pickcount;
    // m_pickcount was set by chooseTeam(), so it is the number of the side now on the line-up
    // area. The commit takes the order as the drags left it.
    commitside(m_lineup, side, m_state.sides);
    // Lineup Set is hidden along with the names, so the same side cannot be committed twice by a
    // second press.
    setLineupShown(false);
    if (side == 1) {
        showValue(m_firstteam, m_teamlabel->text());
        // Opens the list again for the second side.
        m_pickpending = 0;
    } else {
        // Both sides are set: the list stays but accepts no more choices.
        showValue(m_lastteam, m_teamlabel->text());
        m_selectHint->hide();
        m_done->show();
    }
    // Emptied last, since both branches above copy the team's name out of this label.
    showValue(m_teamlabel, {});
}

void TeamSelectionWindow::done()
{
    MatchLengthDialog dialog(this);
    dialog.exec();
    // The length is taken from the dialog however it was closed. The match has its days and tactic
    // before the signal goes out, so a receiver finds them in place.
    m_state.match.matchdays = dialog.days();
    m_state.match.tactic = Tactic::Normal;
    emit matchReady();
}

// The window's own commands beyond its controls: in its context menu and on their keys.
void TeamSelectionWindow::buildContextMenu()
{
    auto* teams = new QAction("Open Teams…", this);
    teams->setObjectName("openTeams");
    teams->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // Works from whichever control of the window has the focus; the same holds for the other
    // commands below.
    teams->setShortcutContext(Qt::WindowShortcut);
    teams->setToolTip("Open Teams (Ctrl+Shift+O): the XIs of a team file, added to the list");
    connectCommand(teams, &QAction::triggered, this, &TeamSelectionWindow::openTeams);
    addAction(teams);

    auto* xi = new QAction("New XI…", this);
    xi->setObjectName("newXi");
    xi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    xi->setShortcutContext(Qt::WindowShortcut);
    xi->setToolTip("New XI (Ctrl+N): eleven players of any side, added to the list");
    connectCommand(xi, &QAction::triggered, this, &TeamSelectionWindow::newXi);
    addAction(xi);

    auto* save = new QAction("Save Teams…", this);
    save->setObjectName("saveTeams");
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    save->setShortcutContext(Qt::WindowShortcut);
    save->setToolTip("Save Teams (Ctrl+Shift+S): the XIs built this run, to a team file");
    connectCommand(save, &QAction::triggered, this, &TeamSelectionWindow::saveTeams);
    addAction(save);

    auto* open = new QAction("Open Test…", this);
    open->setObjectName("openTest");
    // The platform's standard key for opening, where the commands above name their keys outright.
    open->setShortcut(QKeySequence::Open);
    open->setShortcutContext(Qt::WindowShortcut);
    open->setToolTip("Open Test (Ctrl+O): a saved Test, to play on from where it was saved");
    connectCommand(open, &QAction::triggered, this, &TeamSelectionWindow::openTest);
    addAction(open);
    // Qt builds the menu from the window's own actions, in the order they were added above.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TeamSelectionWindow::openTest()
{
    // The qualified name reaches the free function, which the member of the same name would
    // otherwise hide; openTeams() and saveTeams() below do likewise. Without a test no signal goes
    // out and the window stays as it was.
    if (std::optional<LoadedTest> test = tavelorn::openTest(this))
        emit testOpened(*test);
}

void TeamSelectionWindow::openTeams()
{
    // The list is made afresh only when teams were really added.
    if (tavelorn::openTeams(this, m_state.added))
        listAddedTeams();
}

void TeamSelectionWindow::newXi()
{
    NewXiWindow window(m_state.added, this);
    if (window.exec() != QDialog::Accepted)
        return;
    // The window accepts only after it has stored a team, so there is one to take. The empty
    // second member leaves the team without a file, and that is how Save Teams knows it for an XI
    // built here.
    m_state.added.push_back({*window.team(), {}});
    listAddedTeams();
}

void TeamSelectionWindow::saveTeams()
{
    tavelorn::saveTeams(this, m_state.added);
}

// The added teams follow the stored XIs, each marked with where it came from.
void TeamSelectionWindow::listAddedTeams()
{
    // Taken from the end back to the stored teams, whose rows keep their places and selection.
    // takeItem() gives up ownership, so each item is deleted here; without this the added teams
    // would be listed twice on the next call.
    while (m_teamlist->count() > static_cast<int>(kStoredTeamCount))
        delete m_teamlist->takeItem(m_teamlist->count() - 1);
    for (const AddedTeam& added : m_state.added)
        m_teamlist->addItem(QString::fromStdString(listText(added)));
}

void TeamSelectionWindow::showLineup()
{
    // The arrays of m_lineup and of the labels share the 1-based row numbers. The averages are
    // already text and are shown as they come.
    for (int p = 1; p <= kBatsmen; ++p) {
        showValue(m_batName[p], QString::fromStdString(m_lineup.bat[p].name));
        showValue(m_batAvg[p], QString::fromStdString(m_lineup.bat[p].avg));
    }
    for (int k = 1; k <= kBowlers; ++k) {
        showValue(m_bowlName[k], QString::fromStdString(m_lineup.bowl[k].name));
        showValue(m_bowlAvg[k], QString::fromStdString(m_lineup.bowl[k].avg));
    }
}

void TeamSelectionWindow::setLineupShown(bool shown)
{
    // Hiding leaves the texts in place. The team's name label is not switched here; setLineup()
    // empties it instead.
    for (int p = 1; p <= kBatsmen; ++p) {
        m_batName[p]->setVisible(shown);
        m_batAvg[p]->setVisible(shown);
    }
    for (int k = 1; k <= kBowlers; ++k) {
        m_bowlName[k]->setVisible(shown);
        m_bowlAvg[k]->setVisible(shown);
    }
    m_lineupSet->setVisible(shown);
}

} // namespace tavelorn

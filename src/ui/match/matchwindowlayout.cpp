/*
 * Creates the match screen's controls once and leaves their contents to refresh(). build(), which
 * the constructors call, makes a child widget for the controls, lets one builder after another
 * fill it, measures the result, sizes the window, and only then connects the commands and shows
 * the match. A label is made and placed by designLabel, given its Look by dress, and kept in a
 * member if refresh() has to fill, show or hide it. Builders use members set by earlier ones, so
 * their order in build() counts.
 */
#include "ui/match/matchwindow.h"

#include "ui/guard/commandgate.h"
#include "ui/look/clicklabel.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"
#include "ui/look/valuefield.h"
#include "ui/story/storycommands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <optional>

namespace tavelorn {

namespace {

using namespace palette;

// The vertical part lasts only on labels without a border: setSingleBorder replaces AlignTop with
// AlignVCenter and keeps the horizontal part.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

// How a label of the screen looks. Without a background it is transparent.
struct Look {
    // The braces below fill these fields in order, so moving one changes every Look: {font,
    // kCentred, {}, kYellow} passes over the background to set the text colour.
    QFont font;
    Qt::Alignment alignment = kLeft;
    QColor background = {};
    QColor text = Qt::black;
    bool border = false;
};

// Captions wider than their label wrap, as "END OF INNINGS" does.
template<typename Label> Label* dress(Label* label, const Look& look)
{
    label->setFont(look.font);
    // Set before the border, since setSingleBorder builds on the alignment it finds; set after it,
    // this would pull the text back to the top.
    label->setAlignment(look.alignment);
    label->setWordWrap(true);
    setTextColour(label, look.text);
    // A default QColor is invalid, so a Look without a background leaves the label unfilled and
    // the area's green shows through.
    if (look.background.isValid())
        setBackground(label, look.background);
    if (look.border)
        setSingleBorder(label);
    // Handed back with its own type, so a ClickLabel can be stored as one without a cast.
    return label;
}

// Names a control of a numbered row: "fow" and 3 give "fow3".
QString indexed(const char* name, int i)
{
    return QString("%1%2").arg(name).arg(i);
}

} // namespace

// Later steps need what earlier ones made: buildPlayLine names fields that buildScoreboard
// created, the menu bar must have its entries before its height is asked for, and refresh() uses
// m_saveTest and m_story from buildContextMenu.
void MatchWindow::build()
{
    setUpWindow(this, "crick10", "TAVELORN 2.0");

    m_area = new QWidget(this);
    m_area->setObjectName("area");
    setBackground(m_area, kDarkGreen);
    setTextColour(m_area, Qt::black);
    buildScoreboard();
    buildCards();
    buildPlayLine();
    buildMenu();
    buildContextMenu();

    // The controls sit below the menu bar; the window grows to show them all whole.
    const QRect used = m_area->childrenRect();
    const int menuHeight = m_menuBar->sizeHint().height();
    // The + 1 turns QRect's last pixel into a size. The area and the menu bar get their geometry
    // before placeWindow, which measures the window's children to see how far it must grow.
    m_area->setGeometry(0, menuHeight, used.right() + 1, used.bottom() + 1);
    m_menuBar->setGeometry(0, 0, m_area->width(), menuHeight);
    // The outer width of 9540 twips is 636 pixels, 628 inside the borders. The bowling side's
    // total ends at 560 + 65 = 625, and placeWindow keeps 4 pixels beyond that, so the inside
    // grows to at least 629.
    placeWindow(this, 45, 930, 9540, 6630);
    // The window may now be larger than the area as measured; stretching the menu bar and the area
    // to it leaves no uncovered strip at the edges.
    m_menuBar->setFixedWidth(width());
    m_area->setFixedSize(width(), height() - menuHeight);

    // Both wait until the controls are made and measured. refresh() hides some of them, and
    // childrenRect() passes over hidden children, so an earlier call could leave the window too
    // small for controls shown later.
    connectControls();
    refresh();
}

// The captions of the day and innings figures are kept in members because refresh() hides them
// together with their figures; the title between the two sides never changes and needs none.
void MatchWindow::buildScoreboard()
{
    QWidget* area = m_area;
    const Look team{designFont("Britannic Bold", 15), kCentred, kOrange};
    const Look total{designFont("Britannic Bold", 18), kCentred, kOrange};
    m_batteamname = dress(designLabel(area, "batteamname", twipsRect(120, 120, 1695, 735)), team);
    m_batteamruns = dress(designLabel(area, "batteamruns", twipsRect(1920, 120, 975, 735)), total);
    dress(designLabel(area, "Label4", twipsRect(3120, 120, 3255, 495), "TAVELORN"),
        {designFont("Arial", 15), kCentred, kLightGreen});
    m_bowlteamname = dress(designLabel(area, "bowlteamname", twipsRect(6600, 120, 1695, 735)), team);
    m_bowlteamruns = dress(designLabel(area, "bowlteamruns", twipsRect(8400, 120, 975, 735)), total);

    const Look dayCaption{designFont("MS Serif", 12), kLeft, kLightGreen};
    const Look day{designFont("MS Serif", 12), kCentred, kLightGreen};
    m_dayCaptions[0] = dress(designLabel(area, "Label8", twipsRect(4080, 720, 855, 255), "DAY"), dayCaption);
    m_daynbr = dress(designLabel(area, "daynbr", twipsRect(5040, 720, 375, 255)), day);
    m_dayCaptions[1]
        = dress(designLabel(area, "Label12", twipsRect(4080, 1080, 855, 255), "OVER"), dayCaption);
    m_dayover = dress(designLabel(area, "dayover", twipsRect(5040, 1080, 375, 255)), day);

    const Look inningsCaption{designFont("Britannic Bold", 13.5)};
    const Look innings{designFont("Britannic Bold", 13.5), kCentred, kOlive, Qt::black, true};
    m_playCaptions[0]
        = dress(designLabel(area, "Label1", twipsRect(6720, 1560, 735, 375), "RUNS"), inningsCaption);
    m_innruns = dress(designLabel(area, "innruns", twipsRect(7560, 1560, 615, 375)), innings);
    m_playCaptions[1]
        = dress(designLabel(area, "Label2", twipsRect(6720, 2040, 735, 375), "OVER"), inningsCaption);
    m_innovrs = dress(designLabel(area, "innovrs", twipsRect(7560, 2040, 615, 375)), innings);

    // The two notices overlap: this one spans 4080 to 5415 twips, inside the 3960 to 5535 of "End
    // of Test". refresh() shows each only while its own command may be given.
    m_endOfInnings
        = dress(designLabel<ClickLabel>(area, "Label5", twipsRect(4080, 1560, 1335, 855), "END OF INNINGS"),
            {designFont("Bookman Old Style", 12), kCentred, kGreen});
    m_endOfTest
        = dress(designLabel<ClickLabel>(area, "Label7", twipsRect(3960, 1560, 1575, 855), "End of Test"),
            {designFont("MS Sans Serif", 15), kCentred, kYellow});

    // The result covers the innings figures, which are hidden once it shows.
    const Look result{designFont("MS Sans Serif", 12), kCentred, {}, kYellow};
    // Aligned right so that the figure stands next to its unit: WINQTY ends at pixel 505 and
    // WINTYPE starts at 512.
    const Look margin{designFont("MS Sans Serif", 12), kRight, {}, kYellow};
    m_winteam = dress(designLabel(area, "WINTEAM", twipsRect(5640, 1560, 3735, 375)), result);
    m_winsby = dress(designLabel(area, "WINSBY", twipsRect(6360, 2040, 2055, 375)), result);
    m_winqty = dress(designLabel(area, "WINQTY", twipsRect(5040, 2640, 2535, 375)), margin);
    m_wintype = dress(designLabel(area, "WINTYPE", twipsRect(7680, 2640, 1215, 375)), result);

    m_fallOfWickets
        = dress(designLabel<ClickLabel>(area, "Label6", twipsRect(360, 5280, 1215, 495), "Fall of Wickets"),
            {designFont("MS Sans Serif", 9.75), kCentred, kLightGreen});
    const Look fow{designFont("MS Sans Serif", 13.5), kCentred, kLightGreen};
    // Wickets count from 1 and m_fow[0] stays null. The step of 720 twips is 48 pixels for labels
    // 41 wide, a gap of 7; wicket 3 starts at 3120 twips, pixel 208.
    for (int w = 1; w <= kWickets; ++w)
        m_fow[w] = dress(
            designLabel(area, indexed("fow", w), twipsRect(1680 + 720 * (w - 1), 5280, 615, 495)), fow);
}

void MatchWindow::buildCards()
{
    QWidget* area = m_area;
    const Look heading{designFont("MS Sans Serif", 8.25), kCentred};
    dress(designLabel(area, "Label11", twipsRect(120, 960, 1695, 255), "BATSMAN"), heading);
    dress(designLabel(area, "Label18", twipsRect(1920, 960, 495, 255), "R"), heading);
    dress(designLabel(area, "Label19", twipsRect(2520, 960, 495, 255), "B"), heading);

    const Look field{designFont("MS Sans Serif", 9.75), kLeft, kLightYellow, Qt::black, true};
    const Look stat{designFont("MS Sans Serif", 9.75)};
    // Rows count from 1, as refresh() reads them; row 0 of each card stays unused, with null
    // pointers.
    for (int i = 1; i <= kBatsmen; ++i) {
        // Batsman 3 gets 1200 + 720 = 1920 twips, pixel 128. Rows are 24 pixels apart and the
        // fields 17 high.
        const int top = 1200 + 360 * (i - 1);
        BattingRow& row = m_batting[i];
        row.name = dress(
            designLabel<ClickLabel>(area, indexed("Batname", i), twipsRect(120, top, 1695, 255)), field);
        row.runs = dress(designLabel(area, indexed("batruns", i), twipsRect(1920, top, 495, 255)), field);
        row.balls = dress(designLabel(area, indexed("batballs", i), twipsRect(2520, top, 495, 255)), field);
        // Without a background the text stands on the green of the area. Its black is only a
        // start: refresh() makes it white for BatStat::Bat and black for any other status.
        row.stat = dress(designLabel(area, indexed("batstat", i), twipsRect(3120, top, 615, 255)), stat);
        // The name is stored on the field, and showValue puts each new value after it: at 41 runs
        // the next field reads "Runs of batsman 3: 41" in row 3.
        nameValueField(row.name, QString("Batsman %1").arg(i));
        nameValueField(row.runs, QString("Runs of batsman %1").arg(i));
        nameValueField(row.balls, QString("Balls faced by batsman %1").arg(i));
        nameValueField(row.stat, QString("Batsman %1 is").arg(i));
        row.name->setToolTip("Show the player's average");
    }

    dress(designLabel(area, "Label13", twipsRect(5400, 3120, 1695, 255), "BOWLER"), heading);
    dress(designLabel(area, "Label14", twipsRect(7200, 3120, 495, 255), "O"), heading);
    dress(designLabel(area, "Label15", twipsRect(7800, 3120, 375, 255), "M"), heading);
    dress(designLabel(area, "Label16", twipsRect(8280, 3120, 495, 255), "R"), heading);
    dress(designLabel(area, "Label17", twipsRect(8880, 3120, 495, 255), "W"), heading);
    for (int k = 1; k <= kBowlers; ++k) {
        // Same spacing as the batting card, from a lower start: bowler 2 gets 3360 + 360 = 3720
        // twips, pixel 248.
        const int top = 3360 + 360 * (k - 1);
        BowlingRow& row = m_bowling[k];
        row.name = dress(
            designLabel<ClickLabel>(area, indexed("bowlname", k), twipsRect(5400, top, 1695, 255)), field);
        row.overs = dress(designLabel(area, indexed("bowlovrs", k), twipsRect(7200, top, 495, 255)), field);
        row.maidens = dress(designLabel(area, indexed("bowlmdns", k), twipsRect(7800, top, 375, 255)), field);
        row.runs = dress(designLabel(area, indexed("bowlruns", k), twipsRect(8280, top, 495, 255)), field);
        row.wickets = dress(designLabel(area, indexed("bowlwkts", k), twipsRect(8880, top, 495, 255)), field);
        // The column headings are separate labels, so each field's name has to carry both its
        // column and its row number.
        nameValueField(row.name, QString("Bowler %1").arg(k));
        nameValueField(row.overs, QString("Overs of bowler %1").arg(k));
        nameValueField(row.maidens, QString("Maidens of bowler %1").arg(k));
        nameValueField(row.runs, QString("Runs off bowler %1").arg(k));
        nameValueField(row.wickets, QString("Wickets of bowler %1").arg(k));
        row.name->setToolTip("Show the player's average");
    }
}

void MatchWindow::buildPlayLine()
{
    QWidget* area = m_area;
    // Belongs with the RUNS and OVER captions although it stands down here, so that refresh()
    // hides all three once the Test is over.
    m_playCaptions[2] = dress(designLabel(area, "Label3", twipsRect(0, 5880, 615, 255), "BALL"),
        {designFont("Britannic Bold", 12), kLeft, {}, kYellow});
    m_innball = dress(designLabel(area, "innball", twipsRect(120, 6120, 375, 375)),
        {designFont("Britannic Bold", 13.5), kCentred, kLightYellow, Qt::black, true});

    const Look line{designFont("MS Sans Serif", 12), kLeft, kLightYellow};
    const Look lineCentred{designFont("MS Sans Serif", 12), kCentred, kLightYellow};
    // These five labels form one unbroken band: each starts a pixel before the last one ends. This
    // one covers pixels 40 to 176, and the next starts at 176.
    m_bowlplay = dress(designLabel(area, "bowlplay", twipsRect(600, 6120, 2055, 375)), line);
    m_to = dress(designLabel(area, "Label9", twipsRect(2640, 6120, 495, 375)), lineCentred);
    m_batplay = dress(designLabel(area, "batplay", twipsRect(3120, 6120, 2055, 375)), line);
    m_catch = dress(designLabel(area, "Label10", twipsRect(5160, 6120, 375, 375)), lineCentred);
    m_runsplay = dress(designLabel(area, "runsplay", twipsRect(5520, 6120, 1935, 375)), line);

    // START and BOWL share one place; only one of them is ever shown.
    m_start = new QPushButton("START", area);
    m_start->setObjectName("Command2");
    m_bowl = new QPushButton("BOWL", area);
    m_bowl->setObjectName("Command3");
    // Space and Enter press them from anywhere on the screen, so they need not hold the focus.
    for (QPushButton* button : {m_start, m_bowl}) {
        // Without the focus a button gets no keys, so Space and Enter are left to keyPressEvent,
        // which picks START or BOWL by the state of the match.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(twipsRect(8040, 6000, 1095, 495));
        button->setFont(designFont("MS Sans Serif", 9.75));
    }
    // A tooltip is also what a screen reader gives as the control's description.
    m_start->setToolTip("Begin the Test (Space or Enter)");
    m_bowl->setToolTip("Bowl the next ball (Space or Enter)");
    m_endOfInnings->setToolTip("Close the innings");
    m_fallOfWickets->setToolTip("Quick play: to the next wicket, at most 10 overs");
    m_endOfTest->setToolTip("Show the scorecard");

    // m_to and m_catch are left out on purpose of the table's use: with no name stored, showValue
    // sets only their text, and they are read as they show. Every pointer here must already be
    // set, as nameValueField writes to the label at once.
    const std::pair<QLabel*, const char*> fields[] = {
        {m_batteamname, "Batting side"},
        {m_batteamruns, "Batting side's total"},
        {m_bowlteamname, "Bowling side"},
        {m_bowlteamruns, "Bowling side's total"},
        {m_daynbr, "Day"},
        {m_dayover, "Over of the day"},
        {m_innruns, "Innings runs"},
        {m_innovrs, "Over of the innings"},
        {m_innball, "Ball of the over"},
        {m_bowlplay, "Bowler of the last ball"},
        {m_batplay, "Batsman of the last ball"},
        {m_runsplay, "Outcome of the last ball"},
        {m_winteam, "Winner"},
        {m_winsby, "Result"},
        {m_winqty, "Margin"},
        {m_wintype, "Margin in"},
    };
    // The fields are still empty, so their accessible names are these words alone until refresh()
    // shows a value.
    for (const auto& [field, what] : fields)
        nameValueField(field, what);
    for (int w = 1; w <= kWickets; ++w)
        nameValueField(m_fow[w], QString("Score at wicket %1").arg(w));
}

void MatchWindow::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    QMenu* options = m_menuBar->addMenu("&Options");
    options->setObjectName("Options");
    // A QMenu keeps the tooltips of its actions to itself unless told to show them.
    options->setToolTipsVisible(true);
    // Tactics and Declare are commands of the match; New Test and Exit may be given at any time.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        void (MatchWindow::*handler)();
        // Empty for an entry that does not depend on the state of the match; the loop below
        // chooses the kind of connection by it.
        std::optional<CommandKind> kind;
    } items[] = {
        {"tactics", "&Tactics", "How the side batting plays", &MatchWindow::openTactics, CommandKind::Tactic},
        {"declare", "&Declare", "Close the innings in play", &MatchWindow::declare, CommandKind::Declare},
        {"Newtest", "&New Test", "Choose the sides of a new Test", &MatchWindow::startNewTest, {}},
        {"exit", "E&xit", "Exit TAVELORN (Ctrl+Q)", &MatchWindow::exitGame, {}},
    };
    for (const auto& item : items) {
        QAction* action = options->addAction(item.caption);
        action->setObjectName(item.name);
        action->setToolTip(item.tip);
        if (item.kind)
            connectMatchCommand(action, &QAction::triggered, this, m_state.match, *item.kind, item.handler);
        else
            connectCommand(action, &QAction::triggered, this, item.handler);
    }
    // An action placed on the bar itself, with no menu under it, so one click opens the box.
    QAction* about = m_menuBar->addAction("&About");
    about->setObjectName("About");
    connectCommand(about, &QAction::triggered, this, &MatchWindow::openAbout);
}

// The window's own commands, beyond its menu: in its context menu, each with its tooltip, and on
// their keys. The menu pops up and the command that opened it ends: its items are commands of
// their own, which the gate would refuse inside a menu's exec().
void MatchWindow::buildContextMenu()
{
    const struct {
        const char* name;
        const char* caption;
        QKeySequence key;
        const char* tip;
        void (MatchWindow::*handler)();
        // Where the action is to be kept, or null if nothing needs it later. Save Test is kept for
        // refresh(), which enables it only while the log has a generator.
        QAction** kept;
    } items[] = {
        {"saveTest", "Save Test…", QKeySequence::Save, "Save Test (Ctrl+S): the Test as it stands, to a file",
            &MatchWindow::saveTest, &m_saveTest},
        {"openTest", "Open Test…", QKeySequence::Open,
            "Open Test (Ctrl+O): a saved Test, in place of this one", &MatchWindow::openTest, nullptr},
    };
    for (const auto& item : items) {
        auto* action = new QAction(item.caption, this);
        action->setObjectName(item.name);
        action->setShortcut(item.key);
        // The key works whenever this window is the active one, whichever of its controls has the
        // focus.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(item.tip);
        connectCommand(action, &QAction::triggered, this, item.handler);
        // Adding the action to the window does two things: its shortcut takes effect, and it joins
        // actions(), from which the context menu is filled.
        addAction(action);
        if (item.kept)
            *item.kept = action;
    }
    // Has to exist before build() reaches refresh(), which calls on it without a check for null.
    m_story = new StoryCommands(m_state, this);
    // Passed as a function so that the day is read from the log when it is wanted, not fixed now,
    // when the Test may not have begun.
    m_story->setStartDay([this] { return m_commands.log().started; });
    addActions(m_story->actions());
    // Controls with no tooltip of their own pass the request up to the area, so this text shows
    // over them too.
    m_area->setToolTip("Right-click for Save Test (Ctrl+S), Open Test (Ctrl+O), the Commentary (Ctrl+L), "
                       "the Charts (Ctrl+G) and the exports");
    // With this policy a right click only emits the signal, and the menu is made by the handler
    // below.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connectCommand(this, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        // Made afresh for each click and on the heap, since popup() returns while the menu is
        // still open; the attribute deletes it when it closes.
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setToolTipsVisible(true);
        // Read at the moment of the click, in the order they were added: Save Test, Open Test,
        // then those of m_story.
        menu->addActions(actions());
        // The signal gives the place in the window's own coordinates, while popup() expects those
        // of the screen.
        menu->popup(mapToGlobal(at));
    });
}

} // namespace tavelorn

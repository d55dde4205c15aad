#include "ui/scorecard/scorecardwindow.h"

#include "core/card/scorecardtext.h"
#include "core/game/gamestate.h"
#include "ui/files/savefile.h"
#include "ui/guard/commandgate.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"
#include "ui/scorecard/cardpainter.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>

namespace tavelorn {

ScorecardWindow::ScorecardWindow(const GameState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName("SCORECARD");
    setWindowTitle("SCORECARD");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    setBackground(this, palette::kLightYellow);

    auto* toScreenButton = new QPushButton("To Screen", this);
    toScreenButton->setObjectName("Command1");
    toScreenButton->setGeometry(twipsRect(3960, 120, 1695, 375));
    toScreenButton->setToolTip("Show the next innings");
    connectCommand(toScreenButton, &QPushButton::clicked, this, &ScorecardWindow::toScreen);

    auto* toPrinterButton = new QPushButton("To Printer", this);
    toPrinterButton->setObjectName("Command2");
    toPrinterButton->setGeometry(twipsRect(3960, 600, 1695, 375));
    toPrinterButton->setToolTip("Print the whole card");
    connectCommand(toPrinterButton, &QPushButton::clicked, this, &ScorecardWindow::toPrinter);
    setTabOrder(toScreenButton, toPrinterButton);

    QLabel* title = designLabel(this, "Label1", twipsRect(1200, 6000, 3255, 495), "TAVELORN");
    title->setFont(designFont("Arial", 15));
    title->setAlignment(Qt::AlignCenter);
    setBackground(title, palette::kOrange);
    setSingleBorder(title);

    // A plain-text copy of the printed card, from the window's context menu or Ctrl+C: no
    // button of its own, so nothing more lies over the card.
    auto* copy = new QAction("Copy Scorecard", this);
    copy->setObjectName("copyScorecard");
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connectCommand(copy, &QAction::triggered, this, &ScorecardWindow::copyToClipboard);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setToolTip("Right-click or Ctrl+C: copy the card as text");

    placeWindow(this, 1980, 450, 5790, 6630);
}

void ScorecardWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(designFont("Arial", 8.25));
    painter.setPen(Qt::black);
    paintCard(painter, m_shown);
}

// A window closed by the player opens again at the first innings.
void ScorecardWindow::closeEvent(QCloseEvent* event)
{
    m_showninnings = 0;
    m_shown.clear();
    update();
    QWidget::closeEvent(event);
}

bool ScorecardWindow::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString ScorecardWindow::choosePdfFile(const QString& suggested)
{
    return askSaveFile(this, "No Printer - Save Scorecard as PDF", suggested, "PDF files (*.pdf)");
}

// Innings 1, 2, 3, 4, then round again; after the fourth the counter starts from 0.
void ScorecardWindow::toScreen()
{
    const int inn = m_showninnings + 1;
    m_shown = screenCard(m_state, inn);
    // Drawn on the surface, the card reaches a screen reader as the window's description.
    setAccessibleDescription(QString::fromStdString(plainText(m_shown)));
    m_showninnings = inn == kInnings ? 0 : inn;
    update();
}

// Printing leaves the innings on the window and its counter alone.
void ScorecardWindow::toPrinter()
{
    const std::vector<CardLines> jobs = printedCard(m_state);
    toPrinterOrPdf(this, "scorecard", cardPrintJobs(jobs), matchTitle(), hasDefaultPrinter(),
        [this] { return choosePdfFile(suggestedFile(m_state, "pdf", "scorecard")); });
}

// The printed card without its form feeds, ready to paste into a letter or a message.
void ScorecardWindow::copyToClipboard()
{
    std::string text;
    for (const CardLines& job : printedCard(m_state))
        text += plainText(job);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

QString ScorecardWindow::matchTitle() const
{
    const auto& sidename = m_state.sides.sidename;
    return QString::fromStdString(sidename[1] + " vs " + sidename[2]);
}

} // namespace tavelorn

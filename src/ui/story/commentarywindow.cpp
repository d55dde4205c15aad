#include "ui/story/commentarywindow.h"

#include "core/game/gamestate.h"
#include "ui/guard/commandgate.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tavelorn {

CommentaryWindow::CommentaryWindow(const GameState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state)
{
    setUpWindow(this, "COMMENTARY", "Commentary");
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName("commentary");
    m_text->setAccessibleName("Commentary");
    m_text->setAccessibleDescription("The Test ball by ball, the newest ball at the bottom");
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setUndoRedoEnabled(false);
    m_text->setFont(designFont("MS Sans Serif", 9.75));
    QPalette colours = m_text->palette();
    colours.setColor(QPalette::Base, palette::kLightYellow);
    colours.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(colours);

    // The text's own Copy and Select All, then the window's commands; popped up rather than
    // run in exec(), so that its items enter the command gate once it has closed.
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    connectCommand(m_text, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        QMenu* menu = m_text->createStandardContextMenu(at);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setToolTipsVisible(true);
        menu->addSeparator();
        menu->addActions(actions());
        menu->popup(m_text->viewport()->mapToGlobal(at));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    resize(560, 440);
    refresh();
}

// A read-only QPlainTextEdit lays out only the blocks appended, so a long Test costs no more a
// ball than a short one. The view follows play while the newest ball is in sight; a reader who
// has scrolled up keeps his place.
void CommentaryWindow::refresh()
{
    std::vector<std::string> lines;
    m_log.appendNew(m_state, lines);
    if (lines.empty())
        return;
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += "\n" + lines[i];
    const bool following = newestLineInView();
    m_text->appendPlainText(QString::fromStdString(text));
    if (following)
        showNewestLine();
}

// Opened on a Test under way, the window shows the newest ball: the text is laid out to its
// size only now, and the place the text edit keeps from before may stop short of the end.
void CommentaryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        showNewestLine();
}

// By the newest line itself rather than the scroll bar's end: the text edit's last step may
// leave a line's height to spare below, or stop just short of it with the line in sight.
bool CommentaryWindow::newestLineInView() const
{
    if (!m_text->isVisible())
        return true;
    QTextCursor end(m_text->document());
    end.movePosition(QTextCursor::End);
    return m_text->cursorRect(end).bottom() <= m_text->viewport()->rect().bottom();
}

void CommentaryWindow::showNewestLine()
{
    QScrollBar* bar = m_text->verticalScrollBar();
    bar->setValue(bar->maximum());
}

} // namespace tavelorn

#include "ui/dialogs/fixeddialog.h"

#include "ui/look/design.h"
#include "ui/look/windowplacement.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QWindow>

namespace tavelorn {

namespace {

constexpr int kBorder = 1;
constexpr int kTitleBar = 18;
// Room left between the last control and the border when the inside has to grow.
constexpr int kMargin = 4;

// The caption on the dialog's own title bar: dragging it moves the window.
class TitleBar : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr)
            window()->windowHandle()->startSystemMove();
    }
};

} // namespace

FixedDialog::FixedDialog(QWidget* parent, const QString& name, const QString& caption)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_inside(new QWidget(this))
{
    setUpWindow(this, name, caption);
    m_inside->setObjectName("inside");
    if (caption.isEmpty())
        return;
    m_titleBar = new TitleBar(caption, this);
    m_titleBar->setObjectName("titlebar");
    QFont bold = designFont("MS Sans Serif", 8.25);
    bold.setBold(true);
    m_titleBar->setFont(bold);
    m_titleBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleBar->setIndent(4);
    m_titleBar->setBackgroundRole(QPalette::Highlight);
    m_titleBar->setForegroundRole(QPalette::HighlightedText);
    m_titleBar->setAutoFillBackground(true);
}

void FixedDialog::place(int left, int top, int width, int height)
{
    const int border = m_titleBar != nullptr ? kBorder : 0;
    const int bar = m_titleBar != nullptr ? kTitleBar : 0;
    QSize room(twips(width) - 2 * border, twips(height) - 2 * border - bar);
    const QRect used = m_inside->childrenRect();
    if (used.right() >= room.width() || used.bottom() >= room.height())
        room = room.expandedTo(QSize(used.right() + 1 + kMargin, used.bottom() + 1 + kMargin));
    m_inside->setGeometry(border, border + bar, room.width(), room.height());
    if (m_titleBar != nullptr)
        m_titleBar->setGeometry(border, border, room.width(), bar);
    setFixedSize(room.width() + 2 * border, room.height() + 2 * border + bar);
    placeOnScreen(this, QPoint(twips(left), twips(top)));
}

void FixedDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_titleBar == nullptr)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QRadioButton* addOption(QGroupBox* frame, QButtonGroup* group, int number, const QString& caption,
    QRect place, const QColor& background)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString("Option%1").arg(number));
    option->setGeometry(place);
    option->setFont(designFont("MS Sans Serif", 12));
    // A button fills its background with the button colour unless told otherwise.
    option->setBackgroundRole(QPalette::Window);
    setBackground(option, background);
    group->addButton(option, number - 1);
    return option;
}

// Qt settles this itself once an option of the group has held the focus; until then every
// option would take the Tab.
void tabToChecked(QButtonGroup* group)
{
    for (QAbstractButton* option : group->buttons())
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// Esc and the close request both end here; QDialog::closeEvent ignores the close while the
// dialog stays visible.
void FixedDialog::reject()
{
}

} // namespace tavelorn

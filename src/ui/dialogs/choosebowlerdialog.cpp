/*
 * Lists five bowlers as clickable labels and records the position picked. Clicks and digit keys
 * both end in choose(), which alone tests for the bowler of the last over, so the two ways in
 * follow the same rule. chosen() stays 0 until a choice is allowed.
 */
#include "ui/dialogs/choosebowlerdialog.h"

#include "ui/look/clicklabel.h"
#include "ui/look/design.h"
#include "ui/look/palette.h"

#include <QKeyEvent>
#include <QMessageBox>

namespace tavelorn {

ChooseBowlerDialog::ChooseBowlerDialog(const QStringList& names, int curbowler, QWidget* parent)
    : FixedDialog(parent, "WHOBOWLS", "CHOOSE BOWLER"), m_curbowler(curbowler)
{
    setBackground(this, palette::kLightGreen);
    for (int k = 1; k <= kBowlers; ++k) {
        // Positions count from 1 and the list from 0. value() gives an empty text past the end, so
        // a short list leaves blank entries.
        const QString caption = names.value(k - 1);
        m_names[k] = caption;
        ClickLabel* entry = designLabel<ClickLabel>(inside(), QString("bowlchoice%1").arg(k),
            twipsRect(120, 120 + 360 * (k - 1), 2055, 255), caption);
        entry->setFont(designFont("MS Sans Serif", 9.75));
        entry->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setBackground(entry, palette::kLightYellow);
        setTextColour(entry, Qt::black);
        setSingleBorder(entry);
        entry->setFocusPolicy(Qt::StrongFocus);
        entry->setToolTip(QString("Choose this bowler: click, key %1, or Space or Enter when marked").arg(k));
        connect(entry, &ClickLabel::clicked, this, [this, k] { choose(k); });
        // The focus starts on the first bowler who may bowl.
        if (focusWidget() == nullptr && k != m_curbowler)
            entry->setFocus();
    }
    place(4830, 3795, 2295, 1905);
}

// No bowler may bowl two overs running: the bowler of the last over is refused, and the
// dialog waits for another choice.
void ChooseBowlerDialog::choose(int k)
{
    // A curbowler outside 1 to 5 matches no entry, so nobody is refused.
    if (k == m_curbowler) {
        QMessageBox refusal(
            QMessageBox::Warning, "Try Again", m_names[k] + " Cannot Bowl Again", QMessageBox::Ok, this);
        refusal.exec();
        return;
    }
    // Set before accept() ends the exec() loop, after which the caller reads chosen().
    m_chosen = k;
    accept();
}

void ChooseBowlerDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    // The digit key codes are consecutive, so Key_3 gives 3. The keypad flag is masked out to let
    // keypad digits count, while Ctrl+3 goes on to the base class.
    const int k = event->key() - Qt::Key_0;
    if (k >= 1 && k <= kBowlers && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        choose(k);
        return;
    }
    FixedDialog::keyPressEvent(event);
}

} // namespace tavelorn

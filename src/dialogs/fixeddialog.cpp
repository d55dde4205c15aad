#include "dialogs/fixeddialog.h"

#include "app/design.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace tavelorn {

FixedDialog::FixedDialog(QWidget* parent, const QString& name, const QString& caption, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setUpWindow(this, name, caption);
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

// Esc and the close request both end here; QDialog::closeEvent ignores the close while the
// dialog stays visible.
void FixedDialog::reject()
{
}

} // namespace tavelorn

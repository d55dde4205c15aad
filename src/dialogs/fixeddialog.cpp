#include "dialogs/fixeddialog.h"

#include "app/design.h"

namespace tavelorn {

FixedDialog::FixedDialog(QWidget* parent, const QString& name, const QString& caption, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setFont(designFont("MS Sans Serif", 8.25));
}

// Esc and the close request both end here; QDialog::closeEvent ignores the close while the
// dialog stays visible.
void FixedDialog::reject()
{
}

} // namespace tavelorn

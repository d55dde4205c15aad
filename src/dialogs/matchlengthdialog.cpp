#include "dialogs/matchlengthdialog.h"

namespace tavelorn {

MatchLengthDialog::MatchLengthDialog(MatchState&, QWidget* parent) : QDialog(parent)
{
    setObjectName("GETDAYS");
}

} // namespace tavelorn

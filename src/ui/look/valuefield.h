#pragma once

#include <QString>

class QLabel;

namespace tavelorn {

// The fields of the windows as a screen reader reads them: a field's accessible name says what it
// is and what it shows, "Innings runs: 152", and is given afresh, with its notice to the screen
// reader, whenever the field changes.

// Names what `field` shows; while it shows nothing its accessible name is `what` alone.
void nameValueField(QLabel* field, const QString& what);

// Shows `value` in a field named by nameValueField, and says it after the field's name.
void showValue(QLabel* field, const QString& value);

} // namespace tavelorn

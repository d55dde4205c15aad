#include "ui/look/valuefield.h"

#include <QLabel>
#include <QVariant>

namespace tavelorn {

namespace {

constexpr const char* kWhat = "valueFieldName";

} // namespace

void nameValueField(QLabel* field, const QString& what)
{
    field->setProperty(kWhat, what);
    showValue(field, field->text());
}

void showValue(QLabel* field, const QString& value)
{
    field->setText(value);
    // A field with no name of its own is a caption, read as it shows.
    const QString what = field->property(kWhat).toString();
    if (what.isEmpty())
        return;
    const QString name = value.isEmpty() ? what : what + ": " + value;
    if (field->accessibleName() != name)
        field->setAccessibleName(name);
}

} // namespace tavelorn

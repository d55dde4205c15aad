#include "ui/look/design.h"

#include <QImage>
#include <QtTest>

using namespace tavelorn;

// The window icon is drawn from the SVG built into the program, so it is whole at the smallest
// and the largest size a desktop asks for (an icon engine or resource that is missing draws
// nothing).
class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void drawsTheBallAtEverySize_data();
    void drawsTheBallAtEverySize();
};

void ProgramIconTest::drawsTheBallAtEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 256})
        QTest::addRow("%d", size) << size;
}

void ProgramIconTest::drawsTheBallAtEverySize()
{
    QFETCH(int, size);
    const QImage image = programIcon().pixmap(size).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    // The leather to the right of the seam.
    const QColor leather = image.pixelColor(size * 3 / 4, size / 2);
    QVERIFY2(leather.red() > 100 && leather.green() < 80 && leather.alpha() == 255,
        qPrintable(leather.name(QColor::HexArgb)));
}

QTEST_MAIN(ProgramIconTest)
#include "programicon_test.moc"

#include "monkeywalk.h"
#include "ui/look/design.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

using namespace tavelorn;

namespace {

// CI takes the same walk on every run. TAVELORN_MONKEY_SEED takes another walk (a failure names
// the seed that repeats it), TAVELORN_MONKEY_STEPS a longer or shorter one.
constexpr std::uint64_t kDefaultSeed = 20240601;
constexpr int kDefaultSteps = 4000;
// The default walk must play at least this much, or it no longer walks through whole Tests.
constexpr int kLeastCompleteTests = 3;
constexpr int kLeastNewTests = 2;

QtMessageHandler g_testLog = nullptr;

// The offscreen platform warns whenever a window is raised or a menu grabs the keyboard; the walk
// does both hundreds of times, which would only bury its own messages.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("This plugin does not support"))
        return;
    g_testLog(type, context, message);
}

// The whole number in environment variable `name`, or `fallback` when it is not set.
template<typename Number> bool fromEnvironment(const char* name, Number fallback, Number& value)
{
    const QString text = qEnvironmentVariable(name);
    if (text.isEmpty()) {
        value = fallback;
        return true;
    }
    bool ok = false;
    value = static_cast<Number>(text.toULongLong(&ok));
    return ok;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void aSeededWalkOfThePlayerBreaksNoRule();

private:
    QTemporaryDir m_home;
};

void MonkeyTest::initTestCase()
{
    installDesignFonts();
    g_testLog = qInstallMessageHandler(dropPlatformNotices);
    // The walk lives in a home of its own: the save dialog starts there, the cards are saved
    // there, and the folders it remembers are noted there.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    // No printer may be found, so that "To Printer" saves the card as a PDF and never prints it.
    qputenv("CUPS_SERVER", m_home.filePath("no-printer").toLocal8Bit());
}

void MonkeyTest::aSeededWalkOfThePlayerBreaksNoRule()
{
    std::uint64_t seed = 0;
    int steps = 0;
    QVERIFY2(
        fromEnvironment("TAVELORN_MONKEY_SEED", kDefaultSeed, seed), "TAVELORN_MONKEY_SEED is no number");
    QVERIFY2(
        fromEnvironment("TAVELORN_MONKEY_STEPS", kDefaultSteps, steps), "TAVELORN_MONKEY_STEPS is no number");
    qInfo("monkey walk: seed %llu, %d steps", static_cast<unsigned long long>(seed), steps);

    QElapsedTimer clock;
    clock.start();
    testing::MonkeyWalk walk(seed, m_home.path());
    const QString failure = walk.run(steps);
    qInfo("monkey walk, %lld ms: %s", clock.elapsed(), qPrintable(walk.summary()));

    QVERIFY2(failure.isEmpty(),
        qPrintable(QString("%1\nRepeat with TAVELORN_MONKEY_SEED=%2").arg(failure).arg(seed)));
    if (seed == kDefaultSeed && steps == kDefaultSteps) {
        QVERIFY2(walk.completedTests() >= kLeastCompleteTests, "the walk no longer plays Tests to the end");
        QVERIFY2(walk.newTests() >= kLeastNewTests, "the walk no longer starts New Tests");
    }
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"

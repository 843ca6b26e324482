#include "ActionGenerator.h"
#include "FailureReport.h"
#include "ProcessMemory.h"
#include "RunSettings.h"
#include "Session.h"
#include "output/ReadoutBox.h"
#include "support/WindowDriving.h"
#include "window/MainWindow.h"
#include "window/MainWindowLayout.h"

#include <QElapsedTimer>
#include <QScreen>

using namespace reliability;

namespace {

// The soak compares the memory at its end with the memory after this many actions, when every
// kind of action has been made many times and every cache the toolkit keeps has filled.
constexpr long long kWarmUpActions = 10000;
constexpr qint64 kSoakGrowthAllowed = qint64{1024} * 1024;
constexpr long long kSoakProgressEvery = 100000;

QRect screenArea() {
    return QGuiApplication::primaryScreen()->geometry();
}

// The offscreen platform says, at every raise, link click and dialog, that it cannot do what
// a desktop does; over thousands of actions that would drown the report.
QtMessageHandler testLogHandler = nullptr;

void withoutPlatformChatter(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testLogHandler(type, context, message);
}

QString mebibytes(qint64 bytes) {
    return QString::number(double(bytes) / (1024 * 1024), 'f', 2) + QStringLiteral(" MiB");
}

// The resident size after a number of actions, with the freed memory handed back first.
struct Reading {
    long long actions;
    std::optional<qint64> resident;

    static Reading now(long long actions) {
        returnFreedMemory();
        return {actions, residentBytes()};
    }

    QString text() const {
        return QStringLiteral("resident after %1 actions: %2")
            .arg(actions)
            .arg(resident ? mebibytes(*resident) : QStringLiteral("unknown"));
    }
};

} // namespace

// The main window driven by a seeded random sequence of user actions, checked after every one
// against a reference model of the rules.
class TestRandomActions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutScalesWithTheScreen();
    void randomActionsFollowTheRules();
};

void TestRandomActions::initTestCase() {
    testLogHandler = qInstallMessageHandler(withoutPlatformChatter);
}

void TestRandomActions::layoutScalesWithTheScreen() {
    // The layout keeps its places in logical pixels; the screen's scale multiplies them.
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    const auto form = std::make_unique<MainWindow>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->devicePixelRatioF(), ok ? factor : 1.0);
    const QSize size = twips::toPixels(layout::kWindow.place).size();
    QCOMPARE(form->size(), size);
    QCOMPARE(form->controls().decimalBox->geometry(), twips::toPixels(layout::kDecimalBox.place));
    const QImage drawn = form->grab().toImage();
    QCOMPARE(drawn.size(), (QSizeF(size) * form->devicePixelRatioF()).toSize());
}

void TestRandomActions::randomActionsFollowTheRules() {
    const RunSettings settings = RunSettings::fromEnvironment();
    qInfo().noquote() << QStringLiteral("seed %1%2, %3 actions%4")
                             .arg(settings.seed)
                             .arg(settings.seedGiven ? QStringLiteral(" (given)")
                                                     : QStringLiteral(""))
                             .arg(settings.actions)
                             .arg(settings.soak ? QStringLiteral(", soak") : QStringLiteral(""));

    auto session = std::make_unique<Session>();
    QVERIFY(session->opened());
    const QPoint startPlace = session->startPlace();
    if (const Difference difference = session->start(); difference.found())
        QFAIL(
            qPrintable(QStringLiteral("at start, %1 %2").arg(difference.what, difference.detail)));

    ActionGenerator generator(settings.seed, startPlace, screenArea());
    long long made = 0;
    QString failure;
    auto makeNext = [&] {
        const Difference difference = session->step(generator.next());
        if (difference.found()) {
            session.reset();
            failure = failureReport(settings.seed, made, difference, startPlace, screenArea());
            return false;
        }
        ++made;
        return true;
    };

    // The memory is read where the about box is closed, so that no window or message of it
    // counts on one side of the comparison only: first after the warm-up, at the end after the
    // run, making a few more of the run's actions until then where it is open.
    auto quiet = [&] {
        return !session->expected().aboutOpen;
    };
    std::optional<Reading> afterWarmUp;
    QElapsedTimer clock;
    clock.start();
    while (made < settings.actions) {
        if (!makeNext())
            QFAIL(qPrintable(failure));
        if (!settings.soak)
            continue;
        if (!afterWarmUp && made >= kWarmUpActions && quiet())
            afterWarmUp = Reading::now(made);
        if (made % kSoakProgressEvery == 0)
            qInfo().noquote() << QStringLiteral("%1 actions, %2 s, %3")
                                     .arg(made)
                                     .arg(clock.elapsed() / 1000)
                                     .arg(Reading::now(made).text());
    }
    while (settings.soak && !quiet())
        if (!makeNext())
            QFAIL(qPrintable(failure));
    qInfo().noquote() << QStringLiteral("%1 actions agreed with the model in %2 s")
                             .arg(made)
                             .arg(double(clock.elapsed()) / 1000, 0, 'f', 1);

    if (!afterWarmUp)
        return;
#ifdef Q_OS_LINUX
    const Reading atEnd = Reading::now(made);
    qInfo().noquote() << afterWarmUp->text() + QStringLiteral("; ") + atEnd.text();
    QVERIFY(afterWarmUp->resident && atEnd.resident);
    QVERIFY2(*atEnd.resident - *afterWarmUp->resident <= kSoakGrowthAllowed,
             qPrintable(QStringLiteral("the process grew by %1")
                            .arg(mebibytes(*atEnd.resident - *afterWarmUp->resident))));
#endif
}

QTEST_MAIN(TestRandomActions)
#include "tst_randomactions.moc"

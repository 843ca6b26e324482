/*
 * Runs a real main window and the reference model side by side and reports the first place where
 * they part. The constructor clears away what earlier windows left, opens the window, and builds
 * the driver and the model only once it is exposed. start() compares the first screen; after that
 * each step() performs an action, hands what was observed to the model and compares again.
 * start(), step() and the accessors for place and state need opened() to be true.
 */
#include "Session.h"

#include "about/AboutSettings.h"
#include "support/WindowDriving.h"

#include <QClipboard>
#include <QScreen>
#include <QToolTip>

#include <cstdlib>

namespace reliability {

namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

Session::Session() {
    // Nothing of an earlier session may stand in front of the new window.
    QToolTip::hideText();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(kForeignClipboardText));

    m_form = std::make_unique<MainWindow>();
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get())) {
        // With the form gone opened() answers false, and the driver and the model stay null.
        m_form.reset();
        return;
    }
    m_driver = std::make_unique<WindowDriver>(*m_form);
    m_model = std::make_unique<ReferenceModel>(m_form->pos(), availableArea(),
                                               about::settings::MailLinkAddress.toString(),
                                               about::settings::HomePageLinkAddress.toString());
}

// Defined here, where MainWindow is a complete type, because the unique_ptr has to delete it.
// Members go in reverse order, so the driver goes before the form it refers to.
Session::~Session() = default;

QPoint Session::startPlace() const {
    return m_form->pos();
}

Difference Session::start() {
    // Centring an odd number of pixels leaves half a pixel to either side.
    const QRect placed = m_form->geometry();
    const QPoint off = placed.center() - availableArea().center();
    if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
        return {QStringLiteral("the main window's place at start"),
                QStringLiteral("is (%1, %2), not centred on the screen")
                    .arg(placed.x())
                    .arg(placed.y())};
    return firstDifference(*m_form, m_model->expected(), m_driver->takeOpened());
}

Difference Session::step(const Action& action) {
    // An action the model rules out in its present state is skipped without a difference, so a
    // sequence with pieces cut out can still be replayed.
    if (!m_model->applies(action))
        return {};
    const Observation observed = m_driver->perform(action);
    if (const QString problem = m_model->apply(action, observed); !problem.isEmpty())
        return {QStringLiteral("the action's outcome"), problem};
    return firstDifference(*m_form, m_model->expected(), m_driver->takeOpened());
}

Difference replayOnFreshWindow(const std::vector<Action>& actions) {
    Session session;
    if (!session.opened())
        return {QStringLiteral("the main window"), QStringLiteral("did not open")};
    if (Difference difference = session.start(); difference.found()) {
        difference.detail = QStringLiteral("at start ") + difference.detail;
        return difference;
    }
    for (const Action& action : actions)
        if (Difference difference = session.step(action); difference.found())
            return difference;
    return {};
}

} // namespace reliability

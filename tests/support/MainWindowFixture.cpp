#include "MainWindowFixture.h"

#include <QTest>

void MainWindowFixture::init() {
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MainWindowFixture::cleanup() {
    m_window.reset();
}

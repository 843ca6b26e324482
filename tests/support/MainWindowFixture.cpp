/*
 * Gives each test function a main window of its own and the shared steps that read or drive it.
 * QtTest calls init before and cleanup after each test function, and the other methods work on the
 * window init made, so they need it still alive.
 */
#include "MainWindowFixture.h"

#include "WindowDriving.h"

#include <QRadioButton>
#include <QTest>

void MainWindowFixture::init() {
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QString MainWindowFixture::readouts() const {
    return QStringList{ui().redLevelBox->text(),  ui().greenLevelBox->text(),
                       ui().blueLevelBox->text(), ui().decimalBox->text(),
                       ui().hexBox->text(),       ui().nameBox->text()}
        .join(u'|');
}

void MainWindowFixture::compareShownColor(int value) const {
    // Red is the lowest byte: 16776960 splits into 0, 255 and 255. Blue is shifted without a mask,
    // so value must not exceed 0xFFFFFF.
    const int red = value & 0xFF;
    const int green = (value >> 8) & 0xFF;
    const int blue = value >> 16;
    QCOMPARE(mainWindow().shownColor().value(), value);
    QCOMPARE(ui().redTrackBar->sliderPosition(), red);
    QCOMPARE(ui().greenTrackBar->sliderPosition(), green);
    QCOMPARE(ui().blueTrackBar->sliderPosition(), blue);
    QCOMPARE(ui().redLevelBox->text(), QString::number(red));
    QCOMPARE(ui().greenLevelBox->text(), QString::number(green));
    QCOMPARE(ui().blueLevelBox->text(), QString::number(blue));
    QCOMPARE(ui().colorStrip->color(), value);
    QCOMPARE(ui().decimalBox->text(), QString::number(value));
    QCOMPARE(ui().hexBox->text(), driving::codeOf(value));
}

void MainWindowFixture::pickFromList(int row) const {
    QTest::mouseClick(ui().listViewChoice, Qt::LeftButton);
    driving::clickEntry(ui().nameList, row);
    QTest::mouseClick(ui().swatchViewChoice, Qt::LeftButton);
}

void MainWindowFixture::cleanup() {
    // Does nothing after destroyMainWindow, which has already emptied the pointer.
    m_window.reset();
}

#include "Form1.h"

#include "Form1Layout.h"
#include "about/AboutBox.h"
#include "assets/Assets.h"
#include "output/ClipboardCopy.h"
#include "output/HexCaseButtons.h"
#include "pickers/DisplayModeSwitch.h"
#include "pickers/NamedColorList.h"
#include "pickers/PalettePicker.h"
#include "pickers/SwatchGrid.h"
#include "platform/PictureBox.h"
#include "platform/TrackBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {
// The colour the Load event paints the strip with, before Cvet paints it again.
constexpr color::ColorValue kStripAtLoad = 14184595;
} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тонарик ver. 2.0"));
    setWindowIcon(assets::windowIcon());
    setFixedSize(twips::toPixels(form1::kWindow).size());

    m_ui = buildForm1Controls(this);
    new pickers::SwatchGrid(m_state, m_refresh, m_ui.Picture3, this);
    new pickers::NamedColorList(m_state, m_refresh, m_ui, this);
    new pickers::PalettePicker(m_state, m_refresh, m_ui, this);
    new pickers::DisplayModeSwitch(m_ui, this);
    new output::HexCaseButtons(m_refresh, m_ui, this);
    new output::ClipboardCopy(m_state, m_ui, this);
    m_about = new about::AboutBox(this);
    connect(m_ui.Command3, &QPushButton::clicked, m_about, &about::AboutBox::open);
    // Every move over the bare surface is seen, with a button held or not.
    setMouseTracking(true);

    for (platform::TrackBar* bar : {m_ui.Slider1, m_ui.Slider2, m_ui.Slider3})
        connect(bar, &platform::TrackBar::scrolled, this, [this] { m_refresh.Cvet(); });
    // Leaving the event loop, rather than exiting the process, lets Qt hand a copied text over
    // to a clipboard manager; the about box, if open, goes with the program.
    connect(m_ui.Command1, &QPushButton::clicked, qApp, &QCoreApplication::quit);

    Load();
    centreOnScreen();
}

Form1::~Form1() = default;

void Form1::Load() {
    m_ui.Picture1->setBackgroundColor(kStripAtLoad);
    m_ui.Picture2->hide();
    m_ui.List1->hide();
    m_refresh.Cvet();
}

void Form1::centreOnScreen() {
    const QRect available = screen()->availableGeometry();
    move(available.center() - rect().center());
}

void Form1::mousePressEvent(QMouseEvent* event) {
    m_drag.press(event->position());
}

void Form1::mouseMoveEvent(QMouseEvent*) {
    m_drag.move();
}

void Form1::mouseReleaseEvent(QMouseEvent*) {
    m_drag.release();
}

void Form1::closeEvent(QCloseEvent* event) {
    // A close request of the platform (Alt+F4, a task bar command) ends the program, as
    // "Выход" does, with every other window of it.
    event->accept();
    QCoreApplication::quit();
}

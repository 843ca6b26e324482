#include "MainWindow.h"

#include "ColorStrip.h"
#include "LevelSlider.h"
#include "MainWindowLayout.h"
#include "about/AboutBox.h"
#include "assets/Assets.h"
#include "color/ColorFromText.h"
#include "output/CaseChoice.h"
#include "output/ClipboardCopy.h"
#include "output/CopyAsMenu.h"
#include "output/CopyChoice.h"
#include "output/ReadoutBox.h"
#include "pickers/Eyedropper.h"
#include "pickers/NamedColorList.h"
#include "pickers/PalettePicker.h"
#include "pickers/SwatchGrid.h"
#include "pickers/ViewChoice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>

#include <initializer_list>

namespace {

constexpr int kNoteMilliseconds = 4000;

// A short note over a control, in the look of a tooltip, that blocks nothing and goes by itself
// after a few seconds or at the next click: what the window says when a gesture could not do
// what was asked.
void showNote(QWidget* over, const QString& text) {
    QToolTip::showText(over->mapToGlobal(over->rect().center()), text, over, {}, kNoteMilliseconds);
}

// Selects the button of a choice without telling of it.
template <typename Choice>
void showChoice(QButtonGroup* group, Choice choice) {
    group->button(int(choice))->setChecked(true);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(objectNameOf(layout::kWindow));
    setWindowTitle(QStringLiteral("Тонарик ver. " TONARIK_VERSION_MAJOR_MINOR));
    setWindowIcon(assets::windowIcon());
    setFixedSize(twips::toPixels(layout::kWindow.place).size());
    // Every move over the bare surface is seen, with a button held or not.
    setMouseTracking(true);

    m_ui = buildMainWindowControls(this);
    fitTexts(m_ui);
    m_about = new about::AboutBox(this);
    wireControls();
    showStartColor();
    centreOnScreen();
}

MainWindow::~MainWindow() = default;

void MainWindow::wireControls() {
    QButtonGroup* viewChoice = pickers::makeViewChoice(m_ui.swatchViewChoice, m_ui.listViewChoice,
                                                       m_ui.paletteViewChoice, this);
    showChoice(viewChoice, pickers::View::Swatches);
    showView(pickers::View::Swatches);
    connect(viewChoice, &QButtonGroup::idClicked, this,
            [this](int view) { showView(pickers::View(view)); });
    connect(m_ui.swatchView, &pickers::SwatchGrid::colorPicked, this,
            [this](color::ColorValue value) { m_readouts.showPick(value); });
    connect(m_ui.paletteView, &pickers::PalettePicker::colorPicked, this,
            [this](color::ColorValue value) { m_readouts.showPickThroughTrackBars(value); });
    for (LevelSlider* bar : {m_ui.redTrackBar, m_ui.greenTrackBar, m_ui.blueTrackBar})
        connect(bar, &LevelSlider::movedByUser, this, [this] { m_readouts.applyTrackBars(); });
    wireEyedropper();
    // Ctrl+V and Shift+Insert, wherever the focus is in the window.
    new QShortcut(QKeySequence::Paste, this, this, &MainWindow::pasteColor);

    QButtonGroup* caseChoice =
        output::makeCaseChoice(m_ui.upperCaseButton, m_ui.lowerCaseButton, this);
    showChoice(caseChoice, shownColor().letterCase);
    connect(caseChoice, &QButtonGroup::idClicked, this,
            [this](int letterCase) { m_readouts.setLetterCase(color::LetterCase(letterCase)); });
    QButtonGroup* copyChoice = output::makeCopyChoice(m_ui.copyDecimalChoice, m_ui.copyHexChoice,
                                                      m_ui.copyNameChoice, this);
    showChoice(copyChoice, shownColor().copyChoice);
    connect(copyChoice, &QButtonGroup::idClicked, this,
            [this](int readout) { m_readouts.setCopyChoice(output::Readout(readout)); });
    new output::ClipboardCopy(
        m_ui.copyButton, [this] { return m_readouts.chosenText(); }, this);
    wireCopyAsMenu();

    connect(m_ui.helpButton, &QPushButton::clicked, m_about, &about::AboutBox::open);
    // Leaving the event loop, rather than exiting the process, lets Qt hand a copied text over
    // to a clipboard manager; the about box, if open, goes with the program.
    connect(m_ui.exitButton, &QPushButton::clicked, qApp, &QCoreApplication::quit);
}

void MainWindow::wireEyedropper() {
    // While picking, the strip shows the colour under the pointer; the readouts follow only the
    // pick, which goes through the track bars as a palette press does.
    auto* eyedropper = new pickers::Eyedropper(m_ui.colorStrip, this);
    eyedropper->setLetterCaseSource([this] { return shownColor().letterCase; });
    new QShortcut(layout::kEyedropperKey, this, eyedropper, &pickers::Eyedropper::start);
    connect(eyedropper, &pickers::Eyedropper::colorHovered, this,
            [this](color::ColorValue value) { m_ui.colorStrip->setColor(value); });
    connect(eyedropper, &pickers::Eyedropper::pickEnded, this,
            [this] { m_ui.colorStrip->setColor(shownColor().value); });
    connect(eyedropper, &pickers::Eyedropper::colorPicked, this,
            [this](color::ColorValue value) { m_readouts.showPickThroughTrackBars(value); });
    connect(eyedropper, &pickers::Eyedropper::unavailable, this, [this] {
        showNote(m_ui.colorStrip, QStringLiteral(" Выбор цвета с экрана здесь недоступен "));
    });
    connect(eyedropper, &pickers::Eyedropper::interrupted, this, [this] {
        showNote(m_ui.colorStrip, QStringLiteral(" Выбор цвета с экрана сейчас недоступен "));
    });
}

void MainWindow::pasteColor() {
    // A pasted colour is picked as a swatch picks it; a text that holds none, or a translucent
    // one, changes nothing and says which.
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    const color::PastedColor pasted =
        color::colorFromText(std::string_view(text.constData(), std::size_t(text.size())));
    if (pasted.outcome == color::PasteOutcome::Color)
        m_readouts.showPick(pasted.value);
    else if (pasted.outcome == color::PasteOutcome::Translucent)
        showNote(m_ui.colorStrip, QStringLiteral(" Прозрачный цвет не выбран: Тонарик "
                                                 "показывает только непрозрачные цвета "));
    else
        showNote(m_ui.colorStrip, QStringLiteral(" В буфере обмена нет цвета "));
}

void MainWindow::wireCopyAsMenu() {
    // The menu opens on the copy button and on the three readouts it copies from, and copies as
    // the button does; it leaves the copy choice and the readouts as they are.
    auto* copyAs = new output::CopyAsMenu(
        [this] {
            return output::CopyAsColor{shownColor().value, shownColor().letterCase,
                                       m_ui.nameBox->text()};
        },
        this);
    for (QWidget* place : std::initializer_list<QWidget*>{m_ui.copyButton, m_ui.decimalBox,
                                                          m_ui.hexBox, m_ui.nameBox})
        copyAs->openOn(place);
    connect(copyAs, &output::CopyAsMenu::textChosen, this, &output::putOnClipboard);
}

void MainWindow::showView(pickers::View view) {
    using pickers::View;
    // The palette first, then the swatches, then the list; the one chosen is shown.
    m_ui.paletteView->setVisible(view == View::Palette);
    m_ui.swatchView->setVisible(view == View::Swatches);
    if (view == View::List && m_ui.nameList == nullptr)
        makeNameList();
    if (m_ui.nameList != nullptr)
        m_ui.nameList->setVisible(view == View::List);
}

void MainWindow::makeNameList() {
    m_ui.nameList = buildNameList(m_ui);
    applyTabOrder(m_ui);
    connect(m_ui.nameList, &pickers::NamedColorList::entryPicked, this,
            [this](color::ColorValue value, const QString& text) {
                m_readouts.showListPick(value, text);
            });
}

void MainWindow::showStartColor() {
    m_readouts.applyTrackBars();
}

void MainWindow::centreOnScreen() {
    const QRect available = screen()->availableGeometry();
    move(available.center() - rect().center());
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    m_drag.press(event->position());
}

void MainWindow::mouseMoveEvent(QMouseEvent*) {
    m_drag.move();
}

void MainWindow::mouseReleaseEvent(QMouseEvent*) {
    m_drag.release();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close request of the platform (Alt+F4, a task bar command) ends the program, as
    // "Выход" does, with every other window of it.
    event->accept();
    QCoreApplication::quit();
}

#include "MainWindow.h"

#include "ColorStrip.h"
#include "LevelSlider.h"
#include "MainWindowLayout.h"
#include "MainWindowShortcuts.h"
#include "MainWindowTextFit.h"
#include "MainWindowTexts.h"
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

using window_texts::translated;

constexpr int kNoteMilliseconds = 4000;

// A short note over a control, in the look of a tooltip, that blocks nothing and goes by itself
// after a few seconds or at the next click: what the window says when a gesture could not do
// what was asked.
void showNote(QWidget* over, const char* text) {
    QToolTip::showText(over->mapToGlobal(over->rect().center()), translated(text), over, {},
                       kNoteMilliseconds);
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
    setWindowTitle(
        translated(window_texts::kCaption).arg(QLatin1String(TONARIK_VERSION_MAJOR_MINOR)));
    setWindowIcon(assets::windowIcon());
    setFixedSize(twips::toPixels(layout::kWindow.place).size());
    // Every move over the bare surface is seen, with a button held or not.
    setMouseTracking(true);

    m_ui = buildMainWindowControls(this);
    fitTexts(m_ui);
    m_about = new about::AboutBox(this);
    connect(&m_shown, &ShownColor::changed, this,
            [this](ShownColor::Road road) { m_readouts.refresh(road); });
    wirePickers();
    wireEyedropper();
    wireOutput();
    connect(m_ui.helpButton, &QPushButton::clicked, m_about, &about::AboutBox::open);
    // Leaving the event loop, rather than exiting the process, lets Qt hand a copied text over
    // to a clipboard manager; the about box, if open, goes with the program.
    connect(m_ui.exitButton, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    showStartColor();
    centreOnScreen();
}

MainWindow::~MainWindow() = default;

void MainWindow::wirePickers() {
    QButtonGroup* viewChoice = pickers::makeViewChoice(m_ui.swatchViewChoice, m_ui.listViewChoice,
                                                       m_ui.paletteViewChoice, this);
    showChoice(viewChoice, pickers::View::Swatches);
    showView(pickers::View::Swatches);
    connect(viewChoice, &QButtonGroup::idClicked, this,
            [this](int view) { showView(pickers::View(view)); });
    // A swatch, the palette and a paste are picks; the palette's goes through the track bars, as
    // a move of the user's would, and ends with them standing at its levels all the same.
    const auto pick = [this](color::ColorValue value) {
        m_shown.show(value, ShownColor::Road::Pick);
    };
    connect(m_ui.swatchView, &pickers::SwatchGrid::colorPicked, this, pick);
    connect(m_ui.paletteView, &pickers::PalettePicker::colorPicked, this, pick);
    for (LevelSlider* bar : {m_ui.redTrackBar, m_ui.greenTrackBar, m_ui.blueTrackBar}) {
        connect(bar, &LevelSlider::movedByUser, this,
                [this] { m_shown.show(m_readouts.trackBarsColor(), ShownColor::Road::TrackBars); });
        // A thumb dragged puts its colour among the recent ones once it is let go.
        connect(bar, &QAbstractSlider::sliderPressed, &m_recent, &RecentColors::moveBegan);
        connect(bar, &QAbstractSlider::sliderReleased, &m_recent, &RecentColors::moveEnded);
    }
    // The swatch grid's focus mark starts on the colour on show.
    connect(&m_shown, &ShownColor::changed, m_ui.swatchView,
            [this] { m_ui.swatchView->setShownColor(m_shown.value()); });
    // Ctrl+V and Shift+Insert, wherever the focus is in the window.
    new QShortcut(QKeySequence::Paste, this, this, &MainWindow::pasteColor);
}

void MainWindow::wireEyedropper() {
    // While picking, the strip shows the colour under the pointer; the readouts follow only the
    // pick.
    auto* eyedropper = new pickers::Eyedropper(m_ui.colorStrip, this);
    connect(&m_shown, &ShownColor::changed, eyedropper,
            [this, eyedropper] { eyedropper->setLetterCase(m_shown.letterCase()); });
    new QShortcut(shortcuts::kEyedropperKey, this, eyedropper, &pickers::Eyedropper::start);
    connect(eyedropper, &pickers::Eyedropper::colorHovered, this,
            [this](color::ColorValue value) { m_ui.colorStrip->setColor(value); });
    connect(eyedropper, &pickers::Eyedropper::pickEnded, this,
            [this] { m_ui.colorStrip->setColor(m_shown.value()); });
    connect(eyedropper, &pickers::Eyedropper::colorPicked, this,
            [this](color::ColorValue value) { m_shown.show(value, ShownColor::Road::Pick); });
    connect(eyedropper, &pickers::Eyedropper::unavailable, this,
            [this] { showNote(m_ui.colorStrip, window_texts::kScreenPickNotHere); });
    connect(eyedropper, &pickers::Eyedropper::interrupted, this,
            [this] { showNote(m_ui.colorStrip, window_texts::kScreenPickNotNow); });
}

void MainWindow::wireOutput() {
    QButtonGroup* caseChoice =
        output::makeCaseChoice(m_ui.upperCaseButton, m_ui.lowerCaseButton, this);
    showChoice(caseChoice, m_shown.letterCase());
    connect(caseChoice, &QButtonGroup::idClicked, this,
            [this](int letterCase) { m_shown.setLetterCase(color::LetterCase(letterCase)); });

    m_copy = new output::ClipboardCopy(m_ui.copyButton,
                                       {m_ui.decimalBox, m_ui.hexBox, m_ui.nameBox}, this);
    QButtonGroup* copyChoice = output::makeCopyChoice(m_ui.copyDecimalChoice, m_ui.copyHexChoice,
                                                      m_ui.copyNameChoice, this);
    showChoice(copyChoice, m_copy->choice());
    connect(copyChoice, &QButtonGroup::idClicked, this,
            [this](int readout) { m_copy->setChoice(output::Readout(readout)); });
    wireCopyAsMenu();
}

void MainWindow::wireCopyAsMenu() {
    // The menu opens on the copy button and on the three readouts it copies from, and copies as
    // the button does; it leaves the copy choice and the readouts as they are.
    auto* copyAs = new output::CopyAsMenu(this);
    connect(&m_shown, &ShownColor::changed, copyAs, [this, copyAs] {
        copyAs->setColor({m_shown.value(), m_shown.letterCase(), m_shown.name()});
    });
    for (QWidget* place : std::initializer_list<QWidget*>{m_ui.copyButton, m_ui.decimalBox,
                                                          m_ui.hexBox, m_ui.nameBox})
        copyAs->openOn(place);
    connect(copyAs, &output::CopyAsMenu::textChosen, this, &output::putOnClipboard);
    // It offers the colours shown since start; one chosen is shown again, as a pick.
    connect(&m_recent, &RecentColors::changed, copyAs,
            [this, copyAs] { copyAs->setRecentColors(m_recent.colors()); });
    connect(copyAs, &output::CopyAsMenu::colorChosen, this,
            [this](color::ColorValue value) { m_shown.show(value, ShownColor::Road::Pick); });
}

void MainWindow::pasteColor() {
    // A pasted colour is picked as a swatch picks it, with a note where the screen cannot show it
    // and shows the nearest; a text that holds none, or a translucent one, changes nothing and
    // says which.
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    const color::PastedColor pasted =
        color::colorFromText(std::string_view(text.constData(), std::size_t(text.size())));
    if (pasted.outcome == color::PasteOutcome::Color) {
        m_shown.show(pasted.value, ShownColor::Road::Pick);
        if (pasted.outOfGamut)
            showNote(m_ui.colorStrip, window_texts::kPastedOutsideScreenColors);
    } else if (pasted.outcome == color::PasteOutcome::Translucent)
        showNote(m_ui.colorStrip, window_texts::kPastedTranslucent);
    else
        showNote(m_ui.colorStrip, window_texts::kPastedNoColor);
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
                m_shown.showListEntry(value, text);
            });
}

void MainWindow::showStartColor() {
    m_shown.show(m_readouts.trackBarsColor(), ShownColor::Road::TrackBars);
    m_recent.moveEnded();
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

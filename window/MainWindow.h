#pragma once

#include "ColorReadouts.h"
#include "MainWindowControls.h"
#include "RecentColors.h"
#include "ShownColor.h"
#include "WindowDrag.h"
#include "pickers/ViewChoice.h"

#include <QWidget>

namespace about {
class AboutBox;
}

namespace output {
class ClipboardCopy;
}

// The main window: border-less, fixed in size, centred on the screen at start. It builds its
// controls, wires what each one says the user did to the colour on show, which every view of the
// colour follows, and opens the about box.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const MainWindowControls& controls() const { return m_ui; }
    const ShownColor& shownColor() const { return m_shown; }
    const RecentColors& recentColors() const { return m_recent; }
    const WindowDrag& drag() const { return m_drag; }
    about::AboutBox& aboutBox() { return *m_about; }

protected:
    // Presses, moves and releases on the bare surface; those over a control stay with it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void wirePickers();
    void wireEyedropper();
    void wireOutput();
    // The "copy as" menu, on the copy button and the three readouts.
    void wireCopyAsMenu();
    // Picks the colour that the clipboard's text holds, if it holds one.
    void pasteColor();
    // Shows the view chosen and hides the other two; switching touches no colour or readout,
    // and a view keeps what it holds while hidden.
    void showView(pickers::View view);
    // The list is made when it is first shown: a start without it is lighter and quicker.
    void makeNameList();
    // Brings every readout into line with the start positions of the track bars, and puts that
    // colour first among the recent ones.
    void showStartColor();
    void centreOnScreen();

    MainWindowControls m_ui;
    ShownColor m_shown;
    ColorReadouts m_readouts{m_ui, m_shown};
    RecentColors m_recent{m_shown};
    WindowDrag m_drag{*this};
    output::ClipboardCopy* m_copy = nullptr;
    about::AboutBox* m_about = nullptr;
};

/*
 * Carries out each action on the real window, mostly through mouse and key events. perform()
 * visits the action with a Performer, which has one operator() per action type and reaches the
 * controls through the form. An empty Observation is the usual answer; the others report something
 * seen on the way: the colour under a palette press, the about box's place, or that the action
 * could not be made. Performer mostly takes it that the action is possible now, which
 * Session::step asks the model first.
 */
#include "WindowDriver.h"

#include "ShownWindows.h"
#include "about/AboutBox.h"
#include "about/AboutDriving.h"
#include "support/WindowDriving.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

namespace reliability {

using namespace driving;

namespace {

// The platform queues a pointer move as it queues the pointer's own; let it arrive.
void pointerTo(QPoint screen) {
    QCursor::setPos(screen);
    QCoreApplication::processEvents();
}

void moveHeld(QWidget* widget, QPoint point) {
    QTest::mouseMove(widget->window()->windowHandle(), inWindow(widget, point));
}

// A closed window, and a dismissed message, are deleted a moment later; let that happen.
void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// An action type without an operator() here stops std::visit from compiling. form must stay
// declared before ui, whose initialiser reads it; perform() sets only form and browser.
struct WindowDriver::Performer {
    MainWindow& form;
    AddressCatcher& browser;
    const MainWindowControls& ui = form.controls();

    // Index 0 is red, 1 green and 2 blue, the same order as the bars in the expected state.
    LevelSlider* bar(int index) const {
        LevelSlider* const bars[] = {ui.redTrackBar, ui.greenTrackBar, ui.blueTrackBar};
        return bars[index];
    }

    // Keys go to the control with the keyboard focus; the user gives it the focus in the main
    // window, bringing that window to the front first when the about box is in front of it.
    void focus(QWidget* control) const {
        if (QApplication::activeWindow() != &form) {
            form.activateWindow();
            if (!QTest::qWaitForWindowActive(&form))
                qWarning("the main window did not come to the front");
        }
        control->setFocus(Qt::TabFocusReason);
    }

    QWidget* aboutWindow() const { return form.aboutBox().window(); }

    Observation operator()(const TrackBarKey& a) const {
        focus(bar(a.bar));
        QTest::keyClick(bar(a.bar), Qt::Key(a.key));
        return {};
    }

    Observation operator()(const ThumbDrag& a) const {
        QSlider* slider = bar(a.bar);
        const QRect thumb = thumbAt(slider, slider->sliderPosition());
        // grabAt is a percentage of the thumb's width: left 40, width 11 and grabAt 50 give 40 + 5
        // = 45. Values from 0 to 99 stay on the thumb.
        const QPoint grab(thumb.left() + thumb.width() * a.grabAt / 100, thumb.center().y());
        pressAt(slider, grab);
        QPoint pointer = grab;
        for (int level : a.levels) {
            // Each target is counted from the first grab and not from the last move, so the
            // pointer keeps its distance from the thumb's edge and no error adds up over the
            // levels.
            pointer = grab + QPoint(thumbAt(slider, level).left() - thumb.left(), 0);
            moveHeld(slider, pointer);
        }
        releaseAt(slider, pointer);
        return {};
    }

    Observation operator()(const ChannelClick& a) const {
        QSlider* slider = bar(a.bar);
        const QRect thumb = thumbAt(slider, slider->sliderPosition());
        const QRect channel = channelOf(slider);
        // This is the free stretch of the channel on the chosen side. QRect's right() is the last
        // pixel inside, so one pixel more or less steps off the thumb.
        const int from = a.higherSide ? thumb.right() + 1 : channel.left();
        const int to = a.higherSide ? channel.right() : thumb.left() - 1;
        // The thumb stands at the end of the channel and leaves nothing to click on that side.
        if (from > to)
            return Observation::notPerformed();
        // placeAt 0 is the first free pixel and 100 the last: between 20 and 60, placeAt 25 gives
        // 20 + 10 = 30.
        clickAt(slider, QPoint(from + (to - from) * a.placeAt / 100, channel.center().y()));
        return {};
    }

    Observation operator()(const SwatchClick& a) const {
        clickAt(ui.swatchView, a.point);
        return {};
    }

    Observation operator()(const ListClick& a) const {
        // The user scrolls the entry into sight, then clicks it where it is drawn.
        QListWidgetItem* item = ui.nameList->item(a.row);
        // The scroll comes first because it moves the rectangle that visualItemRect() gives.
        ui.nameList->scrollToItem(item);
        clickAt(ui.nameList->viewport(), ui.nameList->visualItemRect(item).center());
        return {};
    }

    Observation operator()(const ListKey& a) const {
        focus(ui.nameList);
        QTest::keyClick(ui.nameList, Qt::Key(a.key));
        return {};
    }

    Observation operator()(const PalettePress& a) const {
        // The colour is read before the press, so nothing that the press or the moves repaint can
        // change the answer.
        const Observation observed =
            Observation::shown(valueOfRgb(shownAt(ui.paletteView, QPointF(a.point))));
        const auto button = Qt::MouseButton(a.button);
        pressAt(ui.paletteView, a.point, button);
        QPoint pointer = a.point;
        for (QPoint move : a.heldMoves) {
            pointer = move;
            moveHeld(ui.paletteView, pointer);
        }
        releaseAt(ui.paletteView, pointer, button);
        return observed;
    }

    Observation operator()(const ViewSwitch& a) const {
        QRadioButton* const options[] = {ui.swatchViewChoice, ui.listViewChoice,
                                         ui.paletteViewChoice};
        // The array has to follow the order of View's values.
        clickCentre(options[int(a.view)]);
        return {};
    }

    Observation operator()(const CaseSwitch& a) const {
        clickCentre(a.upperCase ? ui.upperCaseButton : ui.lowerCaseButton);
        return {};
    }

    Observation operator()(const Copy& a) const {
        QRadioButton* const choices[] = {ui.copyDecimalChoice, ui.copyHexChoice, ui.copyNameChoice};
        // The choice runs from 1 to 3, so 1 picks the decimal button at index 0.
        clickCentre(choices[a.choice - 1]);
        clickCentre(ui.copyButton);
        return {};
    }

    Observation operator()(const WindowDrag& a) const {
        const auto button = Qt::MouseButton(a.button);
        pointerTo(form.mapToGlobal(a.grab));
        pressAt(&form, a.grab, button);
        // Each step is a point in the window as it lies at that moment. If a window at (100, 100)
        // has followed the pointer to (120, 100), a next step of (30, 10) sends the pointer to
        // (150, 110).
        for (QPoint step : a.steps)
            pointerTo(form.mapToGlobal(step));
        // The release goes where the pointer really is, which is not the last step's point if the
        // window moved under it or the screen's edge stopped it.
        releaseAt(&form, form.mapFromGlobal(QCursor::pos()), button);
        return {};
    }

    Observation operator()(const OpenAbout&) const {
        clickCentre(ui.helpButton);
        QWidget* about = aboutWindow();
        if (about == nullptr || !QTest::qWaitForWindowExposed(about))
            return {};
        return Observation::placed(about->geometry().topLeft());
    }

    Observation operator()(const CloseAbout&) const {
        if (QWidget* about = aboutWindow())
            about->close();
        // A closed box still waiting for its deletion would be counted by
        // aboutWindowsInExistence().
        deleteClosedWindows();
        return {};
    }

    Observation operator()(const LinkClick& a) const {
        if (QWidget* about = aboutWindow())
            aboutdriving::clickLink(about, a.link);
        return {};
    }

    Observation operator()(const DismissNotice&) const {
        if (QWidget* about = aboutWindow()) {
            // shownNotices() gives the oldest first, so Escape goes to the newest message.
            if (const QList<QMessageBox*> notices = shownNotices(about); !notices.isEmpty())
                QTest::keyClick(notices.last(), Qt::Key_Escape);
        }
        deleteClosedWindows();
        return {};
    }

    Observation operator()(const BrowserReach& a) const {
        browser.setReachable(a.reachable);
        return {};
    }

    Observation operator()(const ClipboardTakenOver& a) const {
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (a.content) {
        case ForeignContent::Text:
            clipboard->setText(QString::fromUtf8(kForeignClipboardText));
            break;
        case ForeignContent::Image: {
            // setMimeData() hands the object to the clipboard, which then owns it, so it is not
            // deleted here. Only an image is set, which leaves the clipboard without text.
            auto* data = new QMimeData;
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            data->setImageData(image);
            clipboard->setMimeData(data);
            break;
        }
        case ForeignContent::Nothing:
            clipboard->clear();
            break;
        }
        return {};
    }
};

WindowDriver::WindowDriver(MainWindow& form)
    : m_form(form) {
    // A session begins with a browser that can be reached; a BrowserReach action changes that
    // later.
    m_browser.setReachable(true);
}

Observation WindowDriver::perform(const Action& action) {
    return std::visit(Performer{m_form, m_browser}, action);
}

} // namespace reliability

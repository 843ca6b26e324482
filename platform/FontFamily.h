#pragma once

#include <QString>

#include <thread>

namespace platform {

// Qt's font on a desktop that gives it none, "Sans Serif", is a name for whichever family the
// font configuration puts in its place, and a desktop's theme may name its font that way too
// ("Sans"). Qt finds that family by sorting every installed font for each script it draws and
// checking its own list of families against the result: a search that takes longer than
// building all of the window's controls, for a face that the name alone would have given.

// The family that the font configuration draws a family name in: the name itself where fonts
// of that family are installed, or where the platform names fonts by their families alone.
QString drawnFamily(const QString& family);

// Called once the application object exists and before any window: names the application's font
// by the family it is drawn in, so that every text shows in the face it showed in before and Qt
// goes to that face at once. Fonts the desktop's theme gives some kinds of control stay as given.
void nameApplicationFontByItsFamily();

// Reads the desktop's font configuration on a thread of its own, from when it is made until it is
// waited for or goes. Made before the application object, it reads while Qt connects to the
// display, and the first text then finds the reading done. The numbers in the configuration are
// read in the locale the process has when it is made. Where fonts need no configuration read, it
// does nothing.
class FontConfigurationReadAhead {
public:
    FontConfigurationReadAhead();
    ~FontConfigurationReadAhead();
    FontConfigurationReadAhead(const FontConfigurationReadAhead&) = delete;
    FontConfigurationReadAhead& operator=(const FontConfigurationReadAhead&) = delete;

    // Returns once the configuration is read; called before anything asks for a font.
    void wait();

private:
    std::thread m_reading;
};

} // namespace platform

#pragma once

namespace platform {

// Qt keeps its texts in Unicode and hands them to the system as UTF-8, but the X11 window's
// old-style name (WM_NAME, all that older desktops' task lists, xdotool and wmctrl read) is
// encoded through the C library's character type. Where the locale is none at all, C, POSIX or
// one that is not installed, that type is ASCII, and the Cyrillic caption comes out garbled.
// Called once the application object has taken the locale from the environment, this switches
// the character type alone to UTF-8 where it is not UTF-8 already; numbers, dates and messages
// keep the user's locale. Where the system has no UTF-8 locale, nothing changes.
void useUtf8CharacterEncoding();

// Whether the locale that the environment names writes UTF-8, as a terminal shows it: false with
// no locale at all, C, POSIX or one that is not installed, where a terminal shows no Cyrillic.
// The locale is looked at and set back as it was.
bool environmentLocaleIsUtf8();

} // namespace platform

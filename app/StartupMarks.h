#pragma once

class QWidget;

// Marks along the start-up for the build of the program that its breakdown is taken with,
// tonarik_startup_marks (bench/README.md): there each mark prints the milliseconds since the first
// one to the error stream. In the program itself they are empty and cost nothing.
namespace startup_marks {

#ifdef TONARIK_STARTUP_MARKS
void mark(const char* step);
// Marks the window's first exposure and, once it is painted, its first frame; the program then
// ends, so that runs can follow one another.
void markFirstFrame(const QWidget* window);
#else
inline void mark(const char*) {}
inline void markFirstFrame(const QWidget*) {}
#endif

} // namespace startup_marks

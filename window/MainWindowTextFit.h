#pragma once

struct MainWindowControls;

// Gives each control whose texts do not all fit the window's font a smaller size of its own.
void fitTexts(const MainWindowControls& ui);

#pragma once

// The shared steps, for the tests that drive the main window, with the types of its controls.
#include "WidgetDriving.h"
#include "output/ReadoutBox.h"
#include "pickers/NamedColorList.h"
#include "pickers/PalettePicker.h"
#include "pickers/SwatchGrid.h"
#include "window/ColorStrip.h"
#include "window/LevelSlider.h"
#include "window/MainWindow.h"

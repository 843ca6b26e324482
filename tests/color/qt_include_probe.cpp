// Compiled with the colour core's settings only: it must not find Qt.
#include <QString>

"""On Wayland, too, a right-click on «Копировать» opens the "copy as" menu, a popup of the
compositor's, and its VB entry, reached with the arrow keys, copies the colour as VB writes it,
as wl-paste reads it."""

import journey
from journey_copy_as_menu import copy_as_menu
from waylanddesktop import WaylandDesktop

if __name__ == "__main__":
    journey.run(copy_as_menu, desktop=WaylandDesktop)

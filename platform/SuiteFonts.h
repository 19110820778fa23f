#pragma once

namespace platform {

// Makes the suite's own font configuration the one of this process, before the application object is
// made. It lists only the font folders that the programs need: Liberation Serif and Sans and Z003, which
// they draw with, and DejaVu and the other URW fonts, which draw message boxes and any character those
// three lack, in the order the system's configuration would choose them; and only the rendering rules of
// the system's configuration, so the glyphs stay the same. It spares every start the reading of the whole
// system configuration and the loading of every installed font, and uses the font caches the system keeps.
// Where these fonts are not in their Debian folders the system's configuration stays; false then.
bool useSuiteFonts();

}  // namespace platform

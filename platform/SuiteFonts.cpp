/*
 * Builds a fontconfig configuration from the XML text held in memory, checks that the families the
 * programs draw with can be found through it, and only then makes it the process's current
 * configuration. Where any check fails, the new configuration is freed and the one already current
 * stays. hasFamily answers one family at a time. useSuiteFonts chains parsing, building and the
 * three family checks with &&, so the first failure skips the remaining steps.
 */
#include "platform/SuiteFonts.h"

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

// The folders of Debian's fonts-liberation2, fonts-urw-base35 (the Type 1 faces, which the system's
// configuration prefers for Z003) and fonts-dejavu-core; the rules are those of the system's configuration
// that bear on these fonts: the names of the generic families, the families that stand in for a missing
// character, and hinting, antialiasing and the LCD filter.
constexpr char kConfiguration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <dir>/usr/share/fonts/X11/Type1</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>

  <match target="pattern">
    <test qual="any" name="family"><string>sans serif</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>
  <alias binding="same"><family>Liberation Serif</family><default><family>Nimbus Roman</family></default></alias>
  <alias binding="same"><family>Liberation Sans</family><default><family>Nimbus Sans</family></default></alias>
  <alias><family>Liberation Serif</family><default><family>serif</family></default></alias>
  <alias><family>Liberation Sans</family><default><family>sans-serif</family></default></alias>
  <alias><family>Z003</family><default><family>cursive</family></default></alias>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <alias><family>cursive</family><prefer><family>Z003</family></prefer></alias>

  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
</fontconfig>
)";

// Lists the fonts whose family matches `family`, asking only for the family property, and is true
// where at least one comes back. The pattern, object set and font set made here are all destroyed
// before it returns, whatever the result.
bool hasFamily(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    // FcFontList may return null, which counts here as not found and is not destroyed.
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

bool useSuiteFonts()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // The FcTrue argument asks the parser to report errors in the text. Building the fonts runs
    // before the checks so that the listing in hasFamily sees the fonts of the configured folders.
    const bool usable =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfiguration), FcTrue) &&
        FcConfigBuildFonts(config) && hasFamily(config, "Liberation Serif") &&
        hasFamily(config, "Liberation Sans") && hasFamily(config, "Z003");
    // FcConfigSetCurrent is tried only on a usable configuration; where it fails, the
    // configuration is destroyed and the previous one stays current.
    if (!usable || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return true;
}

}  // namespace platform

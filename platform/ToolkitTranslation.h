#pragma once

class QTranslator;

namespace platform {

// Installs Qt's own Ukrainian translation (qtbase_uk from Qt's translations folder), so that the texts
// of the toolkit (a text box's context menu, the buttons of a message box) are Ukrainian. The translation
// file is mapped into memory, not read. Returns the translator, owned by the application (deleting it
// uninstalls it), or nothing when the translation is not installed: the toolkit then keeps its English.
QTranslator* installToolkitTranslation();

}  // namespace platform

#pragma once

namespace mirelt {

// The style and fonts of the windows, the same on every desktop. Call before the
// application object exists.
void SetApplicationLook();

// Qt's own texts (the file dialogs, the edit boxes' context menus) in Russian, from Qt's
// translations (Debian qt6-translations-l10n); without them those texts stay English. The
// program's own texts are not translated. Call once the application object exists; tells
// whether the translations were found.
bool LoadQtTranslations();

}  // namespace mirelt

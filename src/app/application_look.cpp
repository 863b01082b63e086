#include "app/application_look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace mirelt {

void SetApplicationLook() {
  // The window fonts keep the old platform's names; fontconfig maps Times New Roman and
  // Arial to Liberation, and this maps the old dialog font.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QApplication::setStyle(QStringLiteral("Fusion"));
}

bool LoadQtTranslations() {
  // Russian whatever the user's locale: the program speaks nothing else.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace mirelt

#include "app/application_look.h"

#include <QApplication>
#include <QFont>

namespace mirelt {

void SetApplicationLook() {
  // The window fonts keep the old platform's names; fontconfig maps Times New Roman and
  // Arial to Liberation, and this maps the old dialog font.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace mirelt

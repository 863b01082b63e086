/*
 * Tries a fixed list of program names in order, so an earlier name wins when several are
 * installed.
 */
#include "platform/calculator.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace mirelt {

bool StartCalculator() {
  static const QStringList kCalculators = {"gnome-calculator", "kcalc",         "mate-calc",
                                           "galculator",       "qalculate-gtk", "xcalc"};
  for (const QString& name : kCalculators) {
    const QString program = QStandardPaths::findExecutable(name);
    // A failed start ends the search; later names are not tried.
    if (!program.isEmpty()) return QProcess::startDetached(program, {});
  }
  return false;
}

}  // namespace mirelt

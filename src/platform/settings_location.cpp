#include "platform/settings_location.h"

#include <QFile>
#include <QStandardPaths>

namespace mirelt {

std::filesystem::path SettingsFilePath() {
  const QString directory = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::filesystem::path(QFile::encodeName(directory).toStdString()) / "Mirelt.ini";
}

}  // namespace mirelt

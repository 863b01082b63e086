#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "extension_windows/diagram_painter.h"

class QIODevice;
class QPushButton;

namespace mirelt {

// The formats "Сохранить..." offers.
enum class PictureFormat { kPng, kSvg };

// "Диаграмма T–s": the dome of the saturated states with the main window's last isobar and
// the wet-steam window's state. Not modal; it follows the results as they change.
class TDiagramForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDiagramForm(QWidget* owner);

  void SetScene(const DiagramScene& scene);
  const DiagramScene& Scene() const { return scene_; }
  // Where the view draws each part at its present size.
  DiagramLayout Layout() const;
  // The picture "Копировать" and "Сохранить..." give, as the view shows it.
  QImage Picture() const;

  // Handlers.
  void BtnCopyClick();
  void BtnSaveClick();
  // Writes the picture in `format`, whatever the name's extension; a failed render or write is
  // reported and the file keeps what it had.
  void SaveTo(const QString& path, PictureFormat format);

  QWidget* DiagramView;
  QPushButton* BtnCopy;
  QPushButton* BtnSave;
  QPushButton* BtnClose;
  // Paints the picture into the device in the format; false when the writer fails. Tests
  // replace it to make the writer fail.
  std::function<bool(QIODevice& device, PictureFormat format)> WritePicture;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool WritePictureOf(QIODevice& device, PictureFormat format) const;
  DiagramScene scene_;
};

}  // namespace mirelt

#pragma once

#include <QDialog>
#include <QImage>

#include "app/diagram_painter.h"

class QPushButton;

namespace mirelt {

// "Диаграмма T–s": the dome of the saturated states with the main window's last isobar and
// the wet-steam window's state. Not modal; it follows the results as they change.
class TDiagramForm : public QDialog {
 public:
  explicit TDiagramForm(QWidget* owner);

  void SetScene(const DiagramScene& scene);
  const DiagramScene& Scene() const { return scene_; }

  // Handlers.
  void BtnCopyClick();
  void BtnSaveClick();
  // Writes the picture as PNG, or as SVG when the name ends in .svg; a failed write is
  // reported and the file keeps what it had.
  void SaveTo(const QString& path);

  QWidget* DiagramView;
  QPushButton* BtnCopy;
  QPushButton* BtnSave;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage Picture() const;
  DiagramScene scene_;
};

}  // namespace mirelt

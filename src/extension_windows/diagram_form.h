#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

#include "extension_windows/hs_layout.h"
#include "extension_windows/plot_text.h"
#include "extension_windows/ts_layout.h"

class QIODevice;
class QPainter;
class QPushButton;
class QTabBar;

namespace mirelt {

// The formats "Сохранить..." offers.
enum class PictureFormat { kPng, kSvg };

// The diagrams the window shows, one at a time, each on a tab of its own.
enum class DiagramKind { kTs, kHs };

// "Диаграмма T–s" and "Диаграмма h–s": the saturated states with the main window's last
// isobar, the wet-steam window's state and the states of the window "Вода и перегретый пар";
// the title names the diagram shown. Not modal; it follows the results as they change.
class TDiagramForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDiagramForm(QWidget* owner);

  void SetScene(const DiagramScene& scene);
  const DiagramScene& Scene() const { return scene_; }
  // Shows the diagram on its tab.
  void ShowDiagram(DiagramKind kind);
  DiagramKind Shown() const;
  // Where the view draws each part of either diagram at its present size.
  DiagramLayout Layout() const;
  HsLayout LayoutOfHs() const;
  // The picture "Копировать" and "Сохранить..." give: the diagram shown, as the view shows it.
  QImage Picture() const;
  // Paints the diagram shown, as the view and the pictures do.
  void Paint(QPainter& painter, const QRect& area, const DiagramTextSink& texts = {}) const;

  // Handlers.
  void BtnCopyClick();
  void BtnSaveClick();
  // Writes the picture in `format`, whatever the name's extension; a failed render or write is
  // reported and the file keeps what it had.
  void SaveTo(const QString& path, PictureFormat format);

  QWidget* DiagramView;
  QTabBar* DiagramTabs;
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

#include "app/diagram_form.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>

#include "app/controls.h"
#include "app/error_box.h"
#include "app/gui_text.h"
#include "diagram/diagram.h"
#include "platform/durable_replace.h"

namespace mirelt {
namespace {

constexpr QSize kFirstSize(720, 540);
constexpr QSize kMinimumSize(480, 380);
constexpr int kButtonRow = 36;

// The diagram itself, painted from the scene of its window at every paint; the dome it
// draws is computed once per unit system.
class TDiagramView : public QWidget {
 public:
  TDiagramView(QWidget* parent, const DiagramScene& scene) : QWidget(parent), scene_(scene) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintDiagram(painter, rect(), scene_);
  }

 private:
  const DiagramScene& scene_;
};

}  // namespace

TDiagramForm::TDiagramForm(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("DiagramForm"));
  setWindowTitle(ToQt(std::string(kDiagramTitle)));
  setWindowIcon(QIcon(QStringLiteral(":/mirelt-32.png")));
  setFont(SansSerif(11));
  setMinimumSize(kMinimumSize);

  DiagramView = new TDiagramView(this, scene_);
  DiagramView->setObjectName(QStringLiteral("DiagramView"));
  DiagramView->setAccessibleName(windowTitle());
  BtnCopy = NewButton(this, "BtnCopy", QStringLiteral("Копировать"), 0, 0);
  connect(BtnCopy, &QPushButton::clicked, this, &TDiagramForm::BtnCopyClick);
  BtnSave = NewButton(this, "BtnSave", QStringLiteral("Сохранить..."), 0, 0);
  connect(BtnSave, &QPushButton::clicked, this, &TDiagramForm::BtnSaveClick);
  resize(kFirstSize);
}

// The picture takes what the window gains; the buttons keep to the lower right corner.
void TDiagramForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  DiagramView->setGeometry(0, 0, width(), height() - kButtonRow);
  BtnCopy->move(width() - 164, height() - 31);
  BtnSave->move(width() - 82, height() - 31);
}

void TDiagramForm::SetScene(const DiagramScene& scene) {
  if (scene == scene_) return;
  scene_ = scene;
  DiagramView->update();
}

QImage TDiagramForm::Picture() const {
  QImage picture(DiagramView->size(), QImage::Format_RGB32);
  QPainter painter(&picture);
  PaintDiagram(painter, picture.rect(), scene_);
  return picture;
}

void TDiagramForm::BtnCopyClick() { QApplication::clipboard()->setImage(Picture()); }

void TDiagramForm::BtnSaveClick() {
  QFileDialog dialog(this, QStringLiteral("Сохранить диаграмму"));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")});
  dialog.setDefaultSuffix(QStringLiteral("png"));
  if (dialog.exec() == QDialog::Accepted) SaveTo(dialog.selectedFiles().value(0));
}

void TDiagramForm::SaveTo(const QString& path) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&bytes);
    svg.setSize(DiagramView->size());
    svg.setViewBox(DiagramView->rect());
    svg.setTitle(windowTitle());
    QPainter painter(&svg);
    PaintDiagram(painter, DiagramView->rect(), scene_);
  } else {
    Picture().save(&bytes, "PNG");
  }
  const QByteArray& data = bytes.data();
  if (!ReplaceFileContents(
          QFile::encodeName(path).toStdString(),
          std::string_view(data.constData(), static_cast<std::size_t>(data.size())))) {
    ErrorMsg = "Не удалось записать файл " + FromQt(path);
    ShowError(this);
  }
}

}  // namespace mirelt

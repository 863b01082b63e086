#include "extension_windows/diagram_form.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

#include "app/controls.h"
#include "app/error_box.h"
#include "app/gui_text.h"
#include "diagram/diagram.h"
#include "extension_windows/diagram_svg.h"
#include "extension_windows/hs_painter.h"
#include "extension_windows/ts_painter.h"
#include "platform/durable_replace.h"

namespace mirelt {
namespace {

constexpr QSize kFirstSize(720, 540);
constexpr QSize kMinimumSize(480, 380);
constexpr int kButtonRow = 36;

struct PictureFilter {
  PictureFormat format;
  const char* filter;
  const char* suffix;
};
constexpr PictureFilter kPictureFilters[] = {{PictureFormat::kPng, "PNG (*.png)", "png"},
                                             {PictureFormat::kSvg, "SVG (*.svg)", "svg"}};

// The entry of a filter the dialog reports; the first for any other text.
const PictureFilter& FilterNamed(const QString& filter) {
  for (const auto& entry : kPictureFilters) {
    if (filter == QLatin1String(entry.filter)) return entry;
  }
  return kPictureFilters[0];
}

std::string_view ViewOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The tabs, in the order of DiagramKind, and the titles of their diagrams.
struct DiagramTab {
  const char* tab;
  std::string_view title;
};
constexpr DiagramTab kDiagramTabs[] = {{"T–s", kDiagramTitle}, {"h–s", kHsDiagramTitle}};

// The diagram itself, painted by its window at every paint; the curves it draws are computed
// once per unit system.
class TDiagramView : public QWidget {
 public:
  explicit TDiagramView(TDiagramForm& form) : QWidget(&form), form_(form) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    form_.Paint(painter, rect());
  }

 private:
  const TDiagramForm& form_;
};

}  // namespace

TDiagramForm::TDiagramForm(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("DiagramForm"));
  setWindowTitle(ToQt(kDiagramTitle));
  setWindowIcon(QIcon(QStringLiteral(":/mirelt-32.png")));
  setFont(SansSerif(11));
  setMinimumSize(kMinimumSize);

  DiagramView = new TDiagramView(*this);
  DiagramView->setObjectName(QStringLiteral("DiagramView"));
  DiagramView->setAccessibleName(windowTitle());
  // The tabs share the row of the buttons, so that the diagrams keep the whole height.
  DiagramTabs = new QTabBar(this);
  DiagramTabs->setObjectName(QStringLiteral("DiagramTabs"));
  DiagramTabs->setShape(QTabBar::RoundedSouth);
  DiagramTabs->setDrawBase(false);
  for (const DiagramTab& tab : kDiagramTabs) DiagramTabs->addTab(QString::fromUtf8(tab.tab));
  connect(DiagramTabs, &QTabBar::currentChanged, this, [this](int index) {
    const QString title = ToQt(kDiagramTabs[index].title);
    setWindowTitle(title);
    DiagramView->setAccessibleName(title);
    DiagramView->update();
  });
  BtnCopy = NewButton(this, "BtnCopy", QStringLiteral("Копировать"), 0, 0);
  connect(BtnCopy, &QPushButton::clicked, this, &TDiagramForm::BtnCopyClick);
  BtnSave = NewButton(this, "BtnSave", QStringLiteral("Сохранить..."), 0, 0);
  connect(BtnSave, &QPushButton::clicked, this, &TDiagramForm::BtnSaveClick);
  BtnClose = NewButton(this, "BtnClose", QStringLiteral("Закрыть"), 0, 0);
  connect(BtnClose, &QPushButton::clicked, this, &QDialog::close);
  WritePicture = [this](QIODevice& device, PictureFormat format) {
    return WritePictureOf(device, format);
  };
  resize(kFirstSize);
}

// The picture takes what the window gains; the buttons keep to the lower right corner.
void TDiagramForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  DiagramView->setGeometry(0, 0, width(), height() - kButtonRow);
  DiagramTabs->setGeometry(8, height() - kButtonRow, DiagramTabs->sizeHint().width(),
                           kButtonRow - 4);
  BtnCopy->move(width() - 246, height() - 31);
  BtnSave->move(width() - 164, height() - 31);
  BtnClose->move(width() - 82, height() - 31);
}

void TDiagramForm::SetScene(const DiagramScene& scene) {
  if (scene == scene_) return;
  scene_ = scene;
  DiagramView->update();
}

void TDiagramForm::ShowDiagram(DiagramKind kind) {
  DiagramTabs->setCurrentIndex(static_cast<int>(kind));
}

DiagramKind TDiagramForm::Shown() const {
  return static_cast<DiagramKind>(DiagramTabs->currentIndex());
}

DiagramLayout TDiagramForm::Layout() const { return LayOutDiagram(DiagramView->rect(), scene_); }

HsLayout TDiagramForm::LayoutOfHs() const { return LayOutHsDiagram(DiagramView->rect(), scene_); }

void TDiagramForm::Paint(QPainter& painter, const QRect& area, const DiagramTextSink& texts) const {
  if (Shown() == DiagramKind::kHs) {
    PaintHsDiagram(painter, area, scene_, texts);
  } else {
    PaintDiagram(painter, area, scene_, texts);
  }
}

QImage TDiagramForm::Picture() const {
  QImage picture(DiagramView->size(), QImage::Format_RGB32);
  QPainter painter(&picture);
  Paint(painter, picture.rect());
  return picture;
}

void TDiagramForm::BtnCopyClick() { QApplication::clipboard()->setImage(Picture()); }

// The format follows the chosen filter. A name typed without an extension gets the filter's;
// one typed with an extension keeps it, as the dialog asked about overwriting that very name.
void TDiagramForm::BtnSaveClick() {
  QFileDialog dialog(this, QStringLiteral("Сохранить диаграмму"));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const auto& entry : kPictureFilters) filters << QLatin1String(entry.filter);
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(QLatin1String(kPictureFilters[0].suffix));
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(QLatin1String(FilterNamed(filter).suffix));
  });
  if (dialog.exec() == QDialog::Accepted) {
    SaveTo(dialog.selectedFiles().value(0), FilterNamed(dialog.selectedNameFilter()).format);
  }
}

bool TDiagramForm::WritePictureOf(QIODevice& device, PictureFormat format) const {
  if (format == PictureFormat::kPng) return Picture().save(&device, "PNG");
  return WriteDiagramSvg(device, DiagramView->size(), windowTitle(),
                         [this](QPainter& painter, const QRect& area,
                                const DiagramTextSink& texts) { Paint(painter, area, texts); });
}

// Rendered whole into memory first, so that a failed render never reaches the file.
void TDiagramForm::SaveTo(const QString& path, PictureFormat format) {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  if (!WritePicture(bytes, format) ||
      !ReplaceFileContents(QFile::encodeName(path).toStdString(), ViewOf(bytes.data()))) {
    ErrorMsg = "Не удалось записать файл " + FromQt(path);
    ShowError(this, ErrorPlace::kOverOwner);
  }
}

}  // namespace mirelt

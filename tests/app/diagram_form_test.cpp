#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include "app/diagram_form.h"
#include "app/wet_steam_form.h"
#include "main_form_fixture.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

class DiagramFormTest : public MainFormTest {
 protected:
  // In the main window, which the other windows and the error window leave inactive here.
  void Compute(const QString& value) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Type(value);
    QTest::keyClick(form->ValueBox, Qt::Key_Return);
  }
};

bool IsPng(const QByteArray& bytes) { return bytes.startsWith("\x89PNG\r\n\x1a\n"); }
bool IsSvg(const QByteArray& bytes) {
  return bytes.startsWith("<?xml") && bytes.contains("<svg") && bytes.contains("</svg>");
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST_F(DiagramFormTest, OpensBesideTheMainWindowWithItsLastCalculation) {
  Start();
  Compute("1");
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  ASSERT_TRUE(diagram);
  EXPECT_TRUE(diagram->isVisible());
  EXPECT_FALSE(diagram->isModal());
  EXPECT_EQ(diagram->windowTitle(), "Диаграмма T–s");
  EXPECT_EQ(diagram->Scene().isobarPressure, 1.0);
  EXPECT_FALSE(diagram->Scene().wet);
  EXPECT_EQ(diagram->Scene().unitSystem, 0);
}

TEST_F(DiagramFormTest, FollowsNewCalculationsTheUnitSystemAndTheWetSteam) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  EXPECT_FALSE(diagram->Scene().isobarPressure) << "nothing computed yet";
  Compute("1");
  EXPECT_EQ(diagram->Scene().isobarPressure, 1.0);
  EXPECT_EQ(Answering([&] { Compute("abc"); }).size(), 1u) << "refused: the isobar stays";
  EXPECT_EQ(diagram->Scene().isobarPressure, 1.0);
  Compute("2,5");
  EXPECT_EQ(diagram->Scene().isobarPressure, 2.5);
  form->TehUnitItem->trigger();
  EXPECT_EQ(diagram->Scene().unitSystem, 1);

  auto* wet = OpenBeside<TWetSteamForm>(form->WetSteamItem);
  wet->ValueBox->setText("1");
  wet->MixtureValueBox->setText("0,9");
  EXPECT_TRUE(Answering([&] { wet->BtnCount->click(); }).empty());
  ASSERT_TRUE(diagram->Scene().wet);
  EXPECT_EQ(diagram->Scene().wet->pressure, 1.0);
  EXPECT_EQ(diagram->Scene().wet->dryness, 0.9);
}

TEST_F(DiagramFormTest, CopiesAndSavesPngAndSvg) {
  Start();
  Compute("1");
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->BtnCopy->click();
  EXPECT_EQ(QApplication::clipboard()->image().size(), diagram->DiagramView->size());

  QTemporaryDir dir;
  diagram->SaveTo(dir.filePath("diagram.png"), PictureFormat::kPng);
  QImage png(dir.filePath("diagram.png"));
  EXPECT_EQ(png.size(), diagram->DiagramView->size());
  int drawn = 0;
  for (int y = 0; y < png.height(); y += 2) {
    for (int x = 0; x < png.width(); x += 2) drawn += png.pixel(x, y) != qRgb(255, 255, 255);
  }
  EXPECT_GT(drawn, 2000) << "the grid, the axes, the dome and the isobar";

  diagram->SaveTo(dir.filePath("diagram.svg"), PictureFormat::kSvg);
  EXPECT_TRUE(IsSvg(ReadAll(dir.filePath("diagram.svg"))));

  const auto messages =
      Answering([&] { diagram->SaveTo(dir.filePath("missing/diagram.png"), PictureFormat::kPng); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Не удалось записать файл " + dir.filePath("missing/diagram.png"));
}

// The user picks a filter, then types a name.
struct SaveDialogCase : TableCase {
  const char* filter;
  const char* typed;
  const char* saved;
  PictureFormat format;
};

class DiagramSaveDialogTest : public DiagramFormTest,
                              public testing::WithParamInterface<SaveDialogCase> {
 protected:
  // Answers the save dialog from the event loop it runs, as a user would; a dialog that cannot
  // be answered is cancelled, so the test never hangs.
  static void AnswerSaveDialog(const QString& filter, const QString& path) {
    QTimer::singleShot(0, [=] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      const int index = types ? types->findText(filter) : -1;
      for (int step = 0; index >= 0 && types->currentIndex() != index && step < 10; ++step) {
        QTest::keyClick(types, types->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
      }
      if (dialog->selectedNameFilter() != filter) {
        ADD_FAILURE() << "cannot choose " << filter.toStdString();
        dialog->reject();
        return;
      }
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();
    });
  }
};

// The format follows the filter; a name keeps the extension typed, or gets the filter's.
TEST_P(DiagramSaveDialogTest, SavesInTheChosenFormat) {
  Start();
  Compute("1");
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  QTemporaryDir dir;
  AnswerSaveDialog(GetParam().filter, dir.filePath(GetParam().typed));
  EXPECT_TRUE(Answering([&] { diagram->BtnSave->click(); }).empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{GetParam().saved});
  const QByteArray bytes = ReadAll(dir.filePath(GetParam().saved));
  if (GetParam().format == PictureFormat::kPng) {
    EXPECT_TRUE(IsPng(bytes));
  } else {
    EXPECT_TRUE(IsSvg(bytes));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiagramSaveDialogTest,
    testing::Values(
        SaveDialogCase{
            {"PngWithoutExtension"}, "PNG (*.png)", "pic", "pic.png", PictureFormat::kPng},
        SaveDialogCase{
            {"SvgWithoutExtension"}, "SVG (*.svg)", "pic", "pic.svg", PictureFormat::kSvg},
        SaveDialogCase{{"PngAsJpg"}, "PNG (*.png)", "pic.jpg", "pic.jpg", PictureFormat::kPng},
        SaveDialogCase{{"SvgAsPng"}, "SVG (*.svg)", "pic.png", "pic.png", PictureFormat::kSvg},
        SaveDialogCase{{"PngAsSvg"}, "PNG (*.png)", "pic.svg", "pic.svg", PictureFormat::kPng}),
    CaseName());

TEST_F(DiagramFormTest, FailedRenderIsReportedAndTheFileKeepsEveryByte) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->WritePicture = [](QIODevice& device, PictureFormat) {
    device.write("the start of a picture");
    return false;
  };
  QTemporaryDir dir;
  const QString kept = dir.filePath("kept.png");
  ASSERT_TRUE(WriteAll(kept, "earlier work"));
  for (const auto format : {PictureFormat::kPng, PictureFormat::kSvg}) {
    const auto messages = Answering([&] { diagram->SaveTo(kept, format); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Не удалось записать файл " + kept);
    EXPECT_EQ(ReadAll(kept), "earlier work");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.png"});
  }
}

}  // namespace
}  // namespace mirelt

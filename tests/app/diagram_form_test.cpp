#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/diagram_form.h"
#include "app/wet_steam_form.h"
#include "main_form_fixture.h"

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
  diagram->SaveTo(dir.filePath("diagram.png"));
  QImage png(dir.filePath("diagram.png"));
  EXPECT_EQ(png.size(), diagram->DiagramView->size());
  int drawn = 0;
  for (int y = 0; y < png.height(); y += 2) {
    for (int x = 0; x < png.width(); x += 2) drawn += png.pixel(x, y) != qRgb(255, 255, 255);
  }
  EXPECT_GT(drawn, 2000) << "the grid, the axes, the dome and the isobar";

  diagram->SaveTo(dir.filePath("diagram.svg"));
  QFile svg(dir.filePath("diagram.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray text = svg.readAll();
  EXPECT_TRUE(text.startsWith("<?xml"));
  EXPECT_TRUE(text.contains("<svg"));
  EXPECT_TRUE(text.contains("</svg>"));

  const auto messages = Answering([&] { diagram->SaveTo(dir.filePath("missing/diagram.png")); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Не удалось записать файл " + dir.filePath("missing/diagram.png"));
}

}  // namespace
}  // namespace mirelt

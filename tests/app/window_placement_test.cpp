#include "app/window_placement.h"

#include <QAction>
#include <QScreen>

#include "main_form_fixture.h"

namespace mirelt {
namespace {

struct PlacementCase {
  const char* what;
  QRect mainFrame;
  QSize frame;
  QRect screen;
  std::optional<QPoint> movedTo;
  QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.what; }

const QRect kScreen(0, 0, 1280, 800);
const QSize kWetSteam(484, 340);
const QSize kTable(1030, 440);

class PlaceBesideTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceBesideTest, Corner) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(PlaceBeside(c.mainFrame, c.frame, c.screen, c.movedTo), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceBesideTest,
    ::testing::Values(
        PlacementCase{"room on the right", {100, 50, 442, 350}, kWetSteam, kScreen, {}, {550, 50}},
        PlacementCase{"no room on the right, room on the left",
                      {700, 50, 442, 350},
                      kWetSteam,
                      kScreen,
                      {},
                      {208, 50}},
        PlacementCase{"room on neither side, more on the right: against the right edge",
                      {419, 200, 442, 350},
                      kTable,
                      kScreen,
                      {},
                      {250, 200}},
        PlacementCase{"room on neither side, more on the left: against the left edge",
                      {500, 0, 442, 350},
                      QSize(900, 300),
                      kScreen,
                      {},
                      {0, 0}},
        PlacementCase{"tops level, but not below the screen",
                      {100, 600, 442, 200},
                      kWetSteam,
                      kScreen,
                      {},
                      {550, 460}},
        PlacementCase{"larger than the screen: its top left corner",
                      {100, 50, 442, 350},
                      QSize(1400, 900),
                      kScreen,
                      {},
                      {0, 0}},
        PlacementCase{"a second screen to the right of the first",
                      {1300, 100, 442, 350},
                      kWetSteam,
                      {1280, 0, 1920, 1080},
                      {},
                      {1750, 100}},
        PlacementCase{"moved by the user: stays, although the right has room",
                      {100, 50, 442, 350},
                      kWetSteam,
                      kScreen,
                      QPoint(10, 20),
                      {10, 20}},
        PlacementCase{"moved by the user off the screen: brought back inside",
                      {100, 50, 442, 350},
                      kWetSteam,
                      kScreen,
                      QPoint(2000, -40),
                      {796, 0}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
      return "Case" + std::to_string(info.index);
    });

// The windows of "Сервис": the menu item and the window's object name.
struct ServiceWindow {
  QAction* TMainForm::*item;
  const char* name;
};

void PrintTo(const ServiceWindow& window, std::ostream* out) { *out << window.name; }

class ServiceWindowTest : public MainFormTest, public ::testing::WithParamInterface<ServiceWindow> {
 protected:
  QDialog* Open() {
    (form.get()->*GetParam().item)->trigger();
    return form->findChild<QDialog*>(QString::fromLatin1(GetParam().name),
                                     Qt::FindDirectChildrenOnly);
  }

  // Somewhere the window fits on the test's screen, away from where it was placed.
  QPoint MoveAsTheUserWould(QDialog* window) const {
    const QPoint moved = form->screen()->availableGeometry().topLeft() + QPoint(0, 20);
    window->move(moved);
    return moved;
  }

  QPoint BesideMain(const QDialog* window) const {
    return PlaceBeside(form->frameGeometry(), window->frameGeometry().size(),
                       form->screen()->availableGeometry(), std::nullopt);
  }
};

TEST_P(ServiceWindowTest, OpensBesideTheMainWindowInsideTheScreen) {
  Start();
  QDialog* window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->pos(), BesideMain(window));
  const QRect screen = form->screen()->availableGeometry();
  // The table window is wider than the test's screen: it keeps to the left edge.
  EXPECT_EQ(window->frameGeometry().intersected(screen).width(),
            std::min(window->frameGeometry().width(), screen.width()));
  EXPECT_TRUE(window->frameGeometry().top() >= screen.top() &&
              window->frameGeometry().bottom() <= screen.bottom());
  EXPECT_NE(window->frameGeometry().center(), form->frameGeometry().center())
      << "not centred over the main window";
}

TEST_P(ServiceWindowTest, ShownAgainFollowsTheMainWindowUnlessTheUserMovedIt) {
  Start();
  QDialog* window = Open();
  ASSERT_TRUE(window);
  window->close();
  form->move(form->pos() + QPoint(-60, 30));
  Open();
  EXPECT_EQ(window->pos(), BesideMain(window)) << "not moved: beside the main window again";

  window->close();
  const QPoint moved = MoveAsTheUserWould(window);
  Open();
  EXPECT_EQ(window->pos(), moved) << "moved by the user: keeps its place";
  Open();
  EXPECT_EQ(window->pos(), moved) << "chosen again while open: stays";
}

TEST_P(ServiceWindowTest, EscapeClosesTheWindowWhichOpensAgainWhereItWas) {
  Start();
  QDialog* window = Open();
  ASSERT_TRUE(window);
  const QPoint moved = MoveAsTheUserWould(window);
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Open(), window);
  EXPECT_EQ(window->pos(), moved);
}

INSTANTIATE_TEST_SUITE_P(Service, ServiceWindowTest,
                         ::testing::Values(ServiceWindow{&TMainForm::TableItem, "TableForm"},
                                           ServiceWindow{&TMainForm::WetSteamItem, "WetSteamForm"},
                                           ServiceWindow{&TMainForm::DiagramItem, "DiagramForm"}),
                         [](const ::testing::TestParamInfo<ServiceWindow>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace mirelt

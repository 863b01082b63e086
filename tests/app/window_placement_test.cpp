#include "app/window_placement.h"

#include <QAction>
#include <QScreen>

#include "extension_windows/diagram_form.h"
#include "extension_windows/wet_steam_form.h"
#include "main_form_fixture.h"

namespace mirelt {
namespace {

struct PlacementCase {
  const char* what;
  Surroundings around;
  QSize frame;
  std::optional<QPoint> movedTo;
  QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.what; }

const QRect k1280x800(0, 0, 1280, 800);
const QRect k1366x768(0, 0, 1366, 768);
const QRect k1920x1080(0, 0, 1920, 1080);
const QSize kWetSteam(484, 340);
const QSize kTable(1030, 440);
const QSize kDiagram(722, 570);

// The main window's frame with its top left corner at `corner`, and where its value box with
// the unit list, the values and units of its results and its menu bar lie on the screen.
Surroundings Around(QPoint corner, std::vector<QRect> screens, std::vector<QRect> others = {}) {
  return {QRect(corner, QSize(444, 352)),
          QRect(corner + QPoint(195, 74), QSize(242, 21)),
          QRect(corner + QPoint(193, 120), QSize(244, 192)),
          QRect(corner + QPoint(1, 28), QSize(442, 22)),
          std::move(others),
          std::move(screens)};
}

// The main window as it opens, in the centre of the screen.
QPoint Centred(const QRect& screen) {
  return screen.topLeft() + QPoint((screen.width() - 444) / 2, (screen.height() - 352) / 2);
}

class PlaceBesideTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceBesideTest, Corner) {
  const PlacementCase& c = GetParam();
  const QPoint corner = PlaceBeside(c.around, c.frame, c.movedTo);
  EXPECT_EQ(corner, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceBesideTest,
    ::testing::Values(
        PlacementCase{
            "room on the right", Around({100, 50}, {k1280x800}), kWetSteam, {}, {552, 50}},
        PlacementCase{"no room on the right, room on the left",
                      Around({700, 50}, {k1280x800}),
                      kWetSteam,
                      {},
                      {208, 50}},
        PlacementCase{"beside, tops level as far as the screen lets",
                      Around({100, 440}, {k1280x800}),
                      QSize(484, 400),
                      {},
                      {552, 400}},
        PlacementCase{"1280×800, wet steam: no room to spare; over the names, below the menu bar",
                      Around(Centred(k1280x800), {k1280x800}),
                      kWetSteam,
                      {},
                      {120, 280}},
        PlacementCase{
            "1280×800, table: too large to leave the results free; hides the fewest, not the input",
            Around(Centred(k1280x800), {k1280x800}),
            kTable,
            {},
            {250, 360}},
        PlacementCase{"1366×768, wet steam: over the names, below the menu bar",
                      Around(Centred(k1366x768), {k1366x768}),
                      kWetSteam,
                      {},
                      {168, 264}},
        PlacementCase{
            "1366×768, diagram with the wet steam open: too large; hides least of the input",
            Around(Centred(k1366x768), {k1366x768}, {QRect(168, 264, 484, 340)}),
            kDiagram,
            {},
            {0, 0}},
        PlacementCase{"1920×1080, wet steam: to the right",
                      Around(Centred(k1920x1080), {k1920x1080}),
                      kWetSteam,
                      {},
                      {1190, 364}},
        PlacementCase{"1920×1080, diagram with the wet steam on the right: to the left",
                      Around(Centred(k1920x1080), {k1920x1080}, {QRect(1190, 364, 484, 340)}),
                      kDiagram,
                      {},
                      {8, 364}},
        PlacementCase{"1920×1080, table with both open: no free place; clear of the input, little "
                      "of the rest",
                      Around(Centred(k1920x1080), {k1920x1080},
                             {QRect(1190, 364, 484, 340), QRect(8, 364, 722, 570)}),
                      kTable,
                      {},
                      {0, 640}},
        PlacementCase{"1920×1080, wet steam below the diagram on the right",
                      Around({100, 50}, {k1920x1080}, {QRect(552, 50, 722, 570)}),
                      kWetSteam,
                      {},
                      {552, 628}},
        PlacementCase{"two monitors: on the second, right of the main window at the first's edge",
                      Around({1470, 364}, {k1920x1080, QRect(1920, 0, 1920, 1080)}),
                      kWetSteam,
                      {},
                      {1922, 364}},
        PlacementCase{"two monitors, no room on the first: on the second, never across the seam",
                      Around({900, 364}, {k1920x1080, QRect(1920, 0, 1920, 1080)}),
                      kTable,
                      {},
                      {1920, 364}},
        PlacementCase{"two monitors, moved by the user to the second: stays there",
                      Around({100, 50}, {k1920x1080, QRect(1920, 0, 1920, 1080)}),
                      kWetSteam,
                      QPoint(2500, 100),
                      {2500, 100}},
        PlacementCase{"larger than the screen: its top left corner",
                      Around({100, 50}, {k1280x800}),
                      QSize(1400, 900),
                      {},
                      {0, 0}},
        PlacementCase{"a second screen to the right of the first",
                      Around({1300, 100}, {QRect(1280, 0, 1920, 1080)}),
                      kWetSteam,
                      {},
                      {1752, 100}},
        PlacementCase{"moved by the user: stays, although the right has room",
                      Around({100, 50}, {k1280x800}),
                      kWetSteam,
                      QPoint(10, 20),
                      {10, 20}},
        PlacementCase{"moved by the user off the screen: brought back inside",
                      Around({100, 50}, {k1280x800}),
                      kWetSteam,
                      QPoint(2000, -40),
                      {796, 0}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
      return "Case" + std::to_string(info.index);
    });

using OpenWindowsTest = MainFormTest;

// The open windows are what a new one keeps clear of, and none hides the value box.
TEST_F(OpenWindowsTest, AWindowOpeningSeesTheOpenOnes) {
  Start();
  const QDialog* wet = OpenBeside<TWetSteamForm>(form->WetSteamItem);
  ASSERT_TRUE(wet);
  const Surroundings around = tools->SurroundingsOf(nullptr);
  EXPECT_EQ(around.others, std::vector<QRect>{wet->frameGeometry()});
  EXPECT_EQ(around.screens.front(), form->screen()->availableGeometry());
  EXPECT_TRUE(form->frameGeometry().contains(around.input));
  EXPECT_TRUE(form->frameGeometry().contains(around.results));
  EXPECT_TRUE(form->frameGeometry().contains(around.menu));
  const QDialog* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  ASSERT_TRUE(diagram);
  EXPECT_EQ(diagram->pos(), PlaceBeside(around, diagram->frameGeometry().size(), std::nullopt));
  EXPECT_EQ(tools->SurroundingsOf(diagram).others, std::vector<QRect>{wet->frameGeometry()});
}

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
    return PlaceBeside(tools->SurroundingsOf(window), window->frameGeometry().size(), std::nullopt);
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

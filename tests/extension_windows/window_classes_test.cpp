#include "extension_windows/diagram_form.h"
#include "extension_windows/table_form.h"
#include "extension_windows/wet_steam_form.h"
#include "app/main_form_fixture.h"

namespace mirelt {
namespace {

using WindowClassesTest = MainFormTest;

// Every window has a meta-object of its own: looking for the error window among open tool
// windows finds only the error window, and each tool window is found as what it is.
TEST_F(WindowClassesTest, ErrorWindowIsToldApartFromOpenToolWindows) {
  Start();
  auto* table = OpenBeside<TTableForm>(form->TableItem);
  auto* wet = OpenBeside<TWetSteamForm>(form->WetSteamItem);
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  ASSERT_TRUE(table && wet && diagram);
  EXPECT_EQ(form->findChild<TErrorBox*>(), nullptr);
  EXPECT_EQ(form->findChild<TTableForm*>(), table);
  EXPECT_EQ(form->findChild<TWetSteamForm*>(), wet);
  EXPECT_EQ(form->findChild<TDiagramForm*>(), diagram);

  Type(QStringLiteral("abc"));
  const auto messages = Answering([&] { form->BtnCount->click(); });
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(beeps, 1);
  EXPECT_TRUE(beepBeforeShow) << "the beep looked at a tool window, not the error window";
}

}  // namespace
}  // namespace mirelt

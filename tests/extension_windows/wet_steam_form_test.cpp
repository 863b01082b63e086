#include <QAction>
#include <QApplication>
#include <QScreen>

#include "app/extrapolation_look.h"
#include "app/results_grid.h"
#include "extension_windows/wet_steam_form.h"
#include "app/main_form_fixture.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

class WetSteamFormTest : public MainFormTest {
 protected:
  TWetSteamForm* OpenWetSteam() { return OpenBeside<TWetSteamForm>(form->WetSteamItem); }

  static void Fill(TWetSteamForm* wet, const QString& known, const QString& value,
                   const QString& quantity, const QString& mixture, const QString& unit = {}) {
    Pick(wet->BoxName, known);
    wet->ValueBox->setText(value);
    Pick(wet->MixtureBox, quantity);
    if (!unit.isEmpty()) wet->MixtureUnitBox->setCurrentIndex(wet->MixtureUnitBox->findText(unit));
    wet->MixtureValueBox->setText(mixture);
  }

  static std::vector<QStringList> Rows(const TWetSteamForm* wet) {
    return GridRows(wet->ResultsGrid);
  }
};

TEST_F(WetSteamFormTest, OpensBesideTheMainWindow) {
  Start();
  TWetSteamForm* wet = OpenWetSteam();
  ASSERT_TRUE(wet);
  EXPECT_TRUE(wet->isVisible());
  EXPECT_FALSE(wet->isModal());
  EXPECT_EQ(wet->windowTitle(), "Влажный пар");
  EXPECT_EQ(wet->BoxName->count(), 9);
  QStringList quantities;
  for (int i = 0; i < wet->MixtureBox->count(); ++i) quantities << wet->MixtureBox->itemText(i);
  EXPECT_EQ(quantities,
            QStringList({"Степень сухости", "Энтальпия", "Энтропия", "Удельный объем"}));
  EXPECT_FALSE(wet->MixtureUnitBox->isEnabled()) << "the dryness fraction has no unit";
  Pick(wet->MixtureBox, "Удельный объем");
  EXPECT_TRUE(wet->MixtureUnitBox->isEnabled());
  EXPECT_EQ(wet->MixtureUnitBox->count(), 2);
  EXPECT_TRUE(wet->BtnCount->isDefault());
  form->WetSteamItem->trigger();
  EXPECT_EQ(ChildrenOf<TWetSteamForm>().size(), 1u);
}

// "Закрыть" as in the table window: the lower right corner, "Вычислить" beside it; the window
// is hidden, not destroyed, and shows again as it was left.
TEST_F(WetSteamFormTest, CloseButtonHidesTheWindowWhichShowsAgainAsItWasLeft) {
  Start();
  TWetSteamForm* wet = OpenWetSteam();
  ASSERT_TRUE(wet);
  EXPECT_EQ(wet->BtnClose->text(), "Закрыть");
  EXPECT_EQ(wet->BtnClose->geometry(), QRect(403, 280, 75, 25));
  EXPECT_EQ(wet->BtnCount->geometry(), QRect(321, 280, 75, 25));
  EXPECT_FALSE(wet->BtnClose->isDefault()) << "Enter still computes";
  wet->ValueBox->setText("0,1");
  wet->BtnClose->click();
  EXPECT_FALSE(wet->isVisible());
  EXPECT_EQ(OpenWetSteam(), wet);
  EXPECT_TRUE(wet->isVisible());
  EXPECT_EQ(wet->ValueBox->text(), "0,1");
}

// The same texts as `mirelt-cli wet p 0,1 --enthalpy 2400 --decimal-comma`.
TEST_F(WetSteamFormTest, DrynessOfSteamAtOneBarAnd2400) {
  Start();
  TWetSteamForm* wet = OpenWetSteam();
  Fill(wet, "Давление", "0,1", "Энтальпия", "2400", "кДж/кг");
  wet->BtnCount->click();
  EXPECT_EQ(Rows(wet),
            (std::vector<QStringList>{{"Давление", "0,10000000000", "МПа"},
                                      {"Температура", "372,76000", "К"},
                                      {"Степень сухости", "0,8782", ""},
                                      {"Влажность", "12,18", "%"},
                                      {"Энтальпия влажного пара", "2400,000", "кДж/кг"},
                                      {"Энтропия влажного пара", "6,6212", "кДж/(кг·К)"},
                                      {"Удельный объем влажного пара", "1,4878292", "куб.м/кг"}}));
}

TEST_F(WetSteamFormTest, FollowsTheMainWindowsUnitSystemAndLeavesItAlone) {
  Start();
  Type("1");
  QTest::keyClick(form->ValueBox, Qt::Key_Return);
  form->TehUnitItem->trigger();
  const auto mainRows = TableRows();
  const std::string temperatureUnit = (*PropertyList)[1].Object->InUnit;
  TWetSteamForm* wet = OpenWetSteam();
  Fill(wet, "Температура", "179,89", "Степень сухости", "0,9");
  Pick(wet->BoxIndex, "°С");
  wet->BtnCount->click();
  const auto rows = Rows(wet);
  EXPECT_EQ(rows[0][2], "атм.");
  EXPECT_EQ(rows[1], QStringList({"Температура", "179,89000", "°С"}));
  EXPECT_EQ(rows[4][2], "ккал/кг");
  EXPECT_EQ(rows[5][2], "ккал/(кг·°С)");
  EXPECT_EQ(TableRows(), mainRows);
  EXPECT_EQ((*PropertyList)[1].Object->InUnit, temperatureUnit);
}

TEST_F(WetSteamFormTest, RefusalsGoToTheErrorWindow) {
  Start();
  TWetSteamForm* wet = OpenWetSteam();
  Fill(wet, "Давление", "1", "Степень сухости", "0,5");
  wet->BtnCount->click();
  for (const auto& [value, quantity, mixture, message] :
       {std::tuple{"", "Степень сухости", "0,5", "Не задано значение входной величины"},
        std::tuple{"1", "Степень сухости", "1,5",
                   "Степень сухости должна лежать в пределах от 0 до 1"},
        std::tuple{"1", "Энтальпия", "3000",
                   "Значение не соответствует области влажного пара при заданном давлении"},
        std::tuple{"1", "Энтропия", "abc", "Введенное выражение не число"}}) {
    SCOPED_TRACE(message);
    Fill(wet, "Давление", value, quantity, mixture);
    beeps = 0;
    const auto messages = Answering([&] { wet->BtnCount->click(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message);
    EXPECT_EQ(beeps, 1);
    // The previous mixture's rows would stand under an input they do not belong to.
    EXPECT_EQ(Rows(wet), std::vector<QStringList>(7, QStringList({"", "", ""})));
  }
}

TEST_F(WetSteamFormTest, ErrorWindowOpensOverIt) {
  Start();
  TWetSteamForm* wet = OpenWetSteam();
  wet->move(wet->screen()->availableGeometry().topLeft() + QPoint(10, 10));
  Fill(wet, "Давление", "30", "Степень сухости", "0,5");
  QPoint centre;
  ModalAnswer answer([&](QDialog& dialog) { centre = dialog.frameGeometry().center(); });
  wet->BtnCount->click();
  ASSERT_EQ(answer.Count(), 1);
  EXPECT_LE((centre - wet->frameGeometry().center()).manhattanLength(), 40);
}

TEST_F(WetSteamFormTest, ExtrapolatedValuesAreSetApartButNotTheTypedOnes) {
  Start();
  TWetSteamForm* wet = OpenWetSteam();
  // 22 МПа lies above 623.15 K; the pressure is typed, the temperature is the line's own.
  Fill(wet, "Давление", "22", "Энтальпия", "2000");
  wet->BtnCount->click();
  std::vector<bool> marked;
  for (int row = 0; row < 7; ++row) {
    marked.push_back(wet->ResultsGrid->item(row, 1)->foreground().color() == ExtrapolatedColour());
  }
  EXPECT_EQ(marked, std::vector<bool>({false, false, true, true, false, true, true}));
}

}  // namespace
}  // namespace mirelt

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

#include "app/about_box.h"
#include "app/application_look.h"
#include "extension_windows/diagram_form.h"
#include "app/test_form.h"
#include "main_form_fixture.h"

namespace mirelt {
namespace {

// Every text a window shows of its own: titles, captions, list items, menu items with their
// shortcuts as the menus show them.
QStringList OwnTexts(const QWidget* window) {
  QStringList texts{window->windowTitle()};
  for (const auto* button : window->findChildren<QAbstractButton*>()) texts << button->text();
  for (const auto* label : window->findChildren<QLabel*>()) texts << label->text();
  for (const auto* list : window->findChildren<QComboBox*>()) {
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  }
  for (const auto* action : window->findChildren<QAction*>()) {
    texts << action->text() + '\t' + action->shortcut().toString(QKeySequence::NativeText);
  }
  return texts;
}

// The standard dialogs and menus speak Russian; what the program writes and draws itself,
// the specified windows' Latin "OK" among it, stays exactly as it was.
class QtTranslationsTest : public MainFormTest {
 protected:
  void TearDown() override {
    for (auto* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    MainFormTest::TearDown();
  }

  // The program's windows, each with the texts it shows.
  std::vector<QStringList> AllOwnTexts() const {
    std::vector<QStringList> all;
    for (const QWidget* window : windows_) all.push_back(OwnTexts(window));
    return all;
  }

  void OpenEveryWindow() {
    Start();
    Type("1");
    form->BtnCount->click();
    for (QAction* item : {form->TableItem, form->WetSteamItem, form->DiagramItem}) item->trigger();
    errorBox_ = new TErrorBox(form.get());
    windows_ = {form.get(), new TAboutBox(form.get()), errorBox_, new TTestForm(form.get())};
    for (auto* window : form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
      if (!windows_.contains(window)) windows_.push_back(window);
    }
    diagram_ = dynamic_cast<TDiagramForm*>(
        form->findChild<QDialog*>(QStringLiteral("DiagramForm"), Qt::FindDirectChildrenOnly));
    ASSERT_TRUE(diagram_);
  }

  QList<QWidget*> windows_;
  TDiagramForm* diagram_ = nullptr;
  TErrorBox* errorBox_ = nullptr;
};

TEST_F(QtTranslationsTest, StandardTextsRussianOwnTextsUnchanged) {
  OpenEveryWindow();
  const std::vector<QStringList> before = AllOwnTexts();
  const QImage picture = diagram_->grab().toImage();
  QFileDialog englishDialog;
  const QString englishLookIn = englishDialog.labelText(QFileDialog::LookIn);

  if (!LoadQtTranslations()) {
    GTEST_SKIP() << "no qtbase_ru in "
                 << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
                 << " (Debian qt6-translations-l10n)";
  }

  EXPECT_EQ(AllOwnTexts(), before);
  EXPECT_EQ(diagram_->grab().toImage(), picture);
  EXPECT_EQ(errorBox_->Button1->text(), "OK");

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(englishLookIn, "Look in:");
  EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), "Перейти к:");
  const std::unique_ptr<QMenu> menu(form->ValueBox->createStandardContextMenu());
  QStringList items;
  for (const QAction* action : menu->actions()) items << action->text();
  EXPECT_FALSE(items.join('\n').contains("Paste")) << items.join('\n').toStdString();
  EXPECT_TRUE(items.join('\n').contains("В&ставить")) << items.join('\n').toStdString();
}

}  // namespace
}  // namespace mirelt

#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "app/beep.h"
#include "app/error_box.h"
#include "app/main_form.h"
#include "app/results_grid.h"
#include "extension_windows/tool_window_set.h"
#include "modal_answer.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace mirelt {

// A main window started with its own settings directory and the comma as separator; beeps
// and error windows are counted.
class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(configDir_.isValid());
    qputenv("XDG_CONFIG_HOME", configDir_.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    SetBeepFunction([this] {
      ++beeps;
      // After the error window exists and before it is shown.
      const TErrorBox* box = form ? form->findChild<TErrorBox*>() : nullptr;
      beepBeforeShow = beepBeforeShow && box && !box->isVisible();
    });
  }

  void TearDown() override {
    form.reset();
    SetBeepFunction({});
    QLocale::setDefault(QLocale::c());
    qunsetenv("XDG_CONFIG_HOME");
  }

  // Writes "Mirelt.ini" into the settings directory.
  void WriteSettings(const QByteArray& text) const {
    QFile file(configDir_.filePath(QStringLiteral("Mirelt.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  void Start() {
    form = std::make_unique<TMainForm>();
    auto windows = std::make_unique<TToolWindowSet>(*form);
    tools = windows.get();
    form->SetToolWindows(std::move(windows));
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // A pick of the user's: selects the entry and reports it as activated.
  static void Pick(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  void Type(const QString& text) const {
    form->ValueBox->clear();
    QTest::keyClicks(form->ValueBox, text);
  }

  // Runs `action`, answering the error windows it opens; returns their messages.
  std::vector<QString> Answering(const std::function<void()>& action) {
    std::vector<QString> messages;
    ModalAnswer answer([&](QDialog& dialog) {
      const auto& box = dynamic_cast<TErrorBox&>(dialog);
      messages.push_back(box.MemoMsg->toPlainText());
    });
    action();
    return messages;
  }

  std::vector<QStringList> TableRows() const { return GridRows(form->StringGrid1); }

  static std::vector<QStringList> GridRows(const TResultsGrid* grid) {
    std::vector<QStringList> rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < 3; ++column) cells << grid->CellText(row, column);
      rows.push_back(cells);
    }
    return rows;
  }

  // Opens a window beside the main one through its menu item; it is not modal, so this
  // returns at once.
  template <typename Form>
  Form* OpenBeside(QAction* item) {
    item->trigger();
    const auto windows = ChildrenOf<Form>();
    EXPECT_EQ(windows.size(), 1u);
    return windows.empty() ? nullptr : windows.front();
  }

  // The main window's own windows of a class (each declares Q_OBJECT, so that findChildren
  // tells them apart).
  template <typename Form>
  std::vector<Form*> ChildrenOf() const {
    const QList<Form*> found = form->findChildren<Form*>(Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
  }

  QObject* FocusInWindow() const { return form->focusWidget(); }

  static std::string SettingsFilePathForTest() {
    return qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/Mirelt.ini";
  }

  // Runs the command "Сохранить"; returns the texts of the message boxes it shows.
  std::vector<QString> SaveMessages() {
    std::vector<QString> texts;
    ModalAnswer answer(
        [&](QDialog& dialog) { texts.push_back(dynamic_cast<QMessageBox&>(dialog).text()); });
    form->SaveItem->trigger();
    return texts;
  }

  std::unique_ptr<TMainForm> form;
  TToolWindowSet* tools = nullptr;  // the form's
  int beeps = 0;
  bool beepBeforeShow = true;

 private:
  QTemporaryDir configDir_;
};

}  // namespace mirelt

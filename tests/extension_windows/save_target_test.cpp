/*
 * Points the save methods of the table and diagram windows at a pipe and at a folder, and expects
 * one error message per attempt. The windows are opened first, then both targets are made in a
 * temporary folder and six saves are tried, three kinds by two paths. At the end the targets are
 * inspected to show that they kept their kind and content.
 */
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "extension_windows/diagram_form.h"
#include "extension_windows/table_form.h"
#include "app/main_form_fixture.h"

namespace mirelt {
namespace {

namespace fs = std::filesystem;

using SaveTargetTest = MainFormTest;

// A pipe or a folder where the file should go is reported and left as it is; a pipe is never
// opened, so nothing waits for a reader.
TEST_F(SaveTargetTest, WhatIsNotARegularFileIsRefusedByEveryWindow) {
  Start();
  auto* table = OpenBeside<TTableForm>(form->TableItem);
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  ASSERT_TRUE(table && diagram);
  const std::vector<std::pair<const char*, std::function<void(const QString&)>>> saves = {
      {"table", [&](const QString& path) { table->SaveTo(path); }},
      {"PNG", [&](const QString& path) { diagram->SaveTo(path, PictureFormat::kPng); }},
      {"SVG", [&](const QString& path) { diagram->SaveTo(path, PictureFormat::kSvg); }}};

  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe");
  const QString folder = dir.filePath("folder");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  for (const auto& [window, save] : saves) {
    for (const QString& path : {pipe, folder}) {
      SCOPED_TRACE(window + (" to " + path.toStdString()));
      const auto messages = Answering([&] { save(path); });
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], "Не удалось записать файл " + path);
    }
  }
  EXPECT_TRUE(fs::is_fifo(QFile::encodeName(pipe).toStdString()));
  EXPECT_TRUE(fs::is_empty(QFile::encodeName(folder).toStdString()));
  // Qt lists a pipe only when QDir::System is given. The exact list also shows that no temporary
  // file was left beside the targets.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            (QStringList{"folder", "pipe"}));
}

}  // namespace
}  // namespace mirelt

#include "app/about_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "modal_answer.h"

namespace mirelt {
namespace {

constexpr std::uint64_t kMebibyte = 1024 * 1024;

// The about window over an owner window, with the Russian locale's number format.
class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  // "524 288" in the locale's own grouping.
  static std::string Grouped(QString digits) {
    return digits.replace(QLatin1Char(' '), QLocale().groupSeparator()).toStdString();
  }

  QWidget owner;
};

TEST_F(AboutBoxTest, PhysMemIsTheTotalInWholeKilobytes) {
  const QString separator = QLocale().groupSeparator();
  ASSERT_TRUE(separator == QStringLiteral(" ") || separator == QStringLiteral("\u00a0"))
      << separator.toStdString();
  const struct {
    const char* name;
    std::uint64_t bytes;
    const char* kilobytes;
  } cases[] = {
      {"512 MiB", 512 * kMebibyte, "524 288"},
      {"16 GiB, past what 32 bits hold", 16 * 1024 * kMebibyte, "16 777 216"},
      {"half a kilobyte rounds up", 1536, "2"},
      {"less than half rounds down", 1535, "1"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const TAboutBox box(&owner, {.TotalPhysicalBytes = row.bytes, .MemoryLoad = 0});
    EXPECT_EQ(box.PhysMem->text().toStdString(), Grouped(row.kilobytes) + " Kбайт");
    EXPECT_EQ(box.PhysMem->size(), box.PhysMem->sizeHint()) << "the whole text shows";
  }
}

TEST_F(AboutBoxTest, FreeResIsTheFreeShareNotTheLoad) {
  const struct {
    std::uint32_t load;
    const char* shown;
  } cases[] = {{0, "100 %"}, {37, "63 %"}, {100, "0 %"}};
  for (const auto& row : cases) {
    const TAboutBox box(&owner, {.TotalPhysicalBytes = 512 * kMebibyte, .MemoryLoad = row.load});
    EXPECT_EQ(box.FreeRes->text().toStdString(), row.shown) << "load " << row.load;
    EXPECT_EQ(box.FreeRes->size(), box.FreeRes->sizeHint());
  }
}

std::string TextOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text().toStdString();
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    return button->text().toStdString();
  }
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
    return memo->toPlainText().toStdString();
  }
  return {};
}

TEST_F(AboutBoxTest, ControlsStandInTheirPlacesWithTheirTexts) {
  const TAboutBox box(&owner, {.TotalPhysicalBytes = 512 * kMebibyte, .MemoryLoad = 37});
  EXPECT_EQ(box.windowTitle().toStdString(), "О программе");
  EXPECT_EQ(box.size(), QSize(358, 251));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_EQ(box.font().pixelSize(), 11);

  // An empty size: the control is as large as its text.
  const struct {
    const char* name;
    std::string text;
    QRect geometry;
  } controls[] = {
      {"Memo1", "Теплофизические свойства \nводы и водяного пара\nна линии насыщения",
       QRect(48, 16, 249, 81)},
      {"StaticText3", "Версия 2.0", QRect(72, 96, 0, 0)},
      {"Bevel1", "", QRect(71, 136, 272, 4)},
      {"Label3", "Физическая  память,", QRect(72, 152, 0, 0)},
      {"Label1", "доступная  Windows:", QRect(72, 168, 0, 0)},
      {"PhysMem", Grouped("524 288") + " Kбайт", QRect(208, 168, 0, 0)},
      {"Label4", "Системные  ресурсы:        свободно", QRect(72, 184, 0, 0)},
      {"FreeRes", "63 %", QRect(259, 184, 0, 0)},
      {"Button1", "OK", QRect(272, 216, 75, 24)},
  };
  for (const auto& row : controls) {
    SCOPED_TRACE(row.name);
    const auto* control = box.findChild<QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(TextOf(control), row.text);
    if (row.geometry.isEmpty()) {
      EXPECT_EQ(control->pos(), row.geometry.topLeft());
      EXPECT_EQ(control->size(), control->sizeHint());
    } else {
      EXPECT_EQ(control->geometry(), row.geometry);
    }
  }
  EXPECT_FALSE(box.StaticText2->text().isEmpty());
  EXPECT_EQ(box.StaticText2->pos(), QPoint(72, 112));
  EXPECT_EQ(box.StaticText2->font().pixelSize(), 11);
  // Read together, the labels make two lines; no label runs into the figure after it.
  EXPECT_LE(box.Label1->geometry().right(), box.PhysMem->x());
  EXPECT_LE(box.Label4->geometry().right(), box.FreeRes->x());
  EXPECT_LE(box.PhysMem->geometry().right(), box.width());
}

TEST_F(AboutBoxTest, MemoShowsTheSubjectInLargeBoldArialAndStaysEditable) {
  const TAboutBox box(&owner, {});
  const QFont font = box.Memo1->font();
  EXPECT_EQ(font.family().toStdString(), "Arial");
  EXPECT_EQ(font.pixelSize(), 16);
  EXPECT_TRUE(font.bold());
  EXPECT_FALSE(box.Memo1->isReadOnly());
  EXPECT_EQ(box.Memo1->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(box.Memo1->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
}

TEST_F(AboutBoxTest, BevelIsASunkenLineAlongItsBottomEdge) {
  TAboutBox box(&owner, {});
  const QImage bevel = box.grab(box.Bevel1->geometry()).toImage();
  ASSERT_EQ(bevel.height(), 4);
  const QColor face = box.palette().color(box.backgroundRole());
  const auto row = [&](int y) { return bevel.pixelColor(bevel.width() / 2, y); };
  EXPECT_EQ(row(0), face);
  EXPECT_EQ(row(1), face);
  EXPECT_LT(row(2).lightness(), face.lightness()) << "shadow";
  EXPECT_GT(row(3).lightness(), face.lightness()) << "highlight";
}

TEST_F(AboutBoxTest, OpensCentredOnItsOwner) {
  owner.setGeometry(120, 90, 442, 330);
  owner.show();
  TAboutBox box(&owner, {});
  box.show();
  EXPECT_LE((box.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(AboutBoxTest, OkHasTheFocusAndTabGoesToTheMemo) {
  TAboutBox box(&owner, {});
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  EXPECT_EQ(box.focusWidget(), box.Button1);
  QTest::keyClick(&box, Qt::Key_Tab);
  EXPECT_EQ(box.focusWidget(), box.Memo1);
  QTest::keyClick(&box, Qt::Key_Tab);
  EXPECT_EQ(box.focusWidget(), box.Button1);
}

TEST_F(AboutBoxTest, EnterOnOkClosesWithOk) {
  TAboutBox box(&owner, {});
  bool closed = false;
  int result = QDialog::Rejected;
  ModalAnswer answer([&](QDialog& dialog) {
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    closed = !dialog.isVisible();
    result = dialog.result();
  });
  box.exec();
  EXPECT_EQ(answer.Count(), 1);
  EXPECT_TRUE(closed);
  EXPECT_EQ(result, QDialog::Accepted);
}

TEST_F(AboutBoxTest, EnterInTheMemoStartsALineAndEscapeDoesNothing) {
  TAboutBox box(&owner, {});
  int linesAfterEnter = 0;
  bool openAfterEnter = false;
  bool openAfterEscape = false;
  ModalAnswer answer([&](QDialog&) {
    box.Memo1->setFocus();
    QTest::keyClick(box.Memo1, Qt::Key_Return);
    linesAfterEnter = box.Memo1->blockCount();
    openAfterEnter = box.isVisible();
    QTest::keyClick(box.Memo1, Qt::Key_Escape);
    QTest::keyClick(box.Button1, Qt::Key_Escape);
    openAfterEscape = box.isVisible();
  });
  box.exec();
  EXPECT_EQ(linesAfterEnter, 4);
  EXPECT_TRUE(openAfterEnter);
  EXPECT_TRUE(openAfterEscape);
}

}  // namespace
}  // namespace mirelt

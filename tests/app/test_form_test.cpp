#include "app/test_form.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace mirelt {
namespace {

QList<QLabel*> Labels(const TTestForm& form) { return form.findChildren<QLabel*>(); }

// The texts whose middle lies between `top` and `bottom`, from left to right.
QStringList TextsBetween(const TTestForm& form, int top, int bottom) {
  QList<QLabel*> line;
  for (QLabel* label : Labels(form)) {
    const int middle = label->geometry().center().y();
    if (middle >= top && middle < bottom) line << label;
  }
  std::sort(line.begin(), line.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
  QStringList texts;
  for (const QLabel* label : line) texts << label->text();
  return texts;
}

struct Line {
  int top;
  int bottom;
  QStringList texts;
};

// The title, the header between its rules, and one line per value row, each reading across
// the four columns: a row pairs a temperature with its pressure and a pressure with its
// temperature.
// clang-format off
const Line kLines[] = {
    {0, 62, {"КОНТРОЛЬНЫЕ ЗНАЧЕНИЯ ПАРАМЕТРОВ", "ЛИНИИ НАСЫЩЕНИЯ"}},
    {62, 102, {"T  , ", "s", "K", "p  ,", "s", "МПа", "p  ,", "s", "МПа",
               "T         , ", "s", ".", "10", "3", "K"}},
    {110, 150, {"300", "0,353658941", "·", "10", "-2", "0,1", "0,372755919"}},
    {150, 190, {"500", "0,263889776", "·", "10", "1", "1", "0,453035632"}},
    {190, 233, {"600", "0,123443146", "·", "10", "2", "10", "0,584149488"}},
};
// clang-format on

class TestFormTest : public ::testing::Test {
 protected:
  void TearDown() override { QLocale::setDefault(saved_locale_); }

  QWidget owner;

 private:
  const QLocale saved_locale_;
};

TEST_F(TestFormTest, IsAFixedWindowWithItsCaption) {
  TTestForm form(&owner);
  EXPECT_EQ(form.objectName(), "TestForm");
  EXPECT_EQ(form.windowTitle(), "КОНТРОЛЬНЫЕ ЗНАЧЕНИЯ");
  EXPECT_EQ(form.size(), QSize(416, 287));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.Button1->text(), "Закрыть");
}

TEST_F(TestFormTest, OpensInTheMiddleOfItsOwner) {
  owner.setGeometry(100, 50, 600, 500);
  owner.show();
  TTestForm form(&owner);
  form.show();
  const QPoint offset = form.geometry().center() - owner.geometry().center();
  EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(TestFormTest, ReadsLineByLineWithTheDecimalCommaInEveryLocale) {
  const struct {
    QLocale locale;
    QString decimal_point;
  } kLocales[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), "."},
      {QLocale(QLocale::Russian, QLocale::Russia), ","},
  };
  for (const auto& [locale, decimal_point] : kLocales) {
    SCOPED_TRACE(locale.name().toStdString());
    QLocale::setDefault(locale);
    ASSERT_EQ(QLocale().decimalPoint(), decimal_point);
    TTestForm form(&owner);
    qsizetype count = 0;
    for (const Line& line : kLines) {
      EXPECT_EQ(TextsBetween(form, line.top, line.bottom), line.texts);
      count += line.texts.size();
    }
    EXPECT_EQ(Labels(form).size(), count);  // no text outside these lines
  }
}

TEST_F(TestFormTest, NoTextIsClippedOrCrossesARule) {
  TTestForm form(&owner);
  QList<const QFrame*> rules;
  for (const QFrame* frame : form.findChildren<QFrame*>()) {
    if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
      rules << frame;
  }
  ASSERT_EQ(rules.size(), 9);
  for (const QLabel* label : Labels(form)) {
    SCOPED_TRACE(label->text().toStdString());
    const QRect place = label->geometry();
    EXPECT_GE(place.width(), label->sizeHint().width());
    EXPECT_GE(place.height(), label->sizeHint().height());
    EXPECT_TRUE(form.rect().contains(place));
    for (const QFrame* rule : rules) {
      EXPECT_FALSE(place.intersects(rule->geometry())) << rule->x() << ", " << rule->y();
    }
  }
}

// The label just left of `script` on its line: the symbol it hangs from or the "10" it raises.
const QLabel* BaseOf(const TTestForm& form, const QLabel* script) {
  const QLabel* base = nullptr;
  for (const QLabel* label : Labels(form)) {
    const bool same_line = label->geometry().top() <= script->geometry().bottom() &&
                           script->geometry().top() <= label->geometry().bottom();
    if (label != script && same_line && label->x() < script->x() &&
        (!base || label->x() > base->x()))
      base = label;
  }
  return base;
}

TEST_F(TestFormTest, SubscriptsHangBelowTheirSymbolsAndExponentsRiseAboveTheirTen) {
  TTestForm form(&owner);
  int subscripts = 0;
  int superscripts = 0;
  for (const QLabel* script : Labels(form)) {
    if (script->font().pixelSize() != 11) continue;
    SCOPED_TRACE(script->text().toStdString());
    const QLabel* base = BaseOf(form, script);
    ASSERT_NE(base, nullptr);
    if (script->text() == "s") {
      ++subscripts;
      EXPECT_EQ(base->font().pixelSize(), 16);
      EXPECT_GE(script->y() - base->y(), 4);
      EXPECT_LE(script->y() - base->y(), 12);
    } else {
      ++superscripts;
      EXPECT_EQ(base->text(), "10");
      EXPECT_GE(base->y() - script->y(), 6);
      EXPECT_LE(base->y() - script->y(), 14);
      EXPECT_LE(script->x() - base->geometry().right(), 2);  // right after the "10"
    }
  }
  EXPECT_EQ(subscripts, 4);
  EXPECT_EQ(superscripts, 4);
}

TEST_F(TestFormTest, HeaderDotStandsAboveTheLineOfTheSymbols) {
  TTestForm form(&owner);
  const auto baseline = [](const QLabel* label) {
    return label->y() + label->fontMetrics().ascent();
  };
  const QList<QLabel*> labels = Labels(form);
  const auto dot = std::find_if(labels.begin(), labels.end(),
                                [](const QLabel* label) { return label->text() == "."; });
  ASSERT_NE(dot, labels.end());
  int symbols = 0;
  for (const QLabel* symbol : labels) {
    if (symbol->font().pixelSize() != 16) continue;
    ++symbols;
    EXPECT_LT(baseline(*dot), baseline(symbol)) << symbol->text().toStdString();
  }
  EXPECT_EQ(symbols, 8);
}

TEST_F(TestFormTest, CloseButtonAloneTakesTheFocus) {
  TTestForm form(&owner);
  form.show();
  EXPECT_EQ(form.focusWidget(), form.Button1);
  EXPECT_NE(form.Button1->focusPolicy(), Qt::NoFocus);
  for (const QWidget* child : form.findChildren<QWidget*>()) {
    if (child != form.Button1) {
      EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();
    }
  }
}

TEST_F(TestFormTest, EnterClosesWithOkAndEscapeDoesNot) {
  const struct {
    Qt::Key key;
    bool closes;
  } kKeys[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
  for (const auto& [key, closes] : kKeys) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    TTestForm form(&owner);
    form.show();
    QTest::keyClick(form.focusWidget(), key);
    EXPECT_EQ(form.isVisible(), !closes);
    if (closes) {
      EXPECT_EQ(form.result(), QDialog::Accepted);
    }
  }
}

}  // namespace
}  // namespace mirelt

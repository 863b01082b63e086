#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QImage>
#include <QPainterPathStroker>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <cmath>

#include "app/main_form_fixture.h"
#include "extension_windows/diagram_form.h"
#include "extension_windows/hs_painter.h"
#include "extension_windows/ts_painter.h"
#include "extension_windows/wet_steam_form.h"
#include "support/table_case.h"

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

bool IsPng(const QByteArray& bytes) { return bytes.startsWith("\x89PNG\r\n\x1a\n"); }
bool IsSvg(const QByteArray& bytes) {
  return bytes.startsWith("<?xml") && bytes.contains("<svg") && bytes.contains("</svg>");
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
  diagram->SaveTo(dir.filePath("diagram.png"), PictureFormat::kPng);
  QImage png(dir.filePath("diagram.png"));
  EXPECT_EQ(png.size(), diagram->DiagramView->size());
  int drawn = 0;
  for (int y = 0; y < png.height(); y += 2) {
    for (int x = 0; x < png.width(); x += 2) drawn += png.pixel(x, y) != qRgb(255, 255, 255);
  }
  EXPECT_GT(drawn, 2000) << "the grid, the axes, the dome and the isobar";

  diagram->SaveTo(dir.filePath("diagram.svg"), PictureFormat::kSvg);
  EXPECT_TRUE(IsSvg(ReadAll(dir.filePath("diagram.svg"))));

  const auto messages =
      Answering([&] { diagram->SaveTo(dir.filePath("missing/diagram.png"), PictureFormat::kPng); });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Не удалось записать файл " + dir.filePath("missing/diagram.png"));
}

// The user picks a filter, then types a name.
struct SaveDialogCase : TableCase {
  const char* filter;
  const char* typed;
  const char* saved;
  PictureFormat format;
};

class DiagramSaveDialogTest : public DiagramFormTest,
                              public testing::WithParamInterface<SaveDialogCase> {
 protected:
  // Answers the save dialog from the event loop it runs, as a user would; a dialog that cannot
  // be answered is cancelled, so the test never hangs.
  static void AnswerSaveDialog(const QString& filter, const QString& path) {
    QTimer::singleShot(0, [=] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      const int index = types ? types->findText(filter) : -1;
      for (int step = 0; index >= 0 && types->currentIndex() != index && step < 10; ++step) {
        QTest::keyClick(types, types->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
      }
      if (dialog->selectedNameFilter() != filter) {
        ADD_FAILURE() << "cannot choose " << filter.toStdString();
        dialog->reject();
        return;
      }
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();
    });
  }
};

// The format follows the filter; a name keeps the extension typed, or gets the filter's.
TEST_P(DiagramSaveDialogTest, SavesInTheChosenFormat) {
  Start();
  Compute("1");
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  QTemporaryDir dir;
  AnswerSaveDialog(GetParam().filter, dir.filePath(GetParam().typed));
  EXPECT_TRUE(Answering([&] { diagram->BtnSave->click(); }).empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{GetParam().saved});
  const QByteArray bytes = ReadAll(dir.filePath(GetParam().saved));
  if (GetParam().format == PictureFormat::kPng) {
    EXPECT_TRUE(IsPng(bytes));
  } else {
    EXPECT_TRUE(IsSvg(bytes));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiagramSaveDialogTest,
    testing::Values(
        SaveDialogCase{
            {"PngWithoutExtension"}, "PNG (*.png)", "pic", "pic.png", PictureFormat::kPng},
        SaveDialogCase{
            {"SvgWithoutExtension"}, "SVG (*.svg)", "pic", "pic.svg", PictureFormat::kSvg},
        SaveDialogCase{{"PngAsJpg"}, "PNG (*.png)", "pic.jpg", "pic.jpg", PictureFormat::kPng},
        SaveDialogCase{{"SvgAsPng"}, "SVG (*.svg)", "pic.png", "pic.png", PictureFormat::kSvg},
        SaveDialogCase{{"PngAsSvg"}, "PNG (*.png)", "pic.svg", "pic.svg", PictureFormat::kPng}),
    CaseName());

TEST_F(DiagramFormTest, FailedRenderIsReportedAndTheFileKeepsEveryByte) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->WritePicture = [](QIODevice& device, PictureFormat) {
    device.write("the start of a picture");
    return false;
  };
  QTemporaryDir dir;
  const QString kept = dir.filePath("kept.png");
  ASSERT_TRUE(WriteAll(kept, "earlier work"));
  for (const auto format : {PictureFormat::kPng, PictureFormat::kSvg}) {
    const auto messages = Answering([&] { diagram->SaveTo(kept, format); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Не удалось записать файл " + kept);
    EXPECT_EQ(ReadAll(kept), "earlier work");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.png"});
  }
}

// "Закрыть" as in the table window: the lower right corner, after "Копировать" and
// "Сохранить..."; the window is hidden and shows again as it was left.
TEST_F(DiagramFormTest, CloseButtonHidesTheWindowWhichShowsAgain) {
  Start();
  Compute("1");
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  ASSERT_TRUE(diagram);
  EXPECT_EQ(diagram->BtnClose->text(), "Закрыть");
  EXPECT_EQ(diagram->BtnClose->size(), QSize(75, 25));
  EXPECT_EQ(diagram->BtnClose->geometry().right(), diagram->width() - 8);
  EXPECT_EQ(diagram->BtnClose->y(), diagram->BtnSave->y());
  EXPECT_EQ(diagram->BtnSave->geometry().right() + 8, diagram->BtnClose->x());
  EXPECT_EQ(diagram->BtnCopy->geometry().right() + 8, diagram->BtnSave->x());
  diagram->BtnClose->click();
  EXPECT_FALSE(diagram->isVisible());
  EXPECT_EQ(OpenBeside<TDiagramForm>(form->DiagramItem), diagram);
  EXPECT_TRUE(diagram->isVisible());
  EXPECT_EQ(diagram->Scene().isobarPressure, 1.0);
}

// The main window at 1 МПа, the wet steam at 0,1 МПа: each state its own legend entry with the
// values the windows show, the wet steam's isobar drawn in its colour.
TEST_F(DiagramFormTest, WetSteamAtAnotherPressureHasItsOwnIsobarAndLegendLines) {
  Start();
  Compute("1");
  auto* wet = OpenBeside<TWetSteamForm>(form->WetSteamItem);
  wet->ValueBox->setText("0,1");
  wet->MixtureValueBox->setText("0,9");
  EXPECT_TRUE(Answering([&] { wet->BtnCount->click(); }).empty());
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  const DiagramLayout layout = diagram->Layout();
  ASSERT_EQ(layout.legend.size(), 2u);
  EXPECT_EQ(layout.legend[0].lines,
            QStringList({"p = 1,00000000000 МПа", "T = 453,04000 К", "s′ = 2,1384 кДж/(кг·К)",
                         "s″ = 6,5850 кДж/(кг·К)"}));
  EXPECT_EQ(layout.legend[1].lines, QStringList({"p = 0,10000000000 МПа", "T = 372,76000 К",
                                                 "x = 0,9000", "s = 6,7532 кДж/(кг·К)"}));
  ASSERT_EQ(layout.isobars.size(), 2u);
  EXPECT_GT(layout.isobars[1].line.y1(), layout.isobars[0].line.y1()) << "colder, lower";
}

// The drawn path of the dome as it covers pixels: both branches under a pen of width 2, or
// `width` to include a margin around the line.
QPainterPath DrawnDome(const DiagramLayout& layout, double width = 2) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(layout.dome) + stroker.createStroke(layout.domeExtrapolated);
}

QRectF Disc(const DrawnMark& mark) { return {mark.at - QPointF(4, 4), QSizeF(8, 8)}; }

// Every legend entry stands for one drawn state in its colour: a line key exactly where that
// state's isobar is drawn, and a mark of its colour; nothing drawn lacks its entry.
void ExpectLegendMatchesTheDrawing(const DiagramLayout& layout, const DiagramScene& scene) {
  std::vector<QColor> states;
  if (scene.isobarPressure) states.push_back(kIsobarColour);
  if (scene.wet) states.push_back(kWetColour);
  ASSERT_EQ(layout.legend.size(), states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    const LegendEntry& entry = layout.legend[i];
    EXPECT_EQ(entry.colour, states[i]);
    const auto isobars =
        std::count_if(layout.isobars.begin(), layout.isobars.end(),
                      [&](const DrawnIsobar& isobar) { return isobar.colour == entry.colour; });
    EXPECT_EQ(isobars, entry.line ? 1 : 0) << "entry " << i;
    EXPECT_TRUE(std::any_of(layout.marks.begin(), layout.marks.end(),
                            [&](const DrawnMark& mark) { return mark.colour == entry.colour; }));
  }
  const bool wetIsobar = scene.wet && scene.wet->pressure != scene.isobarPressure;
  EXPECT_EQ(layout.isobars.size(), (scene.isobarPressure ? 1u : 0u) + (wetIsobar ? 1u : 0u));
  for (const DrawnMark& mark : layout.marks) {
    if (mark.colour == kCriticalPointColour) continue;
    EXPECT_TRUE(std::any_of(layout.legend.begin(), layout.legend.end(),
                            [&](const LegendEntry& entry) { return entry.colour == mark.colour; }));
  }
}

// The legend covers nothing drawn: inside the plot clear of every curve, mark and note, or
// beside the plot; the notes stand clear of the dome.
void ExpectNothingCovered(const DiagramLayout& layout, const QRectF& view) {
  const QPainterPath dome = DrawnDome(layout);
  for (const QRectF& note : {layout.extrapolationNote, layout.criticalPointNote}) {
    EXPECT_FALSE(dome.intersects(note));
    EXPECT_TRUE(layout.frame.contains(note));
  }
  EXPECT_FALSE(layout.extrapolationNote.intersects(layout.criticalPointNote));
  if (layout.legend.empty()) return;
  const QRectF& legend = layout.legendBox;
  EXPECT_TRUE(view.contains(legend));
  EXPECT_TRUE(layout.frame.contains(legend) || !layout.frame.intersects(legend));
  EXPECT_FALSE(dome.intersects(legend));
  QPainterPathStroker stroker;
  stroker.setWidth(2);
  for (const DrawnIsobar& isobar : layout.isobars) {
    QPainterPath line;
    line.moveTo(isobar.line.p1());
    line.lineTo(isobar.line.p2());
    EXPECT_FALSE(stroker.createStroke(line).intersects(legend));
  }
  for (const DrawnMark& mark : layout.marks) EXPECT_FALSE(Disc(mark).intersects(legend));
  for (const QRectF& text :
       {layout.temperatureTitle, layout.extrapolationNote, layout.criticalPointNote}) {
    EXPECT_FALSE(text.intersects(legend));
  }
}

struct LayoutCase : TableCase {
  DiagramScene scene;
};

class DiagramLayoutTest : public DiagramFormTest, public testing::WithParamInterface<LayoutCase> {};

// At the first size and at the minimum one.
TEST_P(DiagramLayoutTest, LegendMatchesTheDrawingAndCoversNothing) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->SetScene(GetParam().scene);
  const int system = GetParam().scene.unitSystem;
  for (const QSize size : {diagram->size(), diagram->minimumSize()}) {
    SCOPED_TRACE(size.width());
    diagram->resize(size);
    ASSERT_EQ(diagram->size(), size);
    const DiagramLayout layout = diagram->Layout();
    ExpectLegendMatchesTheDrawing(layout, GetParam().scene);
    ExpectNothingCovered(layout, diagram->DiagramView->rect());
    EXPECT_EQ(layout.t.from, system == 1 ? 0 : 270);
    const auto critical =
        std::count_if(layout.marks.begin(), layout.marks.end(),
                      [](const DrawnMark& mark) { return mark.colour == kCriticalPointColour; });
    EXPECT_EQ(critical, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DiagramLayoutTest,
    testing::Values(
        LayoutCase{{"Nothing"}, {0, std::nullopt, std::nullopt, std::nullopt}},
        LayoutCase{{"MainIsobar"}, {0, 1.0, std::nullopt, std::nullopt}},
        LayoutCase{{"WetOnTheMainIsobar"}, {0, 1.0, DiagramScene::Wet{1.0, 0.9}, std::nullopt}},
        LayoutCase{{"WetAtAnotherPressure"}, {0, 1.0, DiagramScene::Wet{0.1, 0.9}, std::nullopt}},
        LayoutCase{{"WetOnly"}, {0, std::nullopt, DiagramScene::Wet{0.01, 0.2}, std::nullopt}},
        LayoutCase{{"HighPressures"}, {0, 20.0, DiagramScene::Wet{15.0, 0.5}, std::nullopt}},
        LayoutCase{{"Technical"}, {1, 1.0, DiagramScene::Wet{0.1, 0.9}, std::nullopt}}),
    CaseName());

// The notes, at the minimum size and larger: inside the plot, apart from each other, the axis
// title and the critical point, with at least 4 px of white between them and the dome's line.
struct NoteCase : TableCase {
  QSize growth;  // beyond the window's minimum size
  DiagramScene scene;
};

class DiagramNoteTest : public DiagramFormTest, public testing::WithParamInterface<NoteCase> {};

TEST_P(DiagramNoteTest, NotesStandClearOfTheDome) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->SetScene(GetParam().scene);
  diagram->resize(diagram->minimumSize() + GetParam().growth);
  ASSERT_EQ(diagram->size(), diagram->minimumSize() + GetParam().growth);
  const DiagramLayout layout = diagram->Layout();
  const QPainterPath domeWithMargin = DrawnDome(layout, 2 + 2 * 4);
  const auto critical =
      std::find_if(layout.marks.begin(), layout.marks.end(),
                   [](const DrawnMark& mark) { return mark.colour == kCriticalPointColour; });
  ASSERT_NE(critical, layout.marks.end());
  for (const QRectF& note : {layout.extrapolationNote, layout.criticalPointNote}) {
    SCOPED_TRACE(note.x());
    EXPECT_TRUE(layout.frame.contains(note));
    EXPECT_FALSE(domeWithMargin.intersects(note));
    EXPECT_FALSE(Disc(*critical).intersects(note));
    EXPECT_FALSE(layout.temperatureTitle.intersects(note));
  }
  EXPECT_FALSE(layout.extrapolationNote.intersects(layout.criticalPointNote));
}

const DiagramScene kTwoStates{0, 1.0, DiagramScene::Wet{0.1, 0.9}, std::nullopt};
const DiagramScene kTwoStatesTechnical{1, 1.0, DiagramScene::Wet{0.1, 0.9}, std::nullopt};

INSTANTIATE_TEST_SUITE_P(
    Sizes, DiagramNoteTest,
    testing::Values(
        NoteCase{{"Minimum"}, {0, 0}, kTwoStates},
        NoteCase{{"MinimumTechnical"}, {0, 0}, kTwoStatesTechnical},
        NoteCase{{"MinimumWithoutLegend"}, {0, 0}, {0, std::nullopt, std::nullopt, std::nullopt}},
        NoteCase{{"MinimumWithoutLegendTechnical"}, {0, 0}, {1, 2.0, std::nullopt, std::nullopt}},
        NoteCase{{"First"}, {240, 160}, kTwoStates},
        NoteCase{{"FirstTechnical"}, {240, 160}, kTwoStatesTechnical},
        NoteCase{{"NarrowAndTall"}, {0, 520}, kTwoStates},
        NoteCase{{"WideAndLow"}, {920, 0}, kTwoStatesTechnical},
        NoteCase{{"Large"}, {1120, 620}, kTwoStates}),
    CaseName());

// A text element of an SVG document, with the font family it has or inherits.
struct SvgText {
  QString text;
  QString fontFamily;
  QPointF at;
};

std::vector<SvgText> SvgTexts(const QByteArray& svg) {
  std::vector<SvgText> texts;
  std::vector<QString> families{QString()};
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) families.pop_back();
    if (!xml.isStartElement()) continue;
    const auto attributes = xml.attributes();
    families.push_back(attributes.hasAttribute("font-family")
                           ? attributes.value("font-family").toString()
                           : families.back());
    if (xml.name() != QLatin1String("text")) continue;
    const QPointF at(attributes.value("x").toDouble(), attributes.value("y").toDouble());
    const QString family = families.back();
    texts.push_back({xml.readElementText(QXmlStreamReader::IncludeChildElements), family, at});
    families.pop_back();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return texts;
}

// The fonts the SVG names for its texts: Liberation Sans, the font the PNG is drawn in, then
// the fonts of its measures, then the generic family.
const QString kSvgFonts = QStringLiteral("Liberation Sans, Arial, sans-serif");

class DiagramSvgTest : public DiagramFormTest {
 protected:
  // The diagram window at its first size showing `scene`, saved as SVG and as PNG.
  void SaveBoth(const DiagramScene& scene) {
    Start();
    diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
    ASSERT_TRUE(diagram);
    diagram->SetScene(scene);
    ASSERT_TRUE(dir.isValid());
    diagram->SaveTo(dir.filePath("diagram.svg"), PictureFormat::kSvg);
    diagram->SaveTo(dir.filePath("diagram.png"), PictureFormat::kPng);
    svg = ReadAll(dir.filePath("diagram.svg"));
    ASSERT_TRUE(IsSvg(svg));
  }

  TDiagramForm* diagram = nullptr;
  QTemporaryDir dir;
  QByteArray svg;
};

TEST_F(DiagramSvgTest, NamesFontsThatExistWithAGenericFallback) {
  SaveBoth(kTwoStates);
  EXPECT_EQ(QFontInfo(DiagramFont()).family(), "Liberation Sans") << "the PNG's font";
  const auto texts = SvgTexts(svg);
  EXPECT_GT(texts.size(), 20u);
  for (const SvgText& text : texts)
    EXPECT_EQ(text.fontFamily, kSvgFonts) << text.text.toStdString();
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || !xml.attributes().hasAttribute("font-family")) continue;
    EXPECT_EQ(xml.attributes().value("font-family"), kSvgFonts)
        << "in " << xml.name().toString().toStdString();
  }
  EXPECT_FALSE(svg.contains("MS Sans Serif"));
}

// A viewer shows the picture as large as the window drew it, to the pixel.
TEST_F(DiagramSvgTest, IsAsLargeAsItWasDrawn) {
  SaveBoth(kTwoStates);
  QXmlStreamReader xml(svg);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.attributes().value("width"), QString::number(diagram->DiagramView->width()));
  EXPECT_EQ(xml.attributes().value("height"), QString::number(diagram->DiagramView->height()));
  EXPECT_EQ(xml.attributes().value("viewBox"), QStringLiteral("0 0 %1 %2")
                                                   .arg(diagram->DiagramView->width())
                                                   .arg(diagram->DiagramView->height()));
}

// Every line of the legend, and every other text, is one text element whole: a renderer
// sets it in its own font's measures, so no number runs into its unit. Each line of these
// scenes occurs once.
struct SvgLineCase : TableCase {
  DiagramScene scene;
  const char* line;
};

class DiagramSvgLineTest : public DiagramSvgTest,
                           public testing::WithParamInterface<SvgLineCase> {};

TEST_P(DiagramSvgLineTest, IsOneTextElement) {
  SaveBoth(GetParam().scene);
  const QString line = QString::fromUtf8(GetParam().line);
  const auto texts = SvgTexts(svg);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [&](const SvgText& text) { return text.text == line; }),
            1);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DiagramSvgLineTest,
    testing::Values(
        SvgLineCase{{"Pressure"}, kTwoStates, "p = 1,00000000000 МПа"},
        SvgLineCase{{"Temperature"}, kTwoStates, "T = 453,04000 К"},
        SvgLineCase{{"EntropyOfWater"}, kTwoStates, "s′ = 2,1384 кДж/(кг·К)"},
        SvgLineCase{{"EntropyOfSteam"}, kTwoStates, "s″ = 6,5850 кДж/(кг·К)"},
        SvgLineCase{{"WetPressure"}, kTwoStates, "p = 0,10000000000 МПа"},
        SvgLineCase{{"WetTemperature"}, kTwoStates, "T = 372,76000 К"},
        SvgLineCase{{"Dryness"}, kTwoStates, "x = 0,9000"},
        SvgLineCase{{"WetEntropy"}, kTwoStates, "s = 6,7532 кДж/(кг·К)"},
        SvgLineCase{{"TechnicalPressure"}, kTwoStatesTechnical, "p = 10,19716210000 атм."},
        SvgLineCase{{"TechnicalTemperature"}, kTwoStatesTechnical, "t = 179,89000 °С"},
        SvgLineCase{{"TechnicalEntropy"}, kTwoStatesTechnical, "s = 1,6133 ккал/(кг·°С)"},
        SvgLineCase{{"EntropyAxis"}, kTwoStates, "s, кДж/(кг·К)"},
        SvgLineCase{{"TemperatureAxis"}, kTwoStates, "T, К"},
        SvgLineCase{{"TechnicalEntropyAxis"}, kTwoStatesTechnical, "s, ккал/(кг·°С)"},
        SvgLineCase{{"ExtrapolationNote"}, kTwoStates, "экстраполяция"},
        SvgLineCase{{"CriticalPointNote"}, kTwoStates, "критическая точка"}),
    CaseName());

// The first and last columns with dark pixels in the band of a text's line, from just before
// its start up to the column `to`.
std::pair<int, int> InkColumns(const QImage& image, const QPointF& baseline, int to) {
  int first = -1;
  int last = -1;
  for (int x = static_cast<int>(baseline.x()) - 2; x < to; ++x) {
    for (int y = static_cast<int>(baseline.y()) - 10; y <= baseline.y() + 3; ++y) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

// Another renderer than Qt's, librsvg with its own text layout, shows every legend line
// where the PNG has it and as long: nothing runs into the next piece.
TEST_F(DiagramSvgTest, AnotherRendererSetsTheLegendAsThePng) {
  const QString rsvg = QStandardPaths::findExecutable("rsvg-convert");
  if (rsvg.isEmpty()) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
  SaveBoth(kTwoStates);
  QProcess convert;
  convert.start(rsvg, {"--background-color=white", "--output", dir.filePath("rsvg.png"),
                       dir.filePath("diagram.svg")});
  ASSERT_TRUE(convert.waitForFinished(30000));
  ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
  const QImage rendered(dir.filePath("rsvg.png"));
  const QImage png(dir.filePath("diagram.png"));
  ASSERT_EQ(rendered.size(), png.size());
  const DiagramLayout layout = diagram->Layout();
  const int legendRight = static_cast<int>(layout.legendBox.right()) - 1;
  int lines = 0;
  for (const SvgText& text : SvgTexts(svg)) {
    if (!std::any_of(layout.legend.begin(), layout.legend.end(),
                     [&](const LegendEntry& entry) { return entry.lines.contains(text.text); })) {
      continue;
    }
    ++lines;
    const auto [pngFirst, pngLast] = InkColumns(png, text.at, legendRight);
    const auto [first, last] = InkColumns(rendered, text.at, legendRight);
    EXPECT_NEAR(first, pngFirst, 2) << text.text.toStdString();
    EXPECT_NEAR(last, pngLast, 2) << text.text.toStdString();
  }
  EXPECT_EQ(lines, 8);
}

State StateAt(double p, double T) { return std::get<State>(StateFromPT(p, T)); }

// The main window at 1 МПа, steam of 13 МПа and 560 °С and the state of its entropy at
// 0,005 МПа, as the window "Вода и перегретый пар" computes them one after the other.
DiagramScene ExpansionScene(int unitSystem) {
  DiagramScene scene{unitSystem, 1.0, std::nullopt, std::nullopt};
  const State hot = StateAt(13, 833.15);
  ShowState(scene, hot);
  ShowState(scene, std::get<State>(StateFromPS(0.005, hot.entropy)));
  return scene;
}

// States at the edges of IF97, and wet steam at the lowest pressure.
DiagramScene EdgeScene() {
  DiagramScene scene{0, 0.000611, DiagramScene::Wet{0.000611, 0.5}, std::nullopt};
  ShowState(scene, StateAt(0.000611, 2273.15));
  ShowState(scene, StateAt(100, 273.15));
  return scene;
}

bool Finite(const QPointF& point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

bool Finite(const QRectF& rect) {
  return Finite(rect.topLeft()) && Finite(rect.bottomRight());
}

// Each state of the window "Вода и перегретый пар" is marked where its values put it: (s, T) on
// the T–s diagram, (s, h) on the h–s diagram, through each layout's own axes.
TEST_F(DiagramFormTest, StatesAreMarkedWhereTheirValuesPutThem) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  for (const int system : {0, 1}) {
    SCOPED_TRACE(system);
    const DiagramScene scene = ExpansionScene(system);
    diagram->SetScene(scene);
    const DiagramLayout ts = diagram->Layout();
    const HsLayout hs = diagram->LayoutOfHs();
    const PlotMapping tsPlot(ts.frame, ts.s, ts.t);
    const PlotMapping hsPlot(hs.frame, hs.s, hs.h);
    for (const auto& [state, colour] : {std::pair{*scene.earlierState, kEarlierStateColour},
                                         std::pair{*scene.state, kStateColour}}) {
      const DiagramPoint point = PointOf(state, system);
      const auto marked = [&](const std::vector<DrawnMark>& marks, const QPointF& at) {
        return std::any_of(marks.begin(), marks.end(), [&](const DrawnMark& mark) {
          return mark.colour == colour && QLineF(mark.at, at).length() < 1e-9;
        });
      };
      EXPECT_TRUE(marked(ts.marks, tsPlot.At(point.s, point.t)));
      EXPECT_TRUE(marked(hs.marks, hsPlot.At(point.s, point.h)));
      EXPECT_TRUE(ts.frame.contains(tsPlot.At(point.s, point.t))) << "560 °С in the frame";
    }
    // Each state on its isobar, and the dashed way between them.
    ASSERT_EQ(hs.stateCurves.size(), 3u);
    EXPECT_TRUE(hs.stateCurves[2].dashed);
    EXPECT_EQ(ts.stateCurves.size(), 3u);
  }
}

// The legend of the states: p, T, s on the T–s diagram, with h on the h–s one, and x for
// the wet steam; the main window's dry steam on the h–s diagram.
TEST_F(DiagramFormTest, StatesHaveTheirLegendEntries) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->SetScene(ExpansionScene(0));
  const DiagramLayout ts = diagram->Layout();
  ASSERT_EQ(ts.legend.size(), 3u);
  EXPECT_EQ(ts.legend[1].lines, QStringList({"p = 13,00000000000 МПа", "T = 833,15000 К",
                                             "s = 6,6403 кДж/(кг·К)"}));
  EXPECT_EQ(ts.legend[2].lines, QStringList({"p = 0,00500000000 МПа", "T = 306,03000 К",
                                             "x = 0,7785", "s = 6,6403 кДж/(кг·К)"}));
  const HsLayout hs = diagram->LayoutOfHs();
  ASSERT_EQ(hs.legend.size(), 3u);
  EXPECT_EQ(hs.legend[0].lines, QStringList({"p = 1,00000000000 МПа", "T = 453,04000 К",
                                             "h″ = 2777,120 кДж/кг", "s″ = 6,5850 кДж/(кг·К)"}));
  EXPECT_EQ(hs.legend[1].lines,
            QStringList({"p = 13,00000000000 МПа", "T = 833,15000 К", "h = 3497,527 кДж/кг",
                         "s = 6,6403 кДж/(кг·К)"}));
}

// The region a turbine engineer reads, whatever the window's size, while the states lie in it.
TEST_F(DiagramFormTest, HsFrameIsTheTurbinesRegion) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->SetScene(ExpansionScene(0));
  const HsLayout layout = diagram->LayoutOfHs();
  EXPECT_EQ(layout.s.from, 5);
  EXPECT_EQ(layout.s.to, 9);
  EXPECT_EQ(layout.h.from, 1800);
  EXPECT_GE(layout.h.to, 3900);
  EXPECT_LE(layout.h.to, 4000);
  diagram->SetScene(EdgeScene());
  const HsLayout wide = diagram->LayoutOfHs();
  EXPECT_LT(wide.h.from, 1800) << "the water at 100 МПа taken in";
  EXPECT_GT(wide.s.to, 9) << "the steam at 2273 К taken in";
}

// The legend and the labels of the lines cover nothing drawn, at several sizes; the isobars
// carry their pressures.
struct HsLayoutCase : TableCase {
  DiagramScene scene;
  QSize growth;  // beyond the window's minimum size
};

class HsDiagramLayoutTest : public DiagramFormTest,
                            public testing::WithParamInterface<HsLayoutCase> {};

QPainterPath Stroke(const QPainterPath& path) {
  QPainterPathStroker stroker;
  stroker.setWidth(2);
  return stroker.createStroke(path);
}

QPainterPath Stroke(const QLineF& line) {
  QPainterPath path(line.p1());
  path.lineTo(line.p2());
  return Stroke(path);
}

TEST_P(HsDiagramLayoutTest, LegendAndLabelsCoverNothing) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->SetScene(GetParam().scene);
  diagram->resize(diagram->minimumSize() + GetParam().growth);
  const HsLayout layout = diagram->LayoutOfHs();
  std::vector<QPainterPath> drawn{Stroke(layout.saturation)};
  for (const auto* lines : {&layout.isobars, &layout.drynessLines}) {
    for (const LabelledLine& line : *lines) drawn.push_back(Stroke(line.path));
  }
  for (const DrawnIsobar& isobar : layout.sceneIsobars) drawn.push_back(Stroke(isobar.line));
  for (const DrawnCurve& curve : layout.stateCurves) drawn.push_back(Stroke(curve.path));
  const QRectF legend = layout.legendBox;
  if (!layout.legend.empty()) {
    EXPECT_TRUE(QRectF(diagram->DiagramView->rect()).contains(legend));
    EXPECT_TRUE(layout.frame.contains(legend) || !layout.frame.intersects(legend));
    for (const QPainterPath& path : drawn) {
      EXPECT_FALSE(layout.frame.contains(legend) && path.intersects(legend));
    }
    for (const DrawnMark& mark : layout.marks) EXPECT_FALSE(Disc(mark).intersects(legend));
  }
  std::vector<QRectF> labels;
  for (const auto* lines : {&layout.isobars, &layout.drynessLines}) {
    for (const LabelledLine& line : *lines) {
      if (line.labelPlace.isEmpty()) continue;
      SCOPED_TRACE(line.label.toStdString());
      EXPECT_TRUE(layout.frame.contains(line.labelPlace));
      EXPECT_FALSE(line.labelPlace.intersects(legend));
      for (const QRectF& other : labels) EXPECT_FALSE(other.intersects(line.labelPlace));
      for (const DrawnMark& mark : layout.marks) EXPECT_FALSE(Disc(mark).intersects(line.labelPlace));
      labels.push_back(line.labelPlace);
    }
  }
  const auto labelled = std::count_if(layout.isobars.begin(), layout.isobars.end(),
                                      [](const LabelledLine& line) { return !line.labelPlace.isEmpty(); });
  EXPECT_GE(labelled, GetParam().growth.isEmpty() ? 2 : 5) << "the pressures of the isobars";
  for (const DrawnMark& mark : layout.marks) EXPECT_TRUE(Finite(mark.at));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, HsDiagramLayoutTest,
    testing::Values(HsLayoutCase{{"ExpansionAtMinimum"}, ExpansionScene(0), {0, 0}},
                    HsLayoutCase{{"ExpansionFirst"}, ExpansionScene(0), {240, 160}},
                    HsLayoutCase{{"ExpansionLarge"}, ExpansionScene(0), {1120, 620}},
                    HsLayoutCase{{"TechnicalFirst"}, ExpansionScene(1), {240, 160}},
                    HsLayoutCase{{"WetSteamFirst"},
                                 {0, 1.0, DiagramScene::Wet{0.1, 0.9}, std::nullopt},
                                 {240, 160}},
                    HsLayoutCase{{"NothingFirst"},
                                 {0, std::nullopt, std::nullopt, std::nullopt},
                                 {240, 160}}),
    CaseName());

// The T–s legend keeps clear of the states' isobars too.
TEST_F(DiagramFormTest, TsLegendCoversNoStateIsobar) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->SetScene(ExpansionScene(0));
  for (const QSize size : {diagram->size(), diagram->minimumSize(), QSize(1600, 1000)}) {
    SCOPED_TRACE(size.width());
    diagram->resize(size);
    const DiagramLayout layout = diagram->Layout();
    ExpectNothingCovered(layout, diagram->DiagramView->rect());
    for (const DrawnCurve& curve : layout.stateCurves) {
      EXPECT_FALSE(Stroke(curve.path).intersects(layout.legendBox));
    }
  }
}

// States at the edges of IF97 lay out and paint with numbers only, on either tab.
TEST_F(DiagramFormTest, EdgeStatesLayOutAndPaint) {
  Start();
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->SetScene(EdgeScene());
  const DiagramLayout ts = diagram->Layout();
  const HsLayout hs = diagram->LayoutOfHs();
  for (const auto* marks : {&ts.marks, &hs.marks}) {
    for (const DrawnMark& mark : *marks) EXPECT_TRUE(Finite(mark.at));
  }
  EXPECT_TRUE(Finite(ts.legendBox));
  EXPECT_TRUE(Finite(hs.legendBox));
  for (const double value : {ts.s.from, ts.s.to, ts.t.to, hs.s.from, hs.s.to, hs.h.from, hs.h.to}) {
    EXPECT_TRUE(std::isfinite(value));
  }
  for (const auto kind : {DiagramKind::kTs, DiagramKind::kHs}) {
    diagram->ShowDiagram(kind);
    EXPECT_FALSE(diagram->Picture().isNull());
  }
}

// The tab shown names the window, and "Копировать" and "Сохранить..." give its diagram; the
// menu item "Диаграмма T–s" opens the window on its tab again.
TEST_F(DiagramFormTest, HsTabIsCopiedAndSavedAsPngAndSvg) {
  Start();
  Compute("1");
  auto* diagram = OpenBeside<TDiagramForm>(form->DiagramItem);
  diagram->SetScene(ExpansionScene(0));
  const QImage ts = diagram->Picture();
  diagram->DiagramTabs->setCurrentIndex(1);
  EXPECT_EQ(diagram->Shown(), DiagramKind::kHs);
  EXPECT_EQ(diagram->windowTitle(), "Диаграмма h–s");
  diagram->BtnCopy->click();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), diagram->DiagramView->size());
  EXPECT_NE(copied.convertToFormat(ts.format()), ts) << "the h–s diagram, not the T–s one";

  QTemporaryDir dir;
  diagram->SaveTo(dir.filePath("hs.png"), PictureFormat::kPng);
  EXPECT_EQ(QImage(dir.filePath("hs.png")).convertToFormat(copied.format()), copied);
  diagram->SaveTo(dir.filePath("hs.svg"), PictureFormat::kSvg);
  const QByteArray svg = ReadAll(dir.filePath("hs.svg"));
  ASSERT_TRUE(IsSvg(svg));
  const auto texts = SvgTexts(svg);
  for (const char* line : {"h, кДж/кг", "s, кДж/(кг·К)", "h = 3497,527 кДж/кг", "10 МПа",
                           "p = 0,00500000000 МПа"}) {
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [&](const SvgText& text) { return text.text == QString::fromUtf8(line); }),
              1)
        << line;
  }
  for (const SvgText& text : texts) EXPECT_EQ(text.fontFamily, kSvgFonts);

  EXPECT_EQ(OpenBeside<TDiagramForm>(form->DiagramItem), diagram);
  EXPECT_EQ(diagram->Shown(), DiagramKind::kTs);
  EXPECT_EQ(diagram->windowTitle(), "Диаграмма T–s");
}

}  // namespace
}  // namespace mirelt

#include "extension_windows/diagram_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QXmlStreamWriter>
#include <vector>

namespace mirelt {
namespace {

QString FontFamilyAttribute(const QString& families) {
  return QStringLiteral("font-family=\"%1\"").arg(families);
}

// The texts as one group of text elements, drawn over the rest.
QString TextGroup(const std::vector<DiagramText>& texts, const QFont& font) {
  QString group;
  QXmlStreamWriter xml(&group);
  xml.setAutoFormatting(true);
  xml.writeStartElement(QStringLiteral("g"));
  xml.writeAttribute(QStringLiteral("font-family"), font.families().join(QStringLiteral(", ")));
  xml.writeAttribute(QStringLiteral("font-size"), QString::number(font.pixelSize()));
  xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
  for (const DiagramText& text : texts) {
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), QString::number(text.baseline.x()));
    xml.writeAttribute(QStringLiteral("y"), QString::number(text.baseline.y()));
    xml.writeAttribute(QStringLiteral("fill"), text.colour.name());
    xml.writeCharacters(text.text);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  return group + '\n';
}

}  // namespace

// Qt's generator writes a text as one element per run of one script, each at Qt's own
// advance, names the font's first family alone and gives the size in millimetres, which a
// viewer may round up to a pixel more. So the drawing goes through the generator without its
// texts, the texts are written here, each whole, and the document names the fonts with their
// fallbacks and its size in pixels.
bool WriteDiagramSvg(QIODevice& device, const QSize& size, const QString& title,
                     const DiagramPaint& paint) {
  QBuffer drawing;
  drawing.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&drawing);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(title);
  std::vector<DiagramText> texts;
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  // The state the drawing returns to names the diagram's fonts too.
  painter.setFont(DiagramFont());
  paint(painter, QRect(QPoint(0, 0), size),
        [&texts](const DiagramText& text) { texts.push_back(text); });
  if (!painter.end()) return false;

  QString document = QString::fromUtf8(drawing.data());
  const qsizetype end = document.lastIndexOf(QLatin1String("</svg>"));
  if (end < 0) return false;
  const QFont font = DiagramFont();
  document.insert(end, TextGroup(texts, font));
  document.replace(FontFamilyAttribute(font.family()),
                   FontFamilyAttribute(font.families().join(QStringLiteral(", "))));
  document.replace(
      QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
      QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height()));
  const QByteArray bytes = document.toUtf8();
  return device.write(bytes) == bytes.size();
}

}  // namespace mirelt

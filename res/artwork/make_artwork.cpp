// Draws the window's artwork with QPainter and writes the PNG files into the
// folder given on the command line: the banner, the connection hint, the
// icon buttons' pictures (16 and 32 px) and the application icon. Kept in
// the project so the pictures can be redrawn (regenerate.sh) rather than
// edited by hand.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Palette shared by every picture.
const QColor kNavy(0x15, 0x2F, 0x4D);
const QColor kBlue(0x1F, 0x5F, 0x99);
const QColor kBrightBlue(0x3A, 0x8D, 0xD8);
const QColor kAccent(0xEE, 0x8A, 0x2A);
const QColor kInk(0x33, 0x41, 0x50);
const QColor kPaper(0xF8, 0xFA, 0xFC);
const QColor kPale(0xDD, 0xE8, 0xF4);
const QColor kStrip(0xEC, 0xF1, 0xF6);
const QColor kLightGrey(0xD4, 0xD4, 0xD4);
const QColor kDarkGrey(0x4A, 0x4A, 0x4A);

QFont Face(int pixelSize, QFont::Weight weight = QFont::Normal) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

QPen Line(const QColor& color, qreal width) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The logo: a chip with pins on all four sides and a downward arrow into
// it (firmware going into the part), on a blue rounded square.
void DrawLogo(QPainter& p, const QRectF& box) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 128.0, box.height() / 128.0);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient ground(0, 0, 0, 128);
  ground.setColorAt(0, kBrightBlue);
  ground.setColorAt(1, kBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(4, 4, 120, 120), 24, 24);

  // Pins: four on each side of the chip body.
  p.setBrush(Qt::white);
  for (int i = 0; i < 4; ++i) {
    const qreal at = 39 + i * 15;
    p.drawRoundedRect(QRectF(at, 20, 6, 14), 2, 2);
    p.drawRoundedRect(QRectF(at, 94, 6, 14), 2, 2);
    p.drawRoundedRect(QRectF(20, at, 14, 6), 2, 2);
    p.drawRoundedRect(QRectF(94, at, 14, 6), 2, 2);
  }
  p.drawRoundedRect(QRectF(32, 32, 64, 64), 8, 8);

  // The arrow into the chip.
  QPainterPath arrow;
  arrow.moveTo(57, 42);
  arrow.lineTo(71, 42);
  arrow.lineTo(71, 60);
  arrow.lineTo(81, 60);
  arrow.lineTo(64, 78);
  arrow.lineTo(47, 60);
  arrow.lineTo(57, 60);
  arrow.closeSubpath();
  p.setBrush(kAccent);
  p.drawPath(arrow);
  p.setBrush(kBlue);
  p.drawRoundedRect(QRectF(46, 81, 36, 5), 2, 2);
  p.restore();
}

QImage MakeBanner() {
  QImage image(533, 79, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // Dark band with the title on top, a light strip with the version below;
  // the icon buttons sit on the band (light) and on the strip (dark).
  QLinearGradient band(0, 0, 533, 0);
  band.setColorAt(0, kNavy);
  band.setColorAt(1, kBlue);
  p.fillRect(QRect(0, 0, 533, 48), band);
  p.fillRect(QRect(0, 48, 533, 31), kStrip);
  p.fillRect(QRect(0, 48, 533, 2), kAccent);

  // The logo straddles the band and the strip.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(10, 7, 64, 64), 13, 13);
  DrawLogo(p, QRectF(12, 9, 60, 60));

  p.setPen(Qt::white);
  p.setFont(Face(32, QFont::Bold));
  p.drawText(QPointF(88, 38), QStringLiteral("Quorlex"));

  p.setPen(kInk);
  p.setFont(Face(13, QFont::Bold));
  p.drawText(QPointF(90, 69), QStringLiteral("Writer firmware transform"));
  const int taglineEnd = 90 + p.fontMetrics().horizontalAdvance(QStringLiteral("Writer firmware transform"));
  p.setPen(QColor(0x6A, 0x78, 0x86));
  p.setFont(Face(13));
  p.drawText(QPointF(taglineEnd + 12, 69), QStringLiteral("Version 1.0.0.1"));
  return image;
}

// A numbered badge and the step's caption.
void DrawStepHeading(QPainter& p, qreal x, int number, const QString& caption) {
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  p.drawEllipse(QPointF(x + 16, 20), 12, 12);
  p.setPen(Qt::white);
  p.setFont(Face(15, QFont::Bold));
  p.drawText(QRectF(x + 4, 8, 24, 24), Qt::AlignCenter, QString::number(number));
  p.setPen(kInk);
  p.setFont(Face(13, QFont::Bold));
  p.drawText(QRectF(x + 36, 8, 220, 24), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

// The writer: a small box with a label plate, a status lamp and a USB
// socket on its right end.
void DrawWriter(QPainter& p, const QRectF& body) {
  p.setPen(Line(kInk, 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(body, 7, 7);
  p.setBrush(kPale);
  p.drawRoundedRect(body.adjusted(8, 8, -8, -body.height() / 2), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4C, 0xB0, 0x50));
  p.drawEllipse(QPointF(body.left() + 14, body.bottom() - 12), 3.5, 3.5);
  p.setPen(Line(kInk, 2));
  p.setBrush(kLightGrey);
  p.drawRect(QRectF(body.right() - 1, body.center().y() - 6, 8, 12));
}

// A laptop seen from the front, screen open.
void DrawLaptop(QPainter& p, const QRectF& screen) {
  p.setPen(Line(kInk, 2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(screen, 5, 5);
  p.setBrush(kPale);
  p.drawRect(screen.adjusted(7, 7, -7, -7));
  QPolygonF base;
  base << QPointF(screen.left() - 12, screen.bottom() + 10) << QPointF(screen.right() + 12, screen.bottom() + 10)
       << QPointF(screen.right(), screen.bottom()) << QPointF(screen.left(), screen.bottom());
  p.setBrush(Qt::white);
  p.drawPolygon(base);
  p.setPen(Line(kInk, 1.5));
  p.drawLine(QPointF(screen.center().x() - 12, screen.bottom() + 5),
             QPointF(screen.center().x() + 12, screen.bottom() + 5));
}

void DrawArrow(QPainter& p, const QPointF& from, const QPointF& to) {
  p.setPen(Line(kAccent, 3));
  p.drawLine(from, to);
  const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  QPolygonF head;
  head << to << to - QPointF(std::cos(angle - 0.5) * 11, std::sin(angle - 0.5) * 11)
       << to - QPointF(std::cos(angle + 0.5) * 11, std::sin(angle + 0.5) * 11);
  p.setPen(Line(kAccent, 2));
  p.setBrush(kAccent);
  p.drawPolygon(head);
}

QImage MakeConnectHint() {
  QImage image(531, 189, QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Line(kPale, 2));
  p.drawLine(QPointF(265.5, 14), QPointF(265.5, 175));

  // Step 1: a pin header, its update pin joined to ground, pointing to the
  // header's place on the writer.
  DrawStepHeading(p, 8, 1, QStringLiteral("Tie the update pin to GND"));
  const QRectF board(18, 52, 112, 118);
  p.setPen(Line(kInk, 2));
  p.setBrush(QColor(0xE6, 0xF0, 0xE6));
  p.drawRoundedRect(board, 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (const QPointF hole : {board.topLeft() + QPointF(9, 9), board.topRight() + QPointF(-9, 9),
                             board.bottomLeft() + QPointF(9, -9), board.bottomRight() + QPointF(-9, -9)}) {
    p.drawEllipse(hole, 3, 3);
  }
  const char* const labels[] = {"VDD", "UPD", "GND", "DAT", "CLK"};
  p.setFont(Face(11, QFont::Bold));
  for (int i = 0; i < 5; ++i) {
    const qreal y = 72 + i * 20;
    p.setPen(Line(kInk, 1.5));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(76, y - 7, 14, 14));
    p.setBrush(QColor(0xE8, 0xC5, 0x4A));
    p.drawRect(QRectF(80, y - 3, 6, 6));
    p.setPen(kInk);
    p.drawText(QRectF(34, y - 8, 38, 16), Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(labels[i]));
  }
  // The jumper wire from UPD to GND.
  QPainterPath wire;
  wire.moveTo(90, 92);
  wire.cubicTo(118, 92, 118, 112, 90, 112);
  p.setPen(Line(kAccent, 4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wire);
  p.setPen(Line(kAccent, 1));
  p.setBrush(kAccent);
  p.drawEllipse(QPointF(90, 92), 4, 4);
  p.drawEllipse(QPointF(90, 112), 4, 4);

  DrawArrow(p, QPointF(140, 111), QPointF(170, 111));
  DrawWriter(p, QRectF(180, 78, 70, 66));
  p.setPen(Line(kInk, 1.5));
  for (int i = 0; i < 5; ++i) {  // the header on the writer's edge
    const qreal y = 92 + i * 10;
    p.drawLine(QPointF(174, y), QPointF(180, y));
  }

  // Step 2: the writer joined to a laptop by a cable.
  DrawStepHeading(p, 274, 2, QStringLiteral("Connect the writer to the computer"));
  DrawWriter(p, QRectF(290, 88, 70, 66));
  DrawLaptop(p, QRectF(424, 66, 86, 62));
  QPainterPath cable;
  cable.moveTo(368, 121);
  cable.cubicTo(392, 121, 384, 162, 410, 158);
  cable.cubicTo(426, 156, 410, 138, 412, 138);
  p.setPen(Line(kInk, 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cable);
  p.setBrush(kLightGrey);
  p.setPen(Line(kInk, 1.5));
  p.drawRoundedRect(QRectF(404, 132, 14, 9), 2, 2);  // the plug at the laptop's side
  return image;
}

// The icon buttons' pictures. Each is drawn on a 16-unit grid and scaled,
// so the 16 and 32 px images match; the 16 px one is drawn without
// smoothing so its edges stay sharp.
using IconPainter = std::function<void(QPainter&)>;

QImage MakeIcon(int size, const IconPainter& draw) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, size > 16);
  p.scale(size / 16.0, size / 16.0);
  draw(p);
  return image;
}

// A light grey square with `cut` punched out of it (transparent).
void DrawPunchedSquare(QPainter& p, const std::function<void(QPainter&)>& cut) {
  p.fillRect(QRectF(1, 1, 14, 14), kLightGrey);
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  cut(p);
}

void DrawCloseIcon(QPainter& p) {
  DrawPunchedSquare(p, [](QPainter& q) {
    if (!q.renderHints().testFlag(QPainter::Antialiasing)) {
      // At 16 px a wide aliased line blots the crossing: one pixel per row.
      for (int i = 4; i <= 11; ++i) {
        q.fillRect(QRectF(i, i, 1, 1), Qt::black);
        q.fillRect(QRectF(i, 15 - i, 1, 1), Qt::black);
      }
      return;
    }
    q.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    q.drawLine(QPointF(4, 4), QPointF(12, 12));
    q.drawLine(QPointF(12, 4), QPointF(4, 12));
  });
}

void DrawMinimizeIcon(QPainter& p) {
  DrawPunchedSquare(p, [](QPainter& q) { q.fillRect(QRectF(4, 7, 8, 2), Qt::black); });
}

// The outline of an arrow pointing right; mirrored for the left one.
void DrawArrowIcon(QPainter& p, bool pointLeft) {
  if (pointLeft) {
    p.translate(16, 0);
    p.scale(-1, 1);
  }
  QPolygonF arrow;
  arrow << QPointF(1.5, 5.5) << QPointF(7.5, 5.5) << QPointF(7.5, 1.5) << QPointF(14.5, 8)
        << QPointF(7.5, 14.5) << QPointF(7.5, 10.5) << QPointF(1.5, 10.5);
  QPen pen(kDarkGrey, p.renderHints().testFlag(QPainter::Antialiasing) ? 1.2 : 0);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(arrow);
}

QImage MakeAppIcon() {
  QImage image(128, 128, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawLogo(p, QRectF(0, 0, 128, 128));
  return image;
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  bool ok = Save(MakeBanner(), dir, QStringLiteral("banner.png")) &&
            Save(MakeConnectHint(), dir, QStringLiteral("connect_hint.png")) &&
            Save(MakeAppIcon(), dir, QStringLiteral("quorlex.png"));
  const struct {
    const char* name;
    IconPainter draw;
  } icons[] = {
      {"close", DrawCloseIcon},
      {"minimize", DrawMinimizeIcon},
      {"page_show", [](QPainter& p) { DrawArrowIcon(p, false); }},
      {"page_hide", [](QPainter& p) { DrawArrowIcon(p, true); }},
  };
  for (const auto& icon : icons) {
    for (const int size : {16, 32}) {
      ok = ok && Save(MakeIcon(size, icon.draw), dir,
                      QStringLiteral("%1_%2.png").arg(QLatin1String(icon.name)).arg(size));
    }
  }
  return ok ? 0 : 1;
}

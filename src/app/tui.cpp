/*
 * Derives pixel sizes from the screen's dpi and pixel size, and uses them to answer layout
 * questions for a given window size. The constructor computes the metrics for 120 dpi; init()
 * reads the primary screen and passes its numbers to initFromScreen(), which settles the dpi
 * before computeFromDpi() derives the rest. The layout methods only read these fields, so before
 * init() they answer for the 120 dpi defaults.
 */
#include "tui.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
const QLoggingCategory &lcUi()
{
    static const QLoggingCategory category("quillmar.app.ui");
    return category;
}

constexpr double kPointsPerInch = 0.013888888888888888; // 1/72
constexpr double kMmToInch = 0.0393701;

// Halves away from zero, as the layout rules expect.
int roundHalfAway(double v)
{
    return static_cast<int>(std::round(v));
}

int truncated(double v)
{
    return static_cast<int>(v);
}

int intDiv(int a, int b)
{
    return b == 0 ? 0 : a / b;
}
}

TUI::TUI(QObject *parent)
    : QObject(parent)
{
    // Fills the point size table, which would otherwise hold zeros if init() finds no screen.
    computeFromDpi(m_baseWidth, m_baseWidth);
}

QRect TUI::initialWindowGeometry(const QRect &available, const QSize &documentSize, bool phone)
{
    QSize size;
    if (phone) {
        // Multiplying before dividing keeps the integer ratio: a free height of 1080 gives 1080 *
        // 9 / 16 = 607 pixels of width.
        size = QSize(qMin(available.width(), available.height() * 9 / 16), available.height());
    } else {
        // For a free area of 1280 x 720 and a 640 x 480 document this gives 1024 x 648, as 9/10 of
        // the height is below 768.
        size = QSize(qMin(available.width(), qMax(documentSize.width(), 1024)),
                     qMin(available.height() * 9 / 10, qMax(documentSize.height(), 768)));
    }
    QRect geometry(QPoint(), size);
    // The centre includes the offset of the free area, so a panel at the top or left shifts the
    // window with it.
    geometry.moveCenter(available.center());
    return geometry;
}

void TUI::init()
{
    m_dpiX = m_dpiY = m_dpi = 120;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // physicalSize() is in millimetres. These inches, and the computed ones below, serve the log
    // alone; the layout uses the dpi and pixel size passed on at the end.
    const double w = screen->physicalSize().width() * kMmToInch;
    const double h = screen->physicalSize().height() * kMmToInch;
    const int pw = screen->size().width();
    const int ph = screen->size().height();
    qCDebug(lcUi) << "Reported screen size (W x H x D):" << w << "," << h << "," << std::hypot(w, h);
    qCDebug(lcUi) << "Reported resolution (W x H):" << pw << "," << ph;
    qCDebug(lcUi) << "Reported Device Pixel Ratio: " << screen->devicePixelRatio();
    qCDebug(lcUi) << "Reported physical dpiX, dpiY:" << screen->physicalDotsPerInchX() << ","
                  << screen->physicalDotsPerInchY();
    const double cw = pw / screen->physicalDotsPerInchX();
    const double ch = ph / screen->physicalDotsPerInchY();
    qCDebug(lcUi) << "Computed physical screen size (W x H x D):" << cw << "," << ch << "," << std::hypot(cw, ch);
    qCDebug(lcUi) << "Reported logical dpiX, dpiY:" << screen->logicalDotsPerInchX() << ","
                  << screen->logicalDotsPerInchY();
    const double lw = pw / screen->logicalDotsPerInchX();
    const double lh = ph / screen->logicalDotsPerInchY();
    qCDebug(lcUi) << "Computed logical screen size (W x H x D):" << lw << "," << lh << "," << std::hypot(lw, lh);
    initFromScreen(screen->physicalDotsPerInchX(), screen->physicalDotsPerInchY(), pw, ph);
}

void TUI::initFromScreen(double physicalDpiX, double physicalDpiY, int pixelWidth, int pixelHeight)
{
    m_dpiX = truncated(physicalDpiX);
    m_dpiY = truncated(physicalDpiY);
    // A screen that reports no physical size gives no usable dpi; keep the start value rather than divide
    // every layout rule by zero.
    if (m_dpiX <= 0 || m_dpiY <= 0) {
        qCDebug(lcUi) << "Screen reports no physical dpi, keeping" << 120;
        m_dpiX = m_dpiY = 120;
    }
    // The mean of both directions, so 96 and 97 give 96.5 and round to 97. It must be set before
    // computeFromDpi(), which reads it.
    m_dpi = roundHalfAway((m_dpiX + m_dpiY) * 0.5);
    qCDebug(lcUi) << "Using dpi of" << m_dpi;
    computeFromDpi(pixelWidth, pixelHeight);
    qCDebug(lcUi) << "Using base width of" << m_baseWidth << "pixels, i.e."
                  << double(m_baseWidth) / double(m_dpi) << "inches";
}

void TUI::computeFromDpi(int pixelWidth, int pixelHeight)
{
    // Two and a half inches, but no wider than the shorter screen side: 240 pixels at 96 dpi on
    // 1920 x 1080.
    m_baseWidth = truncated(std::min(2.5 * m_dpi, double(std::min(pixelWidth, pixelHeight))));
    m_minHeaderHeight = roundHalfAway(0.4 * m_dpi);
    m_maxHeaderHeight = roundHalfAway(0.55 * m_dpi);
    for (int i = 0; i < kTableSize; ++i)
        m_pointsToPixelsTable[i] = roundHalfAway(m_dpi * kPointsPerInch * i) - 1;
    // Spacing and margin follow the horizontal dpi alone: 120 gives 7.5, rounded to 8, and a
    // margin of 18.
    m_defaultSpacing = roundHalfAway(m_dpiX * 0.0625);
    m_defaultRadius = m_defaultSpacing;
    m_defaultMargin = roundHalfAway(m_dpiX * 0.15);
}

int TUI::dpi(double r) const
{
    return truncated(r * m_dpi);
}

int TUI::baseWidth(double r) const
{
    return truncated(r * m_baseWidth);
}

int TUI::numColumns(int windowWidth) const
{
    // At least one column, even when the window is narrower than the base width or the base width
    // is 0.
    return std::max(1, intDiv(windowWidth, m_baseWidth));
}

int TUI::menuWidth(int windowWidth, int windowHeight) const
{
    return std::min({windowWidth, windowHeight, truncated(2.0 * m_dpi)});
}

// Takes the height first, unlike menuWidth(). A landscape window lower than 3.5 inches (420 pixels
// at 120 dpi) gets no header. Otherwise a window 800 high and 600 wide gives min(72, 85) = 72,
// held to the maximum of 66.
int TUI::headerHeight(int windowHeight, int windowWidth) const
{
    if (windowWidth > windowHeight && windowHeight < truncated(3.5 * m_dpi))
        return 0;
    const int h = std::min(windowHeight / 11, windowWidth / 7);
    if (h < m_minHeaderHeight)
        return m_minHeaderHeight;
    if (h > m_maxHeaderHeight)
        return m_maxHeaderHeight;
    return h;
}

// Two base widths and a little more must fit: with a base of 300, a 620 pixel window qualifies and
// a 600 pixel one does not.
bool TUI::masterAndDetail(int windowWidth, int windowHeight) const
{
    Q_UNUSED(windowHeight)
    return m_baseWidth * 2.05 <= windowWidth;
}

int TUI::masterWidth(int windowWidth) const
{
    const int q = windowWidth / 4;
    if (q < m_baseWidth)
        return m_baseWidth;
    // The base width is at most 2.5 inches, so this 3 inch limit never falls below the lower one.
    return std::min(q, 3 * m_dpi);
}

int TUI::numTabs(int windowWidth) const
{
    // Half an inch per tab, but not fewer than four: at 120 dpi, 600 pixels hold 10 tabs.
    return std::max(4, truncated(windowWidth / (0.5 * m_dpi)));
}

int TUI::tabFontPixelSize(int windowWidth) const
{
    // Whole inches of window width: at 120 dpi, 350 pixels count as 2 and take the 5 point size,
    // 360 count as 3 and take 7 points.
    const int n = intDiv(windowWidth, m_dpi);
    return n < 3 ? m_pointsToPixelsTable[5] : m_pointsToPixelsTable[7];
}

int TUI::terminalFontPixelSize(int windowWidth) const
{
    const int n = intDiv(windowWidth, m_dpi);
    if (n < 4)
        return m_pointsToPixelsTable[5];
    if (n == 4)
        return m_pointsToPixelsTable[6];
    if (n == 5)
        return m_pointsToPixelsTable[7];
    return m_pointsToPixelsTable[8];
}

int TUI::defaultSpacing(double r) const
{
    return truncated(r * m_defaultSpacing);
}

int TUI::defaultRadius(double r) const
{
    return truncated(r * m_defaultRadius);
}

int TUI::defaultMargin(double r) const
{
    return truncated(r * m_defaultMargin);
}

int TUI::dynamicWidth(int windowWidth) const
{
    if (m_baseWidth == 0)
        return 0;
    // Grows by one default spacing per extra base width; it is 0 at the base width and negative
    // below it.
    return roundHalfAway(double(windowWidth - m_baseWidth) / m_baseWidth * m_defaultSpacing);
}

int TUI::dynamicMargin(int windowWidth) const
{
    if (m_baseWidth == 0)
        return m_defaultSpacing;
    // With base 300, spacing 8 and margin 18, a 450 pixel window gives 12, and a 900 pixel one
    // gives 24, held to 18.
    const int v = roundHalfAway(double(windowWidth) / m_baseWidth * m_defaultSpacing);
    return std::min(std::max(m_defaultSpacing, v), m_defaultMargin);
}

int TUI::pointsToPixels(int iPoints) const
{
    if (iPoints >= 0 && iPoints < kTableSize)
        return m_pointsToPixelsTable[iPoints];
    // The table's one pixel reduction is absent here: at 120 dpi, 79 points give 131 from the
    // table and 80 give 133.
    return truncated(m_dpi * kPointsPerInch * iPoints);
}

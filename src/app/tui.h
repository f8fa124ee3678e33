#pragma once

#include <QObject>
#include <QRect>
#include <QString>

// Screen metrics, layout rules and theme colours for every QML document (context property "ui").
// Metrics are computed once by init() from the primary screen and never change afterwards; everything is an
// invokable so that a QML binding re-evaluates only when its own arguments (the window size) change.
// Sizes are in pixels, dpi in dots per inch. Main thread only.
class TUI : public QObject
{
    Q_OBJECT

public:
    explicit TUI(QObject *parent = nullptr);

    // Computes the metrics from the primary screen and logs what the screen reports. Without a screen only the
    // dpi fields (120) are set and the rest keeps the defaults of a 120 dpi, 300 pixel wide screen.
    void init();
    // The computation of init() for a screen with these physical dpi and this pixel size (tests use it).
    void initFromScreen(double physicalDpiX, double physicalDpiY, int pixelWidth, int pixelHeight);

    // Where the main window goes at start on a screen whose free area is available, for a window document of
    // documentSize, always within that area. On a desktop the window grows to a comfortable size (at most 9/10
    // of the height) and is centred. With the phone layouts (phone true) it takes a phone's shape: the full
    // height, at most 9/16 of it wide, centred; on a phone-size screen that is the whole screen, as a phone app
    // fills its screen.
    static QRect initialWindowGeometry(const QRect &available, const QSize &documentSize, bool phone);

    Q_INVOKABLE int dpiX() const { return m_dpiX; }
    Q_INVOKABLE int dpiY() const { return m_dpiY; }
    Q_INVOKABLE int dpi() const { return m_dpi; }
    Q_INVOKABLE int dpi(double r) const;
    Q_INVOKABLE int baseWidth() const { return m_baseWidth; }
    Q_INVOKABLE int baseWidth(double r) const;
    Q_INVOKABLE int numColumns(int windowWidth) const;
    Q_INVOKABLE int menuWidth(int windowWidth, int windowHeight) const;
    Q_INVOKABLE int headerHeight(int windowHeight, int windowWidth) const;
    Q_INVOKABLE bool masterAndDetail(int windowWidth, int windowHeight) const;
    Q_INVOKABLE int masterWidth(int windowWidth) const;
    Q_INVOKABLE int numTabs(int windowWidth) const;
    Q_INVOKABLE int tabFontPixelSize(int windowWidth) const;
    Q_INVOKABLE int terminalFontPixelSize(int windowWidth) const;
    Q_INVOKABLE int defaultSpacing() const { return m_defaultSpacing; }
    Q_INVOKABLE int defaultSpacing(double r) const;
    Q_INVOKABLE int defaultRadius() const { return m_defaultRadius; }
    Q_INVOKABLE int defaultRadius(double r) const;
    Q_INVOKABLE int defaultMargin() const { return m_defaultMargin; }
    Q_INVOKABLE int defaultMargin(double r) const;
    Q_INVOKABLE int dynamicWidth(int windowWidth) const;
    Q_INVOKABLE int dynamicMargin(int windowWidth) const;

    Q_INVOKABLE QString colorBlue() const { return QStringLiteral("#0060B0"); }
    Q_INVOKABLE QString colorIosBlue() const { return QStringLiteral("#007AFF"); }
    Q_INVOKABLE QString colorLightBlue() const { return QStringLiteral("#80B0D8"); }
    Q_INVOKABLE QString colorDarkBlue() const { return QStringLiteral("#003058"); }
    Q_INVOKABLE QString colorHoverGray() const { return QStringLiteral("#f2f2f2"); }
    Q_INVOKABLE QString colorHighlightGray() const { return QStringLiteral("#e5e5e5"); }
    Q_INVOKABLE QString colorLightGray() const { return QStringLiteral("#D9DADE"); }
    Q_INVOKABLE QString colorMediumGray() const { return QStringLiteral("#99A3A4"); }
    Q_INVOKABLE QString colorDarkGray() const { return QStringLiteral("#2D3336"); }
    Q_INVOKABLE QString colorLine() const { return QStringLiteral("#0080EB"); }
    Q_INVOKABLE QString colorBackground() const { return QStringLiteral("white"); }
    Q_INVOKABLE QString colorBase() const { return QStringLiteral("white"); }
    Q_INVOKABLE QString colorAlternateBase() const { return QStringLiteral("#F5F5F5"); }
    Q_INVOKABLE QString colorButton() const { return QStringLiteral("#F0F0F0"); }
    Q_INVOKABLE QString colorButtonDark() const { return QStringLiteral("#A0A0A0"); }
    Q_INVOKABLE QString colorButtonText() const { return QStringLiteral("#252525"); }
    Q_INVOKABLE QString colorText() const { return QStringLiteral("black"); }
    Q_INVOKABLE QString colorTextAreaBackground() const { return QStringLiteral("white"); }
    Q_INVOKABLE QString colorHighlight() const { return QStringLiteral("#0078D7"); }
    Q_INVOKABLE QString colorHighlightedOutline() const { return QStringLiteral("#41ADFF"); }
    Q_INVOKABLE QString colorHighlightedText() const { return QStringLiteral("white"); }
    Q_INVOKABLE QString colorOutline() const { return QStringLiteral("#ACACAC"); }

    // Font size in pixels for a size in points: points 0..79 from the table (one pixel smaller than the plain
    // conversion), any other value by the plain conversion.
    Q_INVOKABLE int pointsToPixels(int iPoints) const;

    Q_INVOKABLE int getMainWindowX() const { return m_mainWindowX; }
    Q_INVOKABLE void setMainWindowX(int i) { m_mainWindowX = i; }
    Q_INVOKABLE int getMainWindowY() const { return m_mainWindowY; }
    Q_INVOKABLE void setMainWindowY(int i) { m_mainWindowY = i; }
    Q_INVOKABLE int getMainWindowWidth() const { return m_mainWindowWidth; }
    Q_INVOKABLE void setMainWindowWidth(int i) { m_mainWindowWidth = i; }
    Q_INVOKABLE int getMainWindowHeight() const { return m_mainWindowHeight; }
    Q_INVOKABLE void setMainWindowHeight(int i) { m_mainWindowHeight = i; }

private:
    static constexpr int kTableSize = 80;

    void computeFromDpi(int pixelWidth, int pixelHeight);

    int m_dpiX = 120;
    int m_dpiY = 120;
    int m_dpi = 120;
    int m_baseWidth = 300;
    int m_minHeaderHeight = 48;
    int m_maxHeaderHeight = 66;
    int m_pointsToPixelsTable[kTableSize] = {};
    int m_defaultSpacing = 8;
    int m_defaultRadius = 8;
    int m_defaultMargin = 18;
    int m_mainWindowX = 0;
    int m_mainWindowY = 0;
    int m_mainWindowWidth = 640;
    int m_mainWindowHeight = 480;
};

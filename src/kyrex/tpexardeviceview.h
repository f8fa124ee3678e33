#pragma once

#include "tdeviceview.h"

class TPexar;

// The device page of the Pexar family ("Pexar2", "4620B", "3740", "2850"), the root of "PexarDeviceView.qml".
// Everything but the following is the base page's:
// - it builds the Pexar station (TPexar) as the current station;
// - every status request first reads the station's name from its file "STATION.DAT" ("!TYPE STATION.DAT"): a
//   usable first line becomes the station name (program and reported); anything else (no name file, an error
//   text, a garbled reply) gives the family's fallback as the reported name and leaves the program's name;
// - its four fixed tabs are described to the document through tabCount/tabTitle/tabSource/tabImageSource, not
//   through the tab manager;
// - a setup whose file name cannot be quoted (the name holds a double quote or a control character) is not read:
//   the user is told instead.
//
// The station is owned by the application context; the page keeps a typed pointer. Main thread only.
class TPexarDeviceView : public TDeviceView
{
    Q_OBJECT

public:
    explicit TPexarDeviceView(QQuickItem *parent = nullptr);
    ~TPexarDeviceView() override;

    TPexar *pexar() const { return m_pexar; }
    // Fixed dots per inch instead of the "ui" object's (tests); 0 or less returns to it.
    void setDpi(int dpi) { m_fixedDpi = dpi; }

public slots:
    void initiateGetStatus() override;
    void initiateCheckSetup() override;
    void initiateGetSetup() override;
    void onGetStationNameComplete(QString result);

    int tabCount();
    // The narrow title when windowWidth is under 5 inches.
    QString tabTitle(int index, double windowWidth);
    QString tabSource(int index);
    QString tabImageSource(int index);

private:
    // False, with the user told and any connect sequence ended, when the setup file cannot be named.
    bool checkSetupReadable();
    int dpi() const;

    TPexar *m_pexar = nullptr;
    int m_fixedDpi = 0;
};

#pragma once

#include "tdevicepagefixture.h"
#include "tfakemrvdialect.h"

#include <QString>

#include <memory>

class TDeviceView;
class TMrv;

// The device-page fixture for the MRV pages: the fake station speaks the MRV dialect, the current record is the
// saved MRV station "Weir 7", the I/O client frames the logger's replies, and a device page over a new MRV
// station object stands open (the application context owns the station). A test class derives from it and
// calls openMrvPage() from init() after initCase(), closeMrvPage() from cleanup() before cleanupCase().
class TMrvPageFixture : public TDevicePageFixture
{
public:
    static inline const QString kMrvType = QStringLiteral("Plovex lumeDax 1000");

    void openMrvPage();
    void closeMrvPage();
    // Opens the link to the fake station; false when it did not come up.
    bool connectLink();

protected:
    std::unique_ptr<TDeviceView> m_page;
    TMrv *m_mrv = nullptr;
    TFakeMrvDialect m_dialect;
};

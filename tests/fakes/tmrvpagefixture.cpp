/*
 * Opens and closes an MRV device page over the fixture's fake station, and brings the link up with
 * an empty command.
 */
#include "tmrvpagefixture.h"

#include "tdeviceview.h"
#include "tmrv.h"

#include <QtTest>

void TMrvPageFixture::openMrvPage()
{
    // A fresh dialect keeps one test's changes from the next.
    m_dialect = TFakeMrvDialect();
    m_dialect.install(*m_station);
    useSavedStation(QStringLiteral("Weir 7"), QByteArray());
    m_model->setStationType(kMrvType);
    m_io->addTerminator("\r\n>");
    m_mrv = new TMrv;
    m_page = std::make_unique<TDeviceView>(nullptr, m_mrv);
}

void TMrvPageFixture::closeMrvPage()
{
    m_page.reset();
    // Only forgotten here, since the context owns the object.
    m_mrv = nullptr;
}

bool TMrvPageFixture::connectLink()
{
    m_client->sendCommand(QString());
    return QTest::qWaitFor([this] { return m_io->isConnected(); }, 10000);
}

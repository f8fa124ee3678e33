#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class TCmdClient;
class TIOClient;
class TSignalStrength;

// The signal-strength readout of a Kyrex-family station (KyrexSignalStrengthDlg.qml): "!AIM" starts the station's
// reports, one "n/max" line each (the first may carry the header line "Signal strength"); after each report a
// bare carriage return asks for the next, and closing the dialog writes ESC once to end the reports.
//
// While a readout runs, "\r\n" is one extra entry of the link's terminator list so that each report line ends a
// reply; that entry is removed exactly once on every way out (close, timeout, error, destruction), never an
// entry somebody else added. The dialog's own command client ("cmdClient", progress popup hidden) and chart
// ("signalStrength") are found among this item's descendants and not owned. Main thread.
class TKyrexSignalStrength : public QQuickItem
{
    Q_OBJECT

public:
    static const QByteArray kReportTerminator;

    explicit TKyrexSignalStrength(QQuickItem *parent = nullptr);
    ~TKyrexSignalStrength() override;

    bool isReadoutActive() const { return m_readoutActive; }

    // A report: "Signal strength\r\n" headers dropped, then exactly "n/max" with both parts present and a reading
    // a radio sends (TSignalStrength::readReading); a part that is no integer is no report.
    static bool parseReport(const QString &result, int &n, int &max);

public slots:
    void onShow();
    void onHide();
    void onCommandTimeout(QString result);
    void onCommandError(QString result);
    void onCommandCancel();
    void onSignalStrengthReceived(QString result);

private:
    void requestNextReport();
    void dropTerminator();
    // Ends the readout: outstanding request cancelled, ESC written, terminator dropped, chart cleared.
    void stop(bool notifyChart);
    TIOClient *ioClient() const;

    QPointer<TSignalStrength> m_signalStrength;
    QPointer<TCmdClient> m_cmdClient;
    QPointer<TIOClient> m_terminatorIo; // the link that carries this readout's terminator entry, while it does
    bool m_readoutActive = false;
};

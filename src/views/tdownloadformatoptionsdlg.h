#pragma once

#include <QQuickItem>
#include <QString>
#include <QStringList>

// The object behind the "Format Options" dialog: every property reads one of the download settings through the
// readers the downloads use, and every setter writes its setting at once (only when the value differs) and
// signals the change. It holds no state of its own; a download picks the values up when it starts.
//
// A column separator equal to the decimal separator is refused (nothing is written, the user is told, and the
// property signals so that the view shows the stored value again): every value with a decimal part would
// otherwise become two columns.
class TDownloadFormatOptionsDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool separateDateTime READ separateDateTime WRITE setSeparateDateTime NOTIFY separateDateTimeChanged)
    Q_PROPERTY(QStringList dateFormats READ dateFormats CONSTANT)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY dateFormatChanged)
    Q_PROPERTY(QStringList timeFormats READ timeFormats CONSTANT)
    Q_PROPERTY(QString timeFormat READ timeFormat WRITE setTimeFormat NOTIFY timeFormatChanged)
    Q_PROPERTY(QStringList columnSeparators READ columnSeparators CONSTANT)
    Q_PROPERTY(QString columnSeparator READ columnSeparator WRITE setColumnSeparator NOTIFY columnSeparatorChanged)
    Q_PROPERTY(QStringList decimalSeparators READ decimalSeparators CONSTANT)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator WRITE setDecimalSeparator NOTIFY decimalSeparatorChanged)
    Q_PROPERTY(QStringList errorValues READ errorValues CONSTANT)
    Q_PROPERTY(QString errorValue READ errorValue WRITE setErrorValue NOTIFY errorValueChanged)
    Q_PROPERTY(QStringList optionalColumnValues READ optionalColumnValues CONSTANT)
    Q_PROPERTY(QString optionalColumnValue READ optionalColumnValue WRITE setOptionalColumnValue
                   NOTIFY optionalColumnValueChanged)
    Q_PROPERTY(bool useChannelNameNotId READ useChannelNameNotId WRITE setUseChannelNameNotId
                   NOTIFY useChannelNameNotIdChanged)
    Q_PROPERTY(bool separateDataAndEvents READ separateDataAndEvents WRITE setSeparateDataAndEvents
                   NOTIFY separateDataAndEventsChanged)
    Q_PROPERTY(bool supportsFlagEvents READ supportsFlagEvents CONSTANT)
    Q_PROPERTY(bool flagEvents READ flagEvents WRITE setFlagEvents NOTIFY flagEventsChanged)

public:
    // The longest optional column text the options take.
    static constexpr int kMaxOptionalColumnLength = 64;

    explicit TDownloadFormatOptionsDlg(QQuickItem *parent = nullptr);

    bool separateDateTime() const;
    void setSeparateDateTime(bool value);
    QStringList dateFormats() const;
    QString dateFormat() const;
    void setDateFormat(const QString &value);
    QStringList timeFormats() const;
    QString timeFormat() const;
    void setTimeFormat(const QString &value);
    QStringList columnSeparators() const;
    QString columnSeparator() const;
    void setColumnSeparator(const QString &name);
    QStringList decimalSeparators() const;
    QString decimalSeparator() const;
    void setDecimalSeparator(const QString &value);
    QStringList errorValues() const;
    QString errorValue() const;
    void setErrorValue(const QString &value);
    QStringList optionalColumnValues() const;
    QString optionalColumnValue() const;
    void setOptionalColumnValue(const QString &value);
    bool useChannelNameNotId() const;
    void setUseChannelNameNotId(bool value);
    bool separateDataAndEvents() const;
    void setSeparateDataAndEvents(bool value);
    bool supportsFlagEvents() const;
    bool flagEvents() const;
    void setFlagEvents(bool value);

    // The separator character a name stands for, and the name of a character.
    static QChar separatorForName(const QString &name);
    static QString nameForSeparator(QChar c);

signals:
    void separateDateTimeChanged();
    void dateFormatChanged();
    void timeFormatChanged();
    void columnSeparatorChanged();
    void decimalSeparatorChanged();
    void errorValueChanged();
    void optionalColumnValueChanged();
    void useChannelNameNotIdChanged();
    void separateDataAndEventsChanged();
    void flagEventsChanged();

private:
    // Writes key when the value differs from what the reader gives; true when written.
    bool writeIfChanged(const QString &key, const QVariant &current, const QVariant &value);
    void refuseEqualSeparators();
};
